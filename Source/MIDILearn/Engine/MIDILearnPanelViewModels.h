#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnPanel.h"
#include "ZQApplication/Platform/Numeric.h"
#include "ZQApplication/Platform/Observable.h"
#include "ZQApplication/Platform/Uuid.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace zq {

class MIDILearnRecentItemViewModel;

/// A list of shared objects that compares the objects, not their addresses.
template <class T>
struct SharedList : std::vector<std::shared_ptr<T>> {
    SharedList() = default;
    SharedList(std::vector<std::shared_ptr<T>> elements) : std::vector<std::shared_ptr<T>>(std::move(elements)) {}

    bool operator==(const SharedList& other) const {
        return std::ranges::equal(*this, other, [](const auto& a, const auto& b) { return *a == *b; });
    }
};

/// What the panel shows. The controller writes it and the views read it.
class MIDILearnPanelViewModel final : public Observable {
public:
    /// Rows change in place, which this list does not announce: a row's view observes the row itself.
    Tracked<SharedList<MIDILearnRecentItemViewModel>> recentItems{this};
    Tracked<bool> hasCompleteAssignments{this, false};
    Tracked<bool> isLearning{this, false};
    Tracked<bool> ignoreMidiNotesWhileLearning{this, true};
    Tracked<bool> preferFocusedTrack{this, true};
    /// False from the panel's opening until the list has shown its first rows, which must come without delay.
    Tracked<bool> animateChange{this, true};
};

/// The learning state as the rows see it. It changes together with them, when the list is refreshed.
class MIDILearnLearningStateViewModel : public Observable {
public:
    Tracked<bool> isLearning{this, false};
};

/// Asks the recents list to scroll: set the row's id, then trigger.
class MIDILearnPanelScrollViewModel final : public Observable {
public:
    Tracked<Uuid> scrollToRecentItemWithId{this, Uuid::create()};
    Tracked<Int> scrollUpdateTrigger{this, 0};

    void triggerScrollUpdate() { scrollUpdateTrigger = (scrollUpdateTrigger() + 1) % 1000; }
};

/// The size of the panel. Its height belongs to `MIDILearnPanelResizer`.
class MIDILearnPanelSizeViewModel final : public Observable {
public:
    struct Size {
        double width = MIDILearnPanel::defaultWidth;
        double height = MIDILearnPanel::defaultHeight;

        bool operator==(const Size&) const = default;
    };

    Tracked<Size> panelSize{this};
    Tracked<bool> sizeWasManuallyChanged{this, false};
    Tracked<bool> showResizeHandle{this, false};
    /// While the user drags the handle the height follows without animation.
    bool hasActiveDragSession = false;
    Tracked<bool> darkenBottomBar{this, false};
};

} // namespace zq

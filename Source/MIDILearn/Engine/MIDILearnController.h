#pragma once

#include "ZQApplication/Host/ControlSurface/CSLearnRecentAssignments.h"

#include <functional>

namespace zq {

/// Everything that the panel and its owner can ask of the engine. Results come back through the panel's view models.
class MIDILearnController {
public:
    virtual ~MIDILearnController() = default;

    virtual void toggleLearning() = 0;
    virtual void stopLearning() = 0;

    /// Whoever shows the panel calls these. In between, the panel follows the host.
    virtual void panelDidOpen() = 0;
    virtual void panelDidClose() = 0;

    virtual void requestRecentItemsListUpdate() = 0;
    /// Updates are on while the list is shown and off while an assignment's page is.
    virtual void enableLearnUpdates() = 0;
    virtual void disableLearnUpdates() = 0;

    virtual void deleteItem(Uuid id) = 0;
    virtual void deleteAllAssignments() = 0;
    virtual void deleteAllProjectAssignments() = 0;
    virtual void deleteAllLearnedAssignments() = 0;
    virtual void clearRecentItems() = 0;

    virtual void selectItem(Uuid id) = 0;
    /// While learning, also chooses the half of the row that is learned next.
    virtual void selectItem(Uuid id, LearningInput learningInput) = 0;

    virtual void setIgnoreMidiNotesWhileLearning(bool ignores) = 0;
    virtual void setPreferFocusedTrack(bool prefers) = 0;

    /// Whether a change in the number of rows resizes the panel.
    virtual bool automaticPanelResizingEnabled() const = 0;
    virtual void setAutomaticPanelResizingEnabled(bool isEnabled) = 0;

    virtual void sendKeyCommandForLearning(HostCommandID command) = 0;
};

/// What the controller tells the panel's owner. Either callback may be empty.
class MIDILearnControllerDelegate {
public:
    virtual ~MIDILearnControllerDelegate() = default;

    /// Gets the parameter of the selected row, or a `CSTouchedParamIdentifierNullObject`.
    std::function<void(const TouchedParamID&)> didSelectRecentListItem;
    std::function<void(bool isLearning)> isLearningDidChange;
};

class MIDILearnControllerNullObject : public MIDILearnController {
public:
    void toggleLearning() override {}
    void stopLearning() override {}
    void panelDidOpen() override {}
    void panelDidClose() override {}
    void requestRecentItemsListUpdate() override {}
    void enableLearnUpdates() override {}
    void disableLearnUpdates() override {}
    void deleteItem(Uuid) override {}
    void deleteAllAssignments() override {}
    void deleteAllProjectAssignments() override {}
    void deleteAllLearnedAssignments() override {}
    void clearRecentItems() override {}
    void selectItem(Uuid) override {}
    void selectItem(Uuid, LearningInput) override {}
    void setIgnoreMidiNotesWhileLearning(bool) override {}
    void setPreferFocusedTrack(bool) override {}
    bool automaticPanelResizingEnabled() const override { return automaticPanelResizingEnabled_; }
    void setAutomaticPanelResizingEnabled(bool isEnabled) override { automaticPanelResizingEnabled_ = isEnabled; }
    void sendKeyCommandForLearning(HostCommandID) override {}

    /// Stored, never called.
    std::function<void(const TouchedParamID&)> didSelectItem;

private:
    bool automaticPanelResizingEnabled_ = true;
};

} // namespace zq

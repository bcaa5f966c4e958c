#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"

#include <optional>

namespace zq {

class MIDILearnAssignmentDetailsView;
class MIDILearnPanelResizer;

/// Lets the panel build a page without knowing what it is made from.
template <class Page, class Input>
struct MakeViewAction {
    /// Answers a new widget that the caller owns, or null.
    std::function<Page*(const Input&, std::shared_ptr<MIDILearnController>, std::shared_ptr<MIDILearnPanelResizer>)>
        action;
};

/// In the panel's environment: builds the Edit Assignment page of a recent item.
struct MakeAssignmentDetailsViewActionKey {
    static std::optional<MakeViewAction<MIDILearnAssignmentDetailsView, Uuid>> defaultValue() { return std::nullopt; }
};
inline constexpr MakeAssignmentDetailsViewActionKey makeAssignmentDetailsViewAction;

} // namespace zq

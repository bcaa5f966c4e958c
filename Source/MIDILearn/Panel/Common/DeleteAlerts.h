#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnNavigation.h"

class QWidget;

// The confirmations before the panel's deletes. Calling one with the widget that asks for it opens the alert.

namespace zq {

/// After deleting, the panel returns to the recents list.
struct DeleteSingleAssignmentAlertModifier {
    std::string assignmentLabel;
    Uuid assignmentID;
    std::shared_ptr<MIDILearnController> midiLearnController;
    std::shared_ptr<MIDILearnNavigationStackController> navigationStackController;

    void operator()(QWidget& owner) const;
};

struct DeleteAllProjectAssignmentsAlertModifier {
    std::shared_ptr<MIDILearnController> midiLearnController;

    void operator()(QWidget& owner) const;
};

struct DeleteAllAssignmentsAlertModifier {
    std::shared_ptr<MIDILearnController> midiLearnController;

    void operator()(QWidget& owner) const;
};

} // namespace zq

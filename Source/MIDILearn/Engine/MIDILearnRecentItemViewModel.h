#pragma once

#include "ZQApplication/Host/ControlSurface/CSTouchedParamIdentifier.h"
#include "ZQApplication/Platform/Observable.h"
#include "ZQApplication/Platform/Uuid.h"

namespace zq {

/// The text on a row's badge.
struct MIDILearnRecentItemAssignedDeviceControl {
    /// A label of more than six characters is long.
    enum class DeviceControlMessageType { shortMessage, longMessage };

    std::string label;
    DeviceControlMessageType deviceControlMessageType = DeviceControlMessageType::shortMessage;

    bool operator==(const MIDILearnRecentItemAssignedDeviceControl&) const = default;
};

/// One row of the recents list: a parameter on the left, its control on the right. A row lives as long as its item is
/// in the host's list and changes in place, so views observe the row itself.
class MIDILearnRecentItemViewModel : public Observable {
public:
    enum class State {
        regular,
        selected,
        learningOrvidControl,
        learningDeviceControl,
        emptyLearning,
        emptyInspecting,
        disabled,
        disabledSelected,
    };
    enum class Glyph { none, track, plugin, keyCommand };

    struct Values {
        TouchedParamID touchedParamId;
        std::string header;
        std::string headerSuffix;
        std::string mainLabel = "None";
        bool hasOrvidControl = false;
        std::vector<MIDILearnRecentItemAssignedDeviceControl> assignments;
        State state = State::regular;
        Glyph assignmentGlyph = Glyph::none;
        bool isComplete = false;
        bool isMIDIInputAvailable = true;
    };

    explicit MIDILearnRecentItemViewModel(Uuid itemId = Uuid::create());
    MIDILearnRecentItemViewModel(Uuid itemId, const Values& values);

    const Uuid id;
    TouchedParamID touchedParamId;
    Tracked<std::string> header;
    Tracked<std::string> headerSuffix;
    Tracked<std::string> mainLabel;
    Tracked<bool> hasOrvidControl;
    Tracked<std::vector<MIDILearnRecentItemAssignedDeviceControl>> assignments;
    Tracked<State> state;
    Tracked<Glyph> assignmentGlyph;
    Tracked<bool> isComplete;
    Tracked<bool> isMIDIInputAvailable;

    /// The header as a screen reader should speak it.
    std::string headerNarrelLabel() const;
    /// The same for every empty row, so that the guidance stays one view.
    std::string listIdentifier() const;

    bool isLearningAnyControl() const { return isLearningOrvidControl() || isLearningDeviceControl(); }
    bool isLearningOrvidControl() const { return state() == State::learningOrvidControl; }
    bool isLearningDeviceControl() const { return state() == State::learningDeviceControl; }
    bool isSelected() const { return state() == State::selected || state() == State::disabledSelected; }
    bool isDisabled() const { return state() == State::disabled || state() == State::disabledSelected; }
    bool isEmptyLearning() const { return state() == State::emptyLearning; }
    bool isEmptyInspecting() const { return state() == State::emptyInspecting; }
    bool isEmpty() const { return isEmptyLearning() || isEmptyInspecting(); }
    bool canShowDetails() const { return !assignments().empty() && hasOrvidControl(); }
    /// False for a complete assignment whose port or parameter is out of reach.
    bool isEnabled() const;

    /// A row without `touchedParamId` equals no row, not even itself.
    bool operator==(const MIDILearnRecentItemViewModel& other) const;
};

using MIDILearnRecentItems = std::vector<std::shared_ptr<MIDILearnRecentItemViewModel>>;

} // namespace zq

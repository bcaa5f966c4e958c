#pragma once

#include "ExampleHost/Document/Document.h"
#include "ZQApplication/Host/ControlSurface/ControlSurfaceTypes.h"
#include "ZQApplication/Platform/Numeric.h"

#include <array>
#include <map>
#include <optional>
#include <string_view>

namespace zq::example {

enum class MixerParameterID { volume, pan, mute, cutoff, filterMode };

/// Something on a channel strip that can be moved. Its positions run from 0 to 1.
struct MixerParameter {
    std::string name;
    /// Empty for the strip's own parameters.
    std::string plugin;
    float position = 0;
    /// What a continuous parameter reads at either end.
    double lowest = 0;
    double highest = 1;
    std::string unit;
    int decimals = 0;
    /// The values of a discrete parameter; with two of them it is a switch.
    std::vector<std::string> choices;

    bool isDiscrete() const { return !choices.empty(); }
    bool isSwitch() const { return choices.size() == 2; }
    Int choiceAt(float at) const;
    float positionOfChoice(Int index) const;
    /// The nearest position that the parameter can take.
    float snapped(float at) const;

    std::string textAt(float at) const;
    std::optional<float> positionOfText(std::string_view text) const;

    bool operator==(const MixerParameter&) const = default;
};

struct MixerStrip {
    std::string name;
    std::map<MixerParameterID, MixerParameter> parameters;

    bool operator==(const MixerStrip&) const = default;
};

struct MixerCommand {
    enum ID : HostCommandID { cut = 762, copy, paste, erase, selectPreviousTrack = 1272, selectNextTrack };

    HostCommandID id;
    const char* name;
};

inline constexpr std::array<MixerCommand, 6> mixerCommands{{
    {MixerCommand::selectPreviousTrack, "Select Previous Track"},
    {MixerCommand::selectNextTrack, "Select Next Track"},
    {MixerCommand::cut, "Cut"},
    {MixerCommand::copy, "Copy"},
    {MixerCommand::paste, "Paste"},
    {MixerCommand::erase, "Delete"},
}};

/// What controllers are assigned to: a few channel strips, one of them focused, and commands that act on that one.
class Mixer {
public:
    explicit Mixer(std::shared_ptr<UndoHistory> history);

    Document<std::vector<MixerStrip>> document;

    const std::vector<MixerStrip>& strips() const { return document.state(); }
    /// Null when the track has no such parameter. Valid until the next change.
    const MixerParameter* parameter(Int track, MixerParameterID id) const;
    void move(Int track, MixerParameterID id, float position);

    Int focusedTrack() const { return focusedTrack_; }
    void focus(Int track);
    Signal<> focusDidChange;

    /// The editing commands work on the focused strip's settings; Delete resets them.
    void perform(HostCommandID command);

private:
    void applySettings(const MixerStrip& settings);

    Int focusedTrack_ = 0;
    MixerStrip clipboard_;
};

} // namespace zq::example

/*
 * Holds the channel strips that controllers move, and converts parameter positions to choices and
 * text and back. Changes to strips go through document.edit under a name, while the focus and the
 * clipboard are plain members and no part of the document's state. The editing commands in perform
 * come down to applySettings, which writes positions into the focused strip.
 */
#include "ExampleHost/Document/MIDILearn/Mixer.h"

#include "ZQApplication/Platform/Text.h"

namespace zq::example {
namespace {

MixerStrip plainStrip(std::string name) {
    using enum MixerParameterID;
    // Volume starts where it reads 0 dB, as 60 of the 66 steps from -60 lead there. Pan starts in
    // the middle, which also reads 0.
    return {std::move(name),
            {
                {volume,
                 {.name = "Volume", .position = 60.f / 66, .lowest = -60, .highest = 6, .unit = "dB", .decimals = 1}},
                {pan, {.name = "Pan", .position = 0.5f, .lowest = -64, .highest = 64}},
                {mute, {.name = "Mute", .choices = {"Off", "On"}}},
            }};
}

// The positions set here and in plainStrip are also what the erase command returns to.
MixerStrip stripWithFilter(std::string name) {
    MixerStrip strip = plainStrip(std::move(name));
    strip.parameters[MixerParameterID::cutoff] = {
        .name = "Cutoff", .plugin = "Filter", .position = 0.8f, .highest = 100, .unit = "%"};
    strip.parameters[MixerParameterID::filterMode] = {
        .name = "Mode", .plugin = "Filter", .choices = {"Low Pass", "Band Pass", "High Pass", "Notch"}};
    return strip;
}

float withinRange(float position) {
    // NaN is caught first, since clamping compares and NaN fails comparisons.
    return std::isnan(position) ? 0 : clamped(position, 0, 1);
}

} // namespace

Int MixerParameter::choiceAt(float at) const {
    // Needs choices, as the size less one would wrap around without them. With four choices, 0.5
    // gives 1.5, which rounds to index 2.
    return std::lround(withinRange(at) * static_cast<float>(choices.size() - 1));
}

float MixerParameter::positionOfChoice(Int index) const {
    return static_cast<float>(index) / static_cast<float>(choices.size() - 1);
}

float MixerParameter::snapped(float at) const {
    // For four choices, 0.5 becomes index 2 and so the position 2/3.
    return isDiscrete() ? positionOfChoice(choiceAt(at)) : withinRange(at);
}

std::string MixerParameter::textAt(float at) const {
    if (isDiscrete())
        return *elementAt(choices, choiceAt(at));
    return formatDecimal(std::lerp(lowest, highest, withinRange(at)), decimals);
}

std::optional<float> MixerParameter::positionOfText(std::string_view text) const {
    if (isDiscrete()) {
        // Apart from outer spaces the text must match a choice exactly, including its case.
        const auto found = std::ranges::find(choices, trimmed(text));
        return found != choices.end() ? std::optional(positionOfChoice(found - choices.begin())) : std::nullopt;
    }
    const auto value = scanDecimal(text);
    // The inverse of textAt, held within the ends: for volume, "0" gives 60/66, while "12" gives
    // 72/66 and ends up as 1.
    return value ? std::optional(withinRange(saturate<float>((*value - lowest) / (highest - lowest)))) : std::nullopt;
}

Mixer::Mixer(std::shared_ptr<UndoHistory> history)
    : document(std::move(history), {stripWithFilter("Keys"), stripWithFilter("Bass"), plainStrip("Drums")}) {}

const MixerParameter* Mixer::parameter(Int track, MixerParameterID id) const {
    const MixerStrip* strip = elementAt(strips(), track);
    return strip && strip->parameters.contains(id) ? &strip->parameters.at(id) : nullptr;
}

void Mixer::move(Int track, MixerParameterID id, float position) {
    // Checked before the edit, so that a missing track or parameter does not start one.
    if (!parameter(track, id))
        return;
    document.edit("Change Parameter", [&](auto& strips) {
        MixerParameter& moved = elementAt(strips, track)->parameters.at(id);
        moved.position = moved.snapped(position);
    });
}

void Mixer::focus(Int track) {
    // A track that does not exist leaves the focus alone, so stepping past either end does
    // nothing. Focusing the same track again sends no signal.
    if (elementAt(strips(), track) && std::exchange(focusedTrack_, track) != track)
        focusDidChange.send();
}

void Mixer::perform(HostCommandID command) {
    if (command == MixerCommand::selectPreviousTrack)
        focus(focusedTrack_ - 1);
    if (command == MixerCommand::selectNextTrack)
        focus(focusedTrack_ + 1);
    // Cut matches both this test and the next, and the copy has to be taken before the settings
    // are reset.
    if (command == MixerCommand::copy || command == MixerCommand::cut)
        clipboard_ = *elementAt(strips(), focusedTrack_);
    if (command == MixerCommand::erase || command == MixerCommand::cut)
        applySettings(stripWithFilter({}));
    if (command == MixerCommand::paste)
        applySettings(clipboard_);
}

void Mixer::applySettings(const MixerStrip& settings) {
    document.edit("Change Channel Strip", [&](auto& strips) {
        for (auto& [id, parameter] : elementAt(strips, focusedTrack_)->parameters) {
            // Only positions of parameters that both strips have are taken over, so names stay.
            // Pasting from a strip with a filter into one without sets volume, pan and mute; an
            // empty clipboard changes no position.
            if (settings.parameters.contains(id))
                parameter.position = settings.parameters.at(id).position;
        }
    });
}

} // namespace zq::example

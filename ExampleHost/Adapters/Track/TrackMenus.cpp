/*
 * Builds the menus and value lists of the track inspectors. Fixed choices are plain tables, while
 * port menus are made from the devices and the internal MIDI menu from the song's tracks at the
 * time of the call. Entries carry the numbers or connections that stand for them, so the order of
 * several lists matters. The internal MIDI menu and the short name of a connection share one
 * naming function and so agree.
 */
#include "ExampleHost/Adapters/Track/TrackMenus.h"

namespace zq::example {

namespace {

using Entries = std::vector<ZQParameterMenuEntry>;

// Names the first menu row as well as any connection whose source is not found among the song's
// tracks.
const std::string noConnection = "Off";
/// `MidiToHostConnection::tap` is a position in this list, and its `source` is the identifier of a track.
const std::vector<std::string> taps = {"Instrument Input", "Instrument Output"};

/// Appends the titles with the values 1, 2, 3 and so on.
Entries numbered(Entries entries, const std::vector<std::string>& titles) {
    // Numbering starts at 1 because callers put their own entry with the value 0 in front. Two
    // ports after All become 1 and 2, so a value is a position in the present list, not a lasting
    // identity of the port.
    for (int value = 1; const std::string& title : titles)
        entries.push_back({title, value++});
    return entries;
}

Entries withChannels(Entries entries) {
    // The value is the channel as people count it, 1 to 16, which leaves 0 free for All. The third
    // text is built from the same number, such as channel1.
    for (int channel = 1; channel <= 16; ++channel)
        entries.push_back({std::to_string(channel), channel, "channel" + std::to_string(channel)});
    return entries;
}

} // namespace

TrackInspectorMenuEnumerators trackMenuEnumerators() {
    using enum TStretchTrackMode;
    return {
        .freezeMode = fixedMenu<std::int32_t>({{"Source Only", 0}, {"With Effects", 1}}),
        .stretchMode = fixedMenu<TStretchTrackMode>({
            {"Off", off},
            {"Automatic", automatic},
            {"Slicing", slicing},
            {"Rhythmic", rhythmic},
            {"Monophonic", monophonic},
            {"Polyphonic", polyphonic},
            {"Harlune", harlune},
            {"Pitch", pitch},
        }),
    };
}

std::vector<std::string> stretchSettingSteps(TTrackParamID setting) {
    using enum TTrackParamID;
    // Settings that share a list are grouped, so changing a list changes it for each case above
    // it.
    switch (setting) {
    case ondraPitchFormantTrack:
        return {"0", "25", "50", "75", "100"};
    case ondraPitchFormantShift:
        return {"-4", "-3", "-2", "-1", "0", "+1", "+2", "+3", "+4"};
    case ondraPitchFormantProcessing:
        return {"All Sounds", "Voiced Only"};
    case ondraSlicingDecay:
    case ondraRhytmicDecay:
        return {"0.0", "0.1", "0.25", "0.5", "1.0", "2.0", "inf"};
    case ondraSlicingLength:
    case ondraRhytmicLoopLength:
    case ondraHarluneCrossfade:
        return {"20", "40", "60", "80", "100"};
    case ondraRhytmicLoopOffset:
        return {"0", "6", "12", "25", "50", "100"};
    case ondraHarluneGrainSize:
        return {"5", "10", "20", "40", "80", "160"};
    // Callers may ask about any parameter; those without named steps get an empty list.
    default:
        return {};
    }
}

Entries midiMenuEntries(TTrackParamID id, const MidiDevices& devices) {
    const Entries all = {{"All", 0}};
    switch (id) {
    case TTrackParamID::midiInPort:
        return numbered(all, devices.inputs());
    case TTrackParamID::externalMidiOutPort:
        // Off takes the place of All here, again with the value 0.
        return numbered({{"Off", 0}}, devices.outputs());
    case TTrackParamID::midiInChannel:
    case TTrackParamID::midiOutChannel:
    case TTrackParamID::externalMidiOutChannel:
        return withChannels(all);
    default:
        return {};
    }
}

std::shared_ptr<const ZQCommonMenuItemProtocol>
InternalMidiMenus::commonMenuWithActionHandler(std::function<void(MidiToHostConnection)> handler) const {
    // The row speaks the short name until its menu is built and the title afterwards, so the two are the same.
    const auto leaf = [&](MidiToHostConnection connection) {
        const std::string name = shortNameForConnection(connection);
        // The handler is copied into each leaf together with its connection, so a leaf can still
        // call it after this method has returned.
        return CommonMenuItem::leaf(name, std::bind_front(handler, connection), name);
    };
    const std::vector<ObjectID>& selected = document_->selection().tracks;

    // A default connection finds no source track, so the first row is named Off and choosing it
    // passes that connection to the handler.
    ZQCommonMenuItemProtocol::Items items = {leaf({})};
    // The tap counts along with the list, so reordering taps would change what stored connections
    // mean.
    for (std::int8_t tap = 0; const std::string& tapName : taps) {
        ZQCommonMenuItemProtocol::Items sources;
        for (const Track& track : document_->song().tracks) {
            // Selected tracks are left out, so none of them is offered as its own source. With
            // several selected, they are not offered to each other either.
            if (playsMidi(track.type) && std::count(selected.begin(), selected.end(), track.id) == 0)
                sources.push_back(leaf({saturate<std::int32_t>(track.id), tap}));
        }
        // The submenu is added even when no track qualifies, so both taps keep their places.
        items.push_back(CommonMenuItem::menu(tapName, std::move(sources)));
        ++tap;
    }
    return CommonMenuItem::menu("Internal MIDI In", std::move(items));
}

std::string InternalMidiMenus::shortNameForConnection(MidiToHostConnection connection) const {
    const Track* source = findByID(document_->song().tracks, connection.source);
    // Relies on the order of taps: 0 is the input, and any other number reads as the output. A
    // track named Bass gives "Bass (In)" for tap 0.
    return source ? source->name + (connection.tap == 0 ? " (In)" : " (Out)") : noConnection;
}

std::shared_ptr<const ZQCommonMenuItemProtocol> InternalMidiMenus::commonMenuForRecordingModeWithActionHandler(
    std::function<void(MidiToHostRecordingMode)> handler) const {
    const auto leaf = [&](const std::string& name, int mode, const std::string& shortName) {
        // The number becomes the mode itself, so it must match the values of
        // MidiToHostRecordingMode. Unlike the connection menu, the rows have a short name that
        // differs from the title.
        return CommonMenuItem::leaf(name, std::bind_front(handler, MidiToHostRecordingMode{mode}), shortName);
    };
    return CommonMenuItem::menu("Record", {leaf("MIDI Input Only", 0, "Input"),
                                           leaf("Internal MIDI Only", 1, "Internal"), leaf("Both Sources", 2, "Both")});
}

} // namespace zq::example

#pragma once

#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Host/Chord/ZQMultiChordGroupManagerProtocol.h"
#include "ZQApplication/Host/Chord/ZQMultiHarmonyManager.h"
#include "ZQApplication/Platform/Observable.h"

namespace zq::example {

/// Stands in for the MIDI keyboard and the speakers.
struct ChordInstrument : Observable {
    /// Sent when the held keys make a chord.
    Signal<Harmony> didPlay;
    /// Whether played chords are being taken.
    Tracked<bool> isListening{this, false};
    /// What would be heard.
    Tracked<std::string> sounding{this};
};

/// The selected chords, for one inspector or popover.
std::shared_ptr<ZQMultiHarmonyManager>
harmonyManager(std::shared_ptr<SongDocument> document,
               std::shared_ptr<ChordInstrument> instrument = std::make_shared<ChordInstrument>());

std::shared_ptr<ZQMultiChordGroupManagerProtocol> chordGroupManager(std::shared_ptr<SongDocument> document);

} // namespace zq::example

#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorTag.h"

#include <string>

namespace zq {

/// One level of the inspector hierarchy: a kind with the name that the host's hierarchy bar shows for it.
/// The static identifiers look their name up anew each time.
struct InspectorIdentifier {
    InspectorTag tag = InspectorTag::unknown;
    std::string name{};
    std::string nonlocalizedName{};

    static InspectorIdentifier track();
    static InspectorIdentifier region();
    static InspectorIdentifier regionDefaults();
    static InspectorIdentifier takeFolder();
    static InspectorIdentifier take();
    static InspectorIdentifier scene();
    static InspectorIdentifier cell();
    static InspectorIdentifier cellDefaults();
    static InspectorIdentifier regionInCell();
    static InspectorIdentifier midiEvent();
    static InspectorIdentifier automationEvent();
    static InspectorIdentifier pattern();
    static InspectorIdentifier row();
    static InspectorIdentifier step();
    static InspectorIdentifier globalTrackEvent();
    static InspectorIdentifier group();
    static InspectorIdentifier chord();
    static InspectorIdentifier chordGroup();
    static InspectorIdentifier chordGroupSingleChord();
    static InspectorIdentifier unknown();

    /// Whether the host should offer its pin button while this level is shown.
    bool canBePinned() const;
    std::string debugDescription() const;

    bool operator==(const InspectorIdentifier&) const = default;
};

} // namespace zq

/*
 * Pairs each inspector kind with a localized name for display and a fixed name that does not
 * depend on the language. The identifiers are built on each call, and the tag is what tells kinds
 * apart, since some of them share both names. The remaining methods judge or print an identifier
 * by its tag and name.
 */
#include "ZQApplication/Inspectors/Framework/InspectorIdentifier.h"

#include "ZQApplication/Platform/Bundle.h"

namespace zq {

InspectorIdentifier InspectorIdentifier::track() {
    // The first text is the name to look up, and the second describes its use. The last field
    // bypasses the lookup and stays the same in every language.
    return {InspectorTag::track, localized("Track", "Name of track inspector in the inspector hierarchy"), "track"};
}

InspectorIdentifier InspectorIdentifier::region() {
    return {InspectorTag::region, localized("Region", "Name of region inspector in the inspector hierarchy"), "region"};
}

InspectorIdentifier InspectorIdentifier::regionDefaults() {
    return {InspectorTag::regionDefaultValues,
            localized("Region Defaults", "Name of region defaults inspector in the inspector hierarchy"),
            "regionDefaults"};
}

InspectorIdentifier InspectorIdentifier::takeFolder() {
    return {InspectorTag::takeFolder,
            localized("Take Folder", "Name of take folder inspector in the inspector hierarchy"), "takeFolder"};
}

InspectorIdentifier InspectorIdentifier::take() {
    return {InspectorTag::take, localized("Take", "Name of take inspector in the inspector hierarchy"), "take"};
}

InspectorIdentifier InspectorIdentifier::scene() {
    return {InspectorTag::scene, localized("Scene", "Name of scene inspector in the inspector hierarchy"), "scene"};
}

InspectorIdentifier InspectorIdentifier::cell() {
    return {InspectorTag::cell, localized("Cell", "Name of cell inspector in the inspector hierarchy"), "cell"};
}

InspectorIdentifier InspectorIdentifier::cellDefaults() {
    return {InspectorTag::cellDefaultValues,
            localized("Cell Defaults", "Name of cell defaults inspector in the inspector hierarchy"), "cellDefaults"};
}

// Carries the same English and fixed names as `region()`. Only the tag separates the two reliably,
// so code that compares `nonlocalizedName` would confuse them.
InspectorIdentifier InspectorIdentifier::regionInCell() {
    return {InspectorTag::regionInCell,
            localized("Region", "Name of region inspector for a cell in the inspector hierarchy"), "region"};
}

// The names say note although the tag says MIDI event, so neither name can be derived from the
// tag.
InspectorIdentifier InspectorIdentifier::midiEvent() {
    return {InspectorTag::midiEvent, localized("Note", "Name of note inspector in the inspector hierarchy"), "note"};
}

InspectorIdentifier InspectorIdentifier::automationEvent() {
    return {InspectorTag::automationEvent,
            localized("Automation Point", "Name of automation point inspector in the inspector hierarchy"),
            "automationPoint"};
}

InspectorIdentifier InspectorIdentifier::pattern() {
    return {InspectorTag::pattern, localized("Pattern", "Name of pattern inspector in the inspector hierarchy"),
            "pattern"};
}

InspectorIdentifier InspectorIdentifier::row() {
    return {InspectorTag::row, localized("Row", "Name of row inspector in the inspector hierarchy"), "row"};
}

InspectorIdentifier InspectorIdentifier::step() {
    return {InspectorTag::step, localized("Step", "Name of step inspector in the inspector hierarchy"), "step"};
}

InspectorIdentifier InspectorIdentifier::globalTrackEvent() {
    return {InspectorTag::globalTrackEvent,
            localized("Global Track Events", "Name of global track events inspector in the inspector hierarchy"),
            "globalTrackEvents"};
}

InspectorIdentifier InspectorIdentifier::group() {
    return {InspectorTag::group, localized("Group", "Name of group inspector in the inspector hierarchy"), "group"};
}

InspectorIdentifier InspectorIdentifier::chord() {
    return {InspectorTag::chord, localized("Chord", "Name of chord inspector in the inspector hierarchy"), "chord"};
}

// Its lookup description is the same as for `chord()`, but the text to look up differs.
InspectorIdentifier InspectorIdentifier::chordGroup() {
    return {InspectorTag::chordGroup, localized("Chord Group", "Name of chord inspector in the inspector hierarchy"),
            "chordGroup"};
}

// Shares both names and the lookup description with `chord()`, so the two look alike in the bar
// and differ only in their tag.
InspectorIdentifier InspectorIdentifier::chordGroupSingleChord() {
    return {InspectorTag::chordGroupSingleChord,
            localized("Chord", "Name of chord inspector in the inspector hierarchy"), "chord"};
}

// The names are not localized. They are also not empty, so this does not equal a
// default-constructed identifier, although both have the tag `unknown`.
InspectorIdentifier InspectorIdentifier::unknown() {
    return {InspectorTag::unknown, "unknown", "unknown"};
}

// Depends on the tag alone. A region and a cell can be pinned, and so can their defaults, so
// swapping one for the other does not change the answer. A region in a cell cannot be pinned, but
// the cell defaults that may replace it can.
bool InspectorIdentifier::canBePinned() const {
    switch (tag) {
    case InspectorTag::track:
    case InspectorTag::region:
    case InspectorTag::regionDefaultValues:
    case InspectorTag::takeFolder:
    case InspectorTag::cell:
    case InspectorTag::cellDefaultValues:
    case InspectorTag::group:
        return true;
    // Covers the kinds not listed above, `unknown` among them. A newly added kind lands here too
    // and cannot be pinned until it gets a case.
    default:
        return false;
    }
}

std::string InspectorIdentifier::debugDescription() const {
    // The tag's case name comes first because the name alone is ambiguous: a region and a region
    // in a cell may both read "Region". The second part is the localized name, so the text varies
    // with the language.
    return std::string(caseName(tag)) + " - " + name;
}

} // namespace zq

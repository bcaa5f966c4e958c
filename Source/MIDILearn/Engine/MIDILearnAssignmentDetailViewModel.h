/*
 * Holds a snapshot of an assignment's details as tracked fields that belong to one observable
 * object. The caller fills a `Values` and constructs the record from it; later changes are made on
 * the public fields, not through `Values`.
 */
#pragma once

#include "ZQApplication/Host/ControlSurface/ControlSurfaceTypes.h"
#include "ZQApplication/Platform/Observable.h"

namespace zq {

/// An observable record of an assignment's technical details, for a host that shows them in a view of its own.
class MIDILearnAssignmentDetailViewModel : public Observable {
public:
    // Plain input for the constructor, with one member for each tracked field of the same name.
    // Members that the caller leaves out are empty, zero or false.
    struct Values {
        std::string orvidUIControlTitle;
        std::string orvidUIControlSubtitle;
        std::string deviceControlTitle;
        std::string navigationTitle;
        std::uint8_t flipGroup = 0;
        bool isExclusive = false;
        AssignClass assignmentClass{};
        std::string midiInputDevice;
        std::string midiInputValue;
        std::string midiInputVerboseValue;
        std::string touchRelease;
        // The braces give the enumeration's zero value, whichever enumerator that is, so set it
        // explicitly where the format matters.
        AssignValueFormat valueFormat{};
        AssignValueMode valueMode{};
        float multiply = 0;
        std::uint8_t minValue = 0;
        std::uint8_t maxValue = 0;
    };

    explicit MIDILearnAssignmentDetailViewModel(const Values& values);

    Tracked<std::string> orvidUIControlTitle;
    Tracked<std::string> orvidUIControlSubtitle;
    Tracked<std::string> deviceControlTitle;
    Tracked<std::string> navigationTitle;
    Tracked<std::uint8_t> flipGroup;
    Tracked<bool> isExclusive;
    Tracked<AssignClass> assignmentClass;
    Tracked<std::string> midiInputDevice;
    Tracked<std::string> midiInputValue;
    Tracked<std::string> midiInputVerboseValue;
    Tracked<std::string> touchRelease;
    Tracked<AssignValueFormat> valueFormat;
    Tracked<AssignValueMode> valueMode;
    Tracked<float> multiply;
    Tracked<std::uint8_t> minValue;
    Tracked<std::uint8_t> maxValue;
};

} // namespace zq

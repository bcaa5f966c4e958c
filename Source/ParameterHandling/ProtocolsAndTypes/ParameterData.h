#pragma once

#include "ZQApplication/Host/ZQMidiEventRepresentation.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMenuItem.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterUnit.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SegmentedValue.h"
#include "ZQApplication/Platform/Number.h"

#include <map>

namespace zq {

// Snapshots: what a mapper reports of one parameter at one moment. An `index` of -1 stands for the whole selection,
// any other for one element of an array parameter.

enum class NumericFormatterType {
    /// Shown as a selection rather than as a text.
    index,
    none,
    note,
    percentage,
    dB,
    oneDecimal,
    twoDecimals,
    twoDecimalsNoZero,
    fourDecimals,
    cent,
    /// The snapshot's `formattedValue`.
    custom,
    /// The same, even while the value is mixed or being changed.
    customOnly,
    milliseconds,
};

enum class ClockFormatterType { simple, detailed };
enum class ClockAnnouncementType { clock, length };

/// Texts to show in place of particular values.
using ReplacementValues = std::optional<std::map<Number, std::string>>;

struct NumericParameterData {
    Int id = 0;
    bool hasMixedValue = false;
    bool isVisible = true;
    bool isEnabled = true;
    Int index = -1;
    Number value;
    NumericFormatterType formatterType = NumericFormatterType::none;
    ReplacementValues replacementValues;
    std::string formattedValue;
    std::optional<std::string> accessibilityValue;
    std::optional<ParameterUnit> unit;

    bool operator==(const NumericParameterData&) const = default;
};

struct StringParameterData {
    Int id = 0;
    bool hasMixedValue = false;
    bool isVisible = true;
    bool isEnabled = true;
    Int index = -1;
    std::string value;
    std::optional<std::string> accessibilityValue;

    bool operator==(const StringParameterData&) const = default;
};

struct BoolParameterData {
    Int id = 0;
    bool hasMixedValue = false;
    bool isVisible = true;
    bool isEnabled = true;
    Int index = -1;
    bool value = false;

    bool operator==(const BoolParameterData&) const = default;
};

struct SelectableParameterData {
    Int id = 0;
    bool hasMixedValue = false;
    bool isVisible = true;
    bool isEnabled = true;
    Int index = -1;
    /// The menu number of the current value.
    Int selectedValue = 0;
    SharedMenuItems menuItems;
    /// Whether the menu holds only the selected entry until `updateMenu` asks for all.
    bool hasDynamicMenu = false;
    std::optional<ParameterUnit> unit;

    bool operator==(const SelectableParameterData&) const = default;
};

struct ClockParameterData {
    Int id = 0;
    bool hasMixedValue = false;
    bool isVisible = true;
    bool isEnabled = true;
    Int index = -1;
    ClockFormatterType formatterType = ClockFormatterType::detailed;
    ClockAnnouncementType announcementType = ClockAnnouncementType::clock;
    SegmentedValue value;
};

struct MidiParameterData {
    Int id = 0;
    bool hasMixedValue = false;
    /// Whether the unit is shown beside the value rather than as part of its text.
    bool separateUnit = false;
    bool isVisible = true;
    bool isEnabled = true;
    Int index = -1;
    ZQMidiEventRepresentation value;

    bool operator==(const MidiParameterData&) const = default;
};

struct ActionParameterData {
    static constexpr bool hasMixedValue = false;

    Int id = 0;
    bool isVisible = true;
    bool isEnabled = true;
    Int index = -1;
    std::string label;
};

struct ParameterData;

struct ArrayParameterData {
    Int id = 0;
    bool hasMixedValue = false;
    bool isVisible = true;
    bool isEnabled = true;
    Int index = -1;
    std::vector<ParameterData> elements;
};

/// A snapshot of any kind.
struct ParameterData {
    using Record = std::variant<NumericParameterData, StringParameterData, BoolParameterData, SelectableParameterData,
                                ClockParameterData, MidiParameterData, ActionParameterData, ArrayParameterData>;

    template <class Data>
    requires requires(Data data) { data.hasMixedValue&& data.isVisible; }
    ParameterData(Data data) : record(std::move(data)) {}

    /// Null when it is of another kind.
    template <class Data>
    const Data* as() const {
        return std::get_if<Data>(&record);
    }

    Int id() const;
    bool hasMixedValue() const;
    bool isVisible() const;
    bool isEnabled() const;
    Int index() const;

    Record record;
};

} // namespace zq

#pragma once

#include "ZQApplication/Host/ChromaticNote.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterData.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterRequests.h"
#include "ZQApplication/Platform/Observable.h"

namespace zq {

/// What a control shows. An `Int` is a selection: a menu number or an index.
struct ParameterValueType : std::variant<std::string, bool, Int, SegmentedValue, ChromaticNote> {
    using variant::variant;

    /// That of a clock has bars, beats, ticks and subticks, but no divisions.
    std::string stringValue() const;
    /// 0 unless it is a selection.
    Int selectionPayload() const;
};

/// What automation reads as the value of a control while it is mixed.
inline constexpr const char* multipleValuesKey = "multipleValues";

struct MenuItemLabels {
    std::string label{};
    std::string labelWhenSelected{};
    std::string accessibilityValue{};
    std::string accessibilityIdentifier{};

    bool operator==(const MenuItemLabels&) const = default;
};

/// One parameter as its control sees it. The presenter writes it; a control reads it and builds its requests with it.
/// It knows nothing of the store or the host.
class ParameterViewModel : public Observable {
public:
    using List = std::vector<std::shared_ptr<ParameterViewModel>>;

    explicit ParameterViewModel(RawParameterID parameterID, ParameterValueType initialValue = {});

    // Reading another kind than the value holds gives a default. Writing also drops the elements.
    virtual std::string stringValue() const { return value().stringValue(); }
    virtual void setStringValue(std::string text) { setScalar(std::move(text)); }
    virtual bool boolValue() const;
    virtual void setBoolValue(bool isOn) { setScalar(isOn); }
    Int selectedValue() const { return value().selectionPayload(); }
    void setSelectedValue(Int selection) { setScalar(selection); }
    SegmentedValue clockValue() const;
    void setClockValue(SegmentedValue clock) { setScalar(std::move(clock)); }
    ChromaticNote noteValue() const;
    void setNoteValue(ChromaticNote note) { setScalar(note); }

    /// It follows `stringValue()` until it is first set. Setting it is not announced.
    std::string accessibilityValue() const { return accessibilityOverride_ ? *accessibilityOverride_ : stringValue(); }
    void setAccessibilityValue(std::string text) { accessibilityOverride_ = std::move(text); }

    NumericParameterChangeRequest changeRequest(Number number) const { return {id, number, index()}; }
    StringParameterChangeRequest changeRequest(std::string text) const { return {id, std::move(text), index()}; }
    BoolParameterChangeRequest changeRequest(std::same_as<bool> auto isOn) const { return {id, isOn, index()}; }
    SelectableParameterChangeRequest changeRequestWithSelectedValue(Int number) const { return {id, number, index()}; }
    ClockParameterChangeRequest changeRequest(ClockParameterChangeValue step) const { return {id, std::move(step)}; }
    ClockParameterSetRequest changeRequest(SegmentedValue clock) const { return {id, std::move(clock)}; }
    ActionParameterRequest actionRequest() const { return {id, index()}; }

    /// Of the item with that number, by default the selected one; all empty when there is none.
    MenuItemLabels labelsOfSelectedMenuItem(std::optional<Int> number = {}) const;

    /// Where there is no such element, these answer a new `NullParameterViewModel`.
    std::shared_ptr<ParameterViewModel> elementAt(Int position) const;
    std::shared_ptr<ParameterViewModel> element(RawParameterID elementID) const;

    /// Compares what is announced, the identifier and `hasDynamicMenu`.
    bool operator==(const ParameterViewModel& other) const;

    const Int id;
    Published<ParameterValueType> value;
    Published<SharedMenuItems> menuItems{this};
    Published<bool> hasMixedValue{this, false};
    Published<bool> isVisible{this, true};
    Published<bool> isEnabled{this, true};
    /// Of an array parameter.
    Published<List> elements{this};
    /// -1 for the whole selection.
    Published<Int> index{this, -1};

    // Changes of these are not announced.
    /// The last snapshot, for controls that need more than the shown value.
    ParameterData parameterData;
    bool hasDynamicMenu = false;
    ParameterUnit::Labels unit;

private:
    void setScalar(ParameterValueType scalar);
    void indexMenuItems(const std::vector<ParameterMenuItem>& entries) const;

    std::optional<std::string> accessibilityOverride_;
    /// Points into `indexedMenuItems_`.
    mutable std::map<Int, const ParameterMenuItem::Item*> indexToMenuItemDict_;
    mutable SharedMenuItems indexedMenuItems_;
};

/// Whether the view models are equal one by one.
bool haveEqualState(const ParameterViewModel::List& first, const ParameterViewModel::List& second);

/// Stands in for a parameter that does not exist, or carries a text that never changes.
class NullParameterViewModel final : public ParameterViewModel {
public:
    static constexpr Int nullID = std::numeric_limits<Int>::max() - 3;

    explicit NullParameterViewModel(const std::optional<std::string>& text = {})
        : ParameterViewModel(nullID, text.value_or("NULL")), localString_(value().stringValue()) {}

    std::string stringValue() const override { return localString_; }
    void setStringValue(std::string) override {}
    bool boolValue() const override { return false; }
    void setBoolValue(bool) override {}

private:
    std::string localString_;
};

} // namespace zq

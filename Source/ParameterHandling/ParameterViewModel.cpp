/*
 * Holds the value that a control shows, in one of five kinds, and finds the labels of its menu
 * items by number. The typed setters meet in `setScalar`, while the getters read the variant
 * without converting between kinds. Labels come from an index that is built when first asked for,
 * and again once the menu is another list. Equality goes down through the elements, which lets the
 * presenter keep an unchanged array.
 */
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"

#include "ZQApplication/Platform/Overloaded.h"
#include "ZQApplication/Platform/Text.h"

namespace zq {

namespace {

template <class Payload>
Payload payloadOrDefault(const ParameterValueType& value) {
    // Nothing is converted: the text "5" read as a selection gives 0, not 5.
    const auto* payload = std::get_if<Payload>(&value);
    return payload ? *payload : Payload();
}

} // namespace

std::string ParameterValueType::stringValue() const {
    const Overloaded text{
        [](const std::string& string) { return string; },
        [](bool isOn) { return std::string(isOn ? "true" : "false"); },
        [](Int selection) { return std::to_string(selection); },
        [](const SegmentedValue& clock) {
            // Bar 1, beat 2, tick 3 and subtick 4 give "1 2 3 4".
            return joined({std::to_string(clock.bars()), std::to_string(clock.beats()), std::to_string(clock.ticks()),
                           std::to_string(clock.subticks())},
                          " ");
        },
        [](const ChromaticNote& note) { return note.labelWithOctave(Octave::MiddleC::c3, ""); },
    };
    return std::visit(text, *this);
}

Int ParameterValueType::selectionPayload() const {
    return payloadOrDefault<Int>(*this);
}

// Without an initial value it holds an empty text, the first kind of the variant. `id` is declared
// before `parameterData`, so it is already set when the snapshot takes it.
ParameterViewModel::ParameterViewModel(RawParameterID parameterID, ParameterValueType initialValue)
    : id(parameterID), value(this, std::move(initialValue)), parameterData(StringParameterData{.id = id}) {}

bool ParameterViewModel::boolValue() const {
    return payloadOrDefault<bool>(value());
}

SegmentedValue ParameterViewModel::clockValue() const {
    return payloadOrDefault<SegmentedValue>(value());
}

ChromaticNote ParameterViewModel::noteValue() const {
    return payloadOrDefault<ChromaticNote>(value());
}

void ParameterViewModel::setScalar(ParameterValueType scalar) {
    value = std::move(scalar);
    // An empty list is not assigned again, so a plain value causes no change of its elements.
    if (!elements().empty())
        elements = List();
}

MenuItemLabels ParameterViewModel::labelsOfSelectedMenuItem(std::optional<Int> number) const {
    // The index holds pointers into the list, so the list is kept here too and outlives a change
    // of `menuItems`. Both must be renewed together, or the pointers would refer to items of a
    // released list.
    if (!indexedMenuItems_.isSharedWith(menuItems())) {
        indexedMenuItems_ = menuItems();
        indexToMenuItemDict_.clear();
        if (indexedMenuItems_)
            indexMenuItems(*indexedMenuItems_);
    }

    const auto found = indexToMenuItemDict_.find(number.value_or(selectedValue()));
    if (found == indexToMenuItemDict_.end())
        return {};
    const ParameterMenuItem::Item& item = *found->second;
    return {item.label, item.labelWhenSelected.value_or(item.label), item.accessibilityValue.value_or(item.label),
            item.accessibilityIdentifier};
}

// Submenus are flattened into the same index, so numbers should be unique across all levels. If 5
// occurs at the top and again in a later submenu, the later one is found.
void ParameterViewModel::indexMenuItems(const std::vector<ParameterMenuItem>& entries) const {
    for (const ParameterMenuItem& entry : entries) {
        if (const auto* item = std::get_if<ParameterMenuItem::Item>(&entry))
            indexToMenuItemDict_[item->id] = item;
        else if (const auto* children = entry.children())
            indexMenuItems(*children);
    }
}

std::shared_ptr<ParameterViewModel> ParameterViewModel::elementAt(Int position) const {
    // Qualified, as the member of the same name hides the free function.
    const auto* found = zq::elementAt(elements(), position);
    return found ? *found : std::make_shared<NullParameterViewModel>();
}

std::shared_ptr<ParameterViewModel> ParameterViewModel::element(RawParameterID elementID) const {
    for (const auto& candidate : elements()) {
        if (candidate->id == elementID)
            return candidate;
    }
    return std::make_shared<NullParameterViewModel>();
}

bool ParameterViewModel::operator==(const ParameterViewModel& other) const {
    // Two values are equal only if their kinds are too. The unit, the snapshot and the
    // accessibility text do not count.
    return id == other.id && value() == other.value() && hasMixedValue() == other.hasMixedValue() &&
           isVisible() == other.isVisible() && menuItems() == other.menuItems() && isEnabled() == other.isEnabled() &&
           index() == other.index() && haveEqualState(elements(), other.elements()) &&
           hasDynamicMenu == other.hasDynamicMenu;
}

bool haveEqualState(const ParameterViewModel::List& first, const ParameterViewModel::List& second) {
    // Order matters, and lists of different lengths are unequal. The pointers are followed
    // unchecked, so none may be null.
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}

} // namespace zq

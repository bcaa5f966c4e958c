/*
 * Turns the snapshots of a store into the state of view models. A full update replaces
 * `lastParameters_` and presents all of it, while a menu update exchanges one entry and presents
 * only that one. `apply` copies the common fields, then picks a writer by the kind of record, and
 * comes back to itself for the elements of an array. During an edit the matching transformer holds
 * the snapshot from its start as a reference, which `beginCycle` sets and `endCycle` removes
 * before the final pass.
 */
#include "ZQApplication/ParameterHandling/ParameterPresenter.h"

#include "ZQApplication/Platform/Overloaded.h"
#include "ZQApplication/Platform/Text.h"

namespace zq {

namespace {

/// The selection of a menu whose value is mixed.
constexpr Int mixedSelection = -1;

// The kind counts as well as the content: a target that holds the selection 0 does not show
// `false`, so a switch value is still written to it.
template <class Payload>
bool shows(const ParameterViewModel& target, const Payload& payload) {
    const auto* shown = std::get_if<Payload>(&target.value());
    return shown && *shown == payload;
}

void applyText(const std::string& text, ParameterViewModel& target) {
    if (!shows(target, text))
        target.setStringValue(text);
}

void applyClock(const SegmentedValue& clock, ParameterViewModel& target) {
    // Equal segments can have other texts, as when a mixed value goes back from a difference to its marks.
    if (!shows(target, clock) || target.clockValue().stringRepresentation() != clock.stringRepresentation())
        target.setClockValue(clock);
}

void applySelection(const SelectableParameterData& data, ParameterViewModel& target) {
    // These two are written without a comparison, as their changes are not announced. `apply`
    // compares the unit afterwards and announces it itself.
    target.hasDynamicMenu = data.hasDynamicMenu;
    target.unit = data.unit ? data.unit->labels : ParameterUnit::Labels();
    // A mixed value selects -1 whatever number the data carries; otherwise a `selectedValue` of 3
    // stays 3.
    if (const Int selected = data.hasMixedValue ? mixedSelection : data.selectedValue; !shows(target, selected))
        target.setSelectedValue(selected);
    // Data without items leaves the target the menu it already has.
    if (!data.menuItems)
        return;
    if (!data.hasMixedValue) {
        target.menuItems.setIfChanged(data.menuItems);
        return;
    }

    // The selection -1 needs an entry to take its label from, so one is put in front and kept out
    // of the displayed menu. Three items become four entries, built in a new list so that the
    // snapshot's own items stay as they are.
    std::vector<ParameterMenuItem> items = {ParameterMenuItem::Item{.id = mixedSelection,
                                                                    .label = mixedSelectionPlaceholder,
                                                                    .accessibilityIdentifier = "mixedValue",
                                                                    .displayInMenu = false}};
    items.insert(items.end(), data.menuItems->begin(), data.menuItems->end());
    target.menuItems.setIfChanged(std::move(items));
}

auto hasID(Int id) {
    return [id](const ParameterData& data) { return data.id() == id; };
}

} // namespace

ParameterPresenter::ParameterPresenter(std::shared_ptr<ParameterListViewModel> parameters,
                                       std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter,
                                       std::shared_ptr<ParameterUpdatePublisher> publisher,
                                       std::shared_ptr<const SegmentedValueDifferenceCalculator> segmentedValueDiffer,
                                       const std::shared_ptr<AccessibilityAnnouncementService>& axAnnouncementService)
    : viewModel(std::move(parameters)),
      publisher_(std::make_shared<GatedParameterUpdatePublisher>(std::move(publisher))),
      numericTransformer_(publisher_, axAnnouncementService),
      clockTransformer_(publisher_, std::move(segmentedValueDiffer),
                        std::make_shared<SignificantChangeAnnouncementHelper>()),
      midiTransformer_(std::move(midiEventFormatter), publisher_, axAnnouncementService) {}

void ParameterPresenter::didUpdateParameters(std::vector<ParameterData> parameters) {
    // The member is replaced before the pass, so that whatever the pass sets off already finds the
    // new snapshots. The local pointer keeps this list alive if a nested update replaces the
    // member.
    const auto snapshots = std::make_shared<const Snapshots>(std::move(parameters));
    lastParameters_ = snapshots;
    // Held, as the pass may destroy the presenter.
    const auto list = viewModel;
    present(*snapshots);
    list->storeDidUpdate.announceChange();
}

void ParameterPresenter::didUpdateMenu(ParameterData parameter) {
    // Works on a copy, as a pass further up may still be walking the old list. The new entry goes
    // to the end: after an update of 2, the numbers 1, 2, 3 stand as 1, 3, 2. A number not yet in
    // the list is simply added.
    Snapshots merged = *lastParameters_;
    std::erase_if(merged, hasID(parameter.id()));
    merged.push_back(parameter);
    lastParameters_ = std::make_shared<const Snapshots>(std::move(merged));
    const auto list = viewModel;
    present({parameter});
    list->storeDidUpdate.announceChange();
}

void ParameterPresenter::present(const Snapshots& parameters) {
    const auto list = viewModel;
    for (const ParameterData& data : parameters)
        apply(data, *list->parameter(data.id()));
    // Told once for each pass, after the last parameter is written, and skipped if the receiver is
    // gone.
    if (const auto receiver = delegate.lock())
        receiver->presenterDidUpdateViewModel(*list);
}

void ParameterPresenter::beginUpdate(Int parameterID) {
    publisher_->sendUpdates = true;
    beginCycle(parameterID);
}

void ParameterPresenter::beginUpdateWithoutLCDUpdate(Int parameterID) {
    publisher_->sendUpdates = false;
    beginCycle(parameterID);
}

void ParameterPresenter::beginCycle(Int parameterID) {
    // A repeated begin keeps the first reference. If the edit began at 10 and a snapshot has since
    // brought 11, the reference is still 10.
    if (parameterInUpdateCycle_)
        return;
    // The reference comes from the last snapshots, so an edit has to begin before the store
    // changes the value. An unknown number starts no cycle, and a later begin can still do so.
    const auto data = std::find_if(lastParameters_->begin(), lastParameters_->end(), hasID(parameterID));
    if (data == lastParameters_->end())
        return;

    parameterInUpdateCycle_ = parameterID;
    // The other kinds take no reference, but still count as being edited.
    if (const auto* numeric = data->as<NumericParameterData>())
        numericTransformer_.setReferenceParameter(*numeric);
    else if (const auto* clock = data->as<ClockParameterData>())
        clockTransformer_.setReferenceParameter(*clock);
    else if (const auto* midi = data->as<MidiParameterData>())
        midiTransformer_.setReferenceParameter(*midi);
}

void ParameterPresenter::endUpdate() {
    endCycle();
    // The references are already gone, so the transformers now work without them. The copied
    // pointer keeps the list alive until the pass is over, even if the pass brings a new one.
    present(*std::shared_ptr(lastParameters_));
    publisher_->endUpdate();
}

void ParameterPresenter::endUpdateWithoutPresenting() {
    endCycle();
    publisher_->endUpdate();
}

// Clears all three transformers, so it need not know which kind was edited, and can also run when
// no edit is going on.
void ParameterPresenter::endCycle() {
    numericTransformer_.referenceParameter.reset();
    clockTransformer_.referenceParameter.reset();
    midiTransformer_.clearReferenceParameter();
    parameterInUpdateCycle_.reset();
}

void ParameterPresenter::apply(const ParameterData& data, ParameterViewModel& target) {
    target.hasMixedValue.setIfChanged(data.hasMixedValue());
    target.isVisible.setIfChanged(data.isVisible());
    target.isEnabled.setIfChanged(data.isEnabled());
    target.index.setIfChanged(data.index());
    // Stored before the value, so that whoever hears of the new value already reads the snapshot
    // it came from.
    target.parameterData = data;

    // A copy, as the writers below can replace the unit of the target.
    const ParameterUnit::Labels unit = target.unit;
    const Overloaded applyValue{
        [&](const NumericParameterData& numeric) { numericTransformer_.apply(numeric, target); },
        [&](const MidiParameterData& midi) { midiTransformer_.apply(midi, target); },
        [&](const StringParameterData& text) {
            applyText(text.value, target);
            if (text.accessibilityValue)
                target.setAccessibilityValue(*text.accessibilityValue);
        },
        [&](const BoolParameterData& flag) {
            if (!shows(target, flag.value))
                target.setBoolValue(flag.value);
        },
        [&](const SelectableParameterData& selection) { applySelection(selection, target); },
        [&](const ClockParameterData& clock) { applyClock(clockTransformer_.clockValue(clock), target); },
        [&](const ArrayParameterData& array) { applyElements(array.elements, target); },
        [&](const ActionParameterData& action) { applyText(action.label, target); },
    };
    // A new kind of record needs its own lambda above, or this call does not compile.
    std::visit(applyValue, data.record);
    // The unit can change under a text that stays, such as the mixed mark.
    if (target.unit != unit)
        target.announceChange();
}

void ParameterPresenter::applyElements(const std::vector<ParameterData>& elements, ParameterViewModel& target) {
    // The elements are built apart from the target and replace its list only if some state
    // differs, so controls keep their view models while nothing changes. One changed element
    // replaces them all.
    ParameterViewModel::List viewModels;
    for (const ParameterData& element : elements)
        apply(element, *viewModels.emplace_back(std::make_shared<ParameterViewModel>(element.id())));
    if (!haveEqualState(viewModels, target.elements()))
        target.elements = std::move(viewModels);
}

} // namespace zq

/*
 * Routes each request to the mapper with its identifier, provided that the mapper is of a fitting
 * kind, and then updates if that is due. Setting and stepping run under a flag that makes a nested
 * update wait; actions run without it. An update collects a snapshot from each mapper and hands
 * them all to the delegate.
 */
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/DefaultParameterStore.h"

#include "ZQApplication/Platform/Assert.h"

namespace zq {

// A call into the host can replace a mapper or the delegate, or drop the store. So each is held for the call.

template <class Kind>
std::shared_ptr<Kind> DefaultParameterStore::mapper(Int parameterID) const {
    const auto found = mappers_.find(parameterID);
    // The cast gives null for a mapper of another kind, so callers treat that like an unknown
    // identifier.
    return found == mappers_.end() ? nullptr : std::dynamic_pointer_cast<Kind>(found->second);
}

template <class Kind, class Request>
bool DefaultParameterStore::set(const Request& request) {
    const auto target = mapper<Kind>(request.parameterID);
    if (target)
        changeParameterSafely([&] { target->update(request); });
    // True tells that a mapper of this kind was found, not that it changed anything.
    return target != nullptr;
}

template <class Kind, class Request>
bool DefaultParameterStore::change(const Request& request) {
    const auto target = mapper<Kind>(request.parameterID);
    if (target)
        changeParameterSafely([&] { target->change(request); });
    return target != nullptr;
}

void DefaultParameterStore::add(std::shared_ptr<ParameterMappable> mapper) {
    const Int id = mapper->parameterID();
    mappers_[id] = std::move(mapper);
}

void DefaultParameterStore::setMenuItemsNeedUpdate(RawParameterID parameterID) {
    if (const auto menu = mapper<SelectionMappable>(parameterID))
        menu->setMenuItemsNeedUpdate();
}

void DefaultParameterStore::update() {
    if (!isUpdateEnabled_)
        return;
    if (isInSetValue_) {
        // Marking the update as needed is enough: changeParameterSafely checks the mark once the
        // request is through.
        setNeedsUpdate();
        return;
    }

    // Unlike shared_from_this, this gives null rather than throwing when no shared pointer owns
    // the store.
    const auto self = weak_from_this().lock();
    std::vector<ParameterData> parameters;
    parameters.reserve(mappers_.size());
    for (const auto& entry : mappers_)
        parameters.push_back(std::shared_ptr(entry.second)->createParameterData());
    // Cleared before the delegate is called, so that an update it asks for meanwhile stays marked.
    resetNeedsUpdate();
    std::shared_ptr(delegate_)->didUpdateParameters(std::move(parameters));
}

void DefaultParameterStore::updateMenu(Int parameterID) {
    const auto self = weak_from_this().lock();
    if (const auto menu = mapper<SelectionMappable>(parameterID)) {
        menu->setMenuItemsNeedUpdate();
        ParameterData parameter = menu->createParameterData();
        std::shared_ptr(delegate_)->didUpdateMenu(std::move(parameter));
    }
}

void DefaultParameterStore::setParameter(const NumericParameterChangeRequest& request) {
    set<NumericMappable>(request);
}

void DefaultParameterStore::setParameter(const MidiParameterSetRequest& request) {
    set<MidiMappable>(request);
}

void DefaultParameterStore::setParameter(const StringParameterChangeRequest& request) {
    // The kinds are tried in turn and the first that fits ends the search, so the text is applied
    // once at most.
    if (!set<StringMappable>(request) && !set<NumericMappable>(request))
        set<MidiMappable>(request);
}

void DefaultParameterStore::setParameter(const BoolParameterChangeRequest& request) {
    set<BoolMappable>(request);
}

void DefaultParameterStore::setParameter(const SelectableParameterChangeRequest& request) {
    set<SelectionMappable>(request);
}

void DefaultParameterStore::setParameter(const ClockParameterSetRequest& request) {
    set<ClockMappable>(request);
}

void DefaultParameterStore::changeParameter(const NumericParameterChangeRequest& request) {
    // The MIDI mapper takes whole steps: a step of 2.7 reaches it as 2.
    if (!change<NumericMappable>(request))
        change<MidiMappable>(MidiParameterChangeRequest{request.parameterID, request.value.intValue(), request.index});
}

void DefaultParameterStore::changeParameter(const ClockParameterChangeRequest& request) {
    change<ClockMappable>(request);
}

void DefaultParameterStore::triggerAction(const ActionParameterRequest& request) {
    const auto self = weak_from_this().lock();
    if (const auto action = mapper<ActionMappable>(request.parameterID)) {
        action->triggerAction(request);
        triggerAutoUpdateIfNeeded();
    }
}

void DefaultParameterStore::changeParameterSafely(const std::function<void()>& apply) {
    const auto self = weak_from_this().lock();
    Assert::isTrue(!isInSetValue_, "A parameter was set while another was being set");
    isInSetValue_ = true;
    apply();
    // The flag must be down before the next call, or update would only postpone itself again.
    isInSetValue_ = false;
    triggerAutoUpdateIfNeeded();
}

void DefaultParameterStore::triggerAutoUpdateIfNeeded() {
    // While updates are disabled, update returns early and needsUpdate_ stays set, so a request
    // after they are enabled catches up.
    if ((autoUpdate || needsUpdate_) && !ignoreAutoUpdateOnce)
        update();
    // Used up by this request even if no update was due. A skipped update that was needed stays
    // marked for the next request.
    ignoreAutoUpdateOnce = false;
}

} // namespace zq

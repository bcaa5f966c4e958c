/*
 * Drives a parameter store from a test without any widgets. The constructor builds the view models
 * and controller over the store and reads it once. After that, each edit turns a value into a
 * change request through the parameter's view model, hands it to the controller, ends the update
 * and refreshes, so that what a test reads next already reflects the edit.
 */
#pragma once

#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"

#include <set>
#include <stdexcept>

namespace zq::test {

/// An interactor with its view models and controller, worked by parameter as its rows would work it.
template <CaseIterable ID>
class WiredStore {
public:
    explicit WiredStore(const std::shared_ptr<ParameterStore>& store) {
        components_.build<ID>(store);
        controller().enableUpdates();
        refresh();
    }

    ParameterUpdateController& controller() const { return *components_.controller(); }
    const ParameterListViewModel& viewModel() const { return *components_.viewModel(); }
    ParameterViewModel& operator[](ID id) const { return *viewModel().parameter(id); }

    void refresh() const {
        // Marked first, because a store may skip an update when nothing has told it that it is out
        // of date.
        controller().setNeedsUpdate();
        controller().update();
    }

    /// Takes a number, a text, a switch's state or a clock.
    void set(ID id, const auto& value) const {
        controller().setParameter((*this)[id].changeRequest(value));
        finish(id);
    }

    /// Takes a number of steps, or a `ClockParameterChangeValue`.
    void step(ID id, const auto& steps) const {
        controller().changeParameter((*this)[id].changeRequest(steps));
        finish(id);
    }

    void pick(ID id, const std::string& label) const {
        const auto labels = menu(id);
        const auto found = std::ranges::find(labels, label);
        if (found == labels.end())
            throw std::runtime_error("The menu has no \"" + label + "\"");
        // The request takes a position, not a label: in a menu of "Off", "Low" and "High", "High"
        // sends 2. Of two equal labels the first is picked.
        controller().setParameter((*this)[id].changeRequestWithSelectedValue(found - labels.begin()));
        finish(id);
    }

    /// Of a flat menu.
    std::vector<std::string> menu(ID id) const {
        std::vector<std::string> labels;
        for (const ParameterMenuItem& item : *(*this)[id].menuItems())
            labels.push_back(std::get<ParameterMenuItem::Item>(item).label);
        return labels;
    }

    std::set<ID> mixed() const {
        return where([](const ParameterViewModel& parameter) { return parameter.hasMixedValue(); });
    }
    std::set<ID> disabled() const {
        return where([](const ParameterViewModel& parameter) { return !parameter.isEnabled(); });
    }
    std::set<ID> visible() const {
        return where([](const ParameterViewModel& parameter) { return parameter.isVisible(); });
    }

private:
    void finish(ID id) const {
        // Ends the gesture here, so two calls of step() are two edits and not one drag.
        controller().endUpdate(rawValue(id));
        refresh();
    }

    // A plain function pointer, so the lambdas passed in cannot capture.
    std::set<ID> where(bool (*test)(const ParameterViewModel&)) const {
        std::set<ID> found;
        for (const ID id : allCases<ID>()) {
            if (test((*this)[id]))
                found.insert(id);
        }
        return found;
    }

    ParameterComponentsBuilder components_;
};

} // namespace zq::test

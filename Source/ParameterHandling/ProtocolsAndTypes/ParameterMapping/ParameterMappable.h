#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterData.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterRequests.h"

namespace zq {

/// A mapper, as its store sees it. Of the kinds below, `update` sets a value and `change` applies a step.
class ParameterMappable {
public:
    virtual ~ParameterMappable() = default;

    virtual Int parameterID() const = 0;
    /// For the whole selection.
    virtual ParameterData createParameterData() = 0;
    virtual ParameterData createParameterData(Int index) = 0;
};

class NumericMappable : public ParameterMappable {
public:
    virtual void update(const NumericParameterChangeRequest& request) = 0;
    virtual void update(const StringParameterChangeRequest& request) = 0;
    virtual void change(const NumericParameterChangeRequest& request) = 0;
};

class SelectionMappable : public ParameterMappable {
public:
    /// Of the latest snapshot.
    virtual const std::vector<ParameterMenuItem>& menuItems() const = 0;
    virtual void update(const SelectableParameterChangeRequest& request) = 0;
    virtual void setMenuItemsNeedUpdate() = 0;
};

class MidiMappable : public ParameterMappable {
public:
    virtual void update(const MidiParameterSetRequest& request) = 0;
    virtual void update(const StringParameterChangeRequest& request) = 0;
    virtual void change(const MidiParameterChangeRequest& request) = 0;
};

class StringMappable : public ParameterMappable {
public:
    virtual void update(const StringParameterChangeRequest& request) = 0;
};

class BoolMappable : public ParameterMappable {
public:
    virtual void update(const BoolParameterChangeRequest& request) = 0;
};

class ClockMappable : public ParameterMappable {
public:
    virtual void update(const ClockParameterSetRequest& request) = 0;
    virtual void change(const ClockParameterChangeRequest& request) = 0;
};

class ActionMappable : public ParameterMappable {
public:
    virtual void triggerAction(const ActionParameterRequest& request) = 0;
};

} // namespace zq

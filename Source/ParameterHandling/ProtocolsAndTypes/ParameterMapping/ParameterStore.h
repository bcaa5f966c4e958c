#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterData.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterRequests.h"

namespace zq {

class ParameterStoreDelegate {
public:
    virtual ~ParameterStoreDelegate() = default;

    /// One snapshot for each parameter.
    virtual void didUpdateParameters(std::vector<ParameterData> parameters) = 0;
    /// The snapshot of one parameter whose menu was asked for. Those of the others still hold.
    virtual void didUpdateMenu(ParameterData parameter) { didUpdateParameters({std::move(parameter)}); }
};

class NullParameterStoreDelegate final : public ParameterStoreDelegate {
public:
    void didUpdateParameters(std::vector<ParameterData>) override {}
};

/// The parameters of one inspector, as its update controller sees them.
class ParameterStore {
public:
    virtual ~ParameterStore() = default;

    virtual const std::shared_ptr<ParameterStoreDelegate>& delegate() const = 0;
    virtual void setDelegate(std::shared_ptr<ParameterStoreDelegate> delegate) = 0;

    virtual void setNeedsUpdate() = 0;
    virtual void update() = 0;
    /// Builds this one menu in full and reports it at once, even while updates are disabled.
    virtual void updateMenu(Int parameterID) = 0;
    virtual void disableUpdates() = 0;
    virtual void enableUpdates() = 0;
    /// False from `disableUpdates()` to `enableUpdates()`, while the inspector is not shown.
    virtual bool isUpdateEnabled() const = 0;

    virtual void setParameter(const NumericParameterChangeRequest& request) = 0;
    virtual void setParameter(const MidiParameterSetRequest& request) = 0;
    virtual void setParameter(const StringParameterChangeRequest& request) = 0;
    virtual void setParameter(const BoolParameterChangeRequest& request) = 0;
    virtual void setParameter(const SelectableParameterChangeRequest& request) = 0;
    virtual void setParameter(const ClockParameterSetRequest& request) = 0;
    virtual void changeParameter(const NumericParameterChangeRequest& request) = 0;
    virtual void changeParameter(const ClockParameterChangeRequest& request) = 0;
    virtual void triggerAction(const ActionParameterRequest& request) = 0;
    /// A continuous edit of that parameter is over.
    virtual void endUpdate(Int parameterID) = 0;
};

} // namespace zq

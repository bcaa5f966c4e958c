#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappable.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterStore.h"

#include <functional>

namespace zq {

/// The base of every interactor. It owns one mapper for each parameter, routes requests to them, and hands their
/// snapshots to its delegate. A request that no mapper of a fitting kind can take is dropped.
///
/// A request is followed by an update if one is due. An update that is asked for during a request waits for its end.
class DefaultParameterStore : public ParameterStore, public std::enable_shared_from_this<DefaultParameterStore> {
public:
    DefaultParameterStore() = default;
    DefaultParameterStore(const DefaultParameterStore&) = delete;

    /// Replaces any mapper with the same identifier.
    void add(std::shared_ptr<ParameterMappable> mapper);
    /// Has that menu built again at the next update.
    void setMenuItemsNeedUpdate(RawParameterID parameterID);

    bool needsUpdate() const { return needsUpdate_; }
    bool isInSetValue() const { return isInSetValue_; }

    const std::shared_ptr<ParameterStoreDelegate>& delegate() const override { return delegate_; }
    void setDelegate(std::shared_ptr<ParameterStoreDelegate> delegate) override { delegate_ = std::move(delegate); }

    void setNeedsUpdate() override { needsUpdate_ = true; }
    void update() override;
    void updateMenu(Int parameterID) override;
    void disableUpdates() override { isUpdateEnabled_ = false; }
    void enableUpdates() override { isUpdateEnabled_ = true; }
    bool isUpdateEnabled() const override { return isUpdateEnabled_; }

    void setParameter(const NumericParameterChangeRequest& request) override;
    void setParameter(const MidiParameterSetRequest& request) override;
    /// A text also reaches numeric and MIDI mappers.
    void setParameter(const StringParameterChangeRequest& request) override;
    void setParameter(const BoolParameterChangeRequest& request) override;
    void setParameter(const SelectableParameterChangeRequest& request) override;
    void setParameter(const ClockParameterSetRequest& request) override;
    /// A step also reaches MIDI mappers, truncated.
    void changeParameter(const NumericParameterChangeRequest& request) override;
    void changeParameter(const ClockParameterChangeRequest& request) override;
    void triggerAction(const ActionParameterRequest& request) override;
    void endUpdate(Int) override {}

    /// Updates after every request, due or not.
    bool autoUpdate = false;
    /// Skips the update after the next request.
    bool ignoreAutoUpdateOnce = false;

private:
    template <class Kind>
    std::shared_ptr<Kind> mapper(Int parameterID) const;
    /// These answer whether the parameter has a mapper of that kind.
    template <class Kind, class Request>
    bool set(const Request& request);
    template <class Kind, class Request>
    bool change(const Request& request);

    void changeParameterSafely(const std::function<void()>& apply);
    void triggerAutoUpdateIfNeeded();
    void resetNeedsUpdate() { needsUpdate_ = false; }

    std::shared_ptr<ParameterStoreDelegate> delegate_ = std::make_shared<NullParameterStoreDelegate>();
    std::map<Int, std::shared_ptr<ParameterMappable>> mappers_;
    bool needsUpdate_ = true;
    bool isInSetValue_ = false;
    bool isUpdateEnabled_ = true;
};

} // namespace zq

#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterData.h"

namespace zq {

/// The host's value display, which shows a value for as long as it is being changed.
class ParameterUpdatePublisher {
public:
    virtual ~ParameterUpdatePublisher() = default;

    virtual std::string id() const = 0;
    /// `delta` is the change since the edit began.
    virtual void changeParameter(const std::string& value, const std::string& delta) = 0;
    /// `id` is the parameter's identifier.
    virtual void changeClockParameter(const SegmentedValue& value, ClockFormatterType formatterType,
                                      const std::string& id) = 0;
    virtual void endUpdate() = 0;
};

class ParameterUpdatePublisherNullObject final : public ParameterUpdatePublisher {
public:
    std::string id() const override { return "ParameterUpdatePublisherNullObject"; }
    void changeParameter(const std::string&, const std::string&) override {}
    void changeClockParameter(const SegmentedValue&, ClockFormatterType, const std::string&) override {}
    void endUpdate() override {}
};

/// Passes everything on while `sendUpdates` is true, and nothing otherwise.
class GatedParameterUpdatePublisher final : public ParameterUpdatePublisher {
public:
    explicit GatedParameterUpdatePublisher(std::shared_ptr<ParameterUpdatePublisher> publisher)
        : publisher_(std::move(publisher)) {}

    std::string id() const override { return publisher_->id(); }

    void changeParameter(const std::string& value, const std::string& delta) override {
        if (sendUpdates)
            publisher_->changeParameter(value, delta);
    }

    void changeClockParameter(const SegmentedValue& value, ClockFormatterType formatterType,
                              const std::string& id) override {
        if (sendUpdates)
            publisher_->changeClockParameter(value, formatterType, id);
    }

    void endUpdate() override {
        if (sendUpdates)
            publisher_->endUpdate();
    }

    bool sendUpdates = true;

private:
    std::shared_ptr<ParameterUpdatePublisher> publisher_;
};

} // namespace zq

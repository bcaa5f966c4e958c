#pragma once

#include "ExampleHost/Windows/HostWindow.h"
#include "ZQApplication/ParameterHandling/ParameterUpdatePublisher.h"

#include <QPointer>

namespace zq::example {

/// Shows the value that is being changed in the status bar of a window, which it may outlive.
class ValueDisplay final : public ParameterUpdatePublisher {
public:
    explicit ValueDisplay(HostWindow& window) : window_(&window) {}

    std::string id() const override { return "ValueDisplay"; }
    void changeParameter(const std::string& value, const std::string& delta) override {
        show(value + " (" + delta + ")");
    }
    void changeClockParameter(const SegmentedValue& value, ClockFormatterType formatterType,
                              const std::string&) override {
        const ClockStringRepresentation& texts = value.stringRepresentation();
        const bool isDetailed = formatterType == ClockFormatterType::detailed;
        show(texts.bars + " " + texts.beats + (isDetailed ? " " + texts.divisions + " " + texts.ticks : ""));
    }
    void endUpdate() override { show({}); }

private:
    void show(const std::string& text) {
        // A window that is being destroyed is no `HostWindow` any more by the time that its children go.
        if (auto* window = dynamic_cast<HostWindow*>(window_.data()))
            window->showValue(text);
    }

    QPointer<QWidget> window_;
};

} // namespace zq::example

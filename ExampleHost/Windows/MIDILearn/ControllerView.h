#pragma once

#include "ExampleHost/Document/MIDILearn/ControlSurface.h"
#include "ZQApplication/Platform/Views/View.h"

class QAbstractSlider;
class QComboBox;

namespace zq::example {

/// Stands in for hardware: one control of each kind, the port that they send on, and the ports' plugs.
class ControllerView final : public View<> {
public:
    explicit ControllerView(std::shared_ptr<ControlSurface> surface);

private:
    QWidget* absolute(QAbstractSlider* slider, DeviceControl control);
    QWidget* springLoaded(DeviceControl control);
    QWidget* encoder(DeviceControl control);
    QWidget* button(DeviceControl control);
    QWidget* ports();

    TMidiPortIndex port() const;
    void send(DeviceControl control, int value);

    std::shared_ptr<ControlSurface> surface_;
    QComboBox* portChoice_;
};

} // namespace zq::example

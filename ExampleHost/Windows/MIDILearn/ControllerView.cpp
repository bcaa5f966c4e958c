/*
 * Turns Qt dials, sliders and buttons into device messages for one shared ControlSurface. The
 * constructor builds a captioned column for each control, and the choice of maker decides how that
 * control behaves: absolute, springing back, relative or pressed. Whatever the user does ends in
 * send(), which adds the port picked in the combo box. Absolute controls also listen to the
 * surface's feedback and move with it without sending again.
 */
#include "ExampleHost/Windows/MIDILearn/ControllerView.h"

#include "ExampleHost/Windows/MIDILearn/HostControls.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QPushButton>
#include <QSlider>

namespace zq::example {
namespace {

using enum DeviceControl::Kind;

constexpr int controlHeight = 64;
// Steps in one full turn. The arithmetic in encoder() takes half of it and three halves, so it has
// to stay even.
constexpr int encoderDetents = 48;

} // namespace

ControllerView::ControllerView(std::shared_ptr<ControlSurface> surface)
    : surface_(std::move(surface)), portChoice_(new QComboBox) {
    std::vector<StackItem> columns;
    // Each maker returns a bare widget; its identifier, height and captions are added here, so
    // that the columns line up whatever kind of widget they hold.
    const auto add = [&](const std::string& identifier, const std::string& name, DeviceControl control, auto make) {
        QWidget* widget = make(control);
        identify(*widget, identifier, name);
        widget->setFixedHeight(controlHeight);
        const auto caption = [](const std::string& text, Color color) {
            return new Label(text,
                             {.font = Font::subheadline(), .color = std::move(color), .alignment = Qt::AlignCenter});
        };
        columns.emplace_back(vStack({{widget, 0, Qt::AlignHCenter},
                                     caption(name, Color::primary()),
                                     caption(control.shortName(), Color::secondary())},
                                    {.spacing = 2}),
                             1);
    };
    const auto dial = [this](DeviceControl control) { return absolute(new QDial, control); };
    const auto fader = [this](DeviceControl control) { return absolute(new QSlider, control); };
    const auto key = [this](DeviceControl control) { return button(control); };

    add("knob", "Knob", {controlChange, 74}, dial);
    add("encoder", "Encoder", {controlChange, 16}, [this](DeviceControl control) { return encoder(control); });
    add("fader", "14-Bit Fader", {highResolution, 7}, fader);
    add("pitchBend", "Pitch Bend", {pitchBend}, [this](DeviceControl control) { return springLoaded(control); });
    add("button", "Button", {controlChange, 80}, key);
    add("note", "Key", {note, 60}, key);
    add("program", "Program", {programChange, 5}, key);
    add("gameButton", "Game Pad", {gameButton, 1}, key);

    setLayout(vStackLayout(
        {titledPlate(new Label("Controller", {.font = Font::headline()}), vStack({hStack(columns), ports()}))}));
}

QWidget* ControllerView::absolute(QAbstractSlider* slider, DeviceControl control) {
    slider->setRange(0, control.highestValue());
    // Steps scale with the control's resolution: a highest value of 127 gives steps of 1 and 16,
    // and 16383 gives 128 and 2048.
    slider->setSingleStep((control.highestValue() + 1) / 128);
    slider->setPageStep((control.highestValue() + 1) / 8);
    groupDragsForUndo(*slider, surface_->mixer.document.history());
    connect(slider, &QAbstractSlider::valueChanged, this, [this, control](int value) { send(control, value); });

    // Like a motorised control, it follows the feedback unless it is being held.
    retain(surface_->feedback.connect([this, slider, control](const DeviceMessage& message) {
        if (message.control == control && (message.port == anyMIDIPort || message.port == port()) &&
            !slider->isSliderDown()) {
            // Without the blocker, the new value would come back through valueChanged and be sent
            // as if the user had moved the control.
            const QSignalBlocker blocker(slider);
            slider->setValue(message.value);
        }
    }));
    return slider;
}

QWidget* ControllerView::springLoaded(DeviceControl control) {
    constexpr int centre = 8192;
    auto* wheel = new QSlider;
    wheel->setRange(0, control.highestValue());
    // The wheel is centred before absolute() connects valueChanged, so making it sends nothing.
    wheel->setValue(centre);
    // Qt calls slots in the order they were connected. This one comes before the release handler
    // that absolute() adds through groupDragsForUndo(), so the spring back is sent while the
    // drag's undo step is still open.
    connect(wheel, &QSlider::sliderReleased, wheel, [wheel] { wheel->setValue(centre); });
    return absolute(wheel, control);
}

QWidget* ControllerView::encoder(DeviceControl control) {
    auto* dial = new QDial;
    dial->setWrapping(true);
    dial->setRange(0, encoderDetents);
    dial->setNotchesVisible(true);
    groupDragsForUndo(*dial, surface_->mixer.document.history());
    // A wrapping dial has 0 and 48 at the same spot, and `previous` starts at the dial's own
    // initial value of 0. Feedback is not connected, as only turns are sent and never a position.
    connect(dial, &QDial::valueChanged, this, [this, control, previous = 0](int value) mutable {
        // The shorter way round, in two's complement.
        const int turn = value - std::exchange(previous, value);
        // Going from 0 to 47 is a turn of 47: (47 + 72) % 48 - 24 = -1, sent as 127. A jump from 0
        // to 48 gives 0 and sends nothing. Adding 72 keeps the left side of % positive even for a
        // turn of -48.
        const int detents = (turn + encoderDetents * 3 / 2) % encoderDetents - encoderDetents / 2;
        if (detents != 0)
            send(control, detents & 0x7F);
    });
    return dial;
}

QWidget* ControllerView::button(DeviceControl control) {
    auto* pad = new QPushButton;
    pad->setFixedWidth(controlHeight * 3 / 4);
    connect(pad, &QPushButton::pressed, this, [this, control] { send(control, 127); });
    // A control without a value sends only its press, as there is nothing for a release to set
    // back.
    if (control.hasValue())
        connect(pad, &QPushButton::released, this, [this, control] { send(control, 0); });
    return pad;
}

QWidget* ControllerView::ports() {
    identify(*portChoice_, "sendsOn", "Sends on");
    std::vector<StackItem> items{new Label("Sends on"), portChoice_, spacer(), new Label("Plugged in:")};
    for (const MIDIPortInfo& info : surface_->ports()) {
        const auto index = saturate<TMidiPortIndex>(info.index);
        portChoice_->addItem(qString(info.fullName), index);

        auto* plug = new QCheckBox(withoutMnemonics(info.fullName));
        identify(*plug, "plug" + std::to_string(index), info.fullName + " plugged in");
        // Set before toggled is connected, so showing the present state does not plug or unplug
        // the port.
        plug->setChecked(info.isActive);
        connect(plug, &QCheckBox::toggled, this, [this, index](bool isOn) { surface_->setPortConnected(index, isOn); });
        items.emplace_back(plug);
    }
    return hStack(items);
}

TMidiPortIndex ControllerView::port() const {
    // With no ports in the list the data is an invalid QVariant, which reads as 0.
    return saturate<TMidiPortIndex>(portChoice_->currentData().toInt());
}

void ControllerView::send(DeviceControl control, int value) {
    // A game button ignores the chosen port and is sent as coming from any.
    surface_->receive({control.kind == gameButton ? anyMIDIPort : port(), control, value});
}

} // namespace zq::example

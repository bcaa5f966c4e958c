/*
 * Builds a command that opens a message box about the wireless keyboard and, while that keyboard
 * is not connected, adds a button to connect it.
 */
#include "ExampleHost/Windows/BluetoothDevices.h"

#include "ExampleHost/Windows/WindowPlacement.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace zq::example {

namespace {

class ShowBluetoothMidiDevices final : public Command {
public:
    ShowBluetoothMidiDevices(QWidget& window, std::shared_ptr<MidiDevices> devices)
        : window_(&window), devices_(std::move(devices)) {}

    void execute() override {
        // The QPointer turns null when the window is destroyed, so a command that outlives its
        // window does nothing here.
        if (!window_)
            return;
        const bool isConnected = devices_->isWirelessKeyboardConnected();
        const QString text =
            QString(isConnected ? "%1 is connected." : "%1 is in range.").arg(MidiDevices::wirelessKeyboard);
        auto* dialog =
            new QMessageBox(QMessageBox::NoIcon, "Bluetooth MIDI Devices", text, QMessageBox::Close, window_);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        if (!isConnected) {
            // open() returns at once, so the dialog can still be up after the command is gone; the
            // lambda therefore holds its own share of the devices.
            QObject::connect(dialog->addButton("Connect", QMessageBox::AcceptRole), &QPushButton::clicked, dialog,
                             [devices = devices_] { devices->setWirelessKeyboardConnected(true); });
        }
        // The size has to be settled first, because the box is centred on the top-level window by
        // moving a rectangle of exactly that size.
        dialog->adjustSize();
        QRect wanted({}, dialog->size());
        wanted.moveCenter(window_->window()->geometry().center());
        placeWindow(*dialog, wanted);
        dialog->open();
    }

private:
    QPointer<QWidget> window_;
    std::shared_ptr<MidiDevices> devices_;
};

} // namespace

std::shared_ptr<Command> showBluetoothMidiDevicesCommand(QWidget& window, std::shared_ptr<MidiDevices> devices) {
    return std::make_shared<ShowBluetoothMidiDevices>(window, std::move(devices));
}

} // namespace zq::example

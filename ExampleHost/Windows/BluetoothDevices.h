#pragma once

#include "ExampleHost/Document/MidiDevices.h"
#include "ZQApplication/Platform/Command.h"

class QWidget;

namespace zq::example {

/// Opens a dialog over `window` in which an imagined keyboard can be connected. It may outlive the window.
std::shared_ptr<Command> showBluetoothMidiDevicesCommand(QWidget& window, std::shared_ptr<MidiDevices> devices);

} // namespace zq::example

#pragma once

#include "ExampleHost/Document/MIDILearn/ControlSurface.h"

class QWidget;

namespace zq::example {

/// The channel strips and the commands: everything that can be touched while learning, and watched afterwards.
/// A control is identified by its strip and parameter, as in "Keys.Volume"; a command by its name.
QWidget* mixerView(const std::shared_ptr<ControlSurface>& surface);

} // namespace zq::example

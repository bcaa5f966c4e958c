#pragma once

#include "ExampleHost/Adapters/Chords/ChordManagers.h"

class QWidget;

namespace zq::example {

/// One octave of keys that stay down until they are clicked again, so that a mouse can hold a chord. They work, and
/// start afresh, whenever the instrument begins to listen.
QWidget* onScreenKeyboard(const std::shared_ptr<ChordInstrument>& instrument);

} // namespace zq::example

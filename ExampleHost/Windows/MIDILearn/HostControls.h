#pragma once

#include "ExampleHost/Document/UndoHistory.h"

#include <QAbstractSlider>

#include <memory>

// What the mixer and the on-screen controller have in common.

namespace zq::example {

/// Gives `widget` its identifier and the name that a screen reader speaks.
void identify(QWidget& widget, const std::string& identifier, const std::string& name);

/// Lets a screen reader hear `slider` as the screen shows it, as in "0.0 dB", rather than by its position, which it can
/// still set. Call it as the slider is made, and again whenever the text changes.
void speakValue(QAbstractSlider& slider, const std::string& shown);

/// Makes one undo step of whatever a drag of `slider` changes.
void groupDragsForUndo(QAbstractSlider& slider, const std::shared_ptr<UndoHistory>& history);

/// `content` on a plate, under a heading.
QWidget* titledPlate(QWidget* heading, QWidget* content);

} // namespace zq::example

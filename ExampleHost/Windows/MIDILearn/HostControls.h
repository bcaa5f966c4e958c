#pragma once

#include "ExampleHost/Document/UndoHistory.h"

#include <QAbstractSlider>

#include <memory>

// What the mixer and the on-screen controller have in common.

namespace zq::example {

/// Gives `widget` its identifier and the name that a screen reader speaks.
void identify(QWidget& widget, const std::string& identifier, const std::string& name);

/// Makes one undo step of whatever a drag of `slider` changes.
void groupDragsForUndo(QAbstractSlider& slider, const std::shared_ptr<UndoHistory>& history);

/// `content` on a plate, under a heading.
QWidget* titledPlate(QWidget* heading, QWidget* content);

} // namespace zq::example

#pragma once

class QMenu;

namespace zq {

/// Draws a menu of choices as one: a check mark in place of a box on every line, and section headers that stand back
/// from the entries. Submenus need their own call.
void applyChoiceMenuStyle(QMenu& menu);

} // namespace zq

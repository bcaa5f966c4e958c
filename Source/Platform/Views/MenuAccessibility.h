#pragma once

#include <string>

class QAction;

namespace zq {

/// Has assistive technology speak `label` in place of a menu entry's text. Call it before the menu opens.
void accessibilityLabel(QAction& entry, const std::string& label);

} // namespace zq

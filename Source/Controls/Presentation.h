#pragma once

#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <functional>

namespace zq {

/// The text scale of the first accessibility size, which is as far as content of a fixed shape can follow.
inline constexpr double firstAccessibilityTextScale = 1.65;

/// How far the text in a popover may grow; a presenter gives it to the content as `maximumTextScale`.
struct PopoverDynamicTypeSizeKey {
    static double defaultValue() { return firstAccessibilityTextScale; }
};
inline constexpr PopoverDynamicTypeSizeKey popoverDynamicTypeSize;

enum class PresentationStyle { popover, sheet };

/// How the content inside is being presented.
struct PresentationStyleKey {
    static PresentationStyle defaultValue() { return PresentationStyle::popover; }
};
inline constexpr PresentationStyleKey presentationStyle;

/// Answers `content` above a Done button that shows only in a sheet, which cannot be closed by clicking beside it.
/// Without an action the button closes its window.
QWidget* addDoneButtonToToolbarInSheet(QWidget* content, std::function<void()> action = {});

} // namespace zq

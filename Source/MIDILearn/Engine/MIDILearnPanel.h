#pragma once

#include "ZQApplication/Platform/MainQueue.h"

/// The layout constants of the MIDI-learn panel, in points.
namespace zq::MIDILearnPanel {

inline constexpr double defaultWidth = 340;
/// The height of a panel without rows.
inline constexpr double defaultHeight = 185;
inline constexpr double oneItemHeight = 185;
/// Added once to the height of a panel with two or more rows.
inline constexpr double multipleItemsPadding = 10;
inline constexpr double titleBarHeight = 50;

inline constexpr double rowHeight = 65;
inline constexpr double rowSpacing = 8;
inline constexpr double rowPadding = 4;

inline constexpr double orvidGlyphWidth = 31;
inline constexpr double orvidGlyphHeight = 34;

inline constexpr double deviceControlSpacing = 12;
inline constexpr double deviceControlColumnWidth = 102;
inline constexpr double deviceControlColumnWidthLong = 116;
inline constexpr double learningBadgeWidth = 102;
inline constexpr double messageBadgeWidthShort = 60;
inline constexpr double messageBadgeWidthLong = 78;
inline constexpr double messageBadgeHeight = 29;

/// How long the panel takes to change its height or its list.
inline constexpr Duration animationDuration{275};

} // namespace zq::MIDILearnPanel

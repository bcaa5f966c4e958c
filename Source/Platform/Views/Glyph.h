#pragma once

#include "ZQApplication/Platform/Color.h"

#include <QIcon>
#include <QRectF>

#include <string>

class QPainter;

// Glyphs are single-colour SVG images, found by name in the library's bundle or else the host's, and tinted.

namespace zq {

/// Draws the glyph as large as fits, centred in `rect`. An unknown name draws nothing.
void drawGlyph(QPainter& painter, const std::string& name, const QRectF& rect, const Color& color);
/// The same for an image of the host's, which may have the name of one of the library's.
void drawHostGlyph(QPainter& painter, const std::string& name, const QRectF& rect, const Color& color);

/// For Qt's own menus and buttons.
QIcon glyphIcon(const std::string& name, const Color& color = Color::primary());

} // namespace zq

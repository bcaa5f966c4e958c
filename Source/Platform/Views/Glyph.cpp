/*
 * Renders an image once per size and colour, then draws it from Qt's pixmap cache. The entry
 * points differ in which bundle they search first, and the host's is the fallback. Sizes given to
 * the cache are in device pixels, so a painter's pixel ratio is applied before the lookup.
 */
#include "ZQApplication/Platform/Views/Glyph.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Strings.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace zq {

namespace {

/// `first` is searched before the host's bundle.
QPixmap renderGlyph(const Bundle& first, const std::string& name, QSize size, const QColor& color) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    for (const Bundle* bundle : std::initializer_list<const Bundle*>{&first, &Bundle::main()}) {
        if (const QString path = qString(bundle->imagePath(name)); QFile::exists(path)) {
            QSvgRenderer renderer(path);
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            // SourceIn keeps the alpha of what is already painted and takes the colour of the
            // fill, so the image's own colours do not matter.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(pixmap.rect(), color);
            break;
        }
    }
    return pixmap;
}

// A name found in neither bundle is cached as well, as a transparent pixmap, so that its files are
// not looked for at each paint.
QPixmap cachedGlyph(const Bundle& first, const std::string& name, QSize size, const QColor& color) {
    const QString key = QString::asprintf("zq%s/%dx%d/%x", first.imagePath(name).c_str(), size.width(), size.height(),
                                          unsigned{color.rgba()});
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = renderGlyph(first, name, size, color);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// A target of 16 by 16 on a device with ratio 2 asks for a pixmap of 32 by 32. An empty target is
// skipped, as no painter can work on a pixmap without pixels.
void draw(QPainter& painter, const Bundle& first, const std::string& name, const QRect& target, const Color& color) {
    if (!target.isEmpty())
        painter.drawPixmap(
            target, cachedGlyph(first, name, target.size() * painter.device()->devicePixelRatioF(), qColor(color)));
}

} // namespace

void drawGlyph(QPainter& painter, const std::string& name, const QRectF& rect, const Color& color) {
    draw(painter, Bundle::frameworkBundle(), name, rect.toRect(), color);
}

void drawHostGlyph(QPainter& painter, const std::string& name, const QRectF& rect, const Color& color) {
    draw(painter, Bundle::main(), name, rect.toRect(), color);
}

QIcon glyphIcon(const std::string& name, const Color& color) {
    QIcon icon;
    for (const int side : {16, 32, 48})
        icon.addPixmap(cachedGlyph(Bundle::frameworkBundle(), name, {side, side}, qColor(color)));
    return icon;
}

} // namespace zq

#include "Platform/Views/Glyph.h"

#include "Platform/Bundle.h"
#include "Platform/Views/Strings.h"
#include "Platform/Views/Theme.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace zq {

namespace {

QPixmap renderGlyph(const std::string& name, QSize size, const QColor& color) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    for (const Bundle* bundle : {&Bundle::frameworkBundle(), &Bundle::main()}) {
        if (const QString path = qString(bundle->imagePath(name)); QFile::exists(path)) {
            QSvgRenderer renderer(path);
            renderer.setAspectRatioMode(Qt::KeepAspectRatio);
            QPainter painter(&pixmap);
            renderer.render(&painter);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(pixmap.rect(), color);
            break;
        }
    }
    return pixmap;
}

QPixmap cachedGlyph(const std::string& name, QSize size, const QColor& color) {
    const QString key =
        QString::asprintf("zq/%s/%dx%d/%x", name.c_str(), size.width(), size.height(), unsigned{color.rgba()});
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = renderGlyph(name, size, color);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

void drawGlyph(QPainter& painter, const std::string& name, const QRectF& rect, const Color& color) {
    const QRect target = rect.toRect();
    if (!target.isEmpty())
        painter.drawPixmap(target,
                           cachedGlyph(name, target.size() * painter.device()->devicePixelRatioF(), qColor(color)));
}

QIcon glyphIcon(const std::string& name, const Color& color) {
    QIcon icon;
    for (const int side : {16, 32, 48})
        icon.addPixmap(cachedGlyph(name, {side, side}, qColor(color)));
    return icon;
}

} // namespace zq

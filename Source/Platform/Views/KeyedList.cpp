/*
 * Matches the rows with a new list of keys: a key that stays keeps its widget, a new one gets a
 * widget made, and a removed one may leave a picture behind. A single progress from 0 to 1 then
 * drives the slide, the fading in of new rows and the fading out of pictures. Resizing uses the
 * same arrangement, so it may come in the middle of an animation.
 */
#include "ZQApplication/Platform/Views/KeyedList.h"

#include "ZQApplication/Platform/Numeric.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

#include <map>

namespace zq {

namespace {

QPixmap pictureOf(QWidget& widget) {
    QPixmap picture(widget.size() * widget.devicePixelRatioF());
    picture.setDevicePixelRatio(widget.devicePixelRatioF());
    picture.fill(Qt::transparent);
    widget.render(&picture, {}, {}, QWidget::DrawChildren);
    return picture;
}

void fadeIn(QWidget& widget) {
    auto* effect = new QGraphicsOpacityEffect;
    effect->setOpacity(0);
    widget.setGraphicsEffect(effect);
}

} // namespace

KeyedList::KeyedList(int rowHeight, int spacing) : rowHeight_(rowHeight), spacing_(spacing) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void KeyedList::setKeys(const std::vector<Key>& keys, const std::function<QWidget*(std::size_t)>& makeRow,
                        Duration animation) {
    if (std::ranges::equal(keys, rows_, {}, {}, &Row::key))
        return;
    const bool isAnimated = animation > Duration() && isVisible();

    std::multimap<Key, QWidget*> unclaimed;
    for (const Row& row : std::exchange(rows_, {}))
        unclaimed.emplace(row.key, row.widget);

    for (const Key& key : keys) {
        // A multimap keeps equal keys in the order of insertion, and lower_bound finds the first.
        // With old rows a, a and new keys a, b, a, the first a gets the first widget and the last
        // a the second.
        if (const auto kept = unclaimed.lower_bound(key); kept != unclaimed.end() && kept->first == key) {
            // Starts from where the widget is now, even in mid-slide, so that a change during an
            // animation causes no jump.
            rows_.push_back({key, kept->second, kept->second->y()});
            unclaimed.erase(kept);
            continue;
        }
        QWidget* widget = makeRow(rows_.size());
        widget->setParent(this);
        widget->setGeometry(restingRect(rows_.size()));
        if (isAnimated)
            fadeIn(*widget);
        widget->show();
        rows_.push_back({key, widget, widget->y()});
    }

    ghosts_.clear();
    for (const auto& [key, widget] : unclaimed) {
        if (isAnimated && !widget->visibleRegion().isEmpty())
            ghosts_.push_back({widget->pos(), pictureOf(*widget)});
        discard(widget);
    }

    // Tab and assistive technology follow the order of the children.
    for (const Row& row : rows_)
        row.widget->raise();
    restoreFocusOrder(*this);

    updateGeometry();
    progress_.set(0);
    progress_.animateTo(1, isAnimated ? animation : Duration());
}

QRect KeyedList::restingRect(std::size_t index) const {
    const QRect room = contentsRect();
    return {room.x(), room.y() + saturate<int>(index) * (rowHeight_ + spacing_), room.width(), rowHeight_};
}

QSize KeyedList::sizeHint() const {
    // Spacing lies only between rows: three rows of 20 with spacing 4 need 3 * 24 - 4 = 68. An
    // empty list would come to -4, hence the lower bound of 0.
    return QSize(0, std::max(0, saturate<int>(count()) * (rowHeight_ + spacing_) - spacing_))
        .grownBy(contentsMargins());
}

void KeyedList::resizeEvent(QResizeEvent*) {
    arrange();
}

void KeyedList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(1 - progress_());
    for (const Ghost& ghost : ghosts_)
        painter.drawPixmap(ghost.position, ghost.picture);
}

void KeyedList::arrange() {
    const bool isAtRest = progress_() == 1;
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const Row& row = rows_[index];
        QRect frame = restingRect(index);
        frame.moveTop(qRound(std::lerp(row.startY, frame.y(), progress_())));
        row.widget->setGeometry(frame);
        // Opacity never falls here: a row that had reached 0.6 when a new change set the progress
        // back to 0 stays at 0.6 until the progress passes it.
        if (isAtRest)
            row.widget->setGraphicsEffect(nullptr);
        else if (auto* fade = qobject_cast<QGraphicsOpacityEffect*>(row.widget->graphicsEffect()))
            fade->setOpacity(std::max(fade->opacity(), progress_()));
    }
    if (!ghosts_.empty())
        update();
    // The repaint asked for above runs later, when no pictures are left, and so clears the last
    // trace of them.
    if (isAtRest)
        ghosts_.clear();
}

} // namespace zq

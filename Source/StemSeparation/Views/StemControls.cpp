/*
 * Draws and wires the small widgets that make up a stem row, plus an event filter that turns the
 * rest of the row into one click target. The check box refuses mouse hits, so a click on it
 * travels up to the row and is handled there, while the keyboard and assistive technology reach
 * the box's own callback. A box changes its look only when it is told its state, which keeps the
 * caller's model in charge of what is ticked.
 */
#include "ZQApplication/StemSeparation/Views/StemControls.h"

#include "ZQApplication/Host/ZQQuickHelpService.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Glyph.h"

#include <QMouseEvent>
#include <QPainter>

namespace zq {

namespace {

// A size larger than the room is not shrunk; it overhangs equally on opposite sides.
QRectF centredIn(const QRectF& room, QSizeF size) {
    QRectF rect({}, size);
    rect.moveCenter(room.center());
    return rect;
}

/// Watches the clicks of the row that owns it.
class StSpStemOnTapGestureModifier final : public QObject {
public:
    // The row becomes the filter's parent, so the filter is deleted with it and `row_` cannot
    // dangle.
    StSpStemOnTapGestureModifier(QWidget& row, std::function<void()> action)
        : QObject(&row), row_(row), action_(std::move(action)) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        // Qt reports the second press of a quick pair as a double click. Without that case its
        // release would find no press, and every other rapid click would be lost.
        const bool isPress = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (!isPress && event->type() != QEvent::MouseButtonRelease)
            return false;

        // The press is only remembered, and the release acts on it if the pointer is still inside
        // the row. Pressing, dragging out and letting go therefore does nothing. The flag is
        // cleared before the action runs, so one press can never act twice.
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // A disabled button lets its clicks through, but they are not meant for the row.
        if (isPress)
            isPressed_ = mouse.button() == Qt::LeftButton && !dynamic_cast<StemGlyphButton*>(row_.childAt(mouse.pos()));
        else if (std::exchange(isPressed_, false) && row_.rect().contains(mouse.pos()))
            action_();
        // Accepting the event and returning true together keep it from the row's own handler and
        // from the widgets around the row.
        event->accept();
        return true;
    }

    QWidget& row_;
    std::function<void()> action_;
    bool isPressed_ = false;
};

} // namespace

StSpIconView::StSpIconView(std::string imageName, QSize size, int cornerRadius)
    : imageName_(std::move(imageName)), cornerRadius_(cornerRadius) {
    setFixedSize(size);
    accessibilityHidden(*this);
}

void StSpIconView::setColors(Color backColor, Color foreColor) {
    backColor_ = std::move(backColor);
    foreColor_ = std::move(foreColor);
    update();
}

void StSpIconView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    fillRoundedRect(painter, rect(), cornerRadius_, backColor_);
    drawGlyph(painter, imageName_, rect(), foreColor_);
}

StSpCheckBox::StSpCheckBox(const std::string& name, std::function<void()> action,
                           const std::string& accessibilityIdentifier, int side)
    : action_(std::move(action)) {
    setFixedSize(side, side);
    setFocusPolicy(Qt::TabFocus);
    accessibilityLabel(*this, name);
    zqAccessibilityIdentifier(*this, accessibilityIdentifier);
    // Also gives the "isOn" parameter a value before the first refresh.
    setIsOn(false);
}

void StSpCheckBox::setIsOn(bool isOn) {
    // Must come before `setChecked`, which calls `checkStateSet`. With the old value still in
    // `isOn_`, that method would take the change for an assistive toggle, undo it and run the
    // action.
    isOn_ = isOn;
    setChecked(isOn);
    zqIdentifierAdditionalParameters(*this, {{"isOn", isOn ? "1" : "0"}});
}

// Qt's assistive toggle sets the state directly: take that back and ask the model instead.
void StSpCheckBox::checkStateSet() {
    // If a ticked box is cleared from outside, `isChecked()` is false while `isOn_` is true. The
    // `setChecked` below enters this method again, finds both equal and returns, so the action
    // runs once.
    QCheckBox::checkStateSet();
    if (isChecked() != isOn_) {
        setChecked(isOn_);
        action_();
    }
}

void StSpCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
    // The drawn box stays 15 wide whatever the widget's side is: a side of 25 leaves a margin of 5
    // all round.
    const QRectF box = centredIn(rect(), {15, 15});
    if (isOn_) {
        fillRoundedRect(painter, box, 3.5, Color::accent());
        drawGlyph(painter, "checkmark", box.adjusted(2, 2, -2, -2), Color::onAccent());
    } else {
        strokeRoundedRect(painter, box, 3.5, Color::tertiary());
    }
    // There is no room for a ring around the box, and one in the accent colour would not show on a ticked one.
    if (showsFocusRing(*this))
        strokeRoundedRect(painter, box, 3.5, Color::primary(), 2);
}

void onStemTap(QWidget& row, std::function<void()> action) {
    row.installEventFilter(new StSpStemOnTapGestureModifier(row, std::move(action)));
}

StemGlyphButton::StemGlyphButton(std::string glyph, int glyphSize, const std::string& name,
                                 std::function<void()> action)
    : glyph_(std::move(glyph)), glyphSize_(glyphSize) {
    // A glyph of 20 gives a button of 30, with 5 free on each side. Half that width, 15, is the
    // radius that makes the focus ring below a circle.
    setFixedSize(glyphSize + 10, glyphSize + 10);
    setFocusPolicy(Qt::TabFocus);
    accessibilityLabel(*this, name);
    connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void StemGlyphButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(isDown() || !isEnabled() ? 0.6 : 1);
    drawGlyph(painter, glyph_, centredIn(rect(), QSizeF(glyphSize_, glyphSize_)),
              StSpUIElements::moreButtonColor(isEnabled()));
    drawFocusRing(painter, *this, rect(), width() / 2.0);
}

QAbstractButton* makeHelpButton(const std::string& anchor) {
    return new StemGlyphButton("question-circle", 20, localized("Help", "Spoken name of a help button"),
                               [anchor] { ZQQuickHelpService::openHelpAnchor(anchor); });
}

// The shape has a fixed size and only its centre depends on `rect`: in a 60 by 40 area at the
// origin it spans 8 to 52 across and 4 to 36 down.
QPainterPath StSpMoreButtonHoverEffectShape::path(const QRectF& rect) const {
    QPainterPath path;
    path.addRoundedRect(centredIn(rect, {44, 32}), 8, 8);
    return path;
}

} // namespace zq

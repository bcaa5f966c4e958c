/*
 * Shows palette colours or track icons as a grid of tiles, where choosing one sends its index as
 * the parameter's new value. Each picker must be given its parameter and controller through
 * setupWith() before anything else is called, as the other methods use them unchecked. A clicked
 * tile does not mark itself: the request goes to the controller, and the tiles observe the
 * parameter and move the mark when its value changes. The icon picker also draws the row's current
 * icon and keeps drawn ones for reuse.
 */
#include "ExampleHost/Windows/Pickers.h"

#include "ExampleHost/Document/Palette.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Theme.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>

namespace zq::example {

namespace {

constexpr int columns = 4;

/// One choice of a picker. Choosing it sends its index and closes the popover. It marks whether it is the value that
/// the row shows, also when an Undo changes that while the picker is open. A screen reader hears that tile as the
/// checked one of the set, and is told when the check moves. Only the row's value checks it: the button is not Qt's
/// checkable kind, whose press from a screen reader would only flip the check, and a click or a press always chooses.
class Tile final : public View<QAbstractButton>, public AccessibleElement {
public:
    using Face = std::function<void(QPainter&, const QRect&)>;

    Tile(const std::string& name, Int index, const std::shared_ptr<ParameterViewModel>& parameter,
         const std::shared_ptr<ParameterUpdateController>& controller, Face face)
        : face_(std::move(face)), index_(index), parameter_(parameter), isCurrent_(isShownValue()) {
        observe(*parameter_);
        setText(withoutMnemonics(name));
        accessibilityLabel(*this, name);
        setFocusPolicy(Qt::StrongFocus);
        // Has Qt repaint the tile as the pointer enters and leaves, which the hover fill in
        // paintEvent() relies on.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(this, &QAbstractButton::clicked, this, [this, parameter, controller, index] {
            // The popover closes before the change is sent. The lambda holds its own shares of the
            // parameter and the controller.
            window()->close();
            controller->setParameter(parameter->changeRequest(Number(index)));
        });
    }

    QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }
    void addAccessibleState(QAccessible::State& state) const override {
        state.checkable = true;
        state.checked = isCurrent_;
    }
    std::vector<AccessibleAction> accessibleActions() override {
        // Goes through click(), so a screen reader's press takes the same path as the mouse.
        return {{QAccessibleActionInterface::pressAction(), [this] { click(); }}};
    }

private:
    // While the selection is mixed no tile is current, whatever selectedValue() returns.
    bool isShownValue() const { return !parameter_->hasMixedValue() && parameter_->selectedValue() == index_; }

    void refresh() override {
        // Compared with the last known state, so that a screen reader is told only of a real
        // change and not of each refresh.
        if (const bool isCurrent = isShownValue(); isCurrent != isCurrent_) {
            isCurrent_ = isCurrent;
            accessibleCheckedStateDidChange(*this);
            update();
        }
    }

    void showEvent(QShowEvent*) override {
        // Keyboard use starts from the current choice. With a mixed value no tile asks for the
        // focus.
        if (isCurrent_)
            setFocus(Qt::PopupFocusReason);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Return and Enter choose like a click. Other keys go to the base class, which handles
        // Space and lets the arrow keys move between tiles.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QAbstractButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (isCurrent_)
            fillRoundedRect(painter, rect(), 9, Color::accent().opacity(0.3));
        else if (underMouse())
            fillRoundedRect(painter, rect(), 9, Color::secondarySystemFillColor());
        // The face is inset by 4 pixels, so the fill behind it stays visible as a border around a
        // colour that covers its whole face.
        face_(painter, rect().adjusted(4, 4, -4, -4));
        drawFocusRing(painter, *this, rect(), 9);
    }

    Face face_;
    Int index_;
    std::shared_ptr<ParameterViewModel> parameter_;
    // Must stay declared after index_ and parameter_: members are initialised in this order, and
    // isShownValue() reads both.
    bool isCurrent_;
};

QGridLayout* tileGrid(const std::vector<Tile*>& tiles, int spacing) {
    // The layout belongs to a new widget without a parent, which callers get through
    // parentWidget() and pass on. Adding a tile makes it that widget's child.
    auto* grid = new QGridLayout(new QWidget);
    grid->setSpacing(spacing);
    for (int position = 0; Tile * tile : tiles) {
        // With four columns, position 5 lands in row 1, column 1.
        grid->addWidget(tile, position / columns, position % columns);
        ++position;
    }
    return grid;
}

void drawCaption(QPainter& painter, const QRect& rect, const char* text, Qt::Alignment alignment) {
    painter.setPen(qColor(Color::primary()));
    painter.drawText(rect, static_cast<int>(alignment), text);
}

} // namespace

void ColorPicker::setupWith(std::shared_ptr<ParameterViewModel> parameter,
                            std::shared_ptr<ParameterUpdateController> controller) {
    parameter_ = std::move(parameter);
    controller_ = std::move(controller);
}

Color ColorPicker::color() const {
    return paletteColor(parameter_->selectedValue());
}

std::string ColorPicker::accessibilityName() const {
    const PaletteColor* color = elementAt(paletteColors, parameter_->selectedValue());
    // An index outside the palette has no entry and gives an empty name.
    return color ? color->name : "";
}

QWidget* ColorPicker::colorPickerView(bool canResetColor) {
    std::vector<Tile*> tiles;
    // Starts at 1, since 0 is the value that Reset Color sends, and stops at the first index
    // without an entry. The face captures the index by value because it paints long after the
    // loop.
    for (Int index = 1; const PaletteColor* color = elementAt(paletteColors, index); ++index) {
        tiles.push_back(new Tile(color->name, index, parameter_, controller_, [index](QPainter& painter, QRect rect) {
            fillRoundedRect(painter, rect, 6, paletteColor(index));
        }));
        tiles.back()->setMinimumSize(52, 36);
        tiles.back()->setToolTip(color->name);
    }
    QGridLayout* grid = tileGrid(tiles, 2);
    if (canResetColor) {
        auto* reset = new Tile("Reset Color", 0, parameter_, controller_, [](QPainter& painter, QRect rect) {
            drawCaption(painter, rect, "Reset Color", Qt::AlignCenter);
        });
        reset->setMinimumHeight(reset->fontMetrics().height() + 14);
        // A row of its own below the colours, across all columns: ten colours fill rows 0 to 2,
        // and this goes in row 3.
        grid->addWidget(reset, grid->rowCount(), 0, 1, columns);
    }
    return grid->parentWidget();
}

void IconPicker::setupWith(std::shared_ptr<ParameterViewModel> parameter,
                           std::shared_ptr<ParameterUpdateController> controller) {
    parameter_ = std::move(parameter);
    controller_ = std::move(controller);
}

QIcon IconPicker::icon() const {
    const bool isMixed = parameter_->hasMixedValue();
    const std::string glyph = isMixed ? "asterisk" : trackIcon(parameter_->selectedValue()).glyph;
    const Color platter = Color::hostNamed("ButtonPlatter");
    const Color ink = isMixed ? Color::secondary() : Color::primary();
    // The colours are in the key because the theme can change them.
    std::string key = glyph;
    for (const Color& color : {platter, ink})
        key += "/" + std::to_string(qColor(color).rgba());
    // A theme change gives a new key, so an icon drawn in the old colours is not returned for the
    // new ones.
    if (const auto drawn = icons_.find(key); drawn != icons_.end())
        return drawn->second;

    QPixmap image(90, 90);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    fillRoundedRect(painter, image.rect(), 21, platter);
    // On the 90-pixel plate a glyph takes the middle 60 pixels, and the asterisk for a mixed value
    // the middle 30.
    drawGlyph(painter, glyph, isMixed ? QRectF(30, 30, 30, 30) : QRectF(15, 15, 60, 60), ink);
    // Painting has to end before the pixmap is copied into the icon, as the copy shares its data.
    painter.end();
    return icons_[key] = QIcon(image);
}

std::string IconPicker::accessibilityName() const {
    return parameter_->hasMixedValue() ? MixedValueView::accessibilityText()
                                       : trackIcon(parameter_->selectedValue()).name;
}

QWidget* IconPicker::iconPickerView() {
    std::vector<Tile*> tiles;
    for (const TrackIcon& icon : trackIcons) {
        // The number of tiles so far is the index sent, so the first icon sends 0 and each tile
        // matches its place in trackIcons.
        tiles.push_back(
            new Tile(icon.name, std::ssize(tiles), parameter_, controller_, [icon](QPainter& painter, QRect rect) {
                const QPoint center = rect.center();
                // The 64-pixel glyph reaches from 48 above the centre to 16 below it. The caption
                // starts 28 below the middle, which leaves a gap of about 12 pixels.
                drawGlyph(painter, icon.glyph, QRect(center.x() - 32, center.y() - 48, 64, 64), Color::primary());
                drawCaption(painter, rect.adjusted(0, rect.height() / 2 + 28, 0, 0), icon.name,
                            Qt::AlignHCenter | Qt::AlignTop);
            }));
    }
    return tileGrid(tiles, 8)->parentWidget();
}

} // namespace zq::example

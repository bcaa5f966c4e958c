/*
 * Draws a tab bar as a path of pills joined by chevrons and describes it to screen readers through
 * interfaces of its own. The constructor installs a factory that makes a LevelTabsInterface for
 * the bar, and that one creates a LevelInterface per tab on demand. Both read names, geometry and
 * the current index from the live bar, so they hold no copy that could go stale. An action on a
 * level ends in setCurrentIndex, the same currentChanged path that a click takes.
 */
#include "ExampleHost/Windows/Song/LevelTabs.h"

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

namespace zq::example {

namespace {

/// One level. It lives as long as the bar's interface, which asks for it by index; an index past the end is invalid.
class LevelInterface final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    LevelInterface(LevelTabs& bar, int index) : bar_(&bar), index_(index) {}

    // The QPointer turns null when the bar is destroyed, and the index can lie past the end after
    // tabs are removed. Methods that read the bar check this first, since a screen reader may hold
    // on to an interface longer than the tab exists.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? bar_->name(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        // Screen coordinates, as Qt's accessibility interfaces expect; childAt in the bar's
        // interface maps the other way.
        return isValid() ? QRect(bar_->mapToGlobal(bar_->tabRect(index_).topLeft()), bar_->tabRect(index_).size())
                         : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        const bool isCurrent = index_ == bar_->currentIndex();
        state.selectable = state.focusable = true;
        state.selected = isCurrent;
        // The keyboard focus belongs to the whole bar, so the current level reports it on the
        // bar's behalf, in agreement with focusChild.
        state.focused = isCurrent && bar_->hasFocus();
        state.disabled = !bar_->isEnabled() || !bar_->isTabEnabled(index_);
        state.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // With several base classes the pointer must be converted to the requested one before it
        // becomes void*, because the caller casts it straight back to that type.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && bar_->isEnabled())
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<LevelTabs> bar_;
    int index_;
};

/// The bar: named by its label, valued by the shown level, as the library's menus are.
class LevelTabsInterface final : public QAccessibleWidget, public ReadOnlyTextInterface {
public:
    explicit LevelTabsInterface(LevelTabs& bar) : QAccessibleWidget(&bar, QAccessible::PageTabList) {}

    ~LevelTabsInterface() override {
        // The levels have no QObject whose destruction would remove them from Qt's cache, so they
        // are deleted here by id.
        for (const QAccessible::Id id : levels_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? value() : QAccessibleWidget::text(kind);
    }

    int childCount() const override { return bar().count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= bar().count())
            return nullptr;
        // Fills the gap up to the index, so that position in levels_ and tab index stay equal:
        // asking for child 2 first registers 0, 1 and 2. Interfaces of removed tabs stay and
        // become valid again when the bar grows back.
        while (std::ssize(levels_) <= index) {
            auto* level = new LevelInterface(bar(), static_cast<int>(levels_.size()));
            levels_.push_back(QAccessible::registerAccessibleInterface(level));
        }
        return QAccessible::accessibleInterface(levels_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto found = std::ranges::find_if(
            levels_, [child](QAccessible::Id id) { return child && QAccessible::accessibleInterface(id) == child; });
        const auto index = found == levels_.end() ? -1 : static_cast<int>(found - levels_.begin());
        // With three registered levels but two tabs left, the third is found at 2 and reported as
        // -1, as it is no longer a child.
        return index < bar().count() ? index : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = bar().tabAt(bar().mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }
    QAccessibleInterface* focusChild() const override {
        return bar().hasFocus() ? child(bar().currentIndex()) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    using ReadOnlyTextInterface::text;

private:
    // The cast holds because makeInterface creates this interface for a LevelTabs and nothing
    // else.
    LevelTabs& bar() const { return static_cast<LevelTabs&>(*widget()); }
    QString value() const { return bar().currentIndex() < 0 ? QString() : bar().name(bar().currentIndex()); }
    QString readOnlyText() const override { return value(); }
    QRect textRect() const override { return rect(); }

    mutable std::vector<QAccessible::Id> levels_;
};

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    // LevelTabs has no Q_OBJECT, so the class name that Qt passes cannot tell it from a plain
    // QTabBar; the cast can. Null leaves other objects to Qt's other factories.
    auto* bar = dynamic_cast<LevelTabs*>(object);
    return bar ? new LevelTabsInterface(*bar) : nullptr;
}

} // namespace

LevelTabs::LevelTabs() {
    // The static runs the installation once, however many bars are created.
    static const bool isInstalled = (QAccessible::installFactory(makeInterface), true);
    (void)isInstalled;
    setExpanding(false);
    setUsesScrollButtons(false);
    setFocusPolicy(Qt::TabFocus);
    zqAccessibilityIdentifier(*this, "hierarchyLevels");
    accessibilityLabel(*this, "Inspector Level");
    connect(this, &QTabBar::currentChanged, this, [this] { accessibleValueDidChange(*this); });
}

QFont LevelTabs::levelFont() const {
    return qFont(Font::subheadline().weighted(QFont::Medium), *this);
}

QSize LevelTabs::tabSizeHint(int index) const {
    // A name 50 pixels wide gives 51 + 12 = 63 for the first tab and 74 for a later one, which
    // also holds the chevron. paintEvent must take the same chevron width off again.
    const int text = QFontMetrics(levelFont()).horizontalAdvance(name(index)) + 1;
    return {text + 2 * padding + (index > 0 ? chevronWidth : 0), scaled(22, *this)};
}

QSize LevelTabs::minimumTabSizeHint(int index) const {
    // How far Qt may squeeze a tab when the bar is too narrow, as there are no scroll buttons. A
    // tab that is already narrower keeps its own width.
    return tabSizeHint(index).boundedTo({scaled(44, *this), QWIDGETSIZE_MAX});
}

void LevelTabs::wheelEvent(QWheelEvent* event) {
    // QTabBar would change the level on a wheel turn; ignoring the event also lets it travel on to
    // the parent.
    event->ignore();
}

void LevelTabs::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(levelFont());
    for (int index = 0; index < count(); ++index) {
        QRect pill = tabRect(index);
        if (index > 0) {
            drawGlyph(painter, "chevron-right", QRect(pill.x() + 1, 0, chevronWidth - 2, height()), Color::tertiary());
            pill.setLeft(pill.left() + chevronWidth);
        }
        const bool isCurrent = index == currentIndex();
        if (isCurrent) {
            fillRoundedRect(painter, pill, 5, Color::accent());
            if (hasFocus())
                strokeRoundedRect(painter, pill.adjusted(1, 1, -1, -1), 4, Color::onAccent());
        }
        painter.setPen(qColor(isCurrent ? Color::onAccent() : Color::secondary()));
        // At its full width the 74 pixel tab leaves a pill of 63, so 57 remain for the 51 of text
        // and nothing is elided. A squeezed tab ends in an ellipsis.
        painter.drawText(pill, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(name(index), Qt::ElideRight, pill.width() - padding));
    }
}

} // namespace zq::example

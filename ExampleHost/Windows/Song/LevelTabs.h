#pragma once

#include <QTabBar>

namespace zq::example {

/// The inspector's levels, drawn as a path: Track › Region › Region Defaults.
///
/// A screen reader hears the bar by what it is, "Inspector Level", with the shown level as its value, and finds each
/// level as a tab inside it. Qt's own interface would name the bar by its current tab.
class LevelTabs final : public QTabBar {
public:
    LevelTabs();

    /// What a tab shows; the tab bar wants "&" doubled.
    QString name(int index) const { return tabText(index).replace("&&", "&"); }

private:
    static constexpr int padding = 6;
    static constexpr int chevronWidth = 11;

    QFont levelFont() const;
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent*) override;
};

} // namespace zq::example

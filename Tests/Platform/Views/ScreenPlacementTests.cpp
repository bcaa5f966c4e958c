/*
 * First the pure calculation that fits a frame into an area is tested, then real sheets are
 * presented over an owner window on the primary screen. The sheet's content has a chosen minimum
 * height, so a test decides whether it fits or has to scroll. Positions are compared including the
 * window frame, since the title bar must stay reachable too.
 */
#include "Support/Widgets.h"
#include "ZQApplication/Platform/Views/ScreenPlacement.h"
#include "ZQApplication/Platform/Views/Sheet.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <gmock/gmock.h>

namespace zq::test {
namespace {

TEST(ScreenPlacement, MovesAndShrinksAFrameIntoTheAvailableArea) {
    // The area starts at y 30, covers 1000 by 700 and so ends at x 1000 and y 730. A frame of 300
    // by 200 past the bottom right therefore moves to 700, 530. Only a frame larger than the area
    // is shrunk, and only in the direction that is too large.
    const QRect available(0, 30, 1000, 700);
    const struct {
        const char* what;
        QRect frame;
        QRect placed;
    } cases[] = {
        {"inside stays", {100, 100, 300, 200}, {100, 100, 300, 200}},
        {"above the top", {100, 0, 300, 200}, {100, 30, 300, 200}},
        {"past the left", {-50, 100, 300, 200}, {0, 100, 300, 200}},
        {"past the bottom right", {900, 600, 300, 200}, {700, 530, 300, 200}},
        {"taller than the area", {100, 100, 300, 900}, {100, 30, 300, 700}},
        {"larger than the area", {-10, -10, 1200, 900}, {0, 30, 1000, 700}},
        {"just fits", {0, 30, 1000, 700}, {0, 30, 1000, 700}},
    };
    for (const auto& [what, frame, placed] : cases)
        EXPECT_EQ(fittedInto(frame, available), placed) << what;
}

class TallSheet final : public Sheet {
public:
    explicit TallSheet(int height) : Sheet("Tall", {300, 100}) {
        auto* content = new QWidget;
        content->setMinimumHeight(height);
        button = new QPushButton("Done");
        setLayout(vStackLayout({new QPushButton("Top"), content, button.data()}));
    }

    // Becomes null if the button is deleted, so a test can check it before use.
    QPointer<QPushButton> button;
};

class SheetPlacement : public testing::Test {
protected:
    TallSheet& present(int height, QRect ownerGeometry) {
        owner.setGeometry(ownerGeometry);
        owner.show();
        auto sheet = std::make_unique<TallSheet>(height);
        // The reference is taken before the pointer is moved away. It is valid only as long as the
        // presented sheet exists.
        TallSheet& shown = *sheet;
        Sheet::present(std::move(sheet), owner);
        settle();
        return shown;
    }

    // The geometry of a window leaves out its title bar and borders, so the margins are added.
    static QRect frameOf(const QWidget& window) { return window.geometry() + windowFrameMargins(window); }

    QRect available = QApplication::primaryScreen()->availableGeometry();
    QWidget owner;
};

TEST_F(SheetPlacement, StaysOverItsWindowWhereItFits) {
    const QRect window(available.center() - QPoint(300, 200), QSize(600, 400));
    const TallSheet& sheet = present(200, window);
    EXPECT_EQ(sheet.geometry().center().x(), window.center().x());
    EXPECT_TRUE(window.contains(sheet.geometry()));
}

TEST_F(SheetPlacement, KeepsItsTitleBarAndItsBottomOnTheScreen) {
    // An owner smaller than the sheet sits in each of two opposite corners, where a centred sheet
    // would leave the screen. bottomRight is the last pixel inside the rectangle, hence 99 and 59
    // for a size of 100 by 60.
    for (const QRect window : {QRect(available.topLeft(), QSize(100, 60)),
                               QRect(available.bottomRight() - QPoint(99, 59), QSize(100, 60))}) {
        const TallSheet& sheet = present(300, window);
        EXPECT_TRUE(available.contains(frameOf(sheet))) << frameOf(sheet).topLeft().y();
        EXPECT_EQ(sheet.height(), sheet.sizeHint().height()) << "It has room enough not to scroll";
    }
}

TEST_F(SheetPlacement, ScrollsWhatIsTallerThanTheScreen) {
    TallSheet& sheet = present(available.height() * 2, available);
    EXPECT_TRUE(available.contains(frameOf(sheet)));
    ASSERT_TRUE(sheet.button);
    // The steps up lead from the button to the content, to the viewport and to the scroll area. A
    // further layer between them would make the cast fail.
    auto* area = dynamic_cast<QScrollArea*>(sheet.button->parentWidget()->parentWidget()->parentWidget());
    ASSERT_TRUE(area);
    EXPECT_GE(area->widget()->width(), 300) << "It keeps the width that it was laid out for";

    // A widget gets the keyboard focus only in the active window.
    sheet.activateWindow();
    settle();
    press(Qt::Key_Tab);
    ASSERT_TRUE(sheet.button->hasFocus());
    // The button starts below the visible part, so the area must have scrolled to it when Tab gave
    // it the focus.
    EXPECT_TRUE(area->viewport()->rect().contains(sheet.button->mapTo(area->viewport(), QPoint())));
}

} // namespace
} // namespace zq::test

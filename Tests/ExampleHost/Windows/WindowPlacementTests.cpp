/*
 * Places real windows on the primary screen and checks where they end up, using placeMainWindow
 * for a QMainWindow and placeWindow for a plain widget with a wished-for rectangle. Fit is judged
 * on the frame, so title bar and borders count as well as the content. Expected positions and
 * limits are worked out from the available area, so the checks follow the screen they run on.
 */
#include "ExampleHost/Windows/WindowPlacement.h"
#include "Support/Widgets.h"
#include "ZQApplication/Platform/Views/ScreenPlacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <gmock/gmock.h>

namespace zq::test {
namespace {

using example::placeMainWindow;
using example::placeWindow;

class WindowPlacement : public testing::Test {
protected:
    // geometry() leaves the window frame out; adding the margins gives the outer rectangle that
    // has to fit.
    static QRect frameOf(const QWidget& window) { return window.geometry() + windowFrameMargins(window); }

    QRect available = QApplication::primaryScreen()->availableGeometry();
};

TEST_F(WindowPlacement, AMainWindowOpensCentredAndNoLargerThanNineTenthsOfTheScreen) {
    for (const QSize asked : {QSize(400, 300), available.size() * 2}) {
        QMainWindow window;
        window.setCentralWidget(new QWidget);
        window.resize(asked);
        placeMainWindow(window);
        EXPECT_TRUE(available.contains(frameOf(window))) << asked.width();
        // On an area of 1000 by 800 the doubled request is cut to 900 by 720, while 400 by 300 is
        // kept.
        EXPECT_EQ(window.size(), asked.boundedTo(available.size() * 9 / 10));
        EXPECT_EQ(window.geometry().center(), available.center());
    }
}

TEST_F(WindowPlacement, AMainWindowPutInAPlaceAlreadyMovesOnlyAsFarAsItMust) {
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.setGeometry({available.topLeft() + QPoint(40, 0), QSize(600, available.height())});
    placeMainWindow(window);
    EXPECT_TRUE(available.contains(frameOf(window)));
    EXPECT_EQ(window.x(), available.left() + 40);
}

TEST_F(WindowPlacement, ContentThatCannotShrinkEnoughScrolls) {
    QMainWindow window;
    auto* content = new QWidget;
    content->setMinimumSize(available.width() / 2, available.height() * 2);
    window.setCentralWidget(content);
    placeMainWindow(window);
    EXPECT_TRUE(available.contains(frameOf(window)));
    const auto* area = qobject_cast<QScrollArea*>(window.centralWidget());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->widget(), content);
}

TEST_F(WindowPlacement, AWindowBesideAnotherComesBackOnTheScreen) {
    QWidget fixed;
    fixed.setFixedSize(300, 200);
    QWidget resizable;
    // Starts 100 pixels short of the corner, so about 200 of its 300 columns lie past the right
    // edge. It is also taller than the screen, so moving alone cannot make it fit.
    const QRect pastTheCorner(available.bottomRight() - QPoint(100, 100), QSize(300, available.height() + 50));
    placeWindow(fixed, pastTheCorner);
    placeWindow(resizable, pastTheCorner);

    for (const QWidget* window : {&fixed, &resizable})
        EXPECT_TRUE(available.contains(frameOf(*window)));
    EXPECT_EQ(fixed.size(), QSize(300, 200));
    EXPECT_EQ(resizable.width(), 300);
    EXPECT_LT(resizable.height(), available.height());
}

} // namespace
} // namespace zq::test

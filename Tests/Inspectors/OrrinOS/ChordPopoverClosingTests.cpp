#include "ExampleHost/Adapters/Chords/ChordManagers.h"
#include "Support/Widgets.h"
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverSessionState.h"
#include "ZQApplication/Inspectors/Factories/ZQApplicationInspectorFactory.h"
#include "ZQApplication/Inspectors/OrrinOS/ChangeSizingPopover.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

// These turn the application's own event loop, which orders the report that a closing posts and the deletion of a
// dropped popover as a host meets them. `settle()` orders them otherwise.
struct ChordPopoverClosing : testing::Test {
    ChordPopoverClosing() {
        *ChordPopoverSessionStateKey::defaultValue() = {};
        document->selectChord(document->song().chords[0].id);
    }

    ChordPopover open() {
        ChordPopover popover = factory.createChordPopover(example::harmonyManager(document), {});
        popover->show({}, *anchor);
        return popover;
    }

    /// Runs the event loop with `work` in a zero timer, as a host's handler would run, and for a while after it.
    static void runEventLoop(const std::function<void()>& work) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, work);
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }

    std::shared_ptr<example::SongDocument> document =
        std::make_shared<example::SongDocument>(std::make_shared<example::UndoHistory>());
    ZQApplicationInspectorFactory factory;
    std::unique_ptr<QWidget> anchor = shown(new QWidget, {200, 100});
};

/// Ties its receiver to the popover, and drops the popover with itself.
struct RetainingHost {
    RetainingHost(ChordPopover opened, int& heard) : popover(std::move(opened)) {
        popover->retain(popover->didClose.connect([this, &heard] {
            ++heard;
            ++closes;
        }));
    }

    ChordPopover popover;
    int closes = 0;
};

/// Keeps the receivers of all its popovers in one list, and drops the popover that says it closed.
struct ListingHost {
    void replacePopover(ChordPopover next) {
        popover = std::move(next);
        receivers.push_back(popover->didClose.connect([this] { popover.reset(); }));
    }

    ChordPopover popover;
    Subscriptions receivers;
};

TEST_F(ChordPopoverClosing, AReceiverTiedToThePopoverIsNotCalledOnceItsHostIsGone) {
    int heard = 0;
    auto host = std::make_unique<RetainingHost>(open(), heard);
    runEventLoop([&host] { host.reset(); });
    EXPECT_EQ(heard, 0);
}

TEST_F(ChordPopoverClosing, ADroppedPopoverLeavesTheNextOneOpen) {
    // Dropped while open, and dropped in the turn in which it closed by itself, before it could say so.
    for (const bool closesFirst : {false, true}) {
        SCOPED_TRACE(closesFirst ? "closed first" : "open");
        ListingHost host;
        host.replacePopover(open());
        runEventLoop([&] {
            if (closesFirst)
                host.popover->hide();
            host.replacePopover(open());
        });
        EXPECT_TRUE(host.popover && host.popover->isVisible());
    }
}

TEST_F(ChordPopoverClosing, ShowingItAgainInTheTurnThatHidItTakesTheReportBack) {
    ChordPopover popover = open();
    int heard = 0;
    const Subscription counting = popover->didClose.connect([&heard] { ++heard; });
    runEventLoop([&] {
        popover->hide();
        popover->show({}, *anchor);
    });
    EXPECT_TRUE(popover->isVisible());
    EXPECT_EQ(heard, 0);

    runEventLoop([&popover] { delete popover.release(); });
    EXPECT_EQ(heard, 0) << "Deleted while open";
}

TEST_F(ChordPopoverClosing, ItSaysOnceThatItClosedByItselfAndMayBeDroppedThen) {
    ListingHost host;
    host.replacePopover(open());
    int heard = 0;
    const Subscription counting = host.popover->didClose.connect([&heard] { ++heard; });
    runEventLoop([&host] { host.popover->hide(); });
    EXPECT_FALSE(host.popover);
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace zq::test

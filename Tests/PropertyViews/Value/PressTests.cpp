/*
 * Holds a mouse button or a step key on several kinds of stepping control and calls
 * EditGuard::interruptAny() in the middle, to stand for the host selecting another object. boxes()
 * supplies the controls; pressStepAndDrag() and holdKey() turn a gesture into a list of steps with
 * a gap for the interruption, and a runner plays the list, directly or in a running event loop.
 * The log is then split into changes and "end" lines, to show that an open edit is closed and that
 * the rest of the gesture changes nothing.
 */
#include "RowFixture.h"
#include "ZQApplication/Controls/Scrubber.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/PropertyViews/Clock/ClockPropertyView.h"
#include "ZQApplication/PropertyViews/Note/NotePropertyView.h"
#include "ZQApplication/PropertyViews/Range/LowHighValuePropertyView.h"
#include "ZQApplication/PropertyViews/Value/TimeSignaturePropertyView.h"
#include "ZQApplication/PropertyViews/Value/ValuePropertyView.h"

#include <QTest>

namespace zq::test {
namespace {

/// A press on a box that steps with the keys, held while the keys step it.
class PressOnABox : public RowFixture {
protected:
    struct Box {
        std::string kind;
        std::function<QWidget*(PressOnABox&)> make;
        /// The identifier of the box in the row, if it is not the row itself.
        std::string name{};
    };

    static const std::vector<Box>& boxes() {
        // Built once and shared by the tests, so the makers take the fixture as an argument
        // instead of capturing one that is gone by the next test.
        static const std::vector<Box> all{
            {"value", [](PressOnABox& f) { return new ValuePropertyView("Gain", f.parameter, f.requests, "gain"); }},
            {"clock field",
             [](PressOnABox& f) {
                 f.parameter->setClockValue({3, 2, 0, 0, 0});
                 return new ClockPropertyView("Length", f.parameter, f.requests, "length",
                                              {.numClockFields = 2, .singleLineLayout = true, .isLength = true});
             },
             "Beat"},
            {"range",
             [](PressOnABox& f) {
                 return new LowHighValuePropertyView("Keys", f.parameter, f.second, f.requests, "low", "high");
             },
             "low"},
            {"note",
             [](PressOnABox& f) {
                 f.parameter->setNoteValue(ChromaticNote(60));
                 return new NotePropertyView("Root", f.parameter, f.requests, "root");
             }},
            {"time signature",
             [](PressOnABox& f) {
                 f.second->menuItems = std::vector<ParameterMenuItem>{ParameterMenuItem::Item{0, "4"}};
                 return new TimeSignaturePropertyView("Meter", f.parameter, f.second, f.requests, "meter", "top",
                                                      "bottom");
             },
             "top"},
            {"scrubber",
             [](PressOnABox& f) {
                 // Copied so that the handlers share ownership of the log and hold no reference to
                 // the fixture. The scrubber is given no parameter: it shows a constant, and its
                 // steps go out under id 1.
                 const auto requests = f.requests;
                 return new Scrubber(
                     {.get = [] { return "C3"; }, .set = [](const std::string&) {}},
                     {.dragGesture = {.onChange =
                                          [requests](Int steps) {
                                              requests->changeParameter(NumericParameterChangeRequest{1, steps});
                                          },
                                      .onEnd = [requests] { requests->endUpdate(1); }}});
             }},
        };
        return all;
    }

    QWidget& showBox(const Box& box) {
        QWidget& row = show(box.make(*this));
        return box.name.empty() ? row : find(row, box.name);
    }
};

/// Presses on the box, steps up and down with the keys, and drags and lets go, with `meanwhile` before the drag.
Steps pressStepAndDrag(QWidget& box, std::function<void()> meanwhile) {
    // The accessible rectangle is in screen coordinates, so its centre is mapped to the box and
    // then to the window, to which the events are sent. Position and window are worked out now and
    // copied into the steps, which do not need the box later.
    const QPoint centre = box.mapFromGlobal(QAccessible::queryAccessibleInterface(&box)->rect().center());
    const QPoint at = box.mapTo(box.window(), centre);
    const QPointer window = box.window()->windowHandle();
    return {[=] { QTest::mousePress(window, Qt::LeftButton, {}, at); },
            [=] { QTest::keyClick(window, Qt::Key_Up); },
            [=] { QTest::keyClick(window, Qt::Key_Down); },
            std::move(meanwhile),
            [=] { QTest::mouseMove(window, at - QPoint(0, 30), 100); },
            [=] { QTest::mouseMove(window, at - QPoint(0, 60), 100); },
            [=] { QTest::mouseRelease(window, Qt::LeftButton, {}, at - QPoint(0, 60)); }};
}

std::size_t endsIn(const Log& log) {
    return std::ranges::count_if(log, [](const std::string& line) { return line.starts_with("end"); });
}

TEST_F(PressOnABox, EndsWithItsKeyStepsOnlyWhenTheButtonComesUp) {
    for (const Box& box : boxes()) {
        // The same steps run both directly and in an event loop, since posted and deferred work
        // gets its turn at other moments there.
        for (const auto& run : {runSteps, inRunningEventLoop}) {
            SCOPED_TRACE(box.kind + (run == inRunningEventLoop ? ", in the event loop" : ""));
            QWidget& control = showBox(box);
            run(pressStepAndDrag(control, [] {}));
            const Log alone = requests->taken();
            // Each key step is an edit of its own, and so is the drag that follows them.
            EXPECT_EQ(endsIn(alone), 3U) << testing::PrintToString(alone);

            Log stepped;
            run(pressStepAndDrag(control, [&] {
                stepped = requests->taken();
                EditGuard::interruptAny();
            }));
            // Up and Down are over by then, which makes two ends. Taking the log just before the
            // interruption leaves the second reading with what came after it: not even an end, as
            // no edit was open.
            EXPECT_EQ(endsIn(stepped), 2U) << testing::PrintToString(stepped);
            EXPECT_EQ(requests->taken(), Log{}) << "The press reached the host's new selection";
        }
    }
}

/// Holds a step key on the box with repeats, with `meanwhile` between the repeats, and lets go.
Steps holdKey(QWidget& box, Qt::Key key, std::function<void()> meanwhile) {
    const QPointer window = box.window()->windowHandle();
    const auto send = [=](bool press, bool repeat) {
        return [=] { QTest::simulateEvent(window, press, key, {}, {}, repeat); };
    };
    // The box is captured by reference here, so it has to live until the first step has run; the
    // key events go through the window.
    return {[&box] { box.setFocus(Qt::TabFocusReason); },
            send(true, false),
            send(true, true),
            std::move(meanwhile),
            send(true, true),
            send(true, true),
            send(false, false)};
}

TEST_F(PressOnABox, AHeldKeyStepsNothingMoreOnceTheHostChangesTheSelection) {
    for (const Box& box : boxes()) {
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
            for (const auto& run : {runSteps, inRunningEventLoop}) {
                SCOPED_TRACE(box.kind + (key == Qt::Key_Up ? ", Up" : ", Down") +
                             (run == inRunningEventLoop ? ", in the event loop" : ""));
                QWidget& control = showBox(box);
                run(holdKey(control, key, [] {}));
                const Log alone = requests->taken();
                // The whole hold is one edit.
                EXPECT_EQ(alone.size(), 5U) << testing::PrintToString(alone);
                EXPECT_EQ(endsIn(alone), 1U) << testing::PrintToString(alone);

                Log held;
                run(holdKey(control, key, [&] {
                    held = requests->taken();
                    EditGuard::interruptAny();
                }));
                // Before the interruption came the press and one repeat. The interruption closes
                // the open edit with "end 1", and the two repeats and the release that follow add
                // nothing.
                EXPECT_EQ(held.size(), 2U) << testing::PrintToString(held);
                EXPECT_EQ(requests->taken(), Log{"end 1"}) << "The held key reached the host's new selection";

                // The key goes down again for what is shown now.
                run(holdKey(control, key, [] {}));
                // The release has to lift the block, or this fresh press would be ignored too.
                EXPECT_EQ(requests->taken(), alone);
            }
        }
    }
}

std::size_t changesIn(const Log& log) {
    // Counts as a change whatever is not an end line.
    return log.size() - endsIn(log);
}

// Up is held, Down goes down, and Up comes up while Down goes on. Up's edit ends with it, as before.
TEST_F(PressOnABox, AKeyThatGoesDownWhileAnotherIsHeldGoesOnSteppingUntilTheHostChangesTheSelection) {
    for (const Box& box : boxes()) {
        for (const bool interrupted : {false, true}) {
            SCOPED_TRACE(box.kind + (interrupted ? ", then the host selects something else" : ""));
            QWidget& control = showBox(box);
            const QPointer window = control.window()->windowHandle();
            const auto send = [=](Qt::Key key, bool press, bool repeat) {
                return [=] { QTest::simulateEvent(window, press, key, {}, {}, repeat); };
            };
            // Up twice and Down once make three changes, and Up's release ends that edit. Down's
            // two repeats then make a new edit: five changes and two ends. An interruption before
            // them finds no edit open, so it adds no end and the log stays at three and one.
            runSteps({[&control] { control.setFocus(Qt::TabFocusReason); }, send(Qt::Key_Up, true, false),
                      send(Qt::Key_Up, true, true), send(Qt::Key_Down, true, false), send(Qt::Key_Up, false, false),
                      [interrupted] {
                          if (interrupted)
                              EditGuard::interruptAny();
                      },
                      send(Qt::Key_Down, true, true), send(Qt::Key_Down, true, true),
                      send(Qt::Key_Down, false, false)});
            const Log log = requests->taken();
            EXPECT_EQ(changesIn(log), interrupted ? 3U : 5U) << testing::PrintToString(log);
            EXPECT_EQ(endsIn(log), interrupted ? 1U : 2U) << testing::PrintToString(log);
        }
    }
}

} // namespace
} // namespace zq::test

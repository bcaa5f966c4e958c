/*
 * Puts a scene's window through seeded runs of random user actions and host events, and checks
 * that its views, undo history and object counts stay right. abuse() builds a Run for each seed;
 * actionsOf() builds one and returns what it announced. In a Run, step() hands the next move to
 * the host, to the user or to a check at rest. Host and user draw from the same Dice, so an added,
 * dropped or reordered draw changes all that follows for a seed.
 */
#include "Abuse/RandomRun.h"

#include "Abuse/ManualTime.h"
#include "Abuse/RandomHost.h"
#include "Abuse/RandomUser.h"
#include "ExampleHost/Adapters/Inspectors/SectionStateFile.h"
#include "Support/Widgets.h"
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverSessionState.h"
#include "ZQApplication/ParameterHandling/InspectorClipboard.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/UserDefaults.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <iostream>

namespace zq::test {

namespace {

constexpr int actionsPerSeed = 500;

// A variable that is set but holds no number counts as 0, not as the fallback, so a malformed
// action count runs no actions.
int setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// Scenes that share a window would otherwise be put through much the same.
Dice diceFor(const example::Scene& scene, int seed) {
    auto mixed = static_cast<std::uint64_t>(seed);
    // The name "ab" with seed 1 gives 1 * 31 + 97 = 128, then 128 * 31 + 98 = 4066. Long names
    // wrap around, as unsigned arithmetic allows, and the cast gives the same number where char is
    // signed.
    for (const char letter : scene.name)
        mixed = mixed * 31 + static_cast<unsigned char>(letter);
    return Dice(mixed);
}

void expectSame(const Reading& used, const Reading& expected, const char* whose) {
    const auto onlyIn = [](const Reading& first, const Reading& second) {
        std::vector<std::string> lines;
        std::ranges::set_difference(first, second, std::back_inserter(lines));
        return testing::PrintToString(lines);
    };
    if (used != expected)
        ADD_FAILURE() << "The view shows " << onlyIn(used, expected) << "\n" << whose << " " << onlyIn(expected, used);
}

/// Qt and the library remember the last input: where the pointer was, the last press, which tells the next one whether
/// it is a double click, the modifiers that were down and whether the keyboard was in use. A click at a fixed time on a
/// window of its own leaves them the same memory, whatever ran before.
void forgetEarlierInput() {
    QWindow window;
    window.setGeometry(0, 0, 20, 20);
    window.show();
    QTest::lastMouseTimestamp = 0;
    const QPoint point(10, 10);
    for (const auto& [type, buttons] : {std::pair(QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)),
                                        std::pair(QEvent::MouseButtonRelease, Qt::MouseButtons())}) {
        qt_handleMouseEvent(&window, point, point, buttons, Qt::LeftButton, type, {}, QTest::lastMouseTimestamp += 20);
        QCoreApplication::processEvents();
    }
}

/// What one run leaves in the process must not reach the next, or a seed would not replay alone.
class CleanSlate {
public:
    CleanSlate() {
        forgetEarlierInput();
        QFile::remove(example::SectionStateFile::path());
        const ParameterViewModel clock(0, SegmentedValue("2 1 1 1"));
        for (const bool isLength : {false, true})
            InspectorClipboard::shared()->copy(clock, isLength);
        *ChordPopoverSessionStateKey::defaultValue() = {};
    }

private:
    QTemporaryDir folder_;
    UserDefaults defaults_{folder_.filePath("settings.ini").toStdString()};
    Subscription replacement_ = UserDefaults::replaceStandard(defaults_);
};

class Run {
public:
    /// `record` hears of each action, as the trace prints it.
    Run(const example::Scene& scene, HostValues values, int seed, std::function<void(const std::string&)> record = {})
        : record_(std::move(record)), dice_(diceFor(scene, seed)), values_(values), window_(scene.open()) {
        if (!host_)
            throw std::logic_error("There is no RandomHost for this kind of window");
        callbackObserver_ = host_->isCallingBack.connect([this] { hostIsCallingBack(); });
        time_.drain();
    }

    Run(const Run&) = delete;

    // The host goes before the window it was made for, and its callbacks are cut off first, so
    // that no host event starts during the teardown. history_ is shared, so it can still be asked
    // once the window has gone.
    ~Run() {
        announce("destroy the window");
        callbackObserver_.cancel();
        host_.reset();
        window_.reset();
        time_.drain();
        EXPECT_EQ(history_->openGroupCount(), 0) << "An undo group outlived its window";
    }

    // About one step in 60 is a check at rest. Of the others one in ten goes to the host, or one
    // in six during a drag, and the rest go to the user.
    void step() {
        ++actionNumber_;
        if (dice_.oneIn(60)) {
            comeToRest();
        } else if (dice_.oneIn(user_.isDragging() ? 6 : 10)) {
            hostEvent("host: ");
        } else {
            callbacksUntilEvent_ = dice_.oneIn(8) ? dice_.between(1, 3) : 0;
            user_.act();
        }
        // The next action does not always wait for the queue.
        if (!dice_.oneIn(4))
            time_.pass(Duration(dice_.oneOf({0, 0, 20, 20, 100, 600})));
        // Reset only after time has passed, so that callbacks from queued work count too. What is
        // left over must not go off during a later check.
        callbacksUntilEvent_ = 0;
        EXPECT_LE(history_->openGroupCount(), 1) << "An undo group was opened inside another";
    }

private:
    // Called before the action happens, and std::endl flushes, so after a crash the last line of
    // the trace names the action that was under way.
    void announce(const std::string& action) const {
        const std::string line = std::to_string(actionNumber_) + ": " + action;
        if (isTracing_)
            std::cout << line << std::endl;
        if (record_)
            record_(line);
    }

    void hostEvent(const std::string& prefix) {
        std::vector<RandomHost::Event> events = host_->events();
        events.push_back({4, "undo", [this] { history_->undo(); }});
        events.push_back({2, "redo", [this] { history_->redo(); }});
        if (values_ == HostValues::bad)
            events.push_back({8, "spoil the document", [this] { host_->spoil(); }});
        const RandomHost::Event& event = dice_.weighted(events);
        announce(prefix + event.name);
        event.happen();
    }

    // With a count of 2 the first callback only lowers it to 1 and the second starts the event.
    // The count is 0 by then, so callbacks that the event itself causes start no other.
    void hostIsCallingBack() {
        if (callbacksUntilEvent_ <= 0)
            return;
        --callbacksUntilEvent_;
        if (callbacksUntilEvent_ == 0)
            hostEvent("host, inside a callback: ");
    }

    // Goes from the most open state to the least: everything is read while fields and popovers are
    // still in use, popovers are compared once the field is left, and views after stopEditing().
    // The queue is drained before each stage, since a refresh still waiting there would look like
    // a stale view.
    void comeToRest() {
        announce("come to rest");
        user_.release();
        time_.drain();
        checkNothingIsStale();

        user_.leaveField();
        time_.drain();
        for (const auto& [used, fresh] : host_->compareWithFreshPopovers())
            expectSame(used, fresh, "but a new one");
        user_.stopEditing();
        time_.drain();
        EXPECT_EQ(history_->openGroupCount(), 0) << "An undo group was left open";
        for (const auto& [used, fresh] : host_->compareWithFreshViews())
            expectSame(used, fresh, "but a new one");
        if (dice_.oneIn(3))
            checkUndoingEverything();
    }

    /// This also covers popovers and panels, which have a history of their own that a new one would lack.
    void checkNothingIsStale() {
        const auto readAll = [this] {
            Reading all;
            for (QWidget* window : showingWindows(*window_))
                all.merge(read(*window));
            return all;
        };
        // Reads, forces a refresh of everything and reads again; a difference means that something
        // changed without its view being refreshed.
        const Reading before = readAll();
        for (QWidget* window : showingWindows(*window_))
            Refreshable::setNeedsRefreshBelow(*window);
        Refreshable::flush();
        expectSame(before, readAll(), "but after a refresh");
    }

    // The index counts the steps now done, not those that could be redone: after ten steps and
    // three undos it is 7, so 7 are undone and 7 redone. Half the time the redoing is left out,
    // and later actions start from the document as it was opened.
    void checkUndoingEverything() {
        announce("undo everything");
        const auto isAsNow = host_->rememberDocument();
        const int stepCount = history_->stack().index();
        for (int step = 0; step < stepCount; ++step)
            history_->undo();
        EXPECT_TRUE(isAsOpened_()) << "Undoing everything did not restore the document";
        if (dice_.oneIn(2))
            return;
        for (int step = 0; step < stepCount; ++step)
            history_->redo();
        EXPECT_TRUE(isAsNow()) << "Redoing everything did not bring the document back";
    }

    // Declaration order is build order. The clean slate and manual time must be in place before
    // the window opens, and the members after it use those above them. user_ may still announce a
    // release while it is destroyed, so what announce() reads has to stand before it.
    const bool isTracing_ = qEnvironmentVariableIsSet("ZQ_ABUSE_TRACE");
    std::function<void(const std::string&)> record_;
    int actionNumber_ = 0;
    int callbacksUntilEvent_ = 0;
    Dice dice_;
    HostValues values_;
    CleanSlate cleanSlate_;
    ManualTime time_;
    std::unique_ptr<example::HostWindow> window_;
    std::shared_ptr<example::UndoHistory> history_ = window_->history();
    std::unique_ptr<RandomHost> host_ = RandomHost::of(*window_, dice_);
    std::function<bool()> isAsOpened_ = host_ ? host_->rememberDocument() : nullptr;
    RandomUser user_{*window_, dice_, [this](const std::string& action) { announce(action); }};
    Subscription callbackObserver_;
};

} // namespace

void abuse(const example::Scene& scene, HostValues values, int defaultActionCount) {
    if (const QByteArray only = qgetenv("ZQ_ABUSE_SCENE"); !only.isEmpty() && only.toStdString() != scene.name)
        GTEST_SKIP();

    // What the first window sets up for the whole process is no leak.
    scene.open().reset();
    const Census before = Census::take();

    int seed = setting("ZQ_ABUSE_SEED", 1);
    // Asked for 1200 actions from seed 1, this runs 500 with seed 1, 500 with seed 2 and 200 with
    // seed 3.
    for (int left = setting("ZQ_ABUSE_ACTIONS", defaultActionCount); left > 0; left -= actionsPerSeed, ++seed) {
        // Printed beforehand, because a crash would leave no chance to.
        std::cout << "To replay: ZQ_ABUSE_SCENE=" << scene.name << " ZQ_ABUSE_SEED=" << seed
                  << " ZQ_ABUSE_ACTIONS=" << std::min(left, actionsPerSeed) << " ZQ_ABUSE_TRACE=1" << std::endl;
        {
            Run run(scene, values, seed);
            for (int action = 0; action < std::min(left, actionsPerSeed) && !testing::Test::HasFailure(); ++action)
                run.step();
        }
        EXPECT_EQ(Census::take(), before) << "Something outlived the window";
        if (testing::Test::HasFailure())
            return;
    }
}

std::vector<std::string> actionsOf(const example::Scene& scene, HostValues values, int seed, int actionCount) {
    std::vector<std::string> actions;
    {
        // The inner scope destroys the run before the list is returned, so that the lines
        // announced during its destruction are in the list too.
        Run run(scene, values, seed, [&actions](const std::string& action) { actions.push_back(action); });
        for (int action = 0; action < actionCount && !testing::Test::HasFailure(); ++action)
            run.step();
    }
    return actions;
}

Census Census::take() {
    settle();
    // Qt makes a widget for the desktop when the first menu opens, and keeps it.
    const auto isOurs = [](const QWidget* widget) { return widget->windowType() != Qt::Desktop; };
    return {std::ranges::count_if(QApplication::allWidgets(), isOurs), Subscription::liveCount()};
}

// GoogleTest allows only letters, digits and underscores in these names, so "four-stems" becomes
// "four_stems".
std::string SceneTest::name(const testing::TestParamInfo<example::Scene>& info) {
    std::string name(info.param.name);
    std::ranges::replace(name, '-', '_');
    return name;
}

} // namespace zq::test

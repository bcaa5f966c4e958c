/*
 * Signals, the published properties built on them, throttling, notifications and the main queue
 * are tested for order and lifetime. Receivers change or destroy the sender while it is sending,
 * and a ManualQueue replaces real time in the throttle test. Subscriptions decide who is still
 * called, so most tests hold or cancel them deliberately.
 */
#include "Support/ManualQueue.h"
#include "ZQApplication/Platform/NotificationCenter.h"
#include "ZQApplication/Platform/Observable.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Signal, ReceiversMayConnectDisconnectAndSendWhileItSends) {
    Signal<int> signal;
    std::vector<std::string> calls;
    Subscription second;
    Subscription late;
    // During send(1) this receiver cancels second before its turn, connects late and sends 2. The
    // nested send reaches late, but the outer one does not, because late was connected after it
    // began.
    const auto first = signal.connect([&](int value) {
        calls.push_back("first " + std::to_string(value));
        if (value == 1) {
            second.cancel();
            late = signal.connect([&](int value) { calls.push_back("late " + std::to_string(value)); });
            signal.send(2);
        }
    });
    second = signal.connect([&](int) { calls.emplace_back("second"); });

    signal.send(1);
    EXPECT_THAT(calls, ElementsAre("first 1", "first 2", "late 2"));
}

// Each property is given its owner, since a write is announced to the observers of the whole
// model.
struct Model : Observable {
    Published<std::string> name{this, "a"};
    Tracked<int> count{this};
};

TEST(Published, SurvivesItsOwnerBeingDestroyedByAnObserver) {
    auto model = std::make_unique<Model>();
    const auto names = model->name.publisher();
    // This observer destroys the model in the middle of the write below. The write must then stop:
    // no later observer runs, and the publisher, which outlives the model, gives an empty
    // subscription.
    const auto first = model->observe([&] { model.reset(); });
    const auto second = model->observe([] { FAIL(); });

    model->name = "b";
    EXPECT_FALSE(names.subscribe([](const auto&) { FAIL(); }));
}

TEST(Published, AnnouncesEveryWriteBeforeStoringWhileTrackedSkipsEqualOnes) {
    Model model;
    std::vector<std::string> seen;
    int announcements = 0;
    const auto observer = model.observe([&] { ++announcements; });
    const auto subscriber =
        model.name.publisher().dropFirst().subscribe([&](const auto& name) { seen.push_back(model.name() + name); });

    model.name = "b";
    model.name = "b";
    // The count is already 0, so this write is silent. Two names and one count make three
    // announcements.
    model.count = 0;
    model.count = 1;
    EXPECT_THAT(seen, ElementsAre("ab", "bb"));
    EXPECT_EQ(announcements, 3);
}

TEST(Publisher, ThrottleDeliversTheLatestValueOncePerInterval) {
    test::ManualQueue queue;
    Signal<int> source;
    std::vector<int> seen;
    // The first value passes at once and opens an interval of 50 ms. At 50 ms the latest value is
    // 49, at 100 ms it is 99; those in between are dropped.
    auto subscription = Publisher<int>(source).throttle(50ms).subscribe([&](int value) { seen.push_back(value); });

    for (int value = 0; value < 100; ++value) {
        source.send(value);
        queue.advance(1ms);
    }
    EXPECT_THAT(seen, ElementsAre(0, 49, 99));

    // 100 is waiting for the end of the interval when the subscription is cancelled, so it must
    // never arrive.
    source.send(100);
    subscription.cancel();
    queue.advance(1s);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(NotificationCenter, ObserversEndWithTheirSubscription) {
    NotificationCenter center;
    // The merged publisher needs subscriptions of its own underneath, and this count shows that
    // they end together with the outer one.
    const auto before = Subscription::liveCount();
    int calls = 0;
    {
        const auto events = center.publisher("a").merge(center.publisher("b")).map([](const Notification&) {});
        const auto observer = events.subscribe([&] { ++calls; });
        for (const char* name : {"a", "b", "c"})
            center.post(name);
    }
    center.post("a");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Subscription::liveCount(), before);
}

TEST(MainQueue, RunsPostedWorkInOrderUnlessCancelled) {
    std::string order;
    const auto first = mainQueue().post([&] { order += 'a'; });
    mainQueue().post([&] { order += 'b'; }).cancel();
    // Detaching lets the work run although nobody keeps its subscription. Nothing runs before the
    // event loop does.
    mainQueue().post([&] { order += 'c'; }).detach();
    EXPECT_EQ(order, "");
    QCoreApplication::processEvents();
    EXPECT_EQ(order, "ac");
}

} // namespace
} // namespace zq

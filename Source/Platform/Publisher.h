#pragma once

#include "ZQApplication/Platform/MainQueue.h"
#include "ZQApplication/Platform/Signal.h"

#include <optional>
#include <tuple>
#include <type_traits>

namespace zq {

/// A stream of values that can be handed around without its source. `Publisher<>` carries bare events.
/// It does not keep the source alive: once that is gone, subscribing delivers nothing.
template <class... Args>
class Publisher {
public:
    using Receiver = std::function<void(const Args&...)>;

    /// A stream that never delivers.
    Publisher() = default;
    explicit Publisher(std::function<Subscription(Receiver)> subscribe) : subscribe_(std::move(subscribe)) {}
    Publisher(const Signal<Args...>& signal)
        : subscribe_([&signal, isAlive = signal.isAliveTest()](Receiver receiver) {
              return isAlive() ? signal.connect(std::move(receiver)) : Subscription();
          }) {}

    /// Delivers one value to each subscriber, at once.
    static Publisher just(Args... args) {
        return Publisher([=](const Receiver& receiver) {
            receiver(args...);
            return Subscription();
        });
    }

    Subscription subscribe(Receiver receiver) const {
        return subscribe_ ? subscribe_(std::move(receiver)) : Subscription();
    }

    /// A transform that returns nothing gives a stream of bare events.
    template <class Transform>
    auto map(Transform transform) const {
        using Result = std::invoke_result_t<Transform, const Args&...>;
        using Mapped = std::conditional_t<std::is_void_v<Result>, Publisher<>, Publisher<Result>>;
        return Mapped([source = *this, transform](typename Mapped::Receiver receiver) {
            return source.subscribe([transform, receiver](const Args&... args) {
                if constexpr (std::is_void_v<Result>) {
                    transform(args...);
                    receiver();
                } else {
                    receiver(transform(args...));
                }
            });
        });
    }

    Publisher dropFirst() const {
        return Publisher([source = *this](Receiver receiver) {
            return source.subscribe([receiver, isFirst = true](const Args&... args) mutable {
                if (!std::exchange(isFirst, false))
                    receiver(args...);
            });
        });
    }

    Publisher merge(Publisher other) const {
        return Publisher([source = *this, other](const Receiver& receiver) {
            auto first = source.subscribe(receiver);
            return Subscription::joined(std::move(first), other.subscribe(receiver));
        });
    }

    /// Delivers the latest value from the main queue, at most once per interval: the first after a quiet spell on the
    /// queue's next turn, later ones when the interval is over.
    Publisher throttle(Duration interval) const {
        struct State {
            std::optional<std::tuple<Args...>> latest;
            std::optional<Duration> lastDelivery;
            Subscription timer;
        };
        return Publisher([source = *this, interval](Receiver receiver) {
            const auto state = std::make_shared<State>();
            const auto deliver = [weakState = std::weak_ptr(state), receiver] {
                if (const auto live = weakState.lock()) {
                    live->lastDelivery = mainQueue().now();
                    std::apply(receiver, *std::exchange(live->latest, std::nullopt));
                }
            };
            auto upstream = source.subscribe([state, deliver, interval](const Args&... args) {
                if (std::exchange(state->latest, std::tuple<Args...>(args...)))
                    return;
                const auto wait =
                    state->lastDelivery ? *state->lastDelivery + interval - mainQueue().now() : Duration();
                state->timer = mainQueue().postAfter(std::max(wait, Duration()), deliver);
            });
            return Subscription::joined(std::move(upstream), Subscription([state] { state->timer.cancel(); }));
        });
    }

private:
    std::function<Subscription(Receiver)> subscribe_;
};

} // namespace zq

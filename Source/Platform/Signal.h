#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zq {

/// Keeps something going (a connection, an observer, a timer, a replacement) and ends it on destruction.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> onCancel);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    /// One subscription that ends both.
    static Subscription joined(Subscription first, Subscription second);

    /// How many subscriptions are going on in the process; a figure that keeps growing means a leak.
    static std::size_t liveCount();

    void cancel();
    /// Lets go without ending it. Only for work that ends by itself and owns everything it touches.
    void detach();
    explicit operator bool() const { return static_cast<bool>(onCancel_); }

private:
    std::function<void()> release();

    std::function<void()> onCancel_;
};

using Subscriptions = std::vector<Subscription>;

/// Puts `value` into `slot` until the subscription ends. Replacements must end in reverse order.
template <class T>
Subscription replaceScoped(T& slot, T value) {
    return Subscription([&slot, previous = std::exchange(slot, std::move(value))] { slot = previous; });
}

/// Calls its receivers, in the order they connected, whenever something is sent.
///
/// A receiver may connect, disconnect, send again or destroy the signal. Receivers that connect during a send do not
/// see that send; those that disconnect are not called again.
template <class... Args>
class Signal {
public:
    using Receiver = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        if (state_)
            state_->isAlive = false;
    }

    Subscription connect(Receiver receiver) const {
        auto slot = std::make_shared<Slot>(Slot{std::move(receiver)});
        state()->connected.push_back(slot);
        return Subscription([weakState = std::weak_ptr(state_), slot] {
            slot->isConnected = false;
            if (const auto state = weakState.lock())
                std::erase(state->connected, slot);
        });
    }

    /// Answers false when a receiver destroyed the signal, and with it most likely the caller.
    bool send(const Args&... args) const {
        if (!hasReceivers())
            return true;
        const auto state = state_;
        const auto receivers = state->connected;
        for (const auto& slot : receivers) {
            if (slot->isConnected)
                slot->receiver(args...);
            if (!state->isAlive)
                return false;
        }
        return true;
    }

    bool hasReceivers() const { return state_ && !state_->connected.empty(); }

    /// A test that stays safe to call after the signal is gone.
    std::function<bool()> isAliveTest() const {
        return [weakState = std::weak_ptr(state())] {
            const auto state = weakState.lock();
            return state && state->isAlive;
        };
    }

private:
    struct Slot {
        Receiver receiver;
        bool isConnected = true;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> connected;
        bool isAlive = true;
    };

    // Most signals never get a receiver, so they allocate nothing until then.
    const std::shared_ptr<State>& state() const {
        if (!state_)
            state_ = std::make_shared<State>();
        return state_;
    }

    mutable std::shared_ptr<State> state_;
};

} // namespace zq

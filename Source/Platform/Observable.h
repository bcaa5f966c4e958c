#pragma once

#include "ZQApplication/Platform/Publisher.h"

namespace zq {

/// Base of the view models. Observers hear of a change before it is stored, so they only take note and read later.
class Observable {
public:
    virtual ~Observable() = default;

    Subscription observe(std::function<void()> observer) const { return willChange_.connect(std::move(observer)); }

    /// Answers false when an observer destroyed the object.
    bool announceChange() const { return willChange_.send(); }

private:
    Signal<> willChange_;
};

/// A property that announces every write, equal or not, to its owner's observers and then to its own subscribers,
/// before it stores the value.
///
///     Published<bool> isVisible{this, true};   // read with isVisible(), write with isVisible = false
template <class T>
class Published {
public:
    /// Without an owner it is a free-standing current value.
    explicit Published(const Observable* owner, T initial = T()) : owner_(owner), value_(std::move(initial)) {}

    const T& operator()() const { return value_; }

    Published& operator=(T value) {
        set(std::move(value));
        return *this;
    }

    void set(T value) {
        if ((!owner_ || owner_->announceChange()) && willSet_.send(value))
            value_ = std::move(value);
    }

    void setIfChanged(T value) {
        if (!(value == value_))
            set(std::move(value));
    }

    /// Changes the value in place; always announced.
    template <class Change>
    void modify(Change change) {
        T value = value_;
        change(value);
        set(std::move(value));
    }

    /// Delivers the current value at once, then each new one just before it is stored.
    Subscription subscribe(std::function<void(const T&)> receiver) const {
        auto shared = std::make_shared<decltype(receiver)>(std::move(receiver));
        auto subscription = willSet_.connect([shared](const T& value) { (*shared)(value); });
        (*shared)(T(value_));
        return subscription;
    }

    Publisher<T> publisher() const {
        return Publisher<T>([this, isAlive = willSet_.isAliveTest()](std::function<void(const T&)> receiver) {
            return isAlive() ? subscribe(std::move(receiver)) : Subscription();
        });
    }

private:
    const Observable* owner_;
    T value_;
    Signal<T> willSet_;
};

/// A published property for which assigning an equal value announces nothing.
template <class T>
class Tracked : public Published<T> {
public:
    using Published<T>::Published;

    Tracked& operator=(T value) {
        this->setIfChanged(std::move(value));
        return *this;
    }
};

} // namespace zq

#pragma once

#include "ZQApplication/Platform/Observable.h"
#include "ZQApplication/Platform/Views/Strings.h"

#include <QWidget>

namespace zq {

/// Binds a widget to its view models. Derive from `View`, which adds this to a Qt class.
///
/// A change only marks the widget. Everything marked is refreshed once, before the next paint, and a new widget before
/// it is first measured or shown. So `refresh()` never runs inside a model's write or inside the widget's own request.
class Refreshable {
public:
    Refreshable(const Refreshable&) = delete;
    Refreshable& operator=(const Refreshable&) = delete;

    /// Refreshes whenever `model` announces a change, for as long as the widget lives.
    void observe(const Observable& model);
    /// Ends `subscription` with the widget.
    void retain(Subscription subscription);

    void setNeedsRefresh();
    /// For code that must see the widget's state before the queue turns.
    void refreshIfNeeded();

    /// Refreshes everything that is marked, now.
    static void flush();
    /// Marks `root` and every bound widget inside it.
    static void setNeedsRefreshBelow(QWidget& root);

protected:
    Refreshable();
    virtual ~Refreshable();

    /// Reads everything that the widget shows from its view models and the environment.
    virtual void refresh() {}

    void noteEvent(QWidget& self, const QEvent& event);

private:
    Subscriptions subscriptions_;
    bool needsRefresh_ = false;
    bool isQueued_ = false;
    bool hasRefreshed_ = false;
};

/// A Qt widget that is bound to view models: `class MuteSwitch : public View<QAbstractButton>`.
template <class Base = QWidget>
class View : public Base, public Refreshable {
public:
    using Base::Base;

protected:
    bool event(QEvent* event) override {
        noteEvent(*this, *event);
        return Base::event(event);
    }
};

/// Runs `refresh` on behalf of a widget that needs no class of its own: once before it is shown, then like
/// `Refreshable::refresh()` after each change of the models. Answers `widget`.
QWidget* bound(QWidget* widget, std::initializer_list<const Observable*> models, std::function<void()> refresh);

/// Shows or removes a widget inside its parent. Unlike `setVisible` it never opens a parentless widget as a window.
void isVisible(QWidget& widget, bool when);

/// Takes a widget off the screen at once and deletes it when the queue turns, as it may be inside one of its handlers.
void discard(QWidget* widget);

/// Makes Tab follow the layouts again around `widget`, after content was added out of order.
void restoreFocusOrder(QWidget& widget);

} // namespace zq

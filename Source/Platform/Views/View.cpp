/*
 * Postpones the updating of views: a change only marks a view, and a posted event later refreshes
 * the marked ones in turn, so several changes cost one refresh. Polishing or showing a widget
 * refreshes it at once, ahead of the queue. Plain widgets join in through an attached object that
 * watches their events. The queue holds bare pointers, which a view's destructor withdraws. The
 * remaining functions hide, show or discard widgets and put the Tab order right after content has
 * changed.
 */
#include "ZQApplication/Platform/Views/View.h"

#include <QCoreApplication>
#include <QLayout>

#include <deque>

namespace zq {

namespace {

/// The marked widgets, oldest first. Its event outranks Qt's layout and paint requests.
class RefreshQueue final : public QObject {
public:
    static RefreshQueue& shared() {
        static RefreshQueue queue;
        return queue;
    }

    void add(Refreshable& view) {
        marked.push_back(&view);
        if (!std::exchange(isPosted_, true))
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
    }

    std::deque<Refreshable*> marked;

private:
    void customEvent(QEvent*) override {
        // Cleared first, so that a mark made while a refresh runs a nested event loop posts its
        // own event instead of waiting for this one to return.
        isPosted_ = false;
        Refreshable::flush();
    }

    bool isPosted_ = false;
};

// Gives a plain widget the refresh cycle. As the widget's child it is deleted with it, and its
// filter lets the events through.
class Binding final : public QObject, public Refreshable {
public:
    Binding(QWidget& widget, std::function<void()> refresh) : QObject(&widget), refresh_(std::move(refresh)) {
        widget.installEventFilter(this);
    }

private:
    void refresh() override { refresh_(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* widget = qobject_cast<QWidget*>(watched))
            noteEvent(*widget, *event);
        return false;
    }

    std::function<void()> refresh_;
};

void markBelow(QObject& object) {
    if (auto* view = dynamic_cast<Refreshable*>(&object))
        view->setNeedsRefresh();
    // All child objects are visited, not only widgets, because a binding is a plain QObject child.
    for (QObject* child : object.children())
        markBelow(*child);
}

void collectLaidOut(const QLayout& layout, QWidgetList& widgets) {
    for (int index = 0; index < layout.count(); ++index) {
        if (QWidget* widget = layout.itemAt(index)->widget())
            widgets.append(widget);
        else if (const QLayout* nested = layout.itemAt(index)->layout())
            collectLaidOut(*nested, widgets);
    }
}

bool passesFocusInside(const QWidget& widget) {
    return widget.focusProxy() && widget.isAncestorOf(widget.focusProxy());
}

/// Until it ends, a widget that passes its focus to a child can be put in order like any other. Left behind, it would
/// send Tab back to that child for ever.
Subscription suspendFocusProxy(QWidget& widget) {
    Subscription resume([&widget, proxy = widget.focusProxy(), policy = widget.focusPolicy()] {
        // Qt passes a policy set on a widget on to its focus proxy. So the policy is put back
        // before the proxy, and below the proxy is cleared before the policy changes.
        widget.setFocusPolicy(policy);
        widget.setFocusProxy(proxy);
    });
    widget.setFocusProxy(nullptr);
    widget.setFocusPolicy(Qt::TabFocus);
    return resume;
}

void collectFocusable(QWidget& widget, QWidgetList& focusable) {
    // A widget whose proxy lies outside it is left out, whatever its own policy.
    if (widget.focusProxy() ? passesFocusInside(widget) : widget.focusPolicy() & Qt::TabFocus)
        focusable.append(&widget);
    QWidgetList children;
    // Laid out children come first, in layout order rather than order of creation; those outside
    // the layout follow.
    if (widget.layout())
        collectLaidOut(*widget.layout(), children);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !children.contains(child))
            children.append(child);
    }
    for (QWidget* child : std::as_const(children))
        collectFocusable(*child, focusable);
}

} // namespace

Refreshable::Refreshable() {
    setNeedsRefresh();
}

Refreshable::~Refreshable() {
    if (isQueued_)
        std::erase(RefreshQueue::shared().marked, this);
}

void Refreshable::observe(const Observable& model) {
    retain(model.observe([this] { setNeedsRefresh(); }));
}

void Refreshable::retain(Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
}

void Refreshable::setNeedsRefresh() {
    needsRefresh_ = true;
    if (!std::exchange(isQueued_, true))
        RefreshQueue::shared().add(*this);
}

void Refreshable::refreshIfNeeded() {
    // Cleared before the call, so that a refresh which changes what it observes is marked again
    // rather than lost.
    if (std::exchange(needsRefresh_, false)) {
        hasRefreshed_ = true;
        refresh();
    }
}

void Refreshable::flush() {
    for (auto& marked = RefreshQueue::shared().marked; !marked.empty();) {
        Refreshable& view = *marked.front();
        marked.pop_front();
        // The view is off the queue before its refresh, which may mark it again or even delete it;
        // nothing here touches it afterwards. Marks made meanwhile are handled in this same loop.
        view.isQueued_ = false;
        view.refreshIfNeeded();
    }
}

void Refreshable::setNeedsRefreshBelow(QWidget& root) {
    markBelow(root);
}

void Refreshable::noteEvent(QWidget& self, const QEvent& event) {
    switch (event.type()) {
    case QEvent::Polish:
    case QEvent::Show:
        refreshIfNeeded();
        break;
    case QEvent::ParentChange:
        // It has read an environment that no longer applies.
        if (hasRefreshed_)
            setNeedsRefreshBelow(self);
        break;
    case QEvent::FontChange:
    case QEvent::PaletteChange:
        setNeedsRefresh();
        break;
    default:
        break;
    }
}

QWidget* bound(QWidget* widget, std::initializer_list<const Observable*> models, std::function<void()> refresh) {
    auto* binding = new Binding(*widget, std::move(refresh));
    for (const Observable* model : models)
        binding->observe(*model);
    return widget;
}

void isVisible(QWidget& widget, bool when) {
    // Qt also calls a child hidden before it is first shown; the explicit flag tells a deliberate
    // hide from that. Without a parent, show would open a window, so then only the flag is cleared
    // and the widget can appear with a later parent.
    const bool wasRemoved = widget.isHidden() && widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (!when && !wasRemoved)
        widget.hide();
    else if (when && wasRemoved && widget.parentWidget())
        widget.show();
    else if (when && wasRemoved)
        widget.setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

void discard(QWidget* widget) {
    if (!widget)
        return;
    if (const QWidget* parent = widget->parentWidget(); parent && parent->layout())
        parent->layout()->removeWidget(widget);
    // Deferred, since the call may come from one of the widget's own handlers; hiding takes it out
    // of sight until then.
    widget->deleteLater();
    widget->hide();
}

void restoreFocusOrder(QWidget& widget) {
    // The order of the host's own widgets is the host's business: stop at the outermost of ours.
    QWidget* root = &widget;
    for (QWidget* ancestor = &widget; ancestor; ancestor = ancestor->isWindow() ? nullptr : ancestor->parentWidget()) {
        if (dynamic_cast<Refreshable*>(ancestor))
            root = ancestor;
    }
    QWidgetList focusable;
    collectFocusable(*root, focusable);
    // Its end on return brings the proxies back. All of them are suspended before the first
    // reordering.
    Subscriptions suspended;
    for (QWidget* stop : std::as_const(focusable)) {
        if (passesFocusInside(*stop))
            suspended.push_back(suspendFocusProxy(*stop));
    }
    // For stops A, B and C this links A to B, then B to C; pairs already adjacent are left alone.
    for (qsizetype index = 1; index < focusable.size(); ++index) {
        if (focusable[index - 1]->nextInFocusChain() != focusable[index])
            QWidget::setTabOrder(focusable[index - 1], focusable[index]);
    }
}

} // namespace zq

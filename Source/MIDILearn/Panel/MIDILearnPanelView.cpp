/*
 * Assembles the panel from a navigation bar, the root page and a navigation stack, and keeps its
 * size and pages in step with the observed models. Model changes arrive in refresh(), which sets
 * or animates height_ and then has followPath() push and pop pages. In the other direction, a pop
 * in the stack runs shortenPath(), which writes the shorter path back to the controller.
 * pathPages_ records which stack pages stand for path ids. It is updated before the stack or the
 * controller is touched, so that neither direction repeats the other's work.
 */
#include "ZQApplication/MIDILearn/Panel/MIDILearnPanelView.h"

#include "ZQApplication/MIDILearn/Panel/Common/PanelStyle.h"
#include "ZQApplication/MIDILearn/Panel/MIDILearnPanelMoreMenuView.h"
#include "ZQApplication/MIDILearn/Panel/MIDILearnRootView.h"
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentsListView.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/SwappedContent.h"

#include <QPainter>

namespace zq {

namespace {

constexpr int barHeight = MIDILearnPanel::titleBarHeight;

/// Puts the title, the close button and the more menu above the root page.
struct MIDILearnPanelNavigationBarModifier {
    std::shared_ptr<MIDILearnPanelViewModel> viewModel;
    std::shared_ptr<MIDILearnController> midiLearnController;
    std::shared_ptr<MIDILearnNavigationBarUpdateTrigger> updateTrigger;
    std::function<void()> dismissAction;

    // Puts the bar above the page and lets only the page stretch. The bar is rebuilt when the
    // trigger's id changes. The lambda holds its own copy of this modifier, because the one used
    // in the panel's constructor is a temporary.
    QWidget* operator()(QWidget* content) const {
        auto* bar = new SwappedContent<Uuid>([trigger = updateTrigger] { return trigger->id(); },
                                             [*this](const Uuid&) { return makeBar(); });
        bar->observe(*updateTrigger);
        return vStack({bar, {content, 1}}, {.spacing = 0});
    }

    QWidget* makeBar() const {
        auto* title = new Label(
            localized("Learn MIDI", "Title for MIDI Learn panel"),
            {.font = Font::headline(), .color = Color::named("MIDILearnPanelTitle"), .alignment = Qt::AlignCenter});
        zqAccessibilityIdentifier(*title, "midi_learn_panel_title");
        auto* close = new BarButton("cross", localized("Close", "Button that closes the MIDI Learn panel"), [*this] {
            // Without a `dismissAction` the button still enables learn updates.
            if (dismissAction)
                dismissAction();
            midiLearnController->enableLearnUpdates();
        });
        zqAccessibilityIdentifier(*close, "midi_learn_panel_close_button");
        return navigationBar(close, title, new MIDILearnPanelMoreMenuView(viewModel, midiLearnController), barHeight);
    }
};

} // namespace

// The initialisers read the members, since the parameters have been moved from by then. This
// relies on the declaration order in the class: the models first, then rootView_, then stack_,
// which takes the wrapped root page.
MIDILearnPanelView::MIDILearnPanelView(std::shared_ptr<MIDILearnPanelViewModel> viewModel,
                                       std::shared_ptr<MIDILearnController> midiLearnController,
                                       std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel,
                                       std::shared_ptr<MIDILearnPanelResizer> panelResizer,
                                       std::shared_ptr<MIDILearnPanelScrollViewModel> scrollViewModel,
                                       std::shared_ptr<MIDILearnNavigationStackController> navigationStackController,
                                       std::shared_ptr<MIDILearnNavigationBarUpdateTrigger> navigationBarUpdateTrigger,
                                       std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel,
                                       std::function<void()> dismissAction, double height)
    : viewModel_(std::move(viewModel)),
      midiLearnController_(std::move(midiLearnController)),
      panelSizeViewModel_(std::move(panelSizeViewModel)),
      panelResizer_(std::move(panelResizer)),
      navigationStackController_(std::move(navigationStackController)),
      rootView_(new MIDILearnRootView(viewModel_, midiLearnController_, panelSizeViewModel_, panelResizer_,
                                      std::move(scrollViewModel), navigationStackController_,
                                      std::move(learningStateViewModel))),
      stack_(new NavigationStack(MIDILearnPanelNavigationBarModifier{viewModel_, midiLearnController_,
                                                                     std::move(navigationBarUpdateTrigger),
                                                                     std::move(dismissAction)}(rootView_),
                                 barHeight)),
      height_(height, [this] { applySize(); }) {
    zqAccessibilityIdentifier(*this, "MidiLearnDialog");
    setEnvironment(*this, maximumTextScale, midiLearnMaximumTextScale);
    setLayout(vStackLayout({stack_}));
    applySize();
    observe(*panelSizeViewModel_);
    observe(*navigationStackController_);
    retain(stack_->didPop.connect([this] { shortenPath(); }));
}

void MIDILearnPanelView::refresh() {
    const double height = panelSizeViewModel_->panelSize().height;
    // While hidden or dragged, the panel takes the new height at once. Otherwise the check is
    // against the target, not the present height: a second refresh during an animation from 200 to
    // 300 finds 300 and lets it run on.
    if (!isVisible() || panelSizeViewModel_->hasActiveDragSession)
        height_.set(height);
    else if (height != height_.target())
        height_.animateTo(height, MIDILearnPanel::animationDuration);
    // The width may have changed while the height did not.
    applySize();
    followPath();
}

void MIDILearnPanelView::showEvent(QShowEvent*) {
    height_.set(panelSizeViewModel_->panelSize().height);
}

void MIDILearnPanelView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), qColor(Color::named("MIDILearnPanelBackground")));
}

void MIDILearnPanelView::applySize() {
    // Rounds to whole pixels within the range Qt accepts for widgets: 320.6 becomes 321, and -3
    // becomes 0.
    const auto pixels = [](double points) { return clamped(saturate<int>(std::round(points)), 0, QWIDGETSIZE_MAX); };
    setFixedSize(pixels(panelSizeViewModel_->panelSize().width), pixels(height_()));
}

void MIDILearnPanelView::followPath() {
    // Building, showing and hiding a page all reach the host, which may destroy the panel.
    const QPointer self(this);
    const std::vector<Uuid> path = navigationStackController_->navigationStack();

    const auto firstStale = std::ranges::mismatch(pathPages_, path, {}, &PathPage::id).in1;
    if (firstStale != pathPages_.end()) {
        // Say page A is at depth 2, its sub-page at 3 and B at 4, and the new path is A, C. B is
        // the first stale page, so the stack is popped to 3, which keeps A and its sub-page.
        const std::size_t depth = firstStale->depth - 1;
        pathPages_.erase(firstStale, pathPages_.end());
        stack_->popTo(depth);
    }
    while (self && pathPages_.size() < path.size()) {
        const Uuid& id = path[pathPages_.size()];
        std::unique_ptr<QWidget> page(rootView_->list().makeDestination(id));
        if (!self)
            return;
        // Recorded before the push, so that a refresh during the push does not build the same page
        // again.
        pathPages_.push_back({id, stack_->depth() + 1});
        stack_->push(page.release());
    }
    // Holds once per return: the path is empty now but was not at the last call.
    if (self && std::exchange(hasLeftList_, !path.empty()) && path.empty())
        didReturnToList();
}

void MIDILearnPanelView::shortenPath() {
    // Popping a mere sub-page removes no path page, so the path stays as it is.
    if (std::erase_if(pathPages_, [&](const PathPage& page) { return page.depth > stack_->depth(); }) == 0)
        return;
    std::vector<Uuid> path;
    for (const PathPage& page : pathPages_)
        path.push_back(page.id);
    navigationStackController_->navigationStack = std::move(path);
}

void MIDILearnPanelView::didReturnToList() {
    // These copies keep the objects alive even if one of the calls below destroys the panel. No
    // member is read after this line.
    const auto [controller, resizer, viewModel] = std::tuple(midiLearnController_, panelResizer_, viewModel_);
    controller->setAutomaticPanelResizingEnabled(true);
    controller->enableLearnUpdates();
    resizer->updatePanelHeight(std::ssize(viewModel->recentItems()), true);
}

} // namespace zq

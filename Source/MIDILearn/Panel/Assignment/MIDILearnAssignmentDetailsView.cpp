/*
 * Shows the Edit Assignment page, from which the subpages are reached and the assignment is
 * deleted. Its links come in two kinds: two-line rows whose texts are parameters themselves, and
 * summary rows whose text is computed from a parameter. Each link carries a function that makes
 * its subpage with the same view model and controller, so both pages work on the same assignment.
 * When the page is shown, it updates the parameters, then stops automatic resizing and learn
 * updates.
 */
#include "ZQApplication/MIDILearn/Panel/Assignment/MIDILearnAssignmentDetailsView.h"

#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentSubpages.h"
#include "ZQApplication/MIDILearn/Panel/Common/DeleteAlerts.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/NavigationStack.h"
#include "ZQApplication/Platform/Views/SwappedContent.h"
#include "ZQApplication/PropertyViews/Text/NavigationPropertyView.h"
#include "ZQApplication/PropertyViews/Text/PlainTextPropertyView.h"

#include <QPainter>
#include <QShowEvent>

namespace zq {

namespace {

using enum MIDILearnAssignmentParameterID;

/// A row that is all button, with its title in red.
class DestructiveRow final : public PressableRow {
public:
    // The row edits no parameter, so a null one carrying the title takes its place.
    DestructiveRow(const std::string& title, std::function<void()> action)
        : PressableRow(title, std::make_shared<NullParameterViewModel>(title), "deleteAssignment"),
          action_(std::move(action)) {
        drawFocusRingOutside(*this, cornerRadius);
    }

private:
    void press() override { action_(); }
    // The whole row takes the press, not just the part with the title.
    QRect hitRect() const override { return rect(); }

    // Does not call the base class, so font and opacity have to be applied here.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(rowFont());
        painter.setPen(qColor(Color::destructive().opacity(controlOpacity())));
        painter.drawText(rect(), Qt::AlignCenter, qString(label()));
    }

    std::function<void()> action_;
};

/// Two lines of text that lead to a `Page`.
template <class Page>
QWidget* controlRow(const AssignmentRows& row, AssignmentRows::ID header, AssignmentRows::ID subHeader,
                    const std::string& identifier) {
    // `row` is captured by value, since the function may run long after this one has returned.
    auto* link = new NavigationPropertyView(
        row.parameter(header), row.parameter(subHeader), [row] { return new Page(row.viewModel, row.controller); },
        NavigationPropertyView::Alignment::vertical);
    zqAccessibilityIdentifier(*link, identifier);
    return link;
}

/// A title that leads to a page, beside a summary that follows `parameter`. It is shown while the parameter is.
QWidget* summaryRow(const std::string& title, const std::shared_ptr<ParameterViewModel>& parameter,
                    const std::function<std::string(const ParameterViewModel&)>& summarize,
                    NavigationPropertyView::Content page) {
    // The link shows parameters, so the summary needs one of its own; writing the text into
    // `parameter` would alter the setting itself. A feedback toggle that is on, for example, gets
    // a summary reading "On".
    const auto summary = std::make_shared<ParameterViewModel>(parameter->id, summarize(*parameter));
    auto* link = new NavigationPropertyView(std::make_shared<NullParameterViewModel>(title), summary, std::move(page));
    return bound(link, {parameter.get()}, [=] {
        summary->setStringValue(summarize(*parameter));
        summary->isVisible = parameter->isVisible();
    });
}

} // namespace

// The base class makes `row` from the view model and the controller, so the sections built in the
// body can already use it.
MIDILearnAssignmentDetailsView::MIDILearnAssignmentDetailsView(
    Uuid recentItemID, std::shared_ptr<ParameterListViewModel> viewModel,
    std::shared_ptr<ParameterUpdateController> controller, std::shared_ptr<MIDILearnController> midiLearnController,
    std::shared_ptr<MIDILearnPanelResizer> panelResizer,
    std::shared_ptr<MIDILearnNavigationStackTransitionViewModel> navigationTransitionViewModel,
    std::shared_ptr<MIDILearnValueEditingViewProvider> valueEditingViewProvider,
    std::shared_ptr<MIDILearnNavigationStackController> navigationStackController)
    : AssignmentPage({std::move(viewModel), std::move(controller)}, "edit"),
      recentItemID_(std::move(recentItemID)),
      midiLearnController_(std::move(midiLearnController)),
      panelResizer_(std::move(panelResizer)),
      navigationTransitionViewModel_(std::move(navigationTransitionViewModel)),
      valueEditingViewProvider_(std::move(valueEditingViewProvider)),
      navigationStackController_(std::move(navigationStackController)) {
    navigationTitle(*this, localized("Edit Assignment"));
    setSections({
        orvidControlSection(),
        deviceControlSection(),
        detailsSection(),
        new AssignmentSection({new DestructiveRow(localized("Delete Assignment"), [this] { askToDelete(); })}),
    });
}

void MIDILearnAssignmentDetailsView::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, as when a minimized window returns. The
    // page itself was not opened or returned to then, so there is nothing to update or switch off.
    if (event->spontaneous())
        return;
    // Copies of both pointers, so that the calls below use no member and stay valid even if the
    // update destroys this page.
    const auto [parameters, engine] = std::pair(row.controller, midiLearnController_);
    parameters->update();
    engine->setAutomaticPanelResizingEnabled(false);
    // The floating window enables them again when it closes.
    engine->disableLearnUpdates();
}

QWidget* MIDILearnAssignmentDetailsView::orvidControlSection() const {
    return new AssignmentSection(
        {controlRow<MIDILearnAssignmentContextView>(row, orvidControlHeader, orvidControlSubheader, "orvidProControl")},
        {.header = orvidProHeader()});
}

QWidget* MIDILearnAssignmentDetailsView::deviceControlSection() const {
    // The visibility of this parameter tells which kind of device the assignment uses. One of two
    // sections is built from the answer: plain text for a game controller, or a link to the port
    // and name page for a MIDI control.
    const auto button = row.parameter(gameControllerButton);
    auto* section = new SwappedContent<bool>(
        [button] { return button->isVisible(); },
        [this, button](bool isGameController) {
            if (isGameController)
                return new AssignmentSection({new PlainTextPropertyView(button, "gameControllerDeviceControl")},
                                             {.header = formHeader(localized("Game Controller"))});
            return new AssignmentSection({controlRow<MIDILearnAssignmentMidiControlView>(
                                             row, midiControlHeaderLong, midiControlSubheader, "midiDeviceControl")},
                                         {.header = formHeader(localized("MIDI Control"))});
        });
    // Without this, the section would not follow when the parameter's visibility changes.
    section->observe(*button);
    return section;
}

QWidget* MIDILearnAssignmentDetailsView::detailsSection() const {
    return new AssignmentSection(
        {
            summaryRow(
                localized("Value"), row.parameter(midiBehavior),
                [](const ParameterViewModel& behavior) { return behavior.labelsOfSelectedMenuItem().label; },
                [this] {
                    // The provider is read from the page when this function runs, so the page must
                    // still be alive then.
                    return new MIDILearnAssignmentValueView(row.viewModel, row.controller, valueEditingViewProvider_);
                }),
            summaryRow(
                localized("MIDI Feedback"), row.parameter(midiFeedback),
                [](const ParameterViewModel& feedback) {
                    return feedback.boolValue() ? localized("On") : localized("Off");
                },
                [this] { return new MIDILearnAssignmentSendFeedbackView(row.viewModel, row.controller); }),
        },
        {.header = formHeader(localized("Details"))});
}

void MIDILearnAssignmentDetailsView::askToDelete() {
    // Both headers are read at the moment of asking, so the alert names the assignment as it is
    // now: with Volume and CC 74 it says "Volume - CC 74". The row's id, not this text, identifies
    // what is to be deleted.
    DeleteSingleAssignmentAlertModifier{row.stringValue(orvidControlHeader) + " - " +
                                            row.stringValue(midiControlHeaderLong),
                                        recentItemID_, midiLearnController_, navigationStackController_}(*this);
}

} // namespace zq

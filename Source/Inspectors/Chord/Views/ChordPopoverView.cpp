/*
 * Assembles the chord popover and ties it to its host. The name field, the common rows and the
 * MIDI buttons form one column over the same view model and update controller. Showing and hiding
 * the view run the session handling, and a change of the observed count leads to a refresh that
 * may ask the host to close.
 */
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverView.h"

#include "ZQApplication/Inspectors/Chord/ChordParameterID.h"
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverChordNameView.h"
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverCommonView.h"
#include "ZQApplication/Inspectors/Chord/Views/MidiInputAndPreviewButtonView.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Theme.h"
#include "ZQApplication/PropertyViews/Modifiers.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zq {

namespace {

/// Roomier than an inspector's, so that the rows fill the window at both its sizes.
constexpr double rowHeight = 38;

QWidget* WrappedChordPopoverView(const std::shared_ptr<ParameterListViewModel>& viewModel,
                                 const std::shared_ptr<ParameterUpdateController>& controller,
                                 const std::weak_ptr<ChordPopoverActionsDelegate>& delegate) {
    // The name field and the afterName controller must get this same object, as it is how the
    // controller reaches the text in the field. Two separate models would cut that link.
    const auto text = std::make_shared<TextPropertyViewModel>();
    const auto afterName =
        std::make_shared<ChordPopoverUpdateController>(controller, viewModel->parameter(ChordParameterID::name), text);
    QWidget* content = form(
        {
            formSection({textBackground(new ChordPopoverChordNameView(*viewModel, controller, delegate, text))}),
            new ChordPopoverCommonView(viewModel, controller, afterName, std::make_shared<ColorPickerPopoverDummy>()),
            MidiInputAndPreviewButtonView(*viewModel, controller),
        },
        {.spacing = formSectionSpacing, .padding = 10});

    // Runs once the form is complete, because findChildren sees only widgets that exist by now;
    // one added later keeps its own height and focus policy. StrongFocus means Tab and click, so
    // TabFocus takes away only the click. Line edits keep theirs, since a click has to start
    // typing.
    for (QWidget* control : content->findChildren<QWidget*>()) {
        if (dynamic_cast<PropertyRow*>(control))
            bound(control, {}, [control] { control->setMinimumHeight(scaled(rowHeight, *control)); });
        // Taking the focus from the name field would commit the name, which is for each control to decide.
        if (control->focusPolicy() == Qt::StrongFocus && !qobject_cast<QLineEdit*>(control))
            control->setFocusPolicy(Qt::TabFocus);
    }
    return quickHelpAccess(formGroupedBackground(content));
}

} // namespace

ChordPopoverView::ChordPopoverView(const std::shared_ptr<ParameterListViewModel>& viewModel,
                                   const std::shared_ptr<ParameterUpdateController>& controller,
                                   std::weak_ptr<ChordPopoverActionsDelegate> chordPopoverActionsDelegate)
    : chordPopoverActionsDelegate_(std::move(chordPopoverActionsDelegate)),
      sessionHandling_{viewModel, controller},
      count_(viewModel->parameter(ChordParameterID::count)),
      shownCount_(count_->stringValue()) {
    // Uses the member, because the argument of the same purpose has been moved from.
    setLayout(vStackLayout({WrappedChordPopoverView(viewModel, controller, chordPopoverActionsDelegate_)}));
    observe(*count_);
}

void ChordPopoverView::refresh() {
    // The exchange stores the new count and returns the old one. From "2" to "0" the two differ
    // and the popover closes; a further refresh at "0" returns here, so the host is asked once. A
    // popover opened at "0" stays open, as the constructor stored that count.
    if (std::exchange(shownCount_, count_->stringValue()) == count_->stringValue() || shownCount_ != "0")
        return;
    if (const auto host = chordPopoverActionsDelegate_.lock())
        host->closePopover();
}

void ChordPopoverView::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, for example on restoring a minimized window,
    // and do not count as opening. The local copy keeps the view model and controller alive during
    // the call, even if an action deletes this view.
    if (const auto handling = sessionHandling_; !event->spontaneous())
        handling.didAppear(*environment(*this, chordPopoverSessionState));
}

void ChordPopoverView::hideEvent(QHideEvent* event) {
    if (const auto handling = sessionHandling_; !event->spontaneous())
        handling.didDisappear(*environment(*this, chordPopoverSessionState));
}

void ChordPopoverView::keyPressEvent(QKeyEvent* event) {
    // Down moves forward and Up backward. Other keys are ignored explicitly so that Qt passes them
    // on to the parent.
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        focusNextPrevChild(event->key() == Qt::Key_Down);
    else
        event->ignore();
}

} // namespace zq

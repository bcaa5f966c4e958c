/*
 * Builds a popover form with a pitch source menu above the key and scale menus, and keeps a footer
 * for each section in step with the delegate. The constructor makes the labels and menus once and
 * subscribes to store updates; refresh() then asks the delegate for its pitch source and rewrites
 * both footers. The two text helpers answer for different sources, so at most one footer has
 * something to say for a given source.
 */
#include "ZQApplication/StepSequencer/Views/StepSequencerPitchConfigView.h"

#include "ZQApplication/Host/StepSequencer/ZQStepSequencerLibrary.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"
#include "ZQApplication/PropertyViews/Form.h"
#include "ZQApplication/PropertyViews/Modifiers.h"
#include "ZQApplication/StepSequencer/StepSequencerPitchConfigInteractor.h"

namespace zq {

namespace {

using Delegate = ZQStepSequencerControlsCoordinatorDelegate;

// Only raw values 1 to 3 give a text. For 0 the key and scale footer speaks instead, and an
// unknown value gives an empty string, which ends up as a hidden label.
std::string pitchFooterText(const Delegate& delegate) {
    switch (rawValue(delegate.pitchSource())) {
    case 1:
        return localized("Notes in this pattern are transposed to the project key at the start of the region.",
                         "footer help text in a step sequencer popover for configuring pitch and scale");
    case 2:
        return localized("Notes in this pattern are shown as chord degrees that follow the region chords.",
                         "footer help text in a step sequencer popover for configuring pitch and scale");
    case 3:
        return localized("Notes in this pattern are shown as chord degrees that follow the Chord track.",
                         "footer help text in a step sequencer popover for configuring pitch and scale");
    default:
        return {};
    }
}

std::string keyAndScaleFooterText(const Delegate& delegate) {
    // Sources 1 to 3 are explained by pitchFooterText(), so a new raw value shows no footer at all
    // until one of the two functions handles it.
    if (rawValue(delegate.pitchSource()) != 0)
        return {};
    return formatted(localized("Notes in this pattern belong to the %@ %@ scale.",
                               "footer help text in a step sequencer popover for configuring pitch and scale"),
                     {keyName(delegate.globalScaleRoot()), delegate.globalScale().name});
}

// Text and visibility change together, so a label without text is hidden rather than left in the
// form as an empty row.
void showUnlessEmpty(Label& footer, const std::string& text) {
    footer.setText(text);
    zq::isVisible(footer, !text.empty());
}

} // namespace

StepSequencerPitchConfigView::StepSequencerPitchConfigView(const std::shared_ptr<ParameterListViewModel>& viewModel,
                                                           const std::shared_ptr<ParameterUpdateController>& controller,
                                                           std::weak_ptr<Delegate> controlsDelegate)
    : controlsDelegate_(std::move(controlsDelegate)), pitchFooter_(formFooter()), keyAndScaleFooter_(formFooter()) {
    using enum StepSequencerPitchConfigParameterID;
    const ParameterRows row{viewModel, controller};
    const auto texts = ZQStepSequencerLibrary::current();

    QWidget* pitchSection =
        formSection({quickHelpID(row.menu(pitchSource, texts->stepSequencerPitchSourceString(), "pitchSource"),
                                 "SEQ_105_PitchSourceMenu")},
                    {.footer = pitchFooter_});
    QWidget* keyAndScaleSection = formSection(
        {quickHelpID(row.menu(key, texts->stepSequencerCompactPatternKeyString(), "key"), "SEQ_059_KeyMenu"),
         quickHelpID(row.menu(scale, texts->stepSequencerCompactPatternScaleString(), "scale"), "SEQ_060_ScaleMenu")},
        {.footer = keyAndScaleFooter_});
    setLayout(vStackLayout({formGroupedBackground(form({pitchSection, keyAndScaleSection}))}));
    quickHelpAccess(this);

    // The footers ask the host, which can answer differently while the menus stay the same.
    observe(viewModel->storeDidUpdate);
}

// One lock serves both footers and keeps the delegate alive across the two calls. Once the
// delegate is gone both texts are empty and both footers are hidden, while the menus stay.
void StepSequencerPitchConfigView::refresh() {
    const auto delegate = controlsDelegate_.lock();
    showUnlessEmpty(*pitchFooter_, delegate ? pitchFooterText(*delegate) : "");
    showUnlessEmpty(*keyAndScaleFooter_, delegate ? keyAndScaleFooterText(*delegate) : "");
}

} // namespace zq

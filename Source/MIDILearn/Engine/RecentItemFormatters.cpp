/*
 * Chooses the glyph, colours, font, widths and accessibility text of a recents row. The formatters
 * read the row's view model on each call, so the answers follow its state. The order of the tests
 * sets the precedence: guidance and learning states are generally handled before the selected and
 * disabled looks, which `shade` resolves for colours that come in four forms.
 */
#include "ZQApplication/MIDILearn/Engine/RecentItemFormatters.h"

#include "ZQApplication/MIDILearn/Engine/MIDILearnColors.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanel.h"
#include "ZQApplication/Platform/Bundle.h"

namespace zq {
namespace {

using namespace MIDILearnColors;
using enum MIDILearnRecentItemViewModel::State;

bool isAssigned(const MIDILearnRecentItemViewModel& row) {
    return !row.assignments().empty();
}

bool hasLongMessage(const MIDILearnRecentItemViewModel& row) {
    // Only the first assignment decides. `isAssigned` has to come first, because `front()` on an
    // empty vector is undefined.
    return isAssigned(row) && row.assignments().front().deviceControlMessageType ==
                                  MIDILearnRecentItemAssignedDeviceControl::DeviceControlMessageType::longMessage;
}

/// Most of a row's colours come in these four forms.
struct Shades {
    Color normal;
    Color selected;
    Color disabledNormal;
    Color disabledSelected;
};

// `disabledSelected` counts as both disabled and selected, so it gets the fourth colour. The
// learning and empty states count as neither and get `normal`, which is why callers that want
// another colour for them test those states beforehand.
Color shade(const MIDILearnRecentItemViewModel& row, const Shades& shades) {
    if (row.isDisabled())
        return row.isSelected() ? shades.disabledSelected : shades.disabledNormal;
    return row.isSelected() ? shades.selected : shades.normal;
}

} // namespace

std::string MIDILearnRecentItemOrvidControlFormatter::glyphImage() const {
    using enum MIDILearnRecentItemViewModel::Glyph;
    switch (viewModel.assignmentGlyph()) {
    case none:
        break;
    case track:
        return "handle.slider";
    case plugin:
        return "knob";
    case keyCommand:
        return "key-command";
    }
    // Reached for `none`, so a row without a known kind of assignment still shows a glyph.
    return "key.dashed";
}

Color MIDILearnRecentItemOrvidControlFormatter::glyphColor() const {
    if (viewModel.isEmpty())
        return learningBadgeText();
    // Only learning the Orvid control changes this colour. A row that learns its device control
    // falls through to the normal shade.
    if (viewModel.isLearningOrvidControl())
        return learningGlyph();
    return shade(viewModel,
                 {orvidGlyphNormal(), orvidGlyphSelected(), orvidGlyphDisabledNormal(), orvidGlyphDisabledSelected()});
}

Color MIDILearnRecentItemOrvidControlFormatter::labelColor() const {
    if (viewModel.isEmpty() || viewModel.isLearningOrvidControl())
        return learningBadgeText();
    return shade(viewModel, {titleNormal(), titleSelected(), titleDisabledNormal(), titleDisabledSelected()});
}

Color MIDILearnRecentItemDeviceControlFormatter::textColor() const {
    if (viewModel.isEmpty() || viewModel.isLearningDeviceControl())
        return learningBadgeText();
    if (viewModel.isLearningOrvidControl())
        return learningMIDIBadgeText();
    // Selection is tested before the disabled state, so an assigned row in `disabledSelected` is
    // still blue.
    if (viewModel.isSelected())
        return isAssigned(viewModel) ? systemBlue() : midiBadgeNoneTextSelected();
    return viewModel.isDisabled() ? midiBadgeTextDisabledNormal() : midiBadgeTextNormal();
}

Color MIDILearnRecentItemDeviceControlFormatter::badgeBackgroundColor() const {
    if (viewModel.isEmpty())
        return learningBadgeText();
    if (viewModel.isLearningAnyControl())
        return viewModel.isLearningOrvidControl() ? midiBadgeSelected() : learningBadgeBG();
    // An unselected or unassigned badge has no fill and shows only its border.
    if (!viewModel.isSelected() || !isAssigned(viewModel))
        return Color::clear();
    // Only selected, assigned rows get this far, so being disabled here means `disabledSelected`.
    return viewModel.isDisabled() ? midiBadgeDisabledSelected() : midiBadgeSelected();
}

Color MIDILearnRecentItemDeviceControlFormatter::badgeBorderColor() const {
    if (viewModel.isLearningDeviceControl())
        return Color::clear();
    // The comparison is with `disabled` alone: an assigned row in `disabledSelected` keeps the
    // normal border.
    if (isAssigned(viewModel))
        return viewModel.state() == disabled ? midiBadgeDisabledNormal() : midiBadgeNormal();
    return viewModel.isSelected() ? midiBadgeNoneSelected() : midiBadgeNoneNormal();
}

Font MIDILearnRecentItemDeviceControlFormatter::font() const {
    if (!isAssigned(viewModel))
        return viewModel.isLearningDeviceControl() ? Font::caption2() : Font::footnote();
    // Among assigned rows only `regular` has the plain weight. The others, `disabled` included,
    // are set in medium.
    return viewModel.state() == regular ? Font::footnote() : Font::footnote().weighted(QFont::Medium);
}

double MIDILearnRecentItemDeviceControlFormatter::badgeWidth() const {
    // The learning badge has its own width, whatever the length of a label the row already has.
    if (viewModel.isLearningDeviceControl())
        return MIDILearnPanel::learningBadgeWidth;
    return hasLongMessage(viewModel) ? MIDILearnPanel::messageBadgeWidthLong : MIDILearnPanel::messageBadgeWidthShort;
}

double MIDILearnRecentItemDeviceControlFormatter::columnWidth() const {
    // A first label of type `longMessage` widens the column only outside learn mode. In learn mode
    // the column has the ordinary width for every row, even though `badgeWidth()` may still answer
    // the long one.
    return hasLongMessage(viewModel) && !learnModeIsActive ? MIDILearnPanel::deviceControlColumnWidthLong
                                                           : MIDILearnPanel::deviceControlColumnWidth;
}

std::optional<std::string> MIDILearnRecentItemViewFormatter::title() const {
    if (viewModel.isLearningDeviceControl())
        return localized("Learning Device Control", "Accessibility value of a row that waits for a MIDI control");
    if (viewModel.isLearningOrvidControl())
        return localized("Learning Orvid Control", "Accessibility value of a row that waits for a parameter");
    // No value means that the row is not waiting for any control.
    return std::nullopt;
}

Color MIDILearnRecentItemOrvidControlHeaderViewFormatter::detailsTextColor() const {
    // Learning and guidance rows get the normal shade here, as `shade` sees them as neither
    // selected nor disabled.
    return shade(viewModel, {detailsTextNormal(), detailsTextSelected(), detailsTextDisabledNormal(),
                             detailsTextDisabledSelected()});
}

Color MIDILearnRecentItemOrvidControlHeaderViewFormatter::detailsBackgroundColor() const {
    return shade(viewModel,
                 {detailsBGNormal(), detailsBGSelected(), detailsBGDisabledNormal(), detailsBGDisabledSelected()});
}

} // namespace zq

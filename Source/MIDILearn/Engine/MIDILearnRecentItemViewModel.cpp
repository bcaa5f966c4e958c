/*
 * Fills a recents row's observable fields from plain values and derives from them what the list
 * asks for: the spoken header, an identifier, the enabled state and equality. The derived answers
 * are worked out on each call, so they follow a row that changes in place. `SharedList` compares
 * rows through the equality defined here.
 */
#include "ZQApplication/MIDILearn/Engine/MIDILearnRecentItemViewModel.h"

#include "ZQApplication/Platform/Text.h"

#include <cctype>

namespace zq {

MIDILearnRecentItemViewModel::MIDILearnRecentItemViewModel(Uuid itemId)
    : MIDILearnRecentItemViewModel(std::move(itemId), Values()) {}

MIDILearnRecentItemViewModel::MIDILearnRecentItemViewModel(Uuid itemId, const Values& values)
    : id(std::move(itemId)),
      touchedParamId(values.touchedParamId),
      header(this, values.header),
      headerSuffix(this, values.headerSuffix),
      mainLabel(this, values.mainLabel),
      hasOrvidControl(this, values.hasOrvidControl),
      assignments(this, values.assignments),
      state(this, values.state),
      assignmentGlyph(this, values.assignmentGlyph),
      isComplete(this, values.isComplete),
      isMIDIInputAvailable(this, values.isMIDIInputAvailable) {}

std::string MIDILearnRecentItemViewModel::headerNarrelLabel() const {
    return replacingAll(header(), "•", ",");
}

std::string MIDILearnRecentItemViewModel::listIdentifier() const {
    if (isEmpty())
        return "GuidanceView";
    std::string text = id.text;
    // `std::toupper` is undefined for negative values other than EOF, so the characters pass as
    // `unsigned char`.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool MIDILearnRecentItemViewModel::isEnabled() const {
    // A complete row with an unresolved parameter is disabled even if its MIDI input is available.
    // An incomplete row is enabled either way.
    if (touchedParamId && touchedParamId->assignmentType() == CSTouchedParamIdentifier::AssignmentType::unresolved)
        return !isComplete();
    return isMIDIInputAvailable() || !isComplete();
}

bool MIDILearnRecentItemViewModel::operator==(const MIDILearnRecentItemViewModel& other) const {
    const auto shown = [](const MIDILearnRecentItemViewModel& row) {
        return std::tie(row.header(), row.headerSuffix(), row.mainLabel(), row.hasOrvidControl(), row.assignments(),
                        row.state(), row.assignmentGlyph(), row.isComplete(), row.isMIDIInputAvailable());
    };
    // Both pointers are tested before they are dereferenced, so a null one on either side gives
    // false.
    return id == other.id && touchedParamId && other.touchedParamId && touchedParamId->isEqual(*other.touchedParamId) &&
           shown(*this) == shown(other);
}

} // namespace zq

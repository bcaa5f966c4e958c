/*
 * Turns the host's learn items into rows for the recent list. For each item the presenter looks
 * among the existing rows for one with the same id, or creates one, then writes texts, badge,
 * state and glyph into it. The small functions beside it clean the texts and choose the state, and
 * keep nothing between calls. Rows are shared and changed in place, so whoever holds one sees the
 * new values.
 */
#include "ZQApplication/MIDILearn/Engine/RecentItemPresenter.h"

#include "ZQApplication/Host/ControlSurface/CSAssignmentNullObject.h"
#include "ZQApplication/Platform/Text.h"

namespace zq {
namespace {

using AssignmentType = CSTouchedParamIdentifier::AssignmentType;
using State = MIDILearnRecentItemViewModel::State;
using Glyph = MIDILearnRecentItemViewModel::Glyph;

constexpr int longestShortLabel = 6;

AssignmentType assignmentType(const CSLearnItem& item) {
    const auto identifier = item.touchedParamIdentifier();
    return identifier ? identifier->assignmentType() : AssignmentType::none;
}

// Only a header that is exactly this text is renamed; in the others the "(Unknown)" marker is cut
// out.
std::string displayHeader(const CSLearnOrvidControlLabel& label) {
    return label.header == "Project Specific Track" ? "Channel Strip" : replacingAll(label.header, "(Unknown)", "");
}

std::string displayMainLabel(const CSLearnOrvidControlLabel& label) {
    return label.mainLabel.empty() ? "None" : label.mainLabel;
}

std::vector<std::string> nonEmptyPieces(std::string_view text, char separator) {
    auto pieces = split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

/// What fits on a badge: "Channel 1, CC 74 Lo7" becomes "CC 74".
std::string shortLabel(const CSLearnDeviceControl& control) {
    const auto pieces = nonEmptyPieces(control.label, ',');
    auto words = nonEmptyPieces(pieces.empty() ? control.label : pieces.back(), ' ');
    // In "Channel 1, CC 74 Lo7" the last piece has the words CC, 74 and Lo7, so the third goes.
    // "Note 60" has two and stays whole.
    if (words.size() >= 3)
        words.pop_back();
    return joined(words, " ");
}

std::vector<MIDILearnRecentItemAssignedDeviceControl> assignedControls(const CSLearnDeviceControl& control) {
    using enum MIDILearnRecentItemAssignedDeviceControl::DeviceControlMessageType;
    const std::string label = shortLabel(control);
    if (label.empty())
        return {};
    // Counts characters, not bytes: the continuation bytes of UTF-8, 10xxxxxx in binary, are
    // skipped. "CC 100" has 6 and is still short, "Note 60" has 7 and is long.
    const auto characters = std::ranges::count_if(label, [](char byte) { return (byte & 0xC0) != 0x80; });
    return {{label, characters > longestShortLabel ? longMessage : shortMessage}};
}

State state(const CSLearnItem& item) {
    if (item.isEmpty())
        return item.isLearning() ? State::emptyLearning : State::emptyInspecting;
    // An item that is disabled but not complete counts as regular here.
    if (!item.isLearning())
        return item.isComplete() && item.isDisabled() ? State::disabled : State::regular;
    switch (item.learningInput()) {
    case LearningInput::orvidControl:
        return State::learningOrvidControl;
    case LearningInput::deviceControl:
        return State::learningDeviceControl;
    }
    // Reached when the learning input is neither of the two above.
    return assignmentType(item) == AssignmentType::unresolved ? State::disabled : State::regular;
}

} // namespace

std::shared_ptr<MIDILearnRecentItemViewModel> findRecentItem(const MIDILearnRecentItems& rows, const Uuid& id) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row->id == id; });
    return found != rows.end() ? *found : nullptr;
}

MIDILearnRecentItems RecentItemPresenter::makeRecentItems(const std::vector<std::shared_ptr<CSLearnItem>>& items,
                                                          const MIDILearnRecentItems& existing) const {
    MIDILearnRecentItems rows;
    rows.reserve(items.size());
    for (const auto& item : items)
        rows.push_back(makeRecentItem(*item, existing));
    return rows;
}

std::shared_ptr<MIDILearnRecentItemViewModel>
RecentItemPresenter::makeRecentItem(const CSLearnItem& item, const MIDILearnRecentItems& existing) const {
    const auto label = item.orvidControlLabel();
    const auto assignment = orNullObject(item.assignment());
    auto row = findRecentItem(existing, item.Id());
    if (!row)
        row = std::make_shared<MIDILearnRecentItemViewModel>(item.Id());

    row->touchedParamId = item.touchedParamIdentifier();
    row->isMIDIInputAvailable = assignment->isMIDIInputAvailable();
    row->header = displayHeader(label);
    row->headerSuffix = label.headerSuffix;
    row->mainLabel = displayMainLabel(label);
    // Asked of the raw label, as `mainLabel` already says "None" for an empty one.
    row->hasOrvidControl = !label.mainLabel.empty();
    row->assignments = assignedControls(item.deviceControl());
    row->isComplete = !assignment->isIncomplete();
    row->state = state(item);
    // For a row that existed before, `glyph` finds this same object and may read its old glyph, so
    // that must not be cleared before this call.
    row->assignmentGlyph = glyph(item, existing);
    return row;
}

Glyph RecentItemPresenter::glyph(const CSLearnItem& item, const MIDILearnRecentItems& existing) const {
    const auto type = assignmentType(item);
    if (type == AssignmentType::track)
        return Glyph::track;
    if (type == AssignmentType::plugin || (type == AssignmentType::unresolved && item.isBoundToPlugin()))
        return Glyph::plugin;
    if (type == AssignmentType::keyCommand)
        return Glyph::keyCommand;
    // An item without a row among `existing` has no glyph to keep and gets none.
    const auto row = findRecentItem(existing, item.Id());
    return row ? row->assignmentGlyph() : Glyph::none;
}

} // namespace zq

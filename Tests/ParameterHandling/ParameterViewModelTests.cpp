/*
 * Checks how parameter view models turn values into text, find menu labels, answer for missing
 * parameters, and how note names convert to numbers and back. The tests build the view models
 * directly, without a store or presenter.
 */
#include "Support/ParameterStack.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

using Item = ParameterMenuItem::Item;

TEST(ParameterViewModel, EveryKindOfValueHasAText) {
    EXPECT_EQ(ParameterViewModel(1, true).stringValue(), "true");
    EXPECT_EQ(ParameterViewModel(1, -4).stringValue(), "-4");
    // The third segment, 4, is left out of this text.
    EXPECT_EQ(ParameterViewModel(1, SegmentedValue(3, 2, 4, 120, 0)).stringValue(), "3 2 120 0");
    // 61 is 5 * 12 + 1, and octaves count from -2, hence C♯ in octave 3.
    EXPECT_EQ(ParameterViewModel(1, ChromaticNote(61)).stringValue(), "C♯3");
    EXPECT_EQ(ParameterViewModel(1, "12").selectedValue(), 0);
}

TEST(ParameterViewModel, FindsTheLabelsOfItemsAtAnyDepth) {
    ParameterViewModel menu(1, 2);
    const ParameterMenuItem submenu = ParameterMenuItem::Submenu{
        .id = 1, .label = "Sub", .children = {Item{2, "Long", "Short"}, ParameterMenuItem::Action{3, "Do"}}};
    menu.menuItems = SharedMenuItems({ParameterMenuItem::Section{.children = {submenu}}});
    // The search passes through section and submenu. The last two labels fall back on the long
    // one.
    EXPECT_EQ(menu.labelsOfSelectedMenuItem(), (MenuItemLabels{"Long", "Short", "Long", "Long"}));
    // Id 1 is the submenu and 3 an action; neither counts as a selectable item, so the labels are
    // empty.
    EXPECT_EQ(menu.labelsOfSelectedMenuItem(1), MenuItemLabels());
    EXPECT_EQ(menu.labelsOfSelectedMenuItem(3), MenuItemLabels());

    // The same id must be looked up in the new menu, not in labels found earlier.
    menu.menuItems = SharedMenuItems({Item{2, "New"}});
    EXPECT_EQ(menu.labelsOfSelectedMenuItem().labelWhenSelected, "New");
}

TEST(ParameterViewModel, WhatIsMissingReadsNull) {
    const auto missing = ParameterListViewModel().parameter(99);
    missing->setStringValue("other");
    missing->setSelectedValue(4);
    EXPECT_EQ(missing->stringValue(), "NULL");
    // This id is INT64_MAX - 3, which a missing element shares with a missing parameter. Writes to
    // the placeholder have no effect on its text.
    EXPECT_EQ(missing->id, 9223372036854775804);
    EXPECT_EQ(ParameterViewModel(1).elementAt(-1)->id, missing->id);
}

TEST(NoteNames, ReadBackAsTheirNumbers) {
    // Starting at -13 crosses two octave borders below zero, where a division that rounds toward
    // zero would give the wrong octave.
    for (Int note = -13; note <= 127; ++note) {
        EXPECT_EQ(ZQNoteFormatter::noteNumber(ZQNoteFormatter::noteName(note)), note);
        EXPECT_EQ(ZQNoteFormatter::noteNumber(ZQNoteFormatter::noteName(note, true)), note);
    }
    // Letter case does not matter: B flat is 10, and octave -1 adds 12.
    EXPECT_EQ(ZQNoteFormatter::noteNumber("bb-1"), 22);
    EXPECT_EQ(ZQNoteFormatter::noteNumber("f#3"), 66);
    // The whole text must be a name, so a valid start such as in "C3x" is not enough.
    for (const char* nonsense : {"", "C", "H3", " 3", "C3x", "♯3"})
        EXPECT_FALSE(ZQNoteFormatter::noteNumber(nonsense)) << nonsense;
}

} // namespace
} // namespace zq::test

/*
 * Picks notes in a chooser and in an editor for a low and a high note, and checks that a pick goes
 * out as a request while the keys and fields show what the parameter holds.
 */
#include "RowFixture.h"
#include "ZQApplication/PropertyViews/Note/NotePropertyView.h"
#include "ZQApplication/PropertyViews/Range/LowHighNoteEdit.h"
#include "ZQApplication/PropertyViews/Range/LowHighNoteModel.h"

namespace zq::test {
namespace {

class Notes : public RowFixture {
protected:
    void SetUp() override {
        parameter->setNoteValue(ChromaticNote(60));
        second->setNoteValue(ChromaticNote(81));
    }
};

TEST_F(Notes, TheChooserStaysOpenAndShowsWhatTheHostAnswers) {
    auto& row = show(new NotePropertyView("Root", parameter, requests, "root"));
    click(row);
    click(key("C"));
    performAccessibleAction(key("A♯"), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(accessibleState(key("C")).checked);
    EXPECT_FALSE(accessibleState(key("A♯")).checked);

    parameter->setNoteValue(ChromaticNote(70));
    EXPECT_TRUE(accessibleState(key("A♯")).checked);
    // The octave keys keep the note within its octave: from 70, Octave -2 gives 10, and Octave 8
    // would give 130, held at 127.
    click(key("Octave -2"));
    click(key("Octave 8"));
    row.noteModel().currentNote = std::nullopt;
    row.noteModel().pick(ChromaticNote(5));
    EXPECT_EQ(requests->taken(), (Log{"set 1 60 -1", "set 1 70 -1", "set 1 10 -1", "set 1 127 -1", "set 1 5 -1"}));
}

TEST_F(Notes, APickGoesToTheSelectedFieldOfAPair) {
    const auto model = std::make_shared<LowHighNoteModel>(parameter, second, requests, -1);
    auto& editor = show(new LowHighNoteEdit(model));
    click(find(editor, "D"));
    click(find(editor, "High"));
    click(find(editor, "D"));
    // D stays in the selected field's octave: from 60 it is 62, from 81 it is 74.
    EXPECT_EQ(requests->taken(), (Log{"set 1 62 -1", "set 2 74 -1"}));

    second->setNoteValue(ChromaticNote(74));
    EXPECT_EQ(accessibleValue(find(editor, "Low")), "C3");
    EXPECT_EQ(accessibleValue(find(editor, "High")), "D4");

    // The first index given while the editor is up is kept and the second ignored; hiding the
    // editor makes way for a new one.
    EXPECT_EQ(model->applyInitialIndex(0).applyInitialIndex(1).parameter(), parameter);
    editor.hide();
    EXPECT_EQ(model->applyInitialIndex(1).parameter(), second);
}

} // namespace
} // namespace zq::test

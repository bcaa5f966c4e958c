#pragma once

#include "ZQApplication/Host/ChromaticNote.h"
#include "ZQApplication/Platform/Views/View.h"

#include <array>
#include <optional>

class QAbstractButton;

namespace zq {

using NoteAction = std::function<void(const ChromaticNote&)>;

/// The note that a chooser started from and the one it is on now.
class NoteSelectionViewModel : public Observable {
public:
    NoteSelectionViewModel(std::optional<ChromaticNote> original, std::optional<ChromaticNote> current,
                           NoteAction updateAction)
        : originalNote(original), currentNote(this, current), updateAction_(std::move(updateAction)) {}

    const std::optional<ChromaticNote> originalNote;
    Published<std::optional<ChromaticNote>> currentNote;

    /// Makes `note` the current one and reports it.
    void pick(ChromaticNote note);

private:
    NoteAction updateAction_;
};

/// Chooses a MIDI note with a keyboard of one octave and a row of octaves. Each press of either reports a note, even
/// the one that is already chosen. It never moves by itself: its owner calls `setNote` with what the host answers.
class SimpleNoteSelectionView : public View<> {
public:
    SimpleNoteSelectionView(const std::optional<std::string>& title, bool titleBar, const ChromaticNote& note,
                            NoteAction updateAction);

    void setNote(const ChromaticNote& note);

protected:
    void refresh() override;

private:
    void pick(Int midi);

    Int midi_;
    NoteAction updateAction_;
    std::array<QAbstractButton*, 12> keys_{};
    std::array<QAbstractButton*, 11> octaves_{};
};

} // namespace zq

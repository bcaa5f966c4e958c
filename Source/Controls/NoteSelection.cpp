/*
 * Lets the user choose a MIDI note by combining a semitone, pressed on a drawn keyboard, with an
 * octave, pressed in a row below it. A press works out the new note from `midi_` and hands it to
 * the owner's action without storing it. The choice moves when the owner calls `setNote`, which
 * clamps the note and asks for a refresh, and the refresh then checks and enables the keys. A
 * separate view model keeps the current note for other choosers and reports picks the same way.
 */
#include "ZQApplication/Controls/NoteSelection.h"

#include "ZQApplication/Controls/InputPopover.h"
#include "ZQApplication/Controls/KeyButton.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QRegion>

namespace zq {

namespace {

constexpr Int highestNote = 127;
constexpr Int semitones = 12;

/// Where each semitone's key is centred, in white keys from the left edge. The black ones straddle two.
constexpr std::array<double, semitones> keyCentres{0.5, 1, 1.5, 2, 2.5, 3.5, 4, 4.5, 5, 5.5, 6, 6.5};

// The centres double as the colour table: a black key sits on a border between two white ones, so
// its centre is a whole number. Semitone 1 has centre 1 and is black, while semitone 4 has centre
// 2.5 and is white.
bool isBlack(std::size_t semitone) {
    return keyCentres[semitone] == std::floor(keyCentres[semitone]);
}

// The blocker keeps `setChecked` from emitting `toggled`. Without it, a refresh would run the
// handler from `makeCheckable`, which clicks the key and so would report a note nobody chose.
void showChecked(QAbstractButton& key, bool isChecked) {
    const QSignalBlocker blocker(key);
    key.setChecked(isChecked);
}

/// Qt's assistive toggle sets the state directly: take that back, and press the key instead.
void makeCheckable(QAbstractButton& key) {
    key.setCheckable(true);
    QObject::connect(&key, &QAbstractButton::toggled, &key, [&key](bool isChecked) {
        showChecked(key, !isChecked);
        key.click();
    });
}

/// Lays twelve keys out as an octave.
class Keyboard final : public QWidget {
public:
    explicit Keyboard(const std::array<QAbstractButton*, semitones>& keys) : keys_(keys) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // In the order of the octave, which is the order of Tab; the black keys are cut out of the white ones
        // rather than raised above them, because a container orders Tab by its children.
        for (QAbstractButton* key : keys_)
            key->setParent(this);
    }

    QSize sizeHint() const override { return {scaled(280, *this), scaled(120, *this)}; }
    QSize minimumSizeHint() const override { return {scaled(210, *this), scaled(80, *this)}; }

private:
    void resizeEvent(QResizeEvent*) override {
        constexpr int gap = 2;
        // One gap is added to the width because each key gives up a gap on its right, including
        // the last. At a width of 278 the pitch is 40: the first white key spans 0 to 38, the
        // black key after it 26 to 52, and the last white key ends exactly at 278.
        const double pitch = (width() + gap) / 7.0;
        for (std::size_t semitone = 0; semitone < keys_.size(); ++semitone) {
            const double reach = isBlack(semitone) ? 0.36 : 0.5;
            const int left = qRound((keyCentres[semitone] - reach) * pitch);
            const int right = qRound((keyCentres[semitone] + reach) * pitch) - gap;
            keys_[semitone]->setGeometry(left, 0, right - left, isBlack(semitone) ? height() * 3 / 5 : height());
        }
        // This needs a second pass because a mask depends on the final geometry of the black keys.
        // Later children lie on top, so without the mask a white key would cover the right part of
        // the black key before it and take its clicks.
        for (std::size_t semitone = 0; semitone < keys_.size(); ++semitone) {
            if (isBlack(semitone))
                continue;
            QAbstractButton& white = *keys_[semitone];
            QRegion shown(white.rect());
            for (std::size_t other = 0; other < keys_.size(); ++other) {
                // Sibling geometry is in the keyboard's coordinates, while a mask is in the white
                // key's own, hence the translation.
                if (isBlack(other))
                    shown -= keys_[other]->geometry().translated(-white.pos());
            }
            white.setMask(shown);
        }
    }

    std::array<QAbstractButton*, semitones> keys_;
};

} // namespace

void NoteSelectionViewModel::pick(ChromaticNote note) {
    // Copied before `currentNote` changes, so that the report no longer depends on this object if
    // a reaction to the change destroys it.
    const auto updateAction = updateAction_;
    currentNote = note;
    updateAction(note);
}

SimpleNoteSelectionView::SimpleNoteSelectionView(const std::optional<std::string>& title, bool titleBar,
                                                 const ChromaticNote& note, NoteAction updateAction)
    : updateAction_(std::move(updateAction)) {
    // Comes first because `midi_` has no initial value and both key handlers calculate with it.
    setNote(note);
    for (Int semitone = 0; QAbstractButton * &key : keys_) {
        const bool black = isBlack(static_cast<std::size_t>(semitone));
        // Keeps the octave and replaces the semitone, reading `midi_` at the time of the press.
        // With 61 chosen, the key for semitone 4 gives 61 - 1 + 4 = 64.
        key = new KeyButton(ChromaticNote(semitone).label(),
                            [this, semitone] { pick(midi_ - midi_ % semitones + semitone); },
                            {.font = Font::callout(),
                             .color = Color::named(black ? "blackKey" : "whiteKey"),
                             .textColor = Color::named(black ? "whiteKey" : "blackKey"),
                             .alignment = Qt::AlignHCenter | Qt::AlignBottom});
        makeCheckable(*key);
        ++semitone;
    }

    std::vector<StackItem> octaveRow;
    for (Int octave = 0; QAbstractButton * &key : octaves_) {
        const std::string name = formatInteger(ChromaticNote(octave * semitones).octave());
        // Keeps the semitone and replaces the octave: with 61 chosen, the key at index 3 gives 36
        // + 1 = 37.
        key = new KeyButton(name, [this, octave] { pick(octave * semitones + midi_ % semitones); },
                            {.font = Font::callout(), .size{24, 28}});
        accessibilityLabel(*key, formatted(localized("Octave %@", "A key of the note chooser"), {name}));
        makeCheckable(*key);
        octaveRow.emplace_back(key, 1);
        ++octave;
    }

    // The keyboard copies the array of pointers, so all of `keys_` must be filled by now.
    setLayout(vStackLayout(
        {
            titleBar && title ? inputPopoverTitle(*title) : nullptr,
            {new Keyboard(keys_), 1},
            new Label(localized("Octave", "Heading in the note chooser"),
                      {.font = Font::footnote(), .color = Color::secondary()}),
            hStack(octaveRow, {.spacing = 2}),
        },
        {.spacing = 6}));
}

void SimpleNoteSelectionView::setNote(const ChromaticNote& note) {
    // The clamp keeps `midi_ / semitones` between 0 and 10, which matches the eleven octave keys,
    // and keeps the remainder from being negative.
    midi_ = clamped<Int>(note.midi(), 0, highestNote);
    setNeedsRefresh();
}

void SimpleNoteSelectionView::refresh() {
    const Int lowestShown = midi_ - midi_ % semitones;
    for (Int midi = lowestShown; QAbstractButton * key : keys_) {
        showChecked(*key, midi == midi_);
        // The top octave is incomplete. At 127 the keys stand for 120 to 131, so the last four,
        // from 128 on, are disabled.
        key->setEnabled(midi++ <= highestNote);
    }
    for (Int octave = 0; QAbstractButton * key : octaves_)
        showChecked(*key, octave++ == midi_ / semitones);
}

void SimpleNoteSelectionView::pick(Int midi) {
    const auto updateAction = updateAction_;
    // An octave key can overshoot: the last octave with semitone 11 gives 131, which is reported
    // as 127. The action is a copy, so it outlives this view if the call destroys it.
    updateAction(ChromaticNote(std::min(midi, highestNote)));
}

} // namespace zq

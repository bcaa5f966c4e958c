/*
 * Shows twelve keys that stay down when clicked and sends the chord they form to the instrument. A
 * toggled key calls hold(), which keeps the list of held pitches and has Harmony::recognize name
 * the chord. When the instrument is not listening, refresh() disables the keyboard and lets go of
 * all keys.
 */
#include "ExampleHost/Windows/Chords/OnScreenKeyboard.h"

#include "ZQApplication/Host/ChromaticNote.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/Theme.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QAbstractButton>
#include <QPainter>

namespace zq::example {

namespace {

class Key final : public QAbstractButton {
public:
    explicit Key(const std::string& note) {
        setText(qString(note));
        setCheckable(true);
        // Tab reaches the keys but a click does not give them the focus, so playing with the mouse
        // leaves it where it was.
        setFocusPolicy(Qt::TabFocus);
        accessibilityLabel(*this, "Key " + note);
    }

    QSize sizeHint() const override { return {scaled(24, *this), scaled(26, *this)}; }

private:
    void paintEvent(QPaintEvent*) override {
        // The colour hangs on the label's length: one character makes a white key, more make a
        // black one.
        const bool isBlack = text().size() > 1;
        const Color ivory = Color::argb(0xfffafafa);
        const Color ebony = Color::argb(0xff26262a);
        Color face = isChecked() ? Color::accent() : isBlack ? ebony : ivory;
        Color ink = isChecked() ? Color::onAccent() : isBlack ? ivory : ebony;
        if (!isEnabled()) {
            face = isBlack ? Color::argb(0xffd6d6db, 0xff161618) : Color::argb(0xfff6f6f8, 0xff38383c);
            ink = Color::secondary().opacity(0.8);
        }
        QPainter painter(this);
        fillRoundedRect(painter, rect(), 3, face);
        strokeRoundedRect(painter, rect(), 3, isEnabled() ? Color::tertiary() : Color::separator());
        painter.setFont(qFont(Font::caption(), *this));
        painter.setPen(qColor(ink));
        painter.drawText(rect(), Qt::AlignCenter, text());
        drawFocusRing(painter, *this, rect(), 3);
    }
};

class Keyboard final : public View<> {
public:
    explicit Keyboard(std::shared_ptr<ChordInstrument> instrument) : instrument_(std::move(instrument)) {
        for (int pitch = 0; pitch < 12; ++pitch) {
            keys_.push_back(new Key(ChromaticNote(pitch).label()));
            connect(keys_.back(), &Key::toggled, this, [this, pitch](bool isHeld) { hold(pitch, isHeld); });
        }
        setLayout(hStackLayout({keys_.begin(), keys_.end()}, {.spacing = 1}));
        accessibilityLabel(*this, "MIDI Keyboard");
        observe(*instrument_);
    }

private:
    void hold(int pitch, bool isHeld) {
        // Erasing first keeps a pitch from being listed twice. The list is in the order of
        // pressing: after 0, 4, 7, releasing and pressing 4 again gives 0, 7, 4.
        std::erase(held_, pitch);
        if (isHeld)
            held_.push_back(pitch);
        // This runs on a release too, so lifting one of four keys can send the chord that the
        // other three form.
        if (const auto chord = Harmony::recognize(held_))
            instrument_->didPlay.send(*chord);
    }

    void refresh() override {
        setEnabled(instrument_->isListening());
        if (instrument_->isListening())
            return;
        // The list must be emptied before the keys are released. Each setChecked(false) on a held
        // key calls hold(), which would otherwise find the remaining pitches and could send a
        // chord that nobody played.
        held_.clear();
        for (Key* key : keys_)
            key->setChecked(false);
    }

    std::shared_ptr<ChordInstrument> instrument_;
    std::vector<Key*> keys_;
    std::vector<int> held_;
};

} // namespace

QWidget* onScreenKeyboard(const std::shared_ptr<ChordInstrument>& instrument) {
    return new Keyboard(instrument);
}

} // namespace zq::example

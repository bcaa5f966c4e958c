#pragma once

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/View.h"
#include "ZQApplication/StemSeparation/Views/StSpUIElements.h"

#include <QCheckBox>
#include <QPainterPath>

// The pieces that the rows of both stem dialogs are made of.

namespace zq {

/// A tinted glyph on a rounded tile. It is decoration, which assistive technology does not see.
class StSpIconView : public QWidget {
public:
    StSpIconView(std::string imageName, QSize size, int cornerRadius);

    void setColors(Color backColor, Color foreColor);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string imageName_;
    int cornerRadius_;
    Color backColor_;
    Color foreColor_;
};

/// A row's name. Assistive technology skips it, because the row's check box speaks it.
class StemNameLabel : public Label {
public:
    explicit StemNameLabel(const std::string& name) : Label(name, {.color = StSpUIElements::labelColor}) {
        accessibilityHidden(*this);
    }
};

/// A check box that shows what it is told and never flips itself. Space and the assistive action run `action`; clicks
/// fall through to the row.
class StSpCheckBox : public QCheckBox {
public:
    StSpCheckBox(const std::string& name, std::function<void()> action, const std::string& accessibilityIdentifier,
                 int side = 15);

    void setIsOn(bool isOn);

protected:
    void checkStateSet() override;
    void nextCheckState() override { action_(); }
    bool hitButton(const QPoint&) const override { return false; }
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void()> action_;
    bool isOn_ = false;
};

/// Runs `action` once for a click anywhere in `row`, except on a button of its own.
void onStemTap(QWidget& row, std::function<void()> action);

/// A borderless button that shows one glyph.
class StemGlyphButton : public QAbstractButton {
public:
    StemGlyphButton(std::string glyph, int glyphSize, const std::string& name, std::function<void()> action);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string glyph_;
    int glyphSize_;
};

/// Opens the host's manual at `anchor`.
QAbstractButton* makeHelpButton(const std::string& anchor);

/// The area around the submix's more button that reacts to the pointer.
struct StSpMoreButtonHoverEffectShape {
    QPainterPath path(const QRectF& rect) const;
};

} // namespace zq

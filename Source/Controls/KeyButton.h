#pragma once

#include "ZQApplication/Platform/Views/Theme.h"

#include <QAbstractButton>

#include <functional>
#include <string>

namespace zq {

struct KeyButtonOptions {
    /// Drawn in place of the label, which is then only spoken.
    std::string glyph{};
    Font font = Font::title3();
    Color color = Color::hostNamed("NumPadPlatter");
    Color textColor = Color::primary();
    /// At the standard text size.
    QSize size{48, 32};
    Qt::Alignment alignment = Qt::AlignCenter;
};

/// A key of a keypad or keyboard. It takes the accent colour while it is checked. A click does not move the focus, so
/// typing carries on where it was.
class KeyButton : public QAbstractButton {
public:
    KeyButton(const std::string& label, std::function<void()> action, KeyButtonOptions options = {});

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    /// Its owner says whether it is checked.
    void nextCheckState() override {}

private:
    KeyButtonOptions options_;
};

} // namespace zq

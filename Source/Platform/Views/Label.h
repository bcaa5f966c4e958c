#pragma once

#include "ZQApplication/Platform/Views/Theme.h"

#include <QLabel>

#include <string>

namespace zq {

struct LabelStyle {
    Font font = Font::body();
    Color color = Color::primary();
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    /// Wraps onto further lines instead of ending in an ellipsis.
    bool wraps = false;
    Qt::TextElideMode elision = Qt::ElideRight;

    bool operator==(const LabelStyle&) const = default;
};

/// Plain text in a theme font and colour. It never reads markup and shrinks rather than widen its container.
class Label : public QLabel {
public:
    explicit Label(const std::string& text = {}, LabelStyle style = {});

    void setText(const std::string& text);
    const LabelStyle& labelStyle() const { return style_; }
    void setLabelStyle(LabelStyle style);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    LabelStyle style_;
};

} // namespace zq

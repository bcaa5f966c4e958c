#include "MIDILearn/Panel/Common/PanelStyle.h"

#include "ParameterHandling/Views/ParameterEnvironment.h"
#include "Platform/Views/ControlPlatter.h"
#include "PropertyViews/Form.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace zq {

namespace {

/// Draws its thumb alone, and nothing while there is nothing to scroll.
class MarginScrollBar final : public QScrollBar {
public:
    MarginScrollBar() { setAttribute(Qt::WA_OpaquePaintEvent, false); }

    QSize sizeHint() const override { return {midiLearnPanelMargin, QScrollBar::sizeHint().height()}; }

private:
    void paintEvent(QPaintEvent*) override {
        if (minimum() == maximum() || !isEnabled())
            return;
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
        constexpr double thickness = 4;
        QPainter painter(this);
        fillRoundedRect(painter, QRectF((width() - thickness) / 2, thumb.y(), thickness, thumb.height()), thickness / 2,
                        underMouse() || isSliderDown() ? Color::secondary() : Color::tertiary().opacity(0.7));
    }
};

} // namespace

QScrollArea* MIDILearnAssignmentEditingViewModifier::operator()(QWidget* content) const {
    setEnvironment(*content, parameterFont, Font::body());
    setEnvironment(*content, parameterSubLabelFont, Font::subheadline());
    setEnvironment(*content, parameterLabelColor, Color::primary());
    setEnvironment(*content, parameterValueColor, Color::secondary());
    return midiLearnScrollView(content);
}

QWidget* MIDILearnAssignmentEditSectionStyleViewModifier::operator()(QWidget* section) const {
    setEnvironment(*section, listRowBackground, Color::secondarySystemFillColor());
    setEnvironment(*section, listRowSeparatorTint, Color::named("MIDILearnRowSeparator"));
    setEnvironment(*section, controlPlatter, Color::named("MIDILearnControlPlatter"));
    setEnvironment(*section, maximumTextScale, midiLearnMaximumTextScale);
    return section;
}

QScrollArea* midiLearnAssignmentEditingStyle(QWidget* content) {
    return MIDILearnAssignmentEditingViewModifier()(content);
}

QWidget* midiLearnAssignmentEditSectionStyle(QWidget* section) {
    return MIDILearnAssignmentEditSectionStyleViewModifier()(section);
}

QScrollArea* midiLearnScrollView(QWidget* content) {
    QScrollArea* area = scrollView(vStack({content}, {.padding = {midiLearnPanelMargin, 0, 0, 0}}));
    area->setVerticalScrollBar(new MarginScrollBar);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return area;
}

} // namespace zq

#pragma once

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/View.h"
#include "ZQApplication/PropertyViews/Value/BoxedText.h"

namespace zq {

struct BoxedTextViewOptions {
    Qt::Alignment alignment = Qt::AlignRight;
    std::vector<RoundedCorner> corners = RoundedCorner::all();
    std::string accessibilityLabel{};
};

/// A value box as a widget of its own. It is passive: it shows the texts it is given. While it shows the mixed mark,
/// its only accessible text is the mark's value: it has no name then.
class BoxedTextView : public View<>, public AccessibleElement {
public:
    using RoundedCorner = zq::RoundedCorner;

    BoxedTextView(BoxedTextContent content, BoxSize boxWidth, const BoxedTextViewOptions& options = {});
    BoxedTextView(BoxedTextContent content, double width, const BoxedTextViewOptions& options = {});

    void setContent(BoxedTextContent content);
    const BoxedText& box() const { return box_; }

    QSize sizeHint() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
    std::string accessibleValue() const override { return box_.accessibilityValue(); }

protected:
    virtual bool isActive() const { return false; }

    void refresh() override { setContent(box_.content()); }
    void paintEvent(QPaintEvent*) override;

private:
    BoxedText box_;
    std::string accessibilityLabel_;
};

} // namespace zq

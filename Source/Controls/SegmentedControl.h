#pragma once

#include "ZQApplication/Platform/Numeric.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Theme.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

/// A few choices side by side, equally wide, of which one is highlighted. It is one stop for Tab; the arrows choose the
/// neighbouring segment. It only reports a choice: the owner answers with `setSelectedIndex`.
class SegmentedControl : public View<>, public AccessibleElement {
public:
    SegmentedControl(const std::vector<std::string>& titles, std::function<void(Int)> onSelect);

    Int selectedIndex() const { return selectedIndex_; }
    /// An index that names no segment highlights none.
    void setSelectedIndex(Int index);
    void setTitleFont(Font font);
    /// Renames the segments in order; a segment without a new title gets an empty one.
    void setTitles(const std::vector<std::string>& titles);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    std::string accessibleValue() const override;
    bool combinesChildren() const override { return false; }

protected:
    void refresh() override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    class Segment;

    void choose(Int index);

    std::vector<Segment*> segments_;
    std::function<void(Int)> onSelect_;
    Int selectedIndex_ = 0;
    Font font_;
};

} // namespace zq

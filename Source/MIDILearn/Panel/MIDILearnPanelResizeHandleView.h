#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelResizer.h"
#include "ZQApplication/Platform/AnimatedValue.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

/// The strip along the panel's bottom edge. While the resizer offers the handle, dragging it sizes the panel, and so
/// do the up and down keys, a row at a time.
class MIDILearnPanelResizeHandleView final : public View<>, public AccessibleElement {
public:
    MIDILearnPanelResizeHandleView(std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel,
                                   std::shared_ptr<MIDILearnPanelResizer> panelResizer, Int itemCount = 0);

    void setItemCount(Int itemCount) { itemCount_ = itemCount; }

    QAccessible::Role accessibleRole() const override { return QAccessible::Splitter; }
    void addAccessibleState(QAccessible::State& state) const override {
        state.invisible = state.invisible || !isOffered();
    }
    std::vector<AccessibleAction> accessibleActions() override;

private:
    struct Drag {
        QPointF start;
        double startHeight;
        bool isRecognized = false;
    };

    void refresh() override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override { endDrag(); }
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    bool isOffered() const { return panelSizeViewModel_->showResizeHandle(); }
    void resizeByRows(int rows);
    void endDrag();

    std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel_;
    std::shared_ptr<MIDILearnPanelResizer> panelResizer_;
    Int itemCount_;
    /// From 0 for the bare strip to 1 for the strip with its capsule.
    AnimatedValue presence_;
    std::optional<Drag> drag_;
};

} // namespace zq

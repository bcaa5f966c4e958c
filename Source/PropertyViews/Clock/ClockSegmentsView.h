#pragma once

#include "ZQApplication/Platform/Views/View.h"
#include "ZQApplication/PropertyViews/Clock/ClockEdits.h"
#include "ZQApplication/PropertyViews/Clock/ClockSegmentsViewModel.h"

class QVariantAnimation;

namespace zq {

class ClockSegmentTextView;

/// The fields of a position or a length, each dragged on its own, with dividers that fade beside the field under the
/// pointer. Fields that are not shown still take room. The context menu copies and pastes the whole value.
class ClockSegmentsView : public View<> {
public:
    /// `popupNumericEntryAction` gets the index of a field that was clicked.
    ClockSegmentsView(std::shared_ptr<ParameterViewModel> parameter,
                      std::shared_ptr<ParameterUpdateController> controller,
                      const std::function<void(Int)>& popupNumericEntryAction, Int numClockFields, bool isLengthValue,
                      std::optional<SegmentedValue> lowerBound);

    const std::shared_ptr<ClockEdits>& edits() const { return edits_; }
    const ClockSegmentsViewModel& viewModel() const { return *viewModel_; }
    Int numClockFields() const { return std::ssize(fields_); }

    /// A transparent clock draws nothing, but a drag on it goes on.
    void setTransparent(bool isTransparent);

    QSize sizeHint() const override { return size_; }

protected:
    void refresh() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void placeFields(const QFont& font);
    void fadeDividers();

    std::shared_ptr<ParameterViewModel> parameter_;
    std::shared_ptr<ParameterUpdateController> controller_;
    std::shared_ptr<ClockEdits> edits_;
    /// Shared with the fields, which outlive this view's members.
    std::shared_ptr<ClockSegmentsViewModel> viewModel_ = std::make_shared<ClockSegmentsViewModel>();
    ClockSegmentsViewController viewController_;
    std::vector<ClockSegmentTextView*> fields_;
    bool isTransparent_ = false;
    QFont font_;
    QSize size_;

    ClockSegmentsViewModel::Dividers fadeTarget_{true, true, true};
    std::array<double, maximumClockFields - 1> fadeStart_{1, 1, 1};
    std::array<double, maximumClockFields - 1> dividerOpacity_{1, 1, 1};
    QVariantAnimation* fade_ = nullptr;
};

} // namespace zq

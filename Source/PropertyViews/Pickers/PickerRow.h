#pragma once

#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/PropertyViews/Pickers/PopoverPresentationViewModel.h"
#include "ZQApplication/PropertyViews/PressableRow.h"

#include <QPointer>

namespace zq {

/// A row whose button opens one of the host's pickers. The popover is open exactly while the presentation flag is set;
/// a request that comes before the row is on screen waits for it.
class PickerRow : public PressableRow {
public:
    ~PickerRow() override;

    void addAccessibleState(QAccessible::State& state) const override { state.hasPopup = true; }

protected:
    /// Without a presentation view model the row has one of its own.
    PickerRow(std::string label, std::shared_ptr<ParameterViewModel> parameter,
              const std::string& accessibilityIdentifier, std::shared_ptr<PopoverPresentationViewModel> presentation,
              QSize wellSize);

    virtual QWidget* makePickerView() = 0;
    virtual Color pickerBackground() const = 0;
    /// The face of the button.
    virtual void paintWell(QPainter& painter, const QRect& well) const = 0;

    void press() override;
    void refreshControl() override;
    QSize controlSize() const override;
    int contentHeight() const override;
    void paintControl(QPainter& painter, const QRect& rect) override;
    void showEvent(QShowEvent*) override;

private:
    void present();

    std::shared_ptr<PopoverPresentationViewModel> presentation_;
    QSize wellSize_;
    QPointer<QWidget> popover_;
};

} // namespace zq

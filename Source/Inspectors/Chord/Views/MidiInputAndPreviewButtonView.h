#pragma once

#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/PropertyViews/PressableRow.h"

namespace zq {

/// A label and a bordered button with a glyph, which triggers an action parameter.
class ChordPopoverPreviewButtonPropertyView : public PressableRow {
public:
    ChordPopoverPreviewButtonPropertyView(const std::string& label, std::string image,
                                          std::shared_ptr<ParameterViewModel> parameter,
                                          std::shared_ptr<ParameterUpdateController> controller);

protected:
    virtual bool isOn() const { return false; }

    void press() override;
    QSize controlSize() const override;
    void paintControl(QPainter& painter, const QRect& rect) override;

private:
    std::string image_;
    std::shared_ptr<ParameterUpdateController> controller_;
};

/// The same, lit while a second parameter is on. It never writes that parameter: the action does.
class ChordPopoverMidiInputButtonPropertyView : public ChordPopoverPreviewButtonPropertyView {
public:
    ChordPopoverMidiInputButtonPropertyView(const std::string& label, std::string image,
                                            std::shared_ptr<ParameterViewModel> isOnParameter,
                                            std::shared_ptr<ParameterViewModel> actionParameter,
                                            std::shared_ptr<ParameterUpdateController> controller);

    QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }
    void addAccessibleState(QAccessible::State& state) const override;

private:
    bool isOn() const override;
    void refreshControl() override;

    std::shared_ptr<ParameterViewModel> isOnParameter_;
    bool showsOn_ = false;
};

/// Two sections: MIDI Input and Preview.
QWidget* MidiInputAndPreviewButtonView(const ParameterListViewModel& viewModel,
                                       const std::shared_ptr<ParameterUpdateController>& controller);

} // namespace zq

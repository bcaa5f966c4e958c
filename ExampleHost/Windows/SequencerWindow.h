/*
 * Shows one pattern as a table of steps and opens popovers on it from its buttons. Each request
 * builds its view models afresh on the shared sequencer and hands the view to present(), which
 * closes a popover that is still open. Until the window has first been activated, the new one
 * waits in pending_, and event() has presentPending() open it.
 */
#pragma once

#include "ExampleHost/Adapters/StepSequencer/Sequencer.h"
#include "ExampleHost/Windows/HostWindow.h"
#include "ZQApplication/Platform/Views/Popover.h"
#include "ZQApplication/StepSequencer/Views/StepSequencerRandomizationContents.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace zq::example {

/// A small pattern, and the popovers that randomize it and set its pitch.
class SequencerWindow final : public HostWindow {
public:
    SequencerWindow();

    void randomizeRow();
    void randomizePattern();
    void randomizeVelocityAndValue();
    void configurePitch();

    Sequencer& sequencer() const { return *sequencer_; }

private:
    struct Page {
        RandomizationPage components;
        // Unscaled; PopoverContent scales it and may grow beyond it.
        int contentHeight;
    };

    QPushButton* button(const QString& title, void (SequencerWindow::*action)());
    ZQStepSequencerEditMode editMode() const;
    Page page(ZQStepSequencerEditMode mode, ZQStepSequencerRandomizationContext context);
    void randomize(QPushButton& anchor, ZQStepSequencerRandomizationContext context);
    void present(QPushButton& anchor, QWidget* content, int preferredHeight);
    void presentPending();
    void showPattern();
    bool event(QEvent* event) override;

    std::shared_ptr<Sequencer> sequencer_;
    QComboBox* editModeMenu_;
    QTableWidget* steps_;
    QPushButton* rowButton_;
    QPushButton* patternButton_;
    QPushButton* dualButton_;
    QPushButton* pitchButton_;
    // Turns null by itself once the popover is destroyed, so a test before close() is enough.
    QPointer<Popover> popover_;
    bool hasBeenActive_ = false;
    /// A popover waiting for the window to be activated.
    std::pair<QPushButton*, std::unique_ptr<QWidget>> pending_;
    Subscriptions observers_;
};

} // namespace zq::example

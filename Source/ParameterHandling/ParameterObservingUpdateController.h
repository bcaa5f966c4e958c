/*
 * Forwards the whole controller interface to `wrapped_`, and adds one rule: a switch or menu
 * request first sends the text that is still pending in the observed parameter. The subscription
 * made in the constructor raises the shared flag, and the two overloads defined in the source file
 * read and lower it.
 */
#pragma once

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"

namespace zq {

/// Wraps a controller so that a text which has been typed into `observedParameter`, but not yet committed, is sent
/// before the next switch or menu choice.
class ParameterObservingUpdateController final : public ParameterUpdateController {
public:
    // Neither pointer may be null: the constructor subscribes to the parameter at once, and the
    // calls below use the controller without a check.
    ParameterObservingUpdateController(std::shared_ptr<ParameterViewModel> observedParameter,
                                       std::shared_ptr<ParameterUpdateController> updateController);

    void setParameter(const BoolParameterChangeRequest& request) override;
    void setParameter(const SelectableParameterChangeRequest& request) override;

    // From here on calls go straight through and leave the flag as it is, so a numeric step does
    // not send a pending text, which keeps waiting for a switch or menu choice.
    void setNeedsUpdate() override { wrapped_->setNeedsUpdate(); }
    void update() override { wrapped_->update(); }
    void updateMenu(Int parameterID) override { wrapped_->updateMenu(parameterID); }
    void disableUpdates() override { wrapped_->disableUpdates(); }
    void enableUpdates() override { wrapped_->enableUpdates(); }
    void setParameter(const NumericParameterChangeRequest& request) override { wrapped_->setParameter(request); }
    void setParameter(const MidiParameterSetRequest& request) override { wrapped_->setParameter(request); }
    void setParameter(const StringParameterChangeRequest& request) override { wrapped_->setParameter(request); }
    void setParameter(const ClockParameterSetRequest& request) override { wrapped_->setParameter(request); }
    void changeParameter(const NumericParameterChangeRequest& request) override { wrapped_->changeParameter(request); }
    void changeParameterWithoutLCDUpdate(const NumericParameterChangeRequest& request) override {
        wrapped_->changeParameterWithoutLCDUpdate(request);
    }
    void changeParameter(const ClockParameterChangeRequest& request) override { wrapped_->changeParameter(request); }
    void triggerAction(const ActionParameterRequest& request) override { wrapped_->triggerAction(request); }
    void endUpdate(Int parameterID) override { wrapped_->endUpdate(parameterID); }
    void copy(const ParameterViewModel& from, bool isLength) override { wrapped_->copy(from, isLength); }
    void paste(const ParameterViewModel& to, bool isLength) override { wrapped_->paste(to, isLength); }
    Publisher<bool> canPaste(const ParameterViewModel& to, bool isLength) override {
        return wrapped_->canPaste(to, isLength);
    }

private:
    // Takes both request types, and is defined in the source file because its two callers there
    // are the only ones.
    template <class Request>
    void setAfterPendingText(const Request& request);

    std::shared_ptr<ParameterUpdateController> wrapped_;
    std::shared_ptr<ParameterViewModel> observedParameter_;
    /// Shared, so that it can be cleared after a request that has destroyed this controller.
    std::shared_ptr<bool> observedParameterNeedsUpdate_ = std::make_shared<bool>(false);
    // Declared last and so destroyed first, while the flag that its callback writes through `this`
    // still exists.
    Subscription subscription_;
};

} // namespace zq

#pragma once

#include "ZQApplication/Host/MessageCollector.h"
#include "ZQApplication/ParameterHandling/InspectorClipboard.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterStore.h"
#include "ZQApplication/ParameterHandling/SymetricUndoTransaction.h"

namespace zq {

class ParameterPresenter;

/// Passes requests on to a store, and brackets each continuous edit in one of the host's undo groups. An edit that is
/// still going on when the controller is destroyed ends with it.
///
/// While the store's updates are disabled, the inspector is not shown, yet a view of it can still take input: a key
/// that was already queued reaches the page shown so far before the pane turns to another inspector's. The store's
/// selection is that of the inspector shown by then, so such a request is dropped: it changes nothing, opens no undo
/// group and presents nothing. An edit that was open when the updates were disabled still closes its group.
class ProductionParameterUpdateController final
    : public ParameterUpdateController,
      public std::enable_shared_from_this<ProductionParameterUpdateController> {
public:
    ProductionParameterUpdateController(std::shared_ptr<ParameterStore> parameterStore,
                                        std::shared_ptr<ParameterPresenter> presenter,
                                        std::shared_ptr<UndoTransaction> undoTransaction,
                                        std::shared_ptr<InspectorClipboard> clipboard,
                                        std::shared_ptr<MessageCollector> messageCollector);
    ProductionParameterUpdateController(const ProductionParameterUpdateController&) = delete;
    ~ProductionParameterUpdateController() override;

    void setNeedsUpdate() override { store_->setNeedsUpdate(); }
    /// Has the host's pending messages delivered first.
    void update() override;
    void updateMenu(Int parameterID) override { store_->updateMenu(parameterID); }
    void disableUpdates() override { store_->disableUpdates(); }
    void enableUpdates() override { store_->enableUpdates(); }

    void setParameter(const NumericParameterChangeRequest& request) override { set(request); }
    void setParameter(const MidiParameterSetRequest& request) override { set(request); }
    void setParameter(const StringParameterChangeRequest& request) override { set(request); }
    void setParameter(const BoolParameterChangeRequest& request) override { set(request); }
    void setParameter(const SelectableParameterChangeRequest& request) override { set(request); }
    void triggerAction(const ActionParameterRequest& request) override;

    void setParameter(const ClockParameterSetRequest& request) override;
    void changeParameter(const NumericParameterChangeRequest& request) override;
    void changeParameterWithoutLCDUpdate(const NumericParameterChangeRequest& request) override;
    void changeParameter(const ClockParameterChangeRequest& request) override;
    /// Ends the edit that is going on, whichever parameter it is of.
    void endUpdate(Int parameterID) override;

    void copy(const ParameterViewModel& from, bool isLength) override { clipboard_->copy(from, isLength); }
    /// A paste is an undo step of its own, unless it falls into an edit that is going on.
    void paste(const ParameterViewModel& to, bool isLength) override;
    Publisher<bool> canPaste(const ParameterViewModel& to, bool isLength) override {
        return clipboard_->canPaste(to, isLength);
    }

private:
    bool isShown() const { return store_->isUpdateEnabled(); }
    template <class Request>
    void set(const Request& request) {
        if (isShown())
            store_->setParameter(request);
    }
    /// Answers an owner of the controller, to hold until the request is through: the host may drop the inspector.
    [[nodiscard]] std::shared_ptr<void> beginEdit(Int parameterID, bool showsInDisplay = true);

    std::shared_ptr<ParameterStore> store_;
    std::shared_ptr<ParameterPresenter> presenter_;
    SymetricUndoTransaction undoTransaction_;
    std::shared_ptr<InspectorClipboard> clipboard_;
    std::shared_ptr<MessageCollector> messageCollector_;
    Int editedParameterID_ = 0;
};

} // namespace zq

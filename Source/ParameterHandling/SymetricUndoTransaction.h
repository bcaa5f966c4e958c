#pragma once

#include "ZQApplication/Host/UndoTransaction.h"

#include <memory>
#include <utility>

namespace zq {

/// Lets the host see `open()` and `close()` strictly in turn, however often it is asked for either.
class SymetricUndoTransaction final : public UndoTransaction {
public:
    explicit SymetricUndoTransaction(std::shared_ptr<UndoTransaction> undoTransaction)
        : undoTransaction_(std::move(undoTransaction)) {}

    void open() override {
        if (!std::exchange(hasOpenUndoTransaction, true))
            undoTransaction_->open();
    }

    void close() override {
        if (std::exchange(hasOpenUndoTransaction, false))
            undoTransaction_->close();
    }

    bool hasOpenUndoTransaction = false;

private:
    std::shared_ptr<UndoTransaction> undoTransaction_;
};

} // namespace zq

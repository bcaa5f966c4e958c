#pragma once

namespace zq {

/// The host's undo grouping: what is written between `open()` and `close()` is one undo step.
/// Each update controller calls the two strictly in turn, `open()` first.
class UndoTransaction {
public:
    virtual ~UndoTransaction() = default;

    virtual void open() = 0;
    virtual void close() = 0;
};

class UndoTransactionNullObject final : public UndoTransaction {
public:
    void open() override {}
    void close() override {}
};

} // namespace zq

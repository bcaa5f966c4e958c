#pragma once

#include "ZQApplication/Host/UndoTransaction.h"
#include "ZQApplication/Platform/Signal.h"

#include <QUndoStack>

#include <string>

namespace zq::example {

/// The undo stack of one window. It is also the `UndoTransaction` that the library is given.
class UndoHistory final : public UndoTransaction {
public:
    /// All that is recorded until the matching `close()` becomes one step; a group with nothing in it leaves none.
    void open() override;
    void close() override;
    int openGroupCount() const { return depth_; }

    /// Records a change that has just been made.
    void record(const std::string& name, std::function<void()> undo, std::function<void()> redo);

    /// Asked for in the middle of a group, these first finish the step that it has gathered so far.
    void undo();
    void redo();

    const QUndoStack& stack() const { return stack_; }

    /// Sent once the whole step has been taken back or made again.
    Signal<> didUndoOrRedo;

private:
    QUndoStack stack_;
    int depth_ = 0;
    /// Changes merge while they carry the same step number.
    int step_ = 0;
};

/// Groups the edits made while it lives.
class UndoGroup {
public:
    explicit UndoGroup(UndoHistory& history) : history_(history) { history_.open(); }
    UndoGroup(const UndoGroup&) = delete;
    ~UndoGroup() { history_.close(); }

private:
    UndoHistory& history_;
};

} // namespace zq::example

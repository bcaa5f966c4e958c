/*
 * Merges the changes recorded in one undo group into one command on the Qt undo stack. Each change
 * is pushed as a command whose id is the current step number, and the stack asks neighbours with
 * equal ids to merge. Raising the number therefore ends a step, which happens when an outermost
 * group opens and on undo and redo.
 */
#include "ExampleHost/Document/UndoHistory.h"

#include "ZQApplication/Platform/Assert.h"

#include <vector>

namespace zq::example {

namespace {

class Step final : public QUndoCommand {
public:
    Step(const std::string& name, int number, std::function<void()> undo, std::function<void()> redo)
        : QUndoCommand(QString::fromStdString(name)), number_(number), changes_{{std::move(undo), std::move(redo)}} {}

    int id() const override { return number_; }

    bool mergeWith(const QUndoCommand* next) override {
        changes_.push_back(static_cast<const Step*>(next)->changes_.front());
        return true;
    }

    void undo() override {
        isApplied_ = false;
        // Goes backwards because a later change can build on an earlier one.
        for (auto change = changes_.rbegin(); change != changes_.rend(); ++change)
            change->undo();
    }

    void redo() override {
        // QUndoStack calls redo as soon as a command is pushed, but the change has already been
        // made by then. The flag starts as true, so that first call does nothing, and only an undo
        // makes the next redo run the changes.
        if (std::exchange(isApplied_, true))
            return;
        for (const Change& change : changes_)
            change.redo();
    }

private:
    struct Change {
        std::function<void()> undo;
        std::function<void()> redo;
    };

    int number_;
    std::vector<Change> changes_;
    bool isApplied_ = true;
};

} // namespace

void UndoHistory::open() {
    if (depth_++ == 0)
        ++step_;
}

void UndoHistory::close() {
    if (Assert::isTrue(depth_ > 0, "An undo group was closed that was not open"))
        --depth_;
}

void UndoHistory::record(const std::string& name, std::function<void()> undo, std::function<void()> redo) {
    // Outside a group, this gives the change a step number of its own; inside one, the number
    // stays and the change merges.
    const UndoGroup group(*this);
    stack_.push(new Step(name, step_, std::move(undo), std::move(redo)));
}

void UndoHistory::undo() {
    ++step_;
    stack_.undo();
    didUndoOrRedo.send();
}

void UndoHistory::redo() {
    ++step_;
    stack_.redo();
    didUndoOrRedo.send();
}

} // namespace zq::example

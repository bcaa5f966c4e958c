#pragma once

#include "ExampleHost/Document/UndoHistory.h"

#include <memory>

namespace zq::example {

enum class ChangeCause { edit, undoOrRedo };

/// An in-memory document with undo. `State` is a plain value with `==`; an undo step keeps the state before and after,
/// which is all that a document this small needs.
template <class State>
class Document {
public:
    explicit Document(std::shared_ptr<UndoHistory> history, State state = {})
        : history_(std::move(history)), state_(std::make_shared<Snapshot>(std::make_shared<State>(std::move(state)))) {
        undoObserver_ = history_->didUndoOrRedo.connect([this] { didChange.send(ChangeCause::undoOrRedo); });
    }

    /// Valid until the next change.
    const State& state() const { return **state_; }
    const std::shared_ptr<UndoHistory>& history() const { return history_; }

    /// Makes an undoable change. One that changes nothing leaves no undo step, but is announced all the same.
    void edit(const std::string& name, const std::function<void(State&)>& change) {
        const Snapshot before = *state_;
        const auto after = std::make_shared<State>(*before);
        change(*after);
        if (!(*after == *before)) {
            *state_ = after;
            history_->record(
                name, [state = state_, before] { *state = before; }, [state = state_, after] { *state = after; });
        }
        didChange.send(ChangeCause::edit);
    }

    Signal<ChangeCause> didChange;

private:
    using Snapshot = std::shared_ptr<const State>;

    std::shared_ptr<UndoHistory> history_;
    /// Shared with the undo steps, which may outlive the document.
    std::shared_ptr<Snapshot> state_;
    Subscription undoObserver_;
};

} // namespace zq::example

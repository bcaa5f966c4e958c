#pragma once

namespace zq {

/// Something to do, packed up so that whoever runs it need not know what it is.
class Command {
public:
    virtual ~Command() = default;

    virtual void execute() = 0;
};

/// A command that is not always available. `execute()` does nothing while `canExecute()` is false.
class ConditionalCommand : public Command {
public:
    virtual bool canExecute() const = 0;
};

} // namespace zq

#pragma once

namespace zq {

/// Gathers the host's change messages for one interactor, its delegate.
class MessageCollector {
public:
    virtual ~MessageCollector() = default;

    /// Delivers what it has gathered before it returns. It is called at the start of every update.
    virtual void sendUpdateToDelegate() = 0;
};

class NullMessageCollector final : public MessageCollector {
public:
    void sendUpdateToDelegate() override {}
};

} // namespace zq

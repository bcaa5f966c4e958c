#pragma once

#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Host/MessageCollector.h"

#include <set>

namespace zq::example {

/// Gathers the changes of a song for one interactor, each kind once, and delivers them when the inspector asks or the
/// song says that they are due.
class SongMessageCollector final : public MessageCollector {
public:
    explicit SongMessageCollector(SongDocument& document);

    /// `deliver` turns a change into the delegate's own message. The delegate is held weakly, because the library drops
    /// an interactor without notice.
    template <class Delegate>
    void setDelegate(std::weak_ptr<Delegate> delegate, std::type_identity_t<void (*)(Delegate&, SongChange)> deliver) {
        deliver_ = [delegate = std::move(delegate), deliver](SongChange change) {
            if (const auto alive = delegate.lock())
                deliver(*alive, change);
        };
    }

    void sendUpdateToDelegate() override;

private:
    std::set<SongChange> pending_;
    std::function<void(SongChange)> deliver_;
    Subscriptions observers_;
};

} // namespace zq::example

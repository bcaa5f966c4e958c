#include "ExampleHost/Adapters/SongMessageCollector.h"

namespace zq::example {

SongMessageCollector::SongMessageCollector(SongDocument& document) {
    observers_.push_back(document.didChange.connect([this](SongChange change) { pending_.insert(change); }));
    observers_.push_back(document.messagesAreDue.connect([this] { sendUpdateToDelegate(); }));
}

void SongMessageCollector::sendUpdateToDelegate() {
    if (!deliver_)
        return;
    // A message can lead to the end of this collector.
    const auto deliver = deliver_;
    for (const SongChange change : std::exchange(pending_, {}))
        deliver(change);
}

} // namespace zq::example

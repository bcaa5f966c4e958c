/*
 * Puts together what one track inspector needs: a manager for the selected tracks, the menus for
 * internal MIDI and a message collector. Each call to resources makes new ones on top of the same
 * document and devices, so inspectors share data but not their pending messages.
 */
#include "ExampleHost/Adapters/Track/SongTracks.h"

#include "ExampleHost/Adapters/SongMessageCollector.h"
#include "ExampleHost/Adapters/Track/SelectedTracks.h"
#include "ExampleHost/Adapters/Track/TrackMenus.h"

namespace zq::example {

namespace {

/// The song's messages wait until they are asked for; news of a MIDI port is passed on at once.
class TrackMessageCollector final : public MessageCollector {
public:
    TrackMessageCollector(SongDocument& document, const MidiDevices& devices) : songMessages_(document) {
        // The callback holds a plain pointer to this object, so the subscription is kept as a
        // member and the collector must not be moved to another address.
        deviceObserver_ = devices.didChange.connect([this] {
            // Held weakly: before a delegate is set, or after it is gone, the news is dropped.
            if (const auto delegate = delegate_.lock())
                delegate->midiInPortsDidChange();
        });
    }

    void setDelegate(const std::weak_ptr<TrackMessageCollectorDelegate>& delegate) {
        delegate_ = delegate;
        // The kind of change is ignored; whatever the song reports becomes one general
        // tracksDidChange.
        songMessages_.setDelegate(
            delegate, [](TrackMessageCollectorDelegate& receiver, SongChange) { receiver.tracksDidChange(); });
    }

    void sendUpdateToDelegate() override { songMessages_.sendUpdateToDelegate(); }

private:
    SongMessageCollector songMessages_;
    std::weak_ptr<TrackMessageCollectorDelegate> delegate_;
    // Declared last and so destroyed first, while the delegate_ that its callback reads still
    // exists.
    Subscription deviceObserver_;
};

} // namespace

ZQMultiTrackManagerResources SongTracks::resources() const {
    // One object serves as both menu controllers below.
    const auto menus = std::make_shared<InternalMidiMenus>(document);
    const auto collector = std::make_shared<TrackMessageCollector>(*document, *devices);
    return {
        .manager = selectedTracks(document, devices),
        .midiToHostMenuController = menus,
        .midiToHostRecordingModeMenuController = menus,
        .messageCollector = collector,
        .setTrackMessageCollectorDelegate = [collector](const auto& delegate) { collector->setDelegate(delegate); },
    };
}

} // namespace zq::example

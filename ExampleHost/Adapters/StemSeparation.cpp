/*
 * Implements the host's side of stem separation, along with its wording and track colors. The
 * separator hands out services that hold it strongly, and each of them reads the selection and
 * adds tracks through the separator's document. Outcomes are not returned to the caller but sent
 * as sentences through `didReport`. The texts and the palette hold no state and do not depend on
 * the services.
 */
#include "ExampleHost/Adapters/StemSeparation.h"

#include "ExampleHost/Document/Palette.h"

namespace zq::example {

namespace {

class Texts final : public SourceSeparationTexts {
public:
    std::string nameForStem(SourceSeparationStem stem) const override {
        static constexpr std::array names{"Vocals", "Drums", "Bass", "Guitar", "Stem", "Piano", "Other"};
        // The raw value is the index, so the order of the names must follow the enum: 1 gives
        // "Drums". A value outside the table gets the generic word.
        const auto* name = elementAt(names, rawValue(stem));
        return name ? *name : "Stem";
    }

    std::string titleForPreset(SourceSeparationPreset preset) const override {
        static constexpr std::array titles{"Vocals Only",
                                           "Backing Track",
                                           "Vocals and Backing",
                                           "Vocals, Drums and the Rest",
                                           "Vocals, Drums, Bass and the Rest",
                                           "Every Stem"};
        // Indexed like the stem names. A preset added to the enum needs its title at the matching
        // position here, or it shows as "Preset".
        const auto* title = elementAt(titles, rawValue(preset));
        return title ? *title : "Preset";
    }

    std::string subtitleForPreset(SourceSeparationPreset) const override { return {}; }
    std::string featureName() const override { return "Stem Separation"; }
    std::string actionName() const override { return "Separate"; }
    std::string cancel() const override { return "Cancel"; }
    std::string submix() const override { return "Submix"; }
    std::string done() const override { return "Done"; }
    std::string apply() const override { return "Apply"; }
    std::string preset() const override { return "Preset"; }
    std::string none() const override { return "Custom"; }
    std::string submixExplanation() const override {
        return "Stems that get no track of their own can be mixed into one more track.";
    }
};

class TrackPalette final : public ZQColorPaletteProvider {
public:
    Color colorFor(Int index) const override { return paletteColor(index); }
    // Opaque white, whatever the index.
    Color selectionColorFor(Int) const override { return Color::argb(0xffffffff); }
};

} // namespace

// Holds the separator strongly, so the document lives at least as long as any service. The
// separator keeps no reference to its services, so no ownership cycle arises.
class StemSeparator::Service final : public SourceSeparationService {
public:
    explicit Service(std::shared_ptr<StemSeparator> host) : host_(std::move(host)) {}

    bool isEnabled() const override { return host_->isEnabled; }

    // With several regions selected, the first in the selection gives the title.
    std::string getSourceTitle() const override {
        const SongDocument& document = *host_->document_;
        const auto& selected = document.selection().regions;
        return selected.empty() ? "No region" : findByID(document.song().regions, selected.front())->name;
    }

    // This host's work is done at once, so there is no progress to observe.
    void addObserver(std::weak_ptr<SourceSeparationNotification>) override {}
    bool removeObserver(const SourceSeparationNotification&) override { return false; }

    void startProcess() override { host_->didReport.send("Choose the stems to separate."); }
    // Only reports: tracks that `separateStems` has added stay in the song.
    void cancel() override { host_->didReport.send("Stem separation was cancelled."); }

    void separateStems(const SourceSeparationStemTrackArrayBridge& tracks) override {
        host_->document_->edit("Separate Stems", [&](Song& song) {
            // The ID is requested for one track at a time, when the earlier ones are already in
            // `song`.
            for (const auto& track : tracks)
                song.tracks.push_back(
                    {.id = song.unusedID(), .name = track.name, .color = track.color, .icon = track.icon});
        });
        // Sent after the edit, so a listener already finds the new tracks in the document.
        host_->didReport.send("The stem tracks were added, but are empty: this host processes no audio.");
    }

private:
    std::shared_ptr<StemSeparator> host_;
};

// The arguments are ignored, as the service takes its source from the document's current
// selection. `shared_from_this` needs a separator that a `shared_ptr` already owns; otherwise it
// throws `std::bad_weak_ptr`.
std::shared_ptr<SourceSeparationService>
StemSeparator::createServiceForArrange(SongID, std::int32_t, SourceSeparationModel,
                                       std::weak_ptr<SourceSeparationNotification>) {
    return std::make_shared<Service>(shared_from_this());
}

std::shared_ptr<SourceSeparationService>
StemSeparator::createServiceForVantri(SongID, TGridID, JxGridLocation, SourceSeparationModel,
                                      std::weak_ptr<SourceSeparationNotification>) {
    return std::make_shared<Service>(shared_from_this());
}

std::shared_ptr<const SourceSeparationTexts> stemTexts() {
    return std::make_shared<Texts>();
}

std::shared_ptr<const ZQColorPaletteProvider> trackPalette() {
    return std::make_shared<TrackPalette>();
}

} // namespace zq::example

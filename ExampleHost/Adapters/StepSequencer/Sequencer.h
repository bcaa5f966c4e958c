/*
 * Joins one undoable pattern to the popovers that randomize it and choose its pitch. The getters
 * for pitch source, key and scale read the document's current state, and the matching didSelect
 * methods write back through document edits, so no second copy can go stale. What is not part of
 * the pattern, such as the randomization settings and the offer of key and scale, lives in this
 * object and is announced by signals instead.
 */
#pragma once

#include "ExampleHost/Adapters/StepSequencer/RandomizationSettings.h"
#include "ExampleHost/Document/Document.h"
#include "ZQApplication/Host/StepSequencer/ZQStepSequencerControlsCoordinatorDelegate.h"

#include <map>
#include <random>
#include <utility>

namespace zq::example {

/// One pattern, as the randomization and pitch popovers see it.
class Sequencer final : public ZQStepSequencerRandomizationViewDelegate,
                        public ZQStepSequencerControlsCoordinatorDelegate,
                        public ZQStepSequencerPitchSourceProvider {
public:
    using Action = ZQStepSequencerRandomizationAction;

    explicit Sequencer(std::shared_ptr<UndoHistory> history) : document(std::move(history)) {}

    const std::shared_ptr<RandomizationSettings>& settings(ZQStepSequencerEditMode mode);

    const ZQStepSequencerConfig& sequencerConfig() const override { return config_; }
    const ZQStepSequencerClockConfig& clockConfig() const override { return clockConfig_; }
    bool randomizationEnabled(Action action, ZQStepSequencerEditMode editMode) const override;
    void randomize(Action action, ZQStepSequencerEditMode editMode) override;
    /// The popover writes into the very settings that are kept here.
    void updateRegionSessionState(const ZQStepSequencerRandomizationState&) override { settingsDidChange.send(); }
    void dismissPopover() override { didAskToDismiss.send(); }

    ZQStepSequencerModel model() const override { return {{document.state().scale}}; }
    ZQStepSequencerPitchSource pitchSource() const override { return document.state().pitchSource; }
    // The sequencer is its own provider, so the pointer is good only as long as the sequencer
    // lives.
    const ZQStepSequencerPitchSourceProvider* pitchSourceContext() const override { return this; }
    bool pitchSourceEnabled(ZQStepSequencerPitchSource) const override { return true; }
    void didSelectPitchSource(ZQStepSequencerPitchSource source) override;

    bool globalKeyAndScaleEnabled() const override { return offersKeyAndScale_; }
    /// Sends `keyAndScaleOfferDidChange` when the answer of `globalKeyAndScaleEnabled` changes.
    void offerKeyAndScale(bool isOffered) {
        // The new answer is stored before the signal goes out, so a listener that asks
        // globalKeyAndScaleEnabled already gets it. Offering the same thing twice sends nothing.
        if (std::exchange(offersKeyAndScale_, isOffered) != isOffered)
            keyAndScaleOfferDidChange.send();
    }
    JXKEYSCALE globalScaleRoot() const override { return document.state().key; }
    std::vector<Number> scaleRoots() const override { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }
    void didSelectGlobalScaleRoot(JXKEYSCALE root) override;
    ZQStepSequencerScale globalScale() const override { return document.state().scale; }
    std::vector<ZQStepSequencerScale> scales() const override;
    void didSelectGlobalScale(const ZQStepSequencerScale& scale) override;

    Document<Pattern> document;
    // Position in the pattern's rows that Action::row works on. It is not checked here; randomize
    // copes with a position that has no row.
    Int selectedRow = 0;
    Signal<> settingsDidChange;
    Signal<> keyAndScaleOfferDidChange;
    Signal<> didAskToDismiss;

private:
    Int between(Int first, Int second);
    Int randomized(Int value, const RandomizationSettings& settings);

    ZQStepSequencerConfig config_;
    ZQStepSequencerClockConfig clockConfig_;
    bool offersKeyAndScale_ = true;
    // Held by shared pointer so that a popover and randomize work on the same object: what the one
    // writes, the other uses at its next run.
    std::map<ZQStepSequencerEditMode, std::shared_ptr<RandomizationSettings>> settings_;
    // Starts from the default seed, so each new sequencer draws the same series of numbers.
    std::minstd_rand random_;
};

} // namespace zq::example

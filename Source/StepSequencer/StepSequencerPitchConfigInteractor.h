#pragma once

#include "ZQApplication/Host/StepSequencer/ZQStepSequencerControlsCoordinatorDelegate.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/DefaultParameterStore.h"

namespace zq {

enum class StepSequencerPitchConfigParameterID { pitchSource, key, scale };

constexpr StepSequencerPitchConfigParameterID lastCase(StepSequencerPitchConfigParameterID) {
    return StepSequencerPitchConfigParameterID::scale;
}

/// The store behind the pitch popover. It keeps nothing: every value and list is read from the delegate at each update.
class StepSequencerPitchConfigInteractor final : public DefaultParameterStore {
public:
    explicit StepSequencerPitchConfigInteractor(std::weak_ptr<ZQStepSequencerControlsCoordinatorDelegate> delegate);

    void update() override;

    /// May be replaced at any time.
    std::weak_ptr<ZQStepSequencerControlsCoordinatorDelegate> controlsDelegate;

private:
    /// A function that asks the delegate of the moment, and answers an empty value when there is none.
    template <class Read>
    auto asking(Read read) const;
    /// A function that tells the delegate, and then updates.
    template <class Write>
    auto telling(Write write);
};

/// The name of a key's root, with sharps and without an octave.
std::string keyName(Int root);

} // namespace zq

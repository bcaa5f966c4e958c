#pragma once

#include "ZQApplication/Host/StepSequencer/StepSequencerTypes.h"
#include "ZQApplication/Platform/Number.h"

#include <vector>

namespace zq {

/// What the pitch popover reads of the pattern being edited.
struct ZQStepSequencerModel {
    struct PropertyNode {
        std::optional<ZQStepSequencerScale> scale;
    } propertyNode;
};

/// The sequencer behind the pitch popover. It is held weakly and may go at any time.
class ZQStepSequencerControlsCoordinatorDelegate {
public:
    virtual ~ZQStepSequencerControlsCoordinatorDelegate() = default;

    virtual ZQStepSequencerModel model() const = 0;

    /// 0 is the pattern's own key and scale, 1 the project key, 2 the region's chords and 3 the chord track.
    virtual ZQStepSequencerPitchSource pitchSource() const = 0;
    /// Which of the library's `allPitchSources()` the menu offers. Null offers none, and the menu is empty.
    virtual const ZQStepSequencerPitchSourceProvider* pitchSourceContext() const = 0;
    virtual void didSelectPitchSource(ZQStepSequencerPitchSource source) = 0;

    virtual bool globalKeyAndScaleEnabled() const = 0;

    virtual JXKEYSCALE globalScaleRoot() const = 0;
    virtual std::vector<Number> scaleRoots() const = 0;
    virtual void didSelectGlobalScaleRoot(JXKEYSCALE root) = 0;

    virtual ZQStepSequencerScale globalScale() const = 0;
    virtual std::vector<ZQStepSequencerScale> scales() const = 0;
    virtual void didSelectGlobalScale(const ZQStepSequencerScale& scale) = 0;
};

} // namespace zq

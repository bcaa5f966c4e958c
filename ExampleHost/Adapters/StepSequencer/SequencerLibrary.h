#pragma once

#include "ZQApplication/Host/StepSequencer/ZQStepSequencerLibrary.h"

namespace zq::example {

/// Gives the library this host's texts and conversions for the step sequencer, for the rest of the process.
void installSequencerLibrary();

} // namespace zq::example

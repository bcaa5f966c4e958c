/*
 * Holds the library in force for the process, beginning with a default one built on first use,
 * which `install` replaces through `replaceScoped`.
 */
#include "ZQApplication/Host/StepSequencer/ZQStepSequencerLibrary.h"

namespace zq {

namespace {

std::shared_ptr<const ZQStepSequencerLibrary>& currentLibrary() {
    static auto library = std::make_shared<const ZQStepSequencerLibrary>();
    return library;
}

} // namespace

std::shared_ptr<const ZQStepSequencerLibrary> ZQStepSequencerLibrary::current() {
    // The returned copy keeps this library alive even if another is installed meanwhile.
    return currentLibrary();
}

Subscription ZQStepSequencerLibrary::install(std::shared_ptr<const ZQStepSequencerLibrary> library) {
    return replaceScoped(currentLibrary(), std::move(library));
}

const ZQStepSequencerClockConfig* ZQStepSequencerClockConfig::sharedInstance() {
    return ZQStepSequencerLibrary::current()->sharedClockConfig();
}

} // namespace zq

#pragma once

#include "ZQApplication/Platform/Bundle.h"

namespace zq {

/// What stands in for a name while the defaults of new regions or cells are shown.
struct DefaultValuesTitles {
    std::string audioTitle = localized("Audio", "Label of the currently selected Default Value inspector");
    std::string midiTitle = localized("MIDI", "Label of the currently selected Default Value inspector");

    const std::string& title(bool isAudio) const { return isAudio ? audioTitle : midiTitle; }
};

} // namespace zq

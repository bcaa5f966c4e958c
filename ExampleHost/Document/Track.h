#pragma once

#include "ExampleHost/Document/SongTypes.h"

#include <string>

namespace zq::example {

struct Track {
    ObjectID id = 0;
    std::string name;
    /// 0 audio, 1 instrument, 2 external MIDI, 5 performer; any other has only a name, colour and icon.
    Int type = 0;
    std::int32_t color = 0;
    std::int32_t icon = 0;

    bool operator==(const Track&) const = default;
};

} // namespace zq::example

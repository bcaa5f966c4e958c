#pragma once

#include "ExampleHost/Document/MidiDevices.h"
#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Host/Track/ZQMultiTrackInspectorManagerInterface.h"

namespace zq::example {

/// A track manager that stands for whichever tracks are selected at the time of each call.
std::shared_ptr<ZQMultiTrackInspectorManagerInterface> selectedTracks(std::shared_ptr<SongDocument> document,
                                                                      std::shared_ptr<const MidiDevices> devices);

} // namespace zq::example

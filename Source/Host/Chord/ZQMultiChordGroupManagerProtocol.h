/*
 * Declares the interface through which the chord inspectors read and edit the selected chord
 * groups as one, plus the combined set of messages that can make the shown values stale. The
 * getters return one value for the whole selection, so `mixedStateForParamID` and
 * `disabledStateForParamID` have to be asked separately for each parameter.
 */
#pragma once

#include "ZQApplication/Host/Chord/ChordTypes.h"
#include "ZQApplication/Host/ClockTypes.h"
#include "ZQApplication/Host/Region/MultiRegionManagerMessageCollectorDelegate.h"

namespace zq {

/// The selected chord groups.
class ZQMultiChordGroupManagerProtocol {
public:
    virtual ~ZQMultiChordGroupManagerProtocol() = default;

    virtual Int count() const = 0;
    virtual bool mixedStateForParamID(TChordGroupParamID id) const = 0;
    virtual bool disabledStateForParamID(TChordGroupParamID id) const = 0;

    virtual std::int32_t color() const = 0;
    virtual void setColor(std::int32_t color) = 0;

    virtual bool loop() const = 0;
    virtual void setLoop(bool loops) = 0;

    virtual WClock position() const = 0;
    virtual void setPosition(WClock position) = 0;
    virtual void setPositionRelative(WSignedLength distance) = 0;

    virtual WLength length() const = 0;
    virtual void setLength(WLength length) = 0;
    // Takes the signed type because `WLength` turns negative values into 0, so a shortening could
    // not be expressed with it.
    virtual void setLengthRelative(WSignedLength difference) = 0;
};

/// Receives every message of the host's `MessageCollector` that can change what the chord inspectors show.
class MultiChordGroupMessageCollectorDelegate : public RegionMessageCollectorDelegate,
                                                public SelectionDidChangeMessageCollectorDelegate,
                                                public UndoOrRedoMessageCollectorDelegate {};

} // namespace zq

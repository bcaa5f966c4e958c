#pragma once

namespace zq {

/// How the host tells an open Edit Assignment page that its assignment has changed: mark what is stale, then update.
class MIDILearnAssignmentInteractorMessageCollectorDelegate {
public:
    virtual ~MIDILearnAssignmentInteractorMessageCollectorDelegate() = default;

    virtual void setNeedsUpdate() = 0;
    virtual void discreteValuesDidChange() = 0;
    virtual void midiInputPortsDidChange() = 0;
    virtual void update() = 0;
};

} // namespace zq

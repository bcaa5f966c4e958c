#pragma once

// The messages of a `MessageCollector` that concern more than one kind of object.

namespace zq {

class FreezeDidChangeMessageCollectorDelegate {
public:
    virtual ~FreezeDidChangeMessageCollectorDelegate() = default;
    virtual void freezeDidChange() = 0;
};

class SelectionDidChangeMessageCollectorDelegate {
public:
    virtual ~SelectionDidChangeMessageCollectorDelegate() = default;
    virtual void regionSelectionChanged() = 0;
};

class UndoOrRedoMessageCollectorDelegate {
public:
    virtual ~UndoOrRedoMessageCollectorDelegate() = default;
    virtual void undoOrRedo() = 0;
};

class DisplayPreferencesDidChangeMessageCollectorDelegate {
public:
    virtual ~DisplayPreferencesDidChangeMessageCollectorDelegate() = default;
    virtual void displayPreferencesDidChange() = 0;
};

} // namespace zq

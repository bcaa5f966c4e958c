#pragma once

#include "ZQApplication/Host/Chord/ChordTypes.h"
#include "ZQApplication/Host/ClockTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace zq {

class ZQMultiHarmonyManagerDelegate {
public:
    virtual ~ZQMultiHarmonyManagerDelegate() = default;

    /// To be sent after every write, undo and change of selection.
    virtual void chordsDidChange() = 0;
};

/// The selected chords. It has a single delegate, so each inspector and popover needs an object of its own.
/// The enumerating operations call their argument before they return.
class ZQMultiHarmonyManager {
public:
    using NoteVisitor = std::function<void(KeyEnhValue, const std::string& name)>;
    using ScaleVisitor =
        std::function<void(ScaleValue, const std::string& name, const std::optional<std::string>& nameWhenSelected)>;

    virtual ~ZQMultiHarmonyManager() = default;

    /// May be null. A delegate that is still registered takes itself out before it is destroyed.
    virtual ZQMultiHarmonyManagerDelegate* delegate() const = 0;
    virtual void setDelegate(ZQMultiHarmonyManagerDelegate* delegate) = 0;

    virtual Int count() const = 0;
    virtual bool mixedStateForParamID(THarmonyParamID id) const = 0;
    virtual bool disabledStateForParamID(THarmonyParamID id) const = 0;

    virtual std::string name() const = 0;
    /// The name as it is spoken.
    virtual std::string narrelName() const = 0;
    /// Gets whatever the user typed, but never an empty text.
    virtual void setName(const std::string& name) = 0;

    virtual KeyEnhValue rootNote() const = 0;
    virtual void setRootNote(KeyEnhValue note) = 0;
    virtual void rootNotes(const NoteVisitor& visit) const = 0;

    virtual KeyEnhValue bassNote() const = 0;
    virtual void setBassNote(KeyEnhValue note) = 0;
    virtual void bassNotes(const NoteVisitor& visit) const = 0;

    virtual ScaleValue scale() const = 0;
    virtual void setScale(ScaleValue scale) = 0;
    virtual void scales(const ScaleVisitor& visit) const = 0;

    virtual TDialogChordTypeWithStatus chordType() const = 0;
    virtual void setChordType(TDialogChordType type) = 0;

    virtual void options(const std::function<void(TDialogChordOptionWithStatus)>& visit) const = 0;
    virtual void addOption(TDialogChordOption option) = 0;
    virtual void removeOption(TDialogChordOption option) = 0;

    /// Whether the chord is being taken from a MIDI keyboard.
    virtual bool useMidiInput() const = 0;
    virtual void startUseMidiInput() = 0;
    virtual void stopUseMidiInput() = 0;
    virtual void previewChord() = 0;

    virtual WClock position() const = 0;
    virtual void setPosition(WClock position) = 0;
    virtual void changePositionRelativeBy(WSignedLength distance) = 0;

    virtual WLength length() const = 0;
    virtual void setLength(WLength length) = 0;
    virtual void changeLengthRelativeBy(WSignedLength difference) = 0;
};

} // namespace zq

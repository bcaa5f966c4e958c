#pragma once

#include "ZQApplication/Platform/Signal.h"

#include <string>

namespace zq::example {

/// The MIDI ports of an imagined studio, numbered from 1. They are no part of the song, so Undo leaves them alone.
class MidiDevices {
public:
    static constexpr const char* wirelessKeyboard = "Pocket Keys";

    std::vector<std::string> inputs() const { return withWirelessKeyboard({"Stage Keyboard", "Drum Pads"}); }
    std::vector<std::string> outputs() const { return withWirelessKeyboard({"Rack Synth", "Sound Module"}); }

    bool isWirelessKeyboardConnected() const { return isWirelessKeyboardConnected_; }
    void setWirelessKeyboardConnected(bool isConnected) {
        isWirelessKeyboardConnected_ = isConnected;
        didChange.send();
    }

    Signal<> didChange;

private:
    std::vector<std::string> withWirelessKeyboard(std::vector<std::string> ports) const {
        if (isWirelessKeyboardConnected_)
            ports.emplace_back(wirelessKeyboard);
        return ports;
    }

    bool isWirelessKeyboardConnected_ = false;
};

} // namespace zq::example

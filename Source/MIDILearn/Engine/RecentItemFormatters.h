#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnRecentItemViewModel.h"
#include "ZQApplication/Platform/Views/Theme.h"

// How a row looks in each of its states. A formatter keeps nothing: make one where it is needed, as in
// `MIDILearnRecentItemViewFormatter{*row}.title()`.

namespace zq {

/// The parameter's half of a row.
struct MIDILearnRecentItemOrvidControlFormatter {
    const MIDILearnRecentItemViewModel& viewModel;

    /// The name of a glyph.
    std::string glyphImage() const;
    Color glyphColor() const;
    Color labelColor() const;
};

/// The control's half of a row, and its badge.
struct MIDILearnRecentItemDeviceControlFormatter {
    const MIDILearnRecentItemViewModel& viewModel;
    bool learnModeIsActive;

    Color textColor() const;
    Color badgeBackgroundColor() const;
    Color badgeBorderColor() const;
    Font font() const;
    double badgeWidth() const;
    double columnWidth() const;
};

struct MIDILearnRecentItemViewFormatter {
    const MIDILearnRecentItemViewModel& viewModel;

    /// Says what is being learned, if anything is.
    std::optional<std::string> title() const;
};

/// The strip above a row.
struct MIDILearnRecentItemOrvidControlHeaderViewFormatter {
    const MIDILearnRecentItemViewModel& viewModel;

    Color detailsTextColor() const;
    Color detailsBackgroundColor() const;
};

} // namespace zq

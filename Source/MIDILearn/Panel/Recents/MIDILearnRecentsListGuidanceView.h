#pragma once

#include "ZQApplication/Platform/Views/View.h"

namespace zq {

class Label;
class MIDILearnRowLearnBorderViewModifier;

/// Stands in the list for the host's empty item, and says what to do next.
class MIDILearnRecentsListGuidanceView final : public View<> {
public:
    MIDILearnRecentsListGuidanceView(bool isEmptyLearning, bool hasOneRecentItem);

    void set(bool isEmptyLearning, bool hasOneRecentItem);

private:
    void paintEvent(QPaintEvent*) override;

    Label* text_;
    MIDILearnRowLearnBorderViewModifier* border_;
};

} // namespace zq

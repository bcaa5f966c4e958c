#pragma once

#include "ZQApplication/Platform/Views/View.h"

#include <QAbstractButton>

namespace zq {

/// Starts and stops learning. A click only runs the action: the button changes when it is told the new state.
class MIDILearnButtonView final : public View<QAbstractButton> {
public:
    explicit MIDILearnButtonView(bool isLearning, std::function<void()> action = {});

    void setLearning(bool isLearning);

private:
    void paintEvent(QPaintEvent*) override;

    bool isLearning_ = false;
};

} // namespace zq

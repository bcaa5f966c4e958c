#pragma once

#include "ExampleHost/Document/Song.h"

#include <QRect>

class QWidget;

namespace zq::example {

/// Where song positions lie in an area of the song window: headers on the left, then the whole song, fitted in.
class Timeline {
public:
    Timeline(const Song& song, const QWidget& area);

    int barCount() const { return barCount_; }
    int x(Ticks position) const;

    /// The frames of the tiles in a lane.
    QRect header(int top, int height) const;
    QRect span(Ticks position, Ticks length, int top, int height) const;

private:
    int headerWidth_;
    int width_;
    int barCount_ = 12;
};

} // namespace zq::example

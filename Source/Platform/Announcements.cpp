/*
 * Passes announced texts to the installed sink, through a copy that outlives a replacement made
 * during the call; without a sink they are dropped.
 */
#include "ZQApplication/Platform/Announcements.h"

namespace zq {

namespace {
std::function<void(const std::string&)> currentSink;
}

void announce(const std::string& text) {
    if (const auto sink = currentSink)
        sink(text);
}

Subscription replaceAnnouncementSink(std::function<void(const std::string&)> sink) {
    return replaceScoped(currentSink, std::move(sink));
}

} // namespace zq

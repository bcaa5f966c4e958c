/*
 * Keeps one signal per notification name, created when someone first observes it or asks for its
 * publisher. Posting looks the signal up and sends synchronously; a name that nobody asked for is
 * ignored and adds no entry.
 */
#include "ZQApplication/Platform/NotificationCenter.h"

namespace zq {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

Subscription NotificationCenter::addObserver(std::string_view name, std::function<void(const Notification&)> observer) {
    return observers_[std::string(name)].connect(std::move(observer));
}

Subscription NotificationCenter::addObserver(std::string_view name, std::function<void()> observer) {
    // The lambda takes a Notification, which selects the other overload.
    return addObserver(name, [observer = std::move(observer)](const Notification&) { observer(); });
}

Publisher<Notification> NotificationCenter::publisher(std::string_view name) {
    return observers_[std::string(name)];
}

void NotificationCenter::post(std::string_view name, std::map<std::string, std::any> userInfo) {
    // Map entries stay in place when others are added, so observers may register new names during
    // the send.
    if (const auto found = observers_.find(name); found != observers_.end())
        found->second.send({found->first, std::move(userInfo)});
}

} // namespace zq

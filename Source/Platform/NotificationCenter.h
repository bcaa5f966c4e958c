#pragma once

#include "ZQApplication/Platform/Publisher.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace zq {

struct Notification {
    std::string name;
    std::map<std::string, std::any> userInfo;
};

/// Delivers named notifications synchronously to whoever observes the name.
class NotificationCenter {
public:
    /// The process's centre, which the host shares with the library.
    static NotificationCenter& defaultCenter();

    Subscription addObserver(std::string_view name, std::function<void(const Notification&)> observer);
    Subscription addObserver(std::string_view name, std::function<void()> observer);
    Publisher<Notification> publisher(std::string_view name);

    void post(std::string_view name, std::map<std::string, std::any> userInfo = {});

private:
    std::map<std::string, Signal<Notification>, std::less<>> observers_;
};

} // namespace zq

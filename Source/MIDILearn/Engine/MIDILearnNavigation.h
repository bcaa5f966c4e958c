#pragma once

#include "ZQApplication/Platform/Observable.h"
#include "ZQApplication/Platform/Uuid.h"

#include <vector>

namespace zq {

/// The panel's navigation path: one recent-item id for each Edit Assignment page above the recents list.
class MIDILearnNavigationStackController : public Observable {
public:
    Tracked<std::vector<Uuid>> navigationStack{this};

    /// Returns to the recents list.
    void clear() { navigationStack.set({}); }

    /// Opens the page of a recent item.
    void push(const Uuid& id) {
        navigationStack.modify([&](std::vector<Uuid>& path) { path.push_back(id); });
    }
};

/// Lets the panel's owner have the navigation bar built afresh.
class MIDILearnNavigationBarUpdateTrigger : public Observable {
public:
    Tracked<Uuid> id{this, Uuid::create()};

    void triggerUpdate() { id = Uuid::create(); }
};

/// Tells the resizer that a navigation transition is over.
class MIDILearnNavigationStackTransitionViewModel : public Observable {
public:
    /// Each change is the signal; the value means nothing.
    Published<bool> transitionDidFinishToggle{this, false};
};

} // namespace zq

#pragma once

#include "Abuse/Dice.h"
#include "ExampleHost/Windows/HostWindow.h"

#include <optional>
#include <set>

namespace zq::test {

/// What a screen reader would find in a view: a line for each showing control, with its name, value and state.
using Reading = std::multiset<std::string>;
Reading read(QWidget& view);

/// The host's side of one window of the example host: the things that happen to its document without the user.
class RandomHost {
public:
    struct Event {
        int weight;
        std::string name;
        std::function<void()> happen;
    };
    /// A view that has been through everything, and one that has just been built for the same document.
    struct Comparison {
        Reading used;
        Reading fresh;
    };

    /// Every kind of window has one; null for a kind that still lacks it.
    static std::unique_ptr<RandomHost> of(example::HostWindow& window, Dice& dice);
    virtual ~RandomHost() = default;

    /// Apart from undo and redo.
    virtual std::vector<Event> events() = 0;
    /// Fills the document with values that no host should have.
    virtual void spoil() = 0;
    /// Answers a test of whether the document is as it is now.
    virtual std::function<bool()> rememberDocument() const = 0;
    virtual std::vector<Comparison> compareWithFreshViews() = 0;
    /// The same for the open popover, which closes when the user stops editing. The user has left the text field.
    virtual std::vector<Comparison> compareWithFreshPopovers() { return {}; }

    /// Sent from the middle of the document's own announcements, and so often from inside a call by the library.
    Signal<> isCallingBack;

protected:
    template <class... Args>
    void relay(const Signal<Args...>& announcement) {
        relays_.push_back(announcement.connect([this](const Args&...) { isCallingBack.send(); }));
    }

private:
    Subscriptions relays_;
};

} // namespace zq::test

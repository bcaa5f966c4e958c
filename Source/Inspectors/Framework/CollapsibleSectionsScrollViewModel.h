#pragma once

#include "ZQApplication/Platform/Numeric.h"
#include "ZQApplication/Platform/Observable.h"

namespace zq {

/// Asks a `CollapsibleSectionsList` to bring a section to the top:
///
///     scrollViewModel->position = rawValue(InspectorSectionID::region_Details);
///
/// The list resets `position` when it has done so; a request waits until the list is on screen.
class CollapsibleSectionsScrollViewModel : public Observable {
public:
    static constexpr Int noScrollPending = std::numeric_limits<Int>::max();

    /// A published value whose every assignment also advances `doScroll`.
    class Position : private Published<Int> {
    public:
        explicit Position(CollapsibleSectionsScrollViewModel& owner)
            : Published(&owner, noScrollPending), owner_(owner) {}

        using Published::operator();
        using Published::publisher;
        using Published::subscribe;

        Position& operator=(Int rawID) {
            set(rawID);
            owner_.doScroll = saturatingAdd(owner_.doScroll(), 1) % 100;
            return *this;
        }

    private:
        CollapsibleSectionsScrollViewModel& owner_;
    };

    Position position{*this};
    Published<Int> doScroll{this, 0};
};

} // namespace zq

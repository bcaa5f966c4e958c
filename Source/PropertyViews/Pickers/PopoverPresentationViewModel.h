#pragma once

#include "ZQApplication/Platform/Observable.h"

namespace zq {

/// Whether a row's popover is open. Whoever shares it with the row can open and close the popover from outside.
class PopoverPresentationViewModel : public Observable {
public:
    Tracked<bool> showPopover{this, false};
};

} // namespace zq

#pragma once

#include "ZQApplication/Host/Cell/CellTypes.h"
#include "ZQApplication/Platform/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace zq {

/// The host's words for the three clip settings whose menus the cell inspector puts together itself.
///
/// The host derives from it and installs one instance at start-up. The base class shows the bare numbers.
class ClipTexts {
public:
    virtual ~ClipTexts() = default;

    static std::shared_ptr<const ClipTexts> current();
    /// Makes `texts` the current ones until the subscription ends.
    static Subscription install(std::shared_ptr<const ClipTexts> texts);

    /// Asked for 0 to 2.
    virtual std::string textForPlayMode(JxClipPlayMode_t mode) const { return std::to_string(mode); }
    /// Asked for 0 to 3.
    virtual std::string textForPlayFrom(JxClipPlayFrom_t from) const { return std::to_string(from); }
    /// The quantizations of a cell's start that the menu offers, in its order.
    virtual std::vector<JxClipQuantization_t> userSelectable() const { return {0}; }
    virtual std::string textForQuantization(JxClipQuantization_t value) const { return std::to_string(value); }
};

} // namespace zq

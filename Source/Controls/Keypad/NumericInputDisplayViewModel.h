#pragma once

#include "ZQApplication/Controls/EditConfig.h"
#include "ZQApplication/Platform/Numeric.h"
#include "ZQApplication/Platform/Observable.h"

#include <string>
#include <vector>

namespace zq {

/// The texts of a display's fields, which follow a publisher, and the field that is being edited.
class NumericInputDisplayViewModel : public Observable {
public:
    /// An index that names no field selects none.
    NumericInputDisplayViewModel(const Publisher<std::vector<std::string>>& publisher, Int index, EditConfig editConfig)
        : config(editConfig),
          selectedIndex(this, index),
          subscription_(publisher.subscribe([this](const auto& texts) { fields = texts; })) {}

    const EditConfig config;
    Tracked<std::vector<std::string>> fields{this};
    Published<Int> selectedIndex;
    /// Unless empty, it is shown in place of the selected field's text.
    Tracked<std::string> entry{this};

    void selectField(Int index) { selectedIndex = index; }

    std::string shownText(Int index) const {
        const std::string* text = index == selectedIndex() && !entry().empty() ? &entry() : elementAt(fields(), index);
        return text ? *text : "";
    }

private:
    Subscription subscription_;
};

} // namespace zq

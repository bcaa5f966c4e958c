#pragma once

#include "ZQApplication/Platform/Observable.h"

#include <string>

namespace zq {

/// Lets a screen give the focus to one of its text rows: set `isFocused`.
class FocusViewModel : public Observable {
public:
    Published<bool> isFocused{this, false};
};

/// The text in a text row's field, committed or not.
class TextPropertyViewModel : public Observable {
public:
    explicit TextPropertyViewModel(std::string initialText = {}) : text(this, std::move(initialText)) {}

    Tracked<std::string> text;
};

} // namespace zq

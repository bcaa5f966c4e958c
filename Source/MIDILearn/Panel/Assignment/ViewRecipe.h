#pragma once

#include <functional>
#include <typeindex>

class QWidget;

namespace zq {

/// A view that has been chosen but not built. Recipes are equal when they are for the same type of view, so whoever
/// shows one can ask again after every change, and still keep the widget that the user is working.
class ViewRecipe {
public:
    /// For no view at all.
    ViewRecipe() = default;

    template <class Widget, class... Arguments>
    static ViewRecipe of(Arguments... arguments) {
        return {typeid(Widget), [=]() -> QWidget* { return new Widget(arguments...); }};
    }

    bool isEmpty() const { return !make_; }
    /// A new widget that the caller owns; null if it is empty.
    QWidget* make() const { return make_ ? make_() : nullptr; }

    bool operator==(const ViewRecipe& other) const { return type_ == other.type_; }

private:
    ViewRecipe(std::type_index type, std::function<QWidget*()> make) : type_(type), make_(std::move(make)) {}

    std::type_index type_ = typeid(void);
    std::function<QWidget*()> make_;
};

} // namespace zq

/*
 * Keeps the values in one table outside the widgets, by widget and then by key type. A lookup
 * climbs the parents at each call, so a widget that gets another parent reads from its new
 * ancestors at once. A store replaces the value first and only then asks for a refresh.
 */
#include "ZQApplication/Platform/Views/Environment.h"

#include "ZQApplication/Platform/Views/View.h"

#include <map>
#include <unordered_map>

namespace zq::detail {

namespace {

using Values = std::map<std::type_index, std::any>;

std::unordered_map<const QWidget*, Values>& valuesByWidget() {
    static std::unordered_map<const QWidget*, Values> values;
    return values;
}

} // namespace

const std::any* findEnvironmentValue(const QWidget& widget, std::type_index key, bool inherited) {
    const auto& all = valuesByWidget();
    for (const QWidget* holder = &widget; holder; holder = inherited ? holder->parentWidget() : nullptr) {
        if (const auto values = all.find(holder); values != all.end()) {
            if (const auto found = values->second.find(key); found != values->second.end())
                return &found->second;
        }
    }
    return nullptr;
}

void storeEnvironmentValue(QWidget& widget, std::type_index key, std::any value) {
    const auto [values, isNew] = valuesByWidget().try_emplace(&widget);
    if (isNew) {
        // Extracted first: releasing a value may destroy further widgets, which come back here.
        QObject::connect(&widget, &QObject::destroyed,
                         [&widget] { const auto gone = valuesByWidget().extract(&widget); });
    }
    // The old value ends up in the parameter, so it is released only after the table holds the new
    // one.
    std::swap(values->second[key], value);
    Refreshable::setNeedsRefreshBelow(widget);
}

} // namespace zq::detail

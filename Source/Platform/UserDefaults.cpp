/*
 * Reads settings from QSettings first and falls back to defaults held in memory. Each access opens
 * its own QSettings for the path, or the application's when the path is empty. Writes and new
 * defaults are announced to observers before they take effect, and are dropped if an observer
 * destroyed the object.
 */
#include "ZQApplication/Platform/UserDefaults.h"

#include <QSettings>

namespace zq {

namespace {
UserDefaults* replacement = nullptr;
}

UserDefaults::UserDefaults(const std::string& path) : path_(path) {}

UserDefaults::~UserDefaults() = default;

UserDefaults& UserDefaults::standard() {
    static UserDefaults applicationSettings;
    return replacement ? *replacement : applicationSettings;
}

Subscription UserDefaults::replaceStandard(UserDefaults& defaults) {
    // Only the pointer is kept, so `defaults` must outlive the returned subscription.
    return replaceScoped(replacement, &defaults);
}

std::unique_ptr<QSettings> UserDefaults::open() const {
    return path_.empty() ? std::make_unique<QSettings>()
                         : std::make_unique<QSettings>(QString::fromStdString(path_), QSettings::IniFormat);
}

template <class T>
std::optional<T> UserDefaults::registered(const std::string& key) const {
    const auto found = registered_.find(key);
    // Nothing is converted here: a default registered as another type counts as absent.
    const T* value = found == registered_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

namespace {

/// A Boolean, or a number that is true unless it is zero. An INI file keeps both as text.
std::optional<bool> truthOf(const QVariant& stored) {
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return stored.toDouble() != 0;
    case QMetaType::QString:
        break;
    default:
        return std::nullopt;
    }
    // "true" and "1.0" give true and "0" gives false, while "yes" gives nothing and leaves the
    // choice to the registered default.
    const QString text = stored.toString();
    if (text == "true" || text == "false")
        return text == "true";
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber ? std::optional(number != 0) : std::nullopt;
}

} // namespace

bool UserDefaults::boolForKey(const std::string& key) const {
    if (const auto stored = truthOf(open()->value(QString::fromStdString(key))))
        return *stored;
    // A default may be registered as an integer or as a Boolean, and the variant holds just one of
    // them, so both are tried.
    if (const auto number = registered<Int>(key))
        return *number != 0;
    return registered<bool>(key).value_or(false);
}

std::vector<Int> UserDefaults::integersForKey(const std::string& key) const {
    std::vector<Int> integers;
    bool areIntegers = true;
    for (const QString& element : open()->value(QString::fromStdString(key)).toStringList()) {
        // The first element that is no integer clears the flag and ends the conversion; the 0 it
        // added is discarded with the whole list below.
        if (areIntegers)
            integers.push_back(element.toLongLong(&areIntegers));
    }
    // One bad element rejects the stored list: "1", "x", "3" gives the registered list, not a
    // partial one. An empty stored list falls back too.
    return areIntegers && !integers.empty() ? integers : registered<std::vector<Int>>(key).value_or(std::vector<Int>());
}

bool UserDefaults::hasValueForKey(const std::string& key) const {
    return registered_.contains(key) || open()->contains(QString::fromStdString(key));
}

void UserDefaults::set(bool value, const std::string& key) {
    // After a false answer this object is gone, and open() would read its destroyed path.
    if (announceChange())
        open()->setValue(QString::fromStdString(key), value);
}

void UserDefaults::registerDefaults(const std::map<std::string, Setting>& defaults) {
    if (!announceChange())
        return;
    // Later registrations win key by key; keys not named here keep their earlier default.
    for (const auto& [key, value] : defaults)
        registered_.insert_or_assign(key, value);
}

} // namespace zq

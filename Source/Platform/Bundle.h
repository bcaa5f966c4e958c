#pragma once

#include "ZQApplication/Platform/Color.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace zq {

/// Texts, colours and images by name: the library's own, which are compiled into it, or the host's.
///
/// A host translates by installing a `QTranslator` with the bundle's name as context.
class Bundle {
public:
    /// The library's bundle, "ZQApplication".
    static Bundle& frameworkBundle();
    static Bundle& local() { return frameworkBundle(); }
    /// The host's bundle, "Host". It is empty until the host fills it.
    static Bundle& main();

    /// The key, which is the English text, stands in for a missing translation.
    std::string localizedString(const char* key) const;

    std::optional<Argb> color(const std::string& name, Appearance appearance) const;
    void setColor(const std::string& name, Argb light, Argb dark);

    /// Where in Qt's resource system the image is: ":/<bundle>/Glyphs/<name>.svg".
    std::string imagePath(const std::string& name) const;

private:
    explicit Bundle(const char* name);

    const char* name_;
    std::unordered_map<std::string, std::pair<Argb, Argb>> colors_;
};

/// Looks `key` up in the library's string table. Write both arguments as literals: that is how they get into the
/// table, with `comment` as a note for translators.
std::string localized(const char* key, const char* comment = "");

/// A key of the string table that is looked up later, for use in tables. Spell the type out before the braces.
struct LocalizedKey {
    const char* key;
    const char* comment = "";

    std::string operator()() const { return localized(key); }
};

} // namespace zq

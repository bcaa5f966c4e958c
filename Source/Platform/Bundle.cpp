/*
 * Looks up texts, colours and image paths under a bundle's name. Colours are read once, from the
 * JSON resource of that name, when the bundle is first used, and can be overridden afterwards.
 * Texts go through the application's installed translators first, then the built-in table, and end
 * at the key itself.
 */
#include "ZQApplication/Platform/Bundle.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTranslator>

namespace zq {

namespace {

const QTranslator& builtInTable() {
    static QTranslator table;
    // The static flag makes loading happen once. English is tried only when no table matches the
    // user's locale.
    [[maybe_unused]] static const bool isLoaded = table.load(QLocale(), "ZQApplication", "_", ":/ZQApplication") ||
                                                  table.load(":/ZQApplication/ZQApplication_en");
    return table;
}

} // namespace

// Keeps the pointer, not a copy, so the name must outlive the bundle; both callers pass literals.
// Without a colour file the bundle simply starts empty.
Bundle::Bundle(const char* name) : name_(name) {
    QFile table(QString(":/%1/Colors.json").arg(name));
    if (!table.open(QIODevice::ReadOnly))
        return;
    const QJsonObject groups = QJsonDocument::fromJson(table.readAll()).object();
    for (const auto& group : groups) {
        const QJsonObject colors = group.toObject();
        for (const QString& color : colors.keys()) {
            const auto value = [&](const char* appearance) {
                return QColor(colors[color][appearance].toString()).rgba();
            };
            setColor(color.toStdString(), value("light"), value("dark"));
        }
    }
}

Bundle& Bundle::frameworkBundle() {
    static Bundle bundle("ZQApplication");
    return bundle;
}

Bundle& Bundle::main() {
    static Bundle bundle("Host");
    return bundle;
}

std::string Bundle::localizedString(const char* key) const {
    // Qt returns the source text when no translator knows it, so a result equal to the key counts
    // as a miss.
    if (auto installed = QCoreApplication::translate(name_, key).toStdString(); installed != key)
        return installed;
    const QString builtIn = builtInTable().translate(name_, key);
    return builtIn.isEmpty() ? key : builtIn.toStdString();
}

std::optional<Argb> Bundle::color(const std::string& name, Appearance appearance) const {
    const auto found = colors_.find(name);
    if (found == colors_.end())
        return std::nullopt;
    return appearance == Appearance::dark ? found->second.second : found->second.first;
}

void Bundle::setColor(const std::string& name, Argb light, Argb dark) {
    // Replaces an existing entry, so a colour set in code wins over the one from the file.
    colors_[name] = {light, dark};
}

std::string Bundle::imagePath(const std::string& name) const {
    return std::string(":/") + name_ + "/Glyphs/" + name + ".svg";
}

std::string localized(const char* key, const char*) {
    return Bundle::frameworkBundle().localizedString(key);
}

} // namespace zq

/*
 * Converts between JSON text and the Json value tree, leaving the text format to Qt. parse() and
 * serialize() go through Qt's document types, with fromQt() and toQt() recursing over arrays and
 * objects. The typed readers share expect(), which turns a wrong type into a DecodingError.
 */
#include "ZQApplication/Platform/Json.h"

#include "ZQApplication/Platform/Overloaded.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zq {

namespace {

Json fromQt(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        return Json(value.toBool());
    case QJsonValue::Double:
        // Numbers arrive as doubles, even whole ones, which are exact up to 2^53. asInteger()
        // turns them back into integers.
        return Json(Number(value.toDouble()));
    case QJsonValue::String:
        return Json(value.toString().toStdString());
    case QJsonValue::Array: {
        Json::Array array;
        for (const auto& element : value.toArray())
            array.push_back(fromQt(element));
        return Json(std::move(array));
    }
    case QJsonValue::Object: {
        Json::Object object;
        // Held in a local because each toObject() call returns a new object, and begin() and end()
        // must come from the same one.
        const QJsonObject members = value.toObject();
        for (auto member = members.begin(); member != members.end(); ++member)
            object.emplace(member.key().toStdString(), fromQt(member.value()));
        return Json(std::move(object));
    }
    // Null lands here and becomes a default Json, whose variant starts with its first alternative,
    // nullptr.
    default:
        return {};
    }
}

// Visits the variant with one lambda per alternative, so a type added to Json::Value fails to
// compile until it is handled here.
QJsonValue toQt(const Json& json) {
    return std::visit(Overloaded{
                          [](std::nullptr_t) { return QJsonValue(); },
                          [](bool value) { return QJsonValue(value); },
                          [](const Number& number) { return QJsonValue(number.doubleValue()); },
                          [](const std::string& text) { return QJsonValue(QString::fromStdString(text)); },
                          [](const Json::Array& elements) {
                              QJsonArray array;
                              for (const auto& element : elements)
                                  array.append(toQt(element));
                              return QJsonValue(array);
                          },
                          [](const Json::Object& members) {
                              QJsonObject object;
                              for (const auto& [key, member] : members)
                                  object.insert(QString::fromStdString(key), toQt(member));
                              return QJsonValue(object);
                          },
                      },
                      json.value());
}

// Returns a reference into the given value, so it is valid only as long as that Json lives
// unchanged. The description completes the error message, as in "Expected a number."
template <class T>
const T& expect(const Json::Value& value, const std::string& description) {
    if (const T* found = std::get_if<T>(&value))
        return *found;
    throw DecodingError("Expected " + description + ".");
}

} // namespace

Json Json::parse(std::string_view text) {
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(QByteArrayView(text).toByteArray(), &error);
    // A failed parse yields a null document, whereas an empty object or array does not.
    if (document.isNull())
        throw DecodingError("Not valid JSON: " + error.errorString().toStdString() + ".");
    return document.isArray() ? fromQt(document.array()) : fromQt(document.object());
}

std::string Json::serialize() const {
    const QJsonValue value = toQt(*this);
    // A Qt document holds an array or an object at its root, so this expects one of these, as
    // parse() does.
    const auto document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return document.toJson(QJsonDocument::Compact).toStdString();
}

bool Json::asBool() const {
    return expect<bool>(value_, "true or false");
}

Int Json::asInteger() const {
    // Accepts a double that is whole: 4.0 gives 4, while 4.5 truncates to 4, no longer equals the
    // original and is refused.
    if (const auto integer = expect<Number>(value_, "a number").exactly<Int>())
        return *integer;
    throw DecodingError("Expected a whole number.");
}

const std::string& Json::asString() const {
    return expect<std::string>(value_, "a text");
}

const Json::Array& Json::asArray() const {
    return expect<Array>(value_, "an array");
}

const Json::Object& Json::asObject() const {
    return expect<Object>(value_, "an object");
}

// A value that is not an object already throws in asObject(). A member that is present but null is
// found and returned, not reported as missing.
const Json& Json::member(const std::string& key) const {
    const auto found = asObject().find(key);
    if (found == asObject().end())
        throw DecodingError("Missing the member \"" + key + "\".");
    return found->second;
}

} // namespace zq

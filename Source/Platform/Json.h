#pragma once

#include "ZQApplication/Platform/Number.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// Stored data is not what its reader expects. `what()` is one line that says why.
class DecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Every reading operation throws `DecodingError` when the value is not what it asks for.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json>;
    using Value = std::variant<std::nullptr_t, bool, Number, std::string, Array, Object>;

    Json() = default;
    explicit Json(Value value) : value_(std::move(value)) {}

    /// The text must hold an object or an array.
    static Json parse(std::string_view text);
    std::string serialize() const;

    const Value& value() const { return value_; }
    bool asBool() const;
    Int asInteger() const;
    const std::string& asString() const;
    const Array& asArray() const;
    const Object& asObject() const;
    const Json& member(const std::string& key) const;

    bool operator==(const Json&) const = default;

private:
    Value value_;
};

} // namespace zq

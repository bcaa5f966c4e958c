#pragma once

#include <functional>
#include <string>

class QKeyEvent;

namespace zq {

enum class KeyPressResult { handled, ignored };

/// Gives keys a meaning of their own in a text row. It sees every press and repeat before the field does, Tab
/// included, and what it handles does not reach the field.
class TextPropertyKeyPressHandler {
public:
    virtual ~TextPropertyKeyPressHandler() = default;

    /// `commit` sends `text` to the host if it differs from `parameterText`, unless the edit was cancelled with Escape
    /// and the text has not been changed since.
    virtual KeyPressResult handleKeyPress(const QKeyEvent& keyPress, const std::string& text,
                                          const std::string& parameterText, const std::function<void()>& commit) = 0;
};

} // namespace zq

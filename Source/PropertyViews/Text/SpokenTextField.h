#pragma once

#include <string>

namespace zq {

/// Mix this into a `QLineEdit` or a `QPlainTextEdit` whose text is not always what a screen reader should hear: while
/// the field is not being edited it reports `spokenValue()` as its value and its text, and while it has the focus,
/// what it holds, so that typing reads back as usual. Editing through assistive technology works on the field's own
/// text.
class SpokenTextField {
public:
    /// What the field reports while it does not have the focus. Report a change with `accessibleValueDidChange`.
    virtual std::string spokenValue() const = 0;

protected:
    SpokenTextField();
    virtual ~SpokenTextField() = default;
};

} // namespace zq

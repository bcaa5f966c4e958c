#pragma once

#include <optional>
#include <string>

namespace zq {

/// Collects the keys of a keypad into the text of a number.
class NumericInputKeypadInputHelper {
public:
    /// With an empty separator only whole numbers can be typed.
    explicit NumericInputKeypadInputHelper(std::string decimalSeparator = {})
        : decimalSeparator_(std::move(decimalSeparator)) {}

    void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }

    void addNumber(const std::string& digit);
    /// A second separator is ignored.
    void addDecimalSeparator();
    void toggleSign() { isNegative_ = !isNegative_; }
    /// Takes back the last digit or separator, and last of all the sign.
    void deleteLast();
    void resetValue();

    /// What has been typed so far.
    std::string inputText() const;
    /// The entry to send; absent until it has a digit.
    std::optional<std::string> currentValue() const;
    bool hasChanges() const { return !inputText().empty(); }

private:
    std::string decimalSeparator_;
    bool isNegative_ = false;
    std::string whole_;
    std::optional<std::string> fraction_;
};

} // namespace zq

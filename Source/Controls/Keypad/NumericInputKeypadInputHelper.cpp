/*
 * Keeps the typed number as sign, whole digits and fraction and joins them only when the text is
 * asked for, so a key changes just one part.
 */
#include "ZQApplication/Controls/Keypad/NumericInputKeypadInputHelper.h"

namespace zq {

void NumericInputKeypadInputHelper::addNumber(const std::string& digit) {
    // As many as a double holds exactly.
    constexpr std::size_t maximumDigits = 15;
    // Both parts count together: after 12 whole digits, three more fit behind the separator.
    if (whole_.size() + fraction_.value_or("").size() >= maximumDigits)
        return;
    if (fraction_)
        *fraction_ += digit;
    else
        whole_ = whole_ == "0" ? digit : whole_ + digit;
}

void NumericInputKeypadInputHelper::addDecimalSeparator() {
    if (!fraction_ && !decimalSeparator_.empty())
        fraction_.emplace();
}

void NumericInputKeypadInputHelper::deleteLast() {
    // An empty fraction is a separator with nothing after it. With "." as separator, "-1.5"
    // becomes "-1.", "-1", "-" and then empty.
    if (fraction_ && !fraction_->empty())
        fraction_->pop_back();
    else if (fraction_)
        fraction_.reset();
    else if (!whole_.empty())
        whole_.pop_back();
    else
        isNegative_ = false;
}

void NumericInputKeypadInputHelper::resetValue() {
    isNegative_ = false;
    whole_.clear();
    fraction_.reset();
}

std::string NumericInputKeypadInputHelper::inputText() const {
    return (isNegative_ ? "-" : "") + whole_ + (fraction_ ? decimalSeparator_ + *fraction_ : "");
}

std::optional<std::string> NumericInputKeypadInputHelper::currentValue() const {
    if (whole_.empty() && fraction_.value_or("").empty())
        return std::nullopt;
    return inputText();
}

} // namespace zq

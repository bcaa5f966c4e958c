#include "ZQApplication/Platform/Number.h"

namespace zq {

std::weak_ordering Number::operator<=>(const Number& other) const {
    if (isInteger() && other.isInteger())
        return intValue() <=> other.intValue();
    const double a = doubleValue();
    const double b = other.doubleValue();
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) <=> std::isnan(b);
    if (a != b)
        return a < b ? std::weak_ordering::less : std::weak_ordering::greater;
    // A large integer can round to a double that it does not equal.
    return intValue() <=> other.intValue();
}

} // namespace zq

std::size_t std::hash<zq::Number>::operator()(const zq::Number& number) const {
    const double value = number.doubleValue();
    return std::isnan(value) ? 0 : std::hash<double>()(value);
}

#include "core/app/window_helpers.h"

#include <cmath>

#include "core/app/settings.h"
#include "core/app/text.h"

namespace kvt {

Bound::Bound(std::string_view text) : m_value(numberFromText(text)) {}

std::optional<double> numberFromText(std::string_view text) {
    // The same rule as the settings' free values, so a box text and a value
    // read from the file agree on what counts as a number.
    FreeValue value = FreeValue::ofText(text);
    if (!value.isNumber) return std::nullopt;
    return value.number;
}

std::int16_t toInt16(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -32768.0) return -32768;
    if (value >= 32767.0) return 32767;
    return static_cast<std::int16_t>(roundHalfEven(value));
}

std::int16_t limit(std::int16_t x, const Bound& lo, const Bound& hi) {
    std::int16_t r = x;
    if (lo.value() && x < *lo.value()) r = toInt16(*lo.value());
    if (hi.value() && r > *hi.value()) r = toInt16(*hi.value());
    return r;
}

}  // namespace kvt

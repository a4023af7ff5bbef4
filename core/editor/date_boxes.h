#pragma once
// What the entry forms' date boxes hold after they lose the focus. The people
// form keeps fractions; the events form works in whole years. Both work on
// the boxes' texts only: nothing here reaches a record.

#include <string>
#include <string_view>

namespace kvt {

// The lowest and highest year a date box lets stand.
inline constexpr double kEarliestYear = -20000;
inline constexpr double kLatestYear = 10000;

// The number a box's text reads as: a decimal number from the start of the
// text (a sign, digits, a point, an exponent such as "1e3"), with blanks,
// tabs and line breaks anywhere ignored; reading stops at the first
// character that cannot continue the number. A text without a number gives
// 0; a number too large for a double gives plus or minus infinity.
// "12abc" -> 12, " - 1 2.5x" -> -12.5, "abc" -> 0, "1.2.3" -> 1.2.
double leadingNumber(std::string_view text);

// People form, date1: the number in its shortest form ("12.5", "-44"), held
// to -20000..10000.
std::string personDate1Text(std::string_view date1);
// People form, date2: its number in its shortest form, or date1's text as it
// stands when date1's number is greater; then the same limits.
std::string personDate2Text(std::string_view date2, std::string_view date1);

// Events form, date1: the number rounded to a whole year (halves to even,
// 12.5 -> 12, 13.5 -> 14) and held to -20000..10000.
std::string eventDate1Text(std::string_view date1);
// Events form, date2: rounded the same way; below date1's number it becomes
// that number rounded, above 10000 it becomes 10000. date1 is its only lower
// limit.
std::string eventDate2Text(std::string_view date2, std::string_view date1);

}  // namespace kvt

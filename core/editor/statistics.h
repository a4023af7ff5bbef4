#pragma once
// The lines of the statistics form (curStats), worded once for the form and
// for `kvttool check`.

#include <array>
#include <string>

#include "core/timeline/timeline.h"

namespace kvt {

// In the form's order: the data file's name, the people line, the events
// line, the factions, occupations, groups and nations lines, and the date
// range line. For example "Ancient.kv3", "12 of 12.4 people", "120 events",
// "12 factions", ..., "Current date range -500 to  1066".
std::array<std::string, 8> timelineStatistics(const Timeline& timeline);

// "12 of 12.4 people" when the count read from the file rounds down to
// fewer, otherwise the count as read: "120 people", "12.6 people".
std::string countLine(double countRead, const std::string& noun);

// "Current date range " then each date with a blank of its own before a
// number that is zero or positive: "Current date range  9999 to -25000".
std::string dateRangeLine(int earliest, int latest);

}  // namespace kvt

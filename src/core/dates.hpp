// Dates and times as the banner, the run stamp and the built-in macros spell them.

#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace mavo {

std::tm the_localtime();
std::tm the_build_time();

std::string_view the_day(const std::tm& time);  // "Friday"
std::string the_cdate(const std::tm& time);     // "March 7, 2025"
std::string the_time(const std::tm& time);      // "9:05"

// The date of the build.
std::string release_date();

}  // namespace mavo

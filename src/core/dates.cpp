/*
 * Spells the fields of a std::tm in English, taking the time either from the clock or from the
 * build.
 */
#include "core/dates.hpp"

#include "core/format.hpp"
#include "platform/system.hpp"

namespace mavo {
namespace {

// Indexed by tm_wday, which counts from 0 for Sunday.
constexpr std::string_view kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
// Indexed by tm_mon, which counts from 0, so 2 is March.
constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
// tm_year counts the years since this one: 125 is spelled 2025.
constexpr int kFirstYear = 1900;

}  // namespace

std::tm the_localtime() { return platform::local_time(); }

std::tm the_build_time() { return platform::build_time(); }

std::string_view the_day(const std::tm& time) { return kDays[time.tm_wday]; }

std::string the_cdate(const std::tm& time) {
  return nsprintf("%s %d, %d", kMonths[time.tm_mon], time.tm_mday, kFirstYear + time.tm_year);
}

std::string the_time(const std::tm& time) { return nsprintf("%d:%02d", time.tm_hour, time.tm_min); }

std::string release_date() { return the_cdate(the_build_time()); }

}  // namespace mavo

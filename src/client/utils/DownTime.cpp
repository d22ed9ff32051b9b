/*
 * Turns a number of seconds into count-down text. The formatters share splitSeconds for the clock
 * parts and timeField for the padding, and differ in how they treat hours: kept as a running
 * total, folded into days, or dropped when there are none.
 */
#include "client/utils/DownTime.h"

#include <cmath>
#include <cstdio>

namespace client {

double flooredMod(double a, double b) { return a - std::floor(a / b) * b; }

namespace {

// A field: all its digits above 9, "0" and the digit from 1 to 9, "00" at 0 or below.
std::string timeField(double value) {
  // The negated test also sends NaN to "00".
  if (!(value > 0)) return "00";
  // The largest double prints 309 digits, so any value fits.
  char digits[400];
  std::snprintf(digits, sizeof digits, value > 9 ? "%.0f" : "0%.0f", value);
  return digits;
}

struct Clock {
  double hours, minutes, seconds;
};

Clock splitSeconds(double s) {
  return Clock{std::floor(s / 3600), std::floor(flooredMod(s, 3600) / 60), std::floor(flooredMod(s, 60))};
}

}  // namespace

std::string formatDownTime(double seconds) {
  Clock clock = splitSeconds(seconds);
  return timeField(clock.hours) + ":" + timeField(clock.minutes) + ":" + timeField(clock.seconds);
}

std::string formatDownTime2(double seconds, int withSeconds) {
  if (seconds == -1) return "永久";
  double days = std::floor(seconds / 86400);
  // For 93784 s this is 7384 / 3600, floored to 2; clock.hours would be 26, as it still counts the
  // day.
  double hours = std::floor((seconds - days * 86400) / 3600);
  Clock clock = splitSeconds(seconds);
  std::string text = timeField(days) + "天" + timeField(hours) + "时" + timeField(clock.minutes) + "分";
  if (withSeconds == 1) text += timeField(clock.seconds) + "秒";
  return text;
}

std::string formatDownTime3(double seconds) {
  Clock clock = splitSeconds(seconds);
  std::string text;
  if (clock.hours > 0) text = timeField(clock.hours) + ":";
  return text + timeField(clock.minutes) + ":" + timeField(clock.seconds);
}

}  // namespace client

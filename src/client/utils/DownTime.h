#pragma once
// Count-down texts ("01:02:03", "01天02时03分") and the floored modulo they use.

#include <string>

namespace client {

// a mod b with the floor: the rest is never negative for b > 0 (-5 mod 60 = 55).
double flooredMod(double a, double b);

// Hours, minutes, seconds as "HH:MM:SS"; hours are not folded into days.
std::string formatDownTime(double seconds);
// "永久" for -1; else days天hours时minutes分, and seconds秒 when `withSeconds` is 1.
std::string formatDownTime2(double seconds, int withSeconds = 0);
// "MM:SS", with "HH:" in front from one hour on.
std::string formatDownTime3(double seconds);

}  // namespace client

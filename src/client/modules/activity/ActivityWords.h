#pragma once
// The word table of the activity panels, by row number (rows 8, 17 and 18 are
// empty), and the result texts of the rebate wheel.

#include <string>
#include <string_view>

namespace client {

// The text of row `row`; "" for an empty row or one outside the table.
std::string_view activityWord(int row);
// The rebate wheel's result text for `code`; "" for an unknown code.
std::string_view activityResultWord(int code);

// A level as the activity rows show it: up to 100 "<lv>级"; above, "<t>转" when lv is a
// multiple of 100, else "<t>转<r>" (t = lv / 100, r = lv % 100).
std::string activityLevelCaption(int lv);

}  // namespace client

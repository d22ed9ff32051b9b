/*
 * Holds a fixed table of activities and the lookup by id that the rest of the feature relies on. A
 * caller gives activityEntry an id and gets a read-only row, whose opener field decides which
 * branch openActivityById takes. Nothing here changes at run time, so lookups need no setup and no
 * order.
 */
#include "client/modules/activity/ActivityCatalogue.h"

#include <algorithm>
#include <iterator>

namespace client {
namespace {

using O = ActivityOpener;
using R = RowOpener;

// The rows are found by their id field, not by position: ids 0 to 20 match their index, but 99
// sits at index 21. Message lists shorter than four are padded with 0, so {30174} is stored as
// 30174, 0, 0, 0.
constexpr ActivityEntry kCatalogue[] = {
    {0, "限时抢购", "ActivityPanel2", {30000, 30001}, O::Panel, R::ById, ""},
    {1, "首充", "ActivityPanel5", {30050, 30051}, O::Panel, R::ById, "act_2"},
    {2, "消费转盘", "ActivityPanel3", {30020, 30021}, O::None, R::RowPanel, ""},
    {3, "", "", {}, O::None, R::Nothing, ""},
    {4, "累计充值天数", "ActivityPanel1", {30010, 30011}, O::None, R::RowPanel, ""},
    {5, "累计充值", "ActivityPanel4", {30040, 30041}, O::Panel, R::ById, "act_id_5"},
    {6, "月卡", "ActivityPanel5", {}, O::None, R::RowPanel, ""},
    {7, "累计消费", "ActivityPanel7", {30060, 30061}, O::None, R::RowPanel, ""},
    {8, "", "", {}, O::None, R::Nothing, ""},
    {9, "VIP礼包", "ActivityPanel9", {30100, 30101}, O::None, R::RowPanel, ""},
    {10, "成长基金", "FundInvestPane", {36001, 36002, 36003}, O::Panel, R::ById, ""},
    {11, "果树", "TreePane", {30110, 30111, 30112, 30113}, O::Panel, R::ById, ""},
    {12, "一元礼包", "ActivityPanel12", {30130, 30131}, O::None, R::RowPanel, ""},
    {13, "宝箱", "ActivityPanel13", {30140, 30141}, O::Panel, R::ById, "act_id_13"},
    {14, "红包返利", "ActivityPanel14", {30120, 30121}, O::Panel, R::ById, "act_id_14"},
    {15, "每日充值", "ActivityPanel15", {30150, 30151}, O::Panel, R::ById, "act_id_15"},
    {16, "限时目标", "ActivityPanel16", {39000, 39001}, O::None, R::RowPanel, ""},
    {17, "返利转盘", "RotateRedateView", {30160, 30161}, O::Panel, R::ById, ""},
    {18, "合服限购", "CrossLimitActivity", {30170, 30171}, O::CrossLimit, R::NeverListed, "act_id_18"},
    {19, "合服狂欢", "CrossCarnivalActivity", {30172, 30173}, O::CrossCarnival, R::ById, ""},
    {20, "跨服称号", "TitleView", {30174}, O::CrossTitles, R::ById, ""},
    {99, "幸运转盘", "ActivityPanel3_1", {30070, 30071}, O::Panel, R::NeverListed, "act_bigRoll"},
};

}  // namespace

// Scans the table and returns a pointer into it, which stays valid for the whole run and must not
// be deleted. Id 99 yields the last row; id 21 matches none and yields nullptr, so callers check
// before reading.
const ActivityEntry* activityEntry(int id) {
  auto found = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                            [id](const ActivityEntry& entry) { return entry.id == id; });
  return found == std::end(kCatalogue) ? nullptr : found;
}

}  // namespace client

/*
 * Runs seven claim-list activities through one class that branches on the activity id. The
 * constructor builds the layout for the id, binds its answer event and only then enters, so that
 * the answer finds its handler; the carnival's answer comes through initInfo instead. An answer
 * fills the head, turns its records into ClaimRowInfo entries with a claim callback, and hands
 * them to showActivity, which reuses the row widgets made by rowAt.
 */
#include "client/modules/activity/ClaimListPanel.h"

#include <algorithm>

#include "client/language/TextFormat.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/PanelTools.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/role/RoleVo.h"
#include "client/utils/DownTime.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

// These ids are not always the numbers in the event names and text keys: activity 4 listens to
// ACTIVITY_1 and activity 5 to ACTIVITY_4 with the act4_ texts, while 7, 9, 15 and 16 match.
enum Activity {
  kRechargeDays = 4,
  kCumulative = 5,
  kSpending = 7,
  kVip = 9,
  kDaily = 15,
  kGoals = 16,
  kCarnival = 19
};

const char* layoutOf(int id) {
  if (id == kDaily) return ClaimListPanel::kDailyLayout;
  if (id == kGoals || id == kCarnival) return ClaimListPanel::kGoalsLayout;
  return ClaimListPanel::kLayout;
}

const char* pictureOf(int id) {
  switch (id) {
    case kCumulative:
      return "activity/res/bg4.jpg";
    case kSpending:
      return "activity/res/bg7.jpg";
    case kVip:
      return "activity/res/bg9.jpg";
    case kGoals:
      return "activity/res/bg16.jpg";
    case kCarnival:
      return "activity/res/crossCarnival.jpg";
    default:
      return "";
  }
}

// The carnival's goals by gift id: the wording and the number that fills it.
struct CarnivalGoal {
  int giftId;
  const char* format;
  int number;
};
constexpr CarnivalGoal kCarnivalGoals[] = {
    {330205, "  角色等级达到%s转", 2},       {330206, "  全身强化＋%s", 6},
    {330207, "  宝石总等级超过%s", 100},     {330208, "  全身符石等级超过%s", 160},
    {330209, "  全身装备双神器超过%s件", 8}, {330210, "  VIP等级达到%s", 5},
};

// Gift 330206, for example, gives its format filled with 6; a gift id outside the table leaves the
// goal line blank.
std::string carnivalGoal(int giftId) {
  for (const CarnivalGoal& goal : kCarnivalGoals)
    if (goal.giftId == giftId) return fillText(goal.format, goal.number);
  return "";
}

}  // namespace

ClaimListPanel::ClaimListPanel(ClientContext& ctx, int id) : ActivityPanel(ctx, kChildren), id_(id) {
  build(layoutOf(id));
  bool daily = id == kDaily;
  scroll_ = child<engine::ScrollView>(daily ? kDailyList : kScroll);
  value_ = child<engine::Label>(daily ? kGolds : kValue);
  if (!daily) {
    title_ = child<engine::Label>(kTitle);
    img_ = child<engine::ImageView>(kImg);
  }
  if (!daily && id != kGoals && id != kCarnival) {
    caption_ = child<engine::Label>(kCaption);
    time_ = child<engine::Label>(kTime);
  }
  // The daily layout has no title or picture, and neither it nor the goals layout has a caption or
  // time label. Whatever is still null gets a detached widget, so later code can set texts and
  // textures without null checks.
  if (!title_) title_ = engine::Label::create(widgetContext().metrics);
  if (!img_) img_ = engine::ImageView::create(widgetContext().resources);
  if (!caption_) caption_ = engine::Label::create(widgetContext().metrics);
  if (!time_) time_ = engine::Label::create(widgetContext().metrics);
  onTap(kButton1, [this] { onExit(); });
  if (daily) {
    onTap(kButton2, [this] { openHelpPage(this->ctx(), kDailyHelpPage); });
  } else {
    onTap(kButton2, [this] { onExit(); });
  }
  onTap(kButton3, [this] { openTopUp(this->ctx()); });
  if (id == kCarnival) child<engine::Widget>(kButton3)->setVisible(false);
  setStaticLook();
  bindAnswers();
  onEnter();
}

ClaimListPanel::~ClaimListPanel() = default;

void ClaimListPanel::setStaticLook() {
  std::string picture = pictureOf(id_);
  if (!picture.empty()) img_->loadTexture(picture);
  switch (id_) {
    case kCumulative:
      title_->setString(activityText(ctx(), "act4_title"));
      caption_->setString(activityText(ctx(), "act4_text2"));
      break;
    case kSpending:
      title_->setString(activityText(ctx(), "act7_title"));
      caption_->setString(activityText(ctx(), "act7_text2"));
      break;
    case kVip:
      title_->setString(activityText(ctx(), "act9_title"));
      caption_->setString(activityText(ctx(), "act9_text2"));
      break;
    case kCarnival:
      title_->setString("合服狂欢活动");
      break;
    default:
      break;
  }
}

void ClaimListPanel::bindAnswers() {
  EventSystem& events = controller().actDispatcher;
  switch (id_) {
    case kRechargeDays:
      bindings_ += events.bind(ActivityEventType::ACTIVITY_1,
                               [this](const ClaimHead& head) { showRechargeDays(head); });
      break;
    case kCumulative:
      bindings_ += events.bind(ActivityEventType::ACTIVITY_4, [this](const ClaimHead& head) {
        showCumulative(head, controller().model.gift_list4, "act4_text1", false);
      });
      break;
    case kSpending:
      bindings_ += events.bind(ActivityEventType::ACTIVITY_7, [this](const ClaimHead& head) {
        showCumulative(head, controller().model.gift_list7, "act7_text1", true);
      });
      break;
    case kVip:
      bindings_ += events.bind(ActivityEventType::ACTIVITY_9, [this] { showVipGifts(); });
      break;
    case kDaily:
      bindings_ += events.bind(ActivityEventType::ACTIVITY_15,
                               [this](const DailyRechargeState& state) { showDailyRecharge(state); });
      break;
    case kGoals:
      bindings_ +=
          events.bind(ActivityEventType::ACTIVITY_16, [this](const GoalsState& state) { showGoals(state); });
      break;
    default:
      break;
  }
}

void ClaimListPanel::onShown() {
  ActivityController& activities = controller();
  switch (id_) {
    case kRechargeDays:
      return activities.request30010();
    case kCumulative:
      return activities.request30040();
    case kSpending:
      return activities.request30060();
    case kVip:
      return activities.request30100();
    case kDaily:
      return activities.request30150();
    case kGoals:
      return activities.request39000();
    case kCarnival:
      return activities.request30172();
    default:
      return;
  }
}

// The picture can be dropped for activities 5, 7 and 9 because showCumulative and showVipGifts
// load it again on the next answer. The goals and the carnival keep theirs, since only
// setStaticLook, run once in the constructor, loads it.
void ClaimListPanel::onClosed() {
  if (id_ == kRechargeDays || id_ == kCumulative || id_ == kSpending) root()->stopActionByTag(kCountdownTag);
  if (id_ == kCumulative || id_ == kSpending || id_ == kVip) img_->loadTexture("");
  if (id_ == kCumulative) NewSigns::getInstance(ctx()).removeNewSign("act_id_5");
}

// Each tick takes one second off and returns true to go on. Starting at 2 the label shows 2, 1 and
// 0; the tick after that returns false to stop and writes a plain "0", except for recharge days,
// which keep the formatted zero.
void ClaimListPanel::startCountdown(int seconds) {
  secondsLeft_ = seconds;
  time_->setString(formatDownTime2(secondsLeft_, 1));
  bool zeroStays = id_ == kRechargeDays;
  runEverySecond(*root(), kCountdownTag, [this, zeroStays] {
    if (secondsLeft_ > 0) {
      --secondsLeft_;
      time_->setString(formatDownTime2(secondsLeft_, 1));
      return true;
    }
    if (!zeroStays) time_->setString("0");
    return false;
  });
}

void ClaimListPanel::showRechargeDays(const ClaimHead& head) {
  value_->setString(fillText(activityText(ctx(), "act2_text1"), head.value));
  startCountdown(head.seconds);
  const std::vector<ActivityVo1>& list = controller().model.gift_list1;
  // With an empty list the head is already updated, but the earlier rows stay as they are.
  if (list.empty()) return;
  std::vector<ClaimRowInfo> rows;
  rows.reserve(list.size());
  std::string format = activityText(ctx(), "act1_content1");
  for (const ActivityVo1& row : list) {
    // Captured by value, because the callback runs at a later tap, when the loop is over and a new
    // answer may have replaced the model's list.
    int number = row.gift_number;
    rows.push_back({fillText(format, static_cast<int>(row.gift_day)), row.gift_typeId, row.gift_sign,
                    std::nullopt, [this, number] { controller().request30011(number); }});
  }
  showActivity(rows);
}

void ClaimListPanel::showCumulative(const ClaimHead& head, const std::vector<ActivityVo4>& list,
                                    const char* valueKey, bool spending) {
  img_->loadTexture(pictureOf(id_));
  value_->setString(fillText(activityText(ctx(), valueKey), head.value));
  startCountdown(head.seconds);
  if (list.empty()) return onExit();
  std::vector<ClaimRowInfo> rows;
  rows.reserve(list.size());
  std::string format = activityText(ctx(), spending ? "act7_content1" : "act4_content1");
  for (const ActivityVo4& row : list) {
    int id = row.act_id;
    // The two activities claim through different requests. Naming std::function on both sides
    // gives the conditional one type, since two lambdas never share one.
    auto claim = spending ? std::function<void()>([this, id] { controller().request30061(id); })
                          : std::function<void()>([this, id] { controller().request30041(id); });
    rows.push_back({fillText(format, row.total_golds), row.gift_typeId, row.gift_sign, std::nullopt, claim});
  }
  showActivity(rows);
}

void ClaimListPanel::showVipGifts() {
  img_->loadTexture(pictureOf(id_));
  const RoleVo* role = playerRole(ctx());
  int vip = role ? role->vip_level : 0;
  value_->setString(fillText(activityText(ctx(), "act9_text1"), vip));
  time_->setString(formatDownTime2(-1));
  const std::vector<VipGiftRow>& list = controller().model.gift_list9;
  if (list.empty()) return onExit();
  std::vector<ClaimRowInfo> rows;
  rows.reserve(list.size());
  std::string format = activityText(ctx(), "act9_content1");
  // Rows are named from 1, so list[0] is labelled with level 1. The claim request carries no
  // level, so the callback is the same for every row.
  for (std::size_t i = 0; i < list.size(); ++i)
    rows.push_back({fillText(format, static_cast<int>(i + 1)), list[i].gift_typeId, list[i].gift_sign,
                    std::nullopt, [this] { controller().request30101(); }});
  showActivity(rows);
  // The list glides to the role's VIP level: VIP 1 at the top, 13 and above at the bottom.
  int level = std::clamp(vip, 1, 13);
  // Twelve steps separate the 13 levels: VIP 1 gives 0, VIP 7 gives 6 * 100 / 12 = 50 and VIP 13
  // gives 100 percent. This follows showActivity, which sets the content height being scrolled.
  scroll_->scrollToPercentVertical(static_cast<float>(level - 1) * 100.0f / 12.0f, 1.5);
}

// An empty list goes on to showActivity here, which hides the old rows; the panel stays open,
// unlike the cumulative and VIP lists, which close on an empty answer.
void ClaimListPanel::showDailyRecharge(const DailyRechargeState& state) {
  value_->setString(std::to_string(state.record.golds));
  std::vector<ClaimRowInfo> rows;
  rows.reserve(state.record.gift_list.size());
  std::string format = activityText(ctx(), "act15_content1");
  for (const DailyRechargeRow& row : state.record.gift_list) {
    int id = row.act_id;
    rows.push_back({fillText(format, row.num), row.gift_typeId, row.gift_sign, std::nullopt,
                    [this, id] { controller().request30151(id); }});
  }
  showActivity(rows);
}

void ClaimListPanel::showCounter(int met, std::size_t rows) {
  value_->setString(std::to_string(met) + "/" + std::to_string(rows));
}

void ClaimListPanel::showGoals(const GoalsState& state) {
  showCounter(state.met, state.rows.size());
  if (state.rows.empty()) return;
  std::vector<ClaimRowInfo> rows;
  rows.reserve(state.rows.size());
  std::string format = activityText(ctx(), "act16_content1");
  for (const GoalRow& row : state.rows) {
    int id = row.id;
    // A goal with max_num 10 and get_num 3 shows "7/10"; should get_num exceed max_num, the rest
    // stays at 0.
    int rest = std::max(0, row.max_num - row.get_num);
    rows.push_back({row.desc, row.gift_typeId, row.gift_sign,
                    fillText(format, std::to_string(rest) + "/" + std::to_string(row.max_num)),
                    [this, id] { controller().request39001(id); }});
  }
  showActivity(rows);
  showEff(rows);
}

void ClaimListPanel::initInfo(const std::vector<CarnivalRow>& list, int met) {
  showCounter(met, list.size());
  if (list.empty()) return;
  std::vector<ClaimRowInfo> rows;
  rows.reserve(list.size());
  for (const CarnivalRow& row : list) {
    int number = row.gift_number;
    // The goal line comes from the gift id, not from row.name, while the claim names the row by
    // its gift_number.
    rows.push_back({carnivalGoal(row.gift_typeId), row.gift_typeId, row.gift_sign, std::nullopt,
                    [this, number] { controller().request30173(number); }});
  }
  showActivity(rows);
  showEff(rows);
}

// Adds rows until index i exists; none are removed, so a shorter list just hides the surplus. They
// sit behind unique_ptr because ClaimRow's button handler captures its own address, which must not
// change when the vector grows.
ClaimRow& ClaimListPanel::rowAt(std::size_t i) {
  while (rows_.size() <= i) {
    ClaimRow::Parts parts;
    parts.node = loadPart(ClaimRow::kLayout);
    parts.layer = child<engine::Widget>(*parts.node, ClaimRow::kLayer);
    parts.text1 = child<engine::Label>(*parts.node, ClaimRow::kText1);
    parts.text2 = child<engine::Label>(*parts.node, ClaimRow::kText2);
    parts.text3 = child<engine::Label>(*parts.node, ClaimRow::kText3);
    parts.btn = child<engine::Button>(*parts.node, ClaimRow::kBtn);
    // The list drags on a row's background, but in the daily recharge.
    if (id_ != kDaily) parts.layer->setSwallowTouches(false);
    scroll_->addContentChild(parts.node);
    rows_.push_back(std::make_unique<ClaimRow>(ctx(), std::move(parts)));
  }
  return *rows_[i];
}

// Rows are placed downwards from the top of the content, whose height never falls below the least
// one. At a pitch of 187 five rows need 935 and start at 935, 748 and so on; two rows need only
// 374, so with a least height of 480 they sit at 480 and 293.
float ClaimListPanel::showActivity(const std::vector<ClaimRowInfo>& rows) {
  float pitch = id_ == kDaily ? kDailyPitch : kPitch;
  float least = id_ == kVip ? kVipMinHeight : kMinHeight;
  if (id_ == kDaily) least = scroll_->contentSize().height;
  float height = std::max(least, pitch * static_cast<float>(rows.size()));
  scroll_->setInnerContainerSize({kInnerWidth, height});
  // All rows are hidden first, so that those beyond the end of the new list do not linger.
  for (const auto& row : rows_) row->node().setVisible(false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ClaimRow& row = rowAt(i);
    row.node().setPosition(0, height - pitch * static_cast<float>(i));
    row.setItemInfo(rows[i]);
    row.node().setVisible(true);
  }
  return height;
}

// Takes three rows as one view: up to three rows just scroll to the top, which also keeps the
// divisor n - 3 below from being zero. k is the place, counted from 1, of the first row with sign
// 2, or 1 if there is none.
void ClaimListPanel::showEff(const std::vector<ClaimRowInfo>& rows) {
  int n = static_cast<int>(rows.size());
  if (n <= 3) return scroll_->scrollToPercentVertical(0, 1.2);
  auto first = std::find_if(rows.begin(), rows.end(), [](const ClaimRowInfo& row) { return row.sign == 2; });
  int k = first == rows.end() ? 1 : static_cast<int>(first - rows.begin()) + 1;
  // The last useful top row is n - 2. With seven rows, a first claimable row at index 2 gives k =
  // 3 and 100 * 2 / 4 = 50 percent; index 5 gives k = 6, cut to 5, which is 100 percent.
  k = std::min(k, n - 2);
  scroll_->scrollToPercentVertical(100.0f * static_cast<float>(k - 1) / static_cast<float>(n - 3), 1.2);
}

}  // namespace client

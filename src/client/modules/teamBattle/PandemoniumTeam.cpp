/*
 * Fills a popup with one team's members as a scrolling column of reusable rows. setInfo writes the
 * title and total, sizes the scroll area and hands each member to a row's initInfo, which stores a
 * copy in vo_ for the row's button callbacks to read later. Rows left over from a larger team are
 * hidden for reuse, and onExit drops them all. Presses become requests to RoleController or
 * BattleController, so the team shown changes when setInfo is called again, not by the press
 * itself.
 */
#include "client/modules/teamBattle/PandemoniumTeam.h"

#include <algorithm>
#include <string>

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

// Skill icons run in one line from the left: the third one shown sits at x = 165 + 50 * 2 = 265.
constexpr float kSkillX = 165, kSkillStep = 50, kSkillY = -102;
// The denominator of the head count in the total line; setInfo does not cut the member list to it.
constexpr int kMembers = 5;

// A missing key gives an empty string, so the label stays blank instead of the lookup failing.
std::string battleText(ClientContext& ctx, const char* key) {
  return std::string(textsOf(ctx).text("battle_lang", key).value_or(""));
}

}  // namespace

PandemoniumTeamItem::PandemoniumTeamItem(ClientContext& ctx, engine::ScrollView& scroll)
    : ScreenBase(ctx, kChildren), scroll_(scroll) {
  loadLayout(kLayout);
  UITools& tools = uiToolsOf(ctx);
  // vo_ is read when the press happens, so a row reused for another member asks about the one it
  // shows now.
  tools.initButtonEvent2(*child<engine::Widget>(kBox), [this](engine::Widget& box, engine::TouchEventType) {
    if (!UITools::isInScroll(scroll_, box)) return;
    RoleController::getInstance(this->ctx()).request13004(vo_.id, vo_.server_id, vo_.plat_id);
  });
  tools.initButtonEvent(*child<engine::Widget>(kKick), [this](engine::Widget& kick, engine::TouchEventType) {
    if (!UITools::isInScroll(scroll_, kick)) return;
    ClientContext& c = this->ctx();
    // The confirmation runs later, when this row may hold another member or be destroyed by
    // onExit. The alert therefore captures a copy of the member and the context, not this row.
    const BattleMember member = vo_;
    AlertOptions ask;
    ask.content = battleText(c, "content18");
    ask.confirm = [&c, member] {
      BattleController::getInstance(c).request25007(member.id, member.server_id, member.plat_id);
    };
    alertOf(c).showAlert(std::move(ask));
  });
}

void PandemoniumTeamItem::initInfo(const BattleMember& member, int manage) {
  vo_ = member;
  child<engine::Label>(kName)->setString(member.name);
  child<engine::ImageView>(kHead)->loadTexture("icon/head/role/role" + std::to_string(member.job) + ".png");
  RoleUtils::formatRoleLevel(*child<engine::Label>(kLevel), member.turn, member.turn_lv,
                             LevelWords::from(textsOf(ctx())));
  // The colour index is one above the turn, so turn 0 takes colour 1.
  child<engine::Label>(kLevel)->setTextColor(ColorUtils::engineColor(member.turn + 1));
  child<engine::Label>(kPower)->setString(fillText(battleText(ctx(), "content13"), member.fight_num));
  // Set on every call, because a reused row may still carry the previous member's button state.
  child<engine::Node>(kKick)->setVisible(manage != 0 && member.is_leader != 1);
  std::size_t shown = 0;
  for (const BattleSkillRow& skill : member.skill) {
    std::optional<config::Skill> row = configOf(ctx()).Skill().find(skill.id);
    // A skill without a config row is skipped without advancing shown, so no gap appears: if the
    // second of three is unknown, the other two take places 0 and 1.
    if (!row) continue;
    // Icons are kept per row and created when a member has more known skills than this row has
    // icons so far.
    if (shown >= skills_.size()) {
      auto icon = engine::ImageView::create(widgetContext().resources);
      icon->setContentSize({80, 80});
      icon->setScale(0.5f);
      root()->addChild(icon, 3);
      skills_.push_back(icon);
    }
    auto& icon = skills_[shown];
    icon->loadTexture("icon/skill/" + std::to_string(row->icon) + ".jpg");
    icon->setPosition(kSkillX + kSkillStep * static_cast<float>(shown), kSkillY);
    icon->setVisible(true);
    ++shown;
  }
  // Icons left over from an earlier member with more skills are hidden, not removed, so the next
  // initInfo can use them again.
  for (std::size_t i = shown; i < skills_.size(); ++i) skills_[i]->setVisible(false);
}

int PandemoniumTeamItem::shownSkills() const {
  return static_cast<int>(
      std::count_if(skills_.begin(), skills_.end(), [](const auto& icon) { return icon->isVisible(); }));
}

PandemoniumTeam::PandemoniumTeam(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  auto panel = child<engine::Widget>(kPanel);
  panel->setSwallowTouches(false);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Widget>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Widget>(kRefresh), [&ctx](engine::Widget&, engine::TouchEventType) {
    BattleController::getInstance(ctx).refreshTeam();
  });
  onEnter();
}

PandemoniumTeam::~PandemoniumTeam() = default;

void PandemoniumTeam::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void PandemoniumTeam::onExit() {
  BaseView::onExit();
  // The roots hang in the scroll view and their button callbacks point at the row objects, so they
  // are detached before clear() destroys those objects.
  for (const auto& row : rows_) row->root()->removeFromParent();
  rows_.clear();
}

void PandemoniumTeam::setInfo(const BattleTeam& team) {
  // The leader's name may be absent or the literal text "nil"; both cases show the content19 text
  // instead.
  const bool named = team.leader_name && *team.leader_name != "nil";
  child<engine::Label>(kTitle)->setString(
      fillText(battleText(ctx(), "content12"), named ? *team.leader_name : battleText(ctx(), "content19")));
  child<engine::Label>(kTotal)->setString(fillText(battleText(ctx(), "content11"), team.fight_num) + "（" +
                                          std::to_string(team.info.size()) + "/" + std::to_string(kMembers) +
                                          "）");
  auto scroll = child<engine::ScrollView>(kScroll);
  const float needed = kRowHeight * static_cast<float>(team.info.size());
  // The inner area is at least 615 high: three rows need 474 and get 615, while five rows get 790.
  const float height = std::max(kMinInnerHeight, needed);
  scroll->setInnerContainerSize({kInnerWidth, height});
  // The list returns to the top when it overflows the minimum height, which starts at four rows
  // (632).
  if (needed > kMinInnerHeight) scroll->jumpToTop();
  for (std::size_t i = 0; i < team.info.size(); ++i) {
    if (i >= rows_.size()) {
      rows_.push_back(std::make_unique<PandemoniumTeamItem>(ctx(), *scroll));
      scroll->addContentChild(rows_.back()->root());
    }
    PandemoniumTeamItem& row = *rows_[i];
    row.root()->setVisible(true);
    // Heights count upwards from the bottom, so the first row takes the largest value: with five
    // members the rows sit at 790, 632, 474, 316 and 158.
    row.root()->setPosition(0, height - kRowHeight * static_cast<float>(i));
    row.initInfo(team.info[i], team.is_leader);
  }
  for (std::size_t i = team.info.size(); i < rows_.size(); ++i) rows_[i]->root()->setVisible(false);
}

}  // namespace client

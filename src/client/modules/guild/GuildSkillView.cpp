/*
 * Builds the guild skill page: a scrolling list of skills to learn, a summary of levels held and a
 * table of attribute bonuses. The constructor lays out the bonus table and binds two events, and
 * entering the page sends 18020. GUILD_SKILL_LIST then delivers the academy's cost and makes
 * showList read skills and bonuses from the model, while GUILD_VIEW renews only the contribution
 * and academy level. Learning a skill and upgrading the academy each go through a confirmation
 * before their request is sent.
 */
#include "client/modules/guild/GuildSkillView.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/help/HelpView.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichTextMarkup.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr int kLineSize = 20, kBonusSize = 22;
// Two columns of four lines, with each value standing 80 to the right of its caption.
constexpr float kColumnX[2] = {0, 260}, kValueGap = 80, kLineGap = 32;

std::string guildText(ClientContext& ctx, const char* key) {
  return std::string(textsOf(ctx).text("guild_lang", key).value_or(""));
}

// Takes the level apart from the skill because the list shows the next level and the summary the
// one held.
std::string levelText(const GuildSkillVo& skill, int level) {
  return skill.skillName + " (Lv." + std::to_string(level) + ")";
}

}  // namespace

GuildSkillItem::GuildSkillItem(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  loadLayout(kLayout);
  // Lets touches on a row pass on, so that a drag starting there can still reach the scrolling
  // list behind it.
  child<engine::Widget>(kPanel)->setSwallowTouches(false);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kButton),
                                 [this](engine::Widget&, engine::TouchEventType) { askLearn(); });
}

void GuildSkillItem::setItemInfo(const GuildSkillVo& skill) {
  skill_ = skill;
  // The suffix means "next level", as skillLv is the level to be learnt. The caption below changes
  // once it exceeds 1, that is, when at least one level is already held.
  child<engine::Label>(kName)->setString(levelText(skill, skill.skillLv) + "(下一级)");
  child<engine::Label>(kDes)->setString(skill.skillDes);
  child<engine::Button>(kButton)->setTitleText(
      guildText(ctx(), skill.skillLv > 1 ? "skillContent1" : "skillContent1_1"));
}

std::string GuildSkillItem::name() const { return child<engine::Label>(kName)->text(); }
std::string GuildSkillItem::caption() const { return child<engine::Button>(kButton)->titleText(); }

void GuildSkillItem::askLearn() {
  ClientContext& c = ctx();
  AlertOptions ask;
  ask.type = 2;
  ask.title = fillText(guildText(c, "skillContent2"), skill_.skillName);
  // The description comes from the message and goes into rich text, so it is escaped; a bracket in
  // it would otherwise be read as a tag.
  ask.content = std::vector<std::string>{
      ColorUtils::formatRichText(3, escapeMarkup(skill_.skillDes), 22),
      ColorUtils::formatRichText(
          2, fillText(guildText(c, "skillContent3_1"), skill_.needBuild, skill_.needGold), kLineSize),
      ColorUtils::formatRichText(2, fillText(guildText(c, "skillContent3_2"), skill_.needLv), kLineSize)};
  ask.confirmTitle = caption();
  // Copied now because a new list may put another skill into this row while the question is open.
  // The callback holds no pointer to the row.
  const int skillId = skill_.skillId;
  ask.confirm = [&c, skillId] { GuildController::getInstance(c).request18018(skillId); };
  alertOf(c).showAlert(std::move(ask));
}

GuildSkillView::GuildSkillView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  list_ = child<engine::ScrollView>(kList);
  for (int i = 0; i < 4; ++i) {
    const int number = i + 1;
    uiToolsOf(ctx).initButtonEvent(
        *child<engine::Button>(kButton[i]),
        [this, number](engine::Widget&, engine::TouchEventType) { btnHandler(number); });
  }
  auto holder = child<engine::Node>(kBonus);
  // The layout has room for eight keys: a ninth would index past the second column.
  for (std::size_t line = 0; line < kPropKey.size(); ++line) {
    const float x = kColumnX[line / 4], y = -kLineGap * static_cast<float>(line % 4);
    auto caption = engine::Label::create(
        directorOf(ctx).metrics(),
        std::string(textsOf(ctx).text("figure_lang", "content" + std::to_string(line + 5)).value_or("")),
        kBonusSize);
    caption->setTextColor(ColorUtils::engineColor(10));
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(x, y);
    holder->addChild(caption);
    auto value = engine::Label::create(directorOf(ctx).metrics(), "0", kBonusSize);
    value->setAnchorPoint({0, 0.5f});
    value->setPosition(x + kValueGap, y);
    holder->addChild(value);
    // Kept in key order, so that showBonuses can fill values_ by the same index without searching
    // the nodes.
    values_.push_back(value);
  }
  EventSystem& guild = GuildController::getInstance(ctx).guildDispatcher;
  bindings_ += guild.bind(GuildEventType::GUILD_SKILL_LIST, [this](int cost) { showList(cost); });
  bindings_ += guild.bind(GuildEventType::GUILD_VIEW, [this] { showHeader(); });
  showHeader();
  root->setVisible(false);
}

GuildSkillView::~GuildSkillView() = default;

void GuildSkillView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
  GuildController::getInstance(ctx()).request18020();
}

std::string GuildSkillView::summary(int i) const { return child<engine::Label>(kSummary[i - 1])->text(); }
// Takes the number used in the caption keys, which start at content5: bonus(5) is the first line.
// A number outside the table makes at() throw.
std::string GuildSkillView::bonus(int line) const {
  return values_.at(static_cast<std::size_t>(line - 5))->text();
}

void GuildSkillView::showHeader() {
  const auto& vo = GuildController::getInstance(ctx()).model.guildVo;
  child<engine::Label>(kOwn)->setString(std::to_string(vo ? vo->guildOwnBuild : 0));
  child<engine::Label>(kAcademy)->setString(
      fillText(guildText(ctx(), "content19"), vo ? vo->guildSkillLv : 0));
}

void GuildSkillView::showList(int academyCost) {
  // Remembered for the academy question, which is asked later from btnHandler.
  skill_money = academyCost;
  const auto& skills = GuildController::getInstance(ctx()).model.skillList;
  const float needed = kRowHeight * static_cast<float>(skills.size());
  // The container only grows. After a longer list it stays tall, and the rows still start at the
  // top because their position is taken from its actual height.
  if (needed > list_->innerContainerSize().height)
    list_->setInnerContainerSize({list_->innerContainerSize().width, needed});
  const float top = list_->innerContainerSize().height;
  // Hiding every row first means that a shorter list leaves no old entries showing.
  for (auto& row : rows_) row->root()->setVisible(false);
  for (std::size_t i = 0; i < skills.size(); ++i) {
    if (i == rows_.size()) {
      rows_.push_back(std::make_unique<GuildSkillItem>(ctx()));
      list_->addContentChild(rows_.back()->root());
    }
    GuildSkillItem& row = *rows_[i];
    row.setItemInfo(skills[i]);
    // Positions count upward from the bottom, so the first row lies one row height below the top,
    // raised by 4, and later rows go down from there.
    row.root()->setPosition(0, top - kRowHeight * static_cast<float>(i + 1) + 4);
    row.root()->setVisible(true);
  }
  // The summary shows the level held: a skillLv of 3 is written as Lv.2. With fewer than four
  // skills the remaining labels keep their text.
  for (std::size_t i = 0; i < 4 && i < skills.size(); ++i)
    child<engine::Label>(kSummary[i])->setString(levelText(skills[i], skills[i].skillLv - 1));
  showBonuses();
}

void GuildSkillView::showBonuses() {
  const auto& bonuses = GuildController::getInstance(ctx()).model.my_skill_list;
  for (std::size_t line = 0; line < kPropKey.size(); ++line) {
    auto found = bonuses.find(kPropKey[line]);
    // A key the model does not hold counts as 0, so a line never keeps an old bonus.
    values_[line]->setString(std::to_string(found == bonuses.end() ? 0 : found->second));
  }
}

void GuildSkillView::btnHandler(int index) {
  ClientContext& c = ctx();
  switch (index) {
    // Two buttons close the page.
    case 1:
    case 4:
      return onExit();
    case 2: {
      const auto& vo = GuildController::getInstance(c).model.guildVo;
      AlertOptions ask;
      ask.type = 2;
      // The first line names the cost from the last list, the second the guild's funds, 0 without
      // a guild record. They are only shown, not compared.
      ask.content = std::vector<std::string>{
          ColorUtils::formatRichText(1, guildText(c, "skillContent5_1"), kLineSize) +
              ColorUtils::formatRichText(2, std::to_string(skill_money), kLineSize) +
              ColorUtils::formatRichText(1, guildText(c, "skillContent5_2"), kLineSize),
          ColorUtils::formatRichText(1, guildText(c, "skillContent5_3"), kLineSize) +
              ColorUtils::formatRichText(2, std::to_string(vo ? vo->guildMoney : 0), kLineSize)};
      ask.confirm = [&c] { GuildController::getInstance(c).request18019(); };
      return alertOf(c).showAlert(std::move(ask));
    }
    case 3:
      return sharedWidgets(c).helpView().initInfo(kHelpPage);
    default:
      return;
  }
}

}  // namespace client

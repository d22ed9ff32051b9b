/*
 * Builds the gem screen in its constructor, draws it from the controller's models and turns taps
 * into the controller's requests. Choosing a part leads through selectPart to initInfo, which
 * redraws the stage bonus and, while one of gems 1 to 3 is selected, lets drawRingGem pick the
 * lowest gem before a turn of the ring starts. The runner then calls Update until the turn ends.
 * Gems 4 and 5 are the extra gems and are drawn by setGemInfo instead. These methods share
 * select_part and seleted_index, which have to be set before drawing.
 */
#include "client/modules/gem/GemView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/ContextPlatform.h"
#include "client/config/Config.h"
#include "client/core/Runner.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/BagEvents.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/gem/GemController.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {

constexpr std::array<const char*, 10> kPartNames = {"武器", "副手", "项链", "戒指", "手套",
                                                    "头盔", "胸甲", "腰带", "护腿", "鞋子"};
constexpr std::array<const char*, 5> kPropNames = {"伤害", "防御", "生命值", "命中", "闪避"};
constexpr std::array<const char*, 4> kBaseNames = {"力量", "灵力", "敏捷", "体质"};
constexpr std::array<const char*, 2> kExtraNames = {"宝石之力", "宝石之魂"};
constexpr std::array<int, 2> kExtraItems = {70001, 70002};
constexpr std::array<const char*, 2> kExtraSuffix = {"", "%"};
constexpr int kExtraTop = 50;
// Degrees between neighbouring ring gems and also the length of one turn, so a full turn leaves
// each gem where its neighbour stood.
constexpr float kTurn = 120;
constexpr double kStepGap = 0.018;
constexpr float kGemLabelGap = 14;
constexpr double kSlowFrame = 0.02;
constexpr double kLateStep = 0.05;
constexpr float kAwardWidth = 230;
constexpr float kAwardLine = 30;
constexpr int kWhite = 1, kGreen = 2, kRed = 6, kGold = 12;

std::string gemText(ClientContext& ctx, std::string_view key) {
  return std::string(textsOf(ctx).text("gem_lang", key).value_or(""));
}

std::string rich(int palette, const std::string& text, std::optional<int> size = {}) {
  return ColorUtils::formatRichText(palette, text, size);
}

std::string partName(int part) { return part >= 1 && part <= 10 ? kPartNames[part - 1] : ""; }
// Parts 6 to 10 repeat the properties of parts 1 to 5: part 7 gives (7 - 1) % 5 = 1, which is 防御.
std::string propName(int part) { return part >= 1 && part <= 10 ? kPropNames[(part - 1) % 5] : ""; }

// Without a role the level is 0, which leaves parts 1 and 2 open and the others locked.
int roleLevel(ClientContext& ctx) {
  const RoleVo* role = roleInPlay(ctx);
  return role ? role->level : 0;
}

}  // namespace

GemView::GemView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  auto panel = child<engine::Widget>(kMain);
  panel->setSwallowTouches(true);
  pages_ = child<engine::PageView>(kPages);
  for (const ChildRef& ref : {kPage1, kPage2}) {
    std::shared_ptr<engine::Panel> page = child<engine::Panel>(ref);
    // The page leaves the layout before the page view takes it, since a node has one parent; the
    // shared pointer keeps it alive in between.
    page->removeFromParent();
    pages_->addPage(page);
  }
  upgrade_ = child<engine::Button>(kUpgrade);
  expText_ = child<engine::Label>(kExpText);
  expBar_ = child<engine::LoadingBar>(kExpBar);
  const engine::TextMetrics& metrics = directorOf(ctx).metrics();
  auto label = [&](engine::Node& parent, float x, float y, int size) {
    auto made = engine::Label::create(metrics, "", static_cast<float>(size));
    made->setPosition(x, y);
    parent.addChild(made, 2);
    return made;
  };
  pageText_ = label(*panel, 300, 715, 24);
  setLine(*pageText_, "1/2", kGold, 24);
  cost_ = label(*panel, 300, 140, 22);
  gain_ = label(*panel, 300, 112, 22);
  auto extra = child<engine::Node>(kExtraInfo);
  for (std::size_t i = 0; i < 2; ++i) {
    current_[i] = label(*extra, 150, 60 - 30 * static_cast<float>(i), 22);
    next_[i] = label(*extra, 450, 60 - 30 * static_cast<float>(i), 22);
  }
  total_ = label(*panel, kHalf, kCentreY, 30);
  total_->setBitmapFont("fnt/redfont.fnt");
  total_->setScale(0.9F);
  for (std::size_t i = 0; i < gemLabels_.size(); ++i) {
    RichLabelOptions options;
    options.fontSize = 22;
    gemLabels_[i] = RichLabel::create(widgetContext(), options);
    // Centred just below its gem, inside the panel and clear of the experience bar.
    auto gem = child<engine::Node>(kGems[i]);
    // As a child of the gem, the label follows the ring's turn without being placed in placeRing.
    gemLabels_[i]->setPosition(gem->contentSize().width / 2, -kGemLabelGap);
    gem->addChild(gemLabels_[i], 2);
  }
  awardPanel_ = engine::NineSliceSprite::create(directorOf(ctx).resources(), "commonUI/res/scrollBg.png",
                                                {10, 10, 10, 10});
  awardPanel_->setContentSize({220, 360});
  awardPanel_->setAnchorPoint({0, 1});
  awardPanel_->setPosition(20, 1000);
  // Starts folded to zero width; toggleAward unfolds it by scaling x. The anchor at the top left
  // makes it open to the right and keeps its top edge in place when setGemAward changes the
  // height.
  awardPanel_->setScaleX(0);
  root->addChild(awardPanel_, 5);

  UITools& tools = uiToolsOf(ctx);
  for (int part = 1; part <= 10; ++part) {
    tools.initButtonEvent(
        *child<engine::Widget>(kPartButtons[part - 1]),
        [this, part](engine::Widget&, engine::TouchEventType) {
          // The tap takes the badge off even when the part is locked or already selected; the next
          // setSign puts it back if a gem there can still be raised.
          NewSigns::getInstance(this->ctx()).removeNewSign("gem_upgrade_part" + std::to_string(part));
          selectPart(part);
        });
    child<engine::ImageView>(kPartButtons[part - 1])
        ->loadTexture("gem/res/part" + std::to_string(part) + ".jpg");
  }
  for (int index = 1; index <= 5; ++index) {
    auto gem = child<engine::Widget>(kGems[index - 1]);
    gem->setTouchEnabled(true);
    tools.initButtonEvent(*gem, [this, index](engine::Widget&, engine::TouchEventType) { tapGem(index); });
  }
  tools.initButtonEvent(*child<engine::Widget>(kLeft),
                        [this](engine::Widget&, engine::TouchEventType) { turnPage(0); });
  tools.initButtonEvent(*child<engine::Widget>(kRight), [this](engine::Widget&, engine::TouchEventType) {
    NewSigns::getInstance(this->ctx()).removeNewSign("gem_upgrade_right");
    turnPage(1);
  });
  tools.initButtonEvent(*child<engine::Widget>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Widget>(kHelp), [this](engine::Widget&, engine::TouchEventType) {
    sharedWidgets(this->ctx()).helpView().initInfo(kHelpPage);
  });
  tools.initButtonEvent(*child<engine::Widget>(kAward),
                        [this](engine::Widget&, engine::TouchEventType) { toggleAward(); });
  tools.initButtonEvent(*upgrade_, [this](engine::Widget&, engine::TouchEventType) { upgrade(); });
  for (int part = 1; part <= 10; ++part)
    child<engine::Node>(kLights[part - 1])->setVisible(part == select_part);
  // Calls the base by name, so GemView::onExit does not run; updateEve holds nothing before the
  // first onEnter.
  ScreenBase::onExit();
}

// The runner is given this view as a raw pointer while the ring turns, so it has to be taken out
// before the view is gone.
GemView::~GemView() { runnerOf(ctx()).RemoveRunObj(this); }

void GemView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  setSign();
  // onExit clears this binding, so the view follows the bag just while it is open. The size test
  // keeps a second onEnter without an exit from binding twice.
  if (updateEve.size() == 0) {
    updateEve += globalEventsOf(ctx()).bind(GlobalEventType::GOODS_UPDATE, [this](const int& location) {
      if (location != GlobalConfigType::LOCATION_BAG || !seleted_index || *seleted_index >= 4) return;
      // Redraws the texts, costs and bar for the new essence count without starting a turn.
      initInfo(false, true);
      setSign();
    });
  }
  int level = roleLevel(ctx());
  for (int part = 1; part <= 10; ++part) {
    // The role's level may have changed since the last opening. Comparing with lock_list adds a
    // lock once, even over repeated openings, and removes it when the part has opened.
    bool locked = GemUtils::openLevel(part) > level;
    auto found = lock_list.find(part);
    if (locked && found == lock_list.end()) {
      auto lock = engine::Sprite::create(directorOf(ctx()).resources(), "commonUI/res/comm_lock2.png");
      engine::Node& button = *child<engine::Node>(kPartButtons[part - 1]);
      lock->setPosition(button.contentSize().width / 2, button.contentSize().height / 2);
      button.addChild(lock, 3);
      lock_list[part] = lock;
    } else if (!locked && found != lock_list.end()) {
      found->second->removeFromParent();
      lock_list.erase(found);
    }
  }
}

void GemView::onExit() {
  ScreenBase::onExit();
  updateEve.clear();
}

void GemView::setLine(engine::Label& label, const std::string& text, int palette, int size) {
  label.setString(text);
  label.setFontSize(static_cast<float>(size));
  label.setTextColor(ColorUtils::engineColor(palette));
}

// Reads the flags as GemUtils last computed them, so checkGemStone has to run before this for the
// badges to be current.
void GemView::setSign() {
  const GemUtils& utils = GemController::getInstance(ctx()).utils;
  NewSigns& signs = NewSigns::getInstance(ctx());
  bool later = false;
  for (int part = 1; part <= 10; ++part) {
    std::string key = "gem_upgrade_part" + std::to_string(part);
    if (utils.canUpgradePart(part)) {
      NewSigns::Options up;
      up.image = "bag/res/up.png";
      up.scale = 0.8F;
      signs.addNewSign(*child<engine::Node>(kPartButtons[part - 1]), key, up);
      later = later || part > 5;
    } else {
      signs.removeNewSign(key);
    }
  }
  signs.removeNewSign("gem_upgrade_right");
  // The right arrow is marked when a part above 5 can be raised and the first page is showing; a
  // page_num not yet set counts as the first page.
  if (later && page_num.value_or(0) == 0) {
    NewSigns::Options up;
    up.image = "bag/res/up.png";
    up.scale = 0.6F;
    signs.addNewSign(*child<engine::Node>(kRight), "gem_upgrade_right", up);
  }
}

// Pages count from 0, so page 1 reads "2/2". No scroll is started when the page view already
// stands on the page asked for.
void GemView::turnPage(int page) {
  if (page_num != page && pages_->currentPageIndex() != page) pages_->scrollToPage(page);
  page_num = page;
  pageText_->setString(std::to_string(page + 1) + "/2");
}

void GemView::selectPart(int part) {
  if (part == select_part) return;
  int open = GemUtils::openLevel(part);
  if (roleLevel(ctx()) < open) {
    messageOf(ctx()).showMsg(std::to_string(open) + "级开放" + partName(part) + "宝石");
    return;
  }
  // Set before the drawing calls below, which read it to look up the part's gems and bonus.
  select_part = part;
  for (int other = 1; other <= 10; ++other)
    child<engine::Node>(kLights[other - 1])->setVisible(other == part);
  setGemLevel();
  initInfo(true);
  // initInfo returns before the ring while an extra gem is selected, so that gem's details for the
  // new part are drawn here.
  if (seleted_index && *seleted_index >= 4) setGemInfo();
}

// Redraws the chosen part. `shrink` starts the turn from the small radius, and `noTurn` stops
// after the texts so that the ring stays where it is. With an extra gem selected, just the
// pictures and the stage bonus are redrawn.
void GemView::initInfo(bool shrink, bool noTurn) {
  if (!seleted_index) seleted_index = 1;
  // Parts 6 to 10 reuse the pictures of parts 1 to 5: part 8 shows icon 3.
  int icon = select_part <= 5 ? select_part : select_part - 5;
  for (const ChildRef& image : kGemImages)
    child<engine::Sprite>(image)->setTexture("icon/gem/" + std::to_string(icon) + ".png");
  setGemAward();
  if (*seleted_index >= 4) return;
  child<engine::Node>(kRingInfo)->setVisible(true);
  child<engine::Node>(kExtraInfo)->setVisible(false);
  // Has to run before start_ is chosen, because it moves seleted_index to the lowest gem, the one
  // the turn brings to the bottom.
  drawRingGem();
  if (noTurn) return;
  // The start angle puts the selected gem at 30 degrees, so a turn of 120 ends at -90, the bottom
  // of the ring. For gem 3, 150 + 240 = 390 wraps to 30; for gem 2, 270 + 120 does the same.
  if (*seleted_index == 1)
    start_ = 30;
  else if (*seleted_index == 3)
    start_ = 150;
  else
    start_ = 270;
  if (shrink) radius_ = kShrunk;
  // A turn still running is dropped before its state is reset. placeRing then shows the start
  // position at once, without waiting for the first Update.
  runnerOf(ctx()).RemoveRunObj(this);
  rotation = 0;
  runRotation = kTurn;
  now_time_.reset();
  placeRing();
  runnerOf(ctx()).AddRunObj(this, kRunnerPriority);
}

// Selects the lowest of the three ring gems, whatever was selected before, and fills the total,
// bar, cost, labels and button for it.
void GemView::drawRingGem() {
  GemController& gems = GemController::getInstance(ctx());
  std::array<int, 3> levels = gems.levelsOf(select_part);
  int lowest = 1;
  // The strict comparison gives a tie to the smaller index: levels 3, 2, 2 select gem 2.
  for (int index = 2; index <= 3; ++index)
    if (levels[static_cast<std::size_t>(index - 1)] < levels[static_cast<std::size_t>(lowest - 1)])
      lowest = index;
  seleted_index = lowest;
  total_->setString(std::to_string(levels[0] + levels[1] + levels[2]));
  // Stays at level 0 with no experience when the part or the gem is not in the model, so it is
  // drawn as not opened.
  GemEntry gem;
  if (const PartGems* part = gems.gemsOf(select_part)) {
    auto found = part->find(lowest);
    if (found != part->end()) gem = found->second;
  }
  const config::GemstoneTables& table = configOf(ctx()).Gemstone();
  int owned = BagUtils::getBagGoodsNumByTypeId(ctx(), BagUtils::GEM_STONE_TYPEID);
  if (gem.level >= table.maxLevel(select_part)) {
    expText_->setString("max");
    expBar_->setPercent(100);
    setLine(*cost_, gemText(ctx(), "content4"), kGreen, 30);
    gain_->setVisible(false);
  } else {
    int cost = table.upgradeNeed(select_part, gem.level).value_or(1);
    expText_->setString(std::to_string(gem.exp) + "/" + std::to_string(cost));
    expBar_->setPercent(cost > 0 ? static_cast<float>(gem.exp) * 100.0F / static_cast<float>(cost) : 100.0F);
    // With a cost of 50, 20 gathered and 12 owned, the line shows 30/12 in red and the gain is
    // min(30, 12) = 12.
    int need = cost - gem.exp;
    setLine(*cost_, gemText(ctx(), "content5") + std::to_string(need) + "/" + std::to_string(owned),
            need <= owned ? kGreen : kRed);
    setLine(*gain_, gemText(ctx(), "content6") + std::to_string(std::min(need, owned)), 5);
    gain_->setVisible(true);
  }
  highlight(lowest);
  for (int index = 1; index <= 3; ++index) {
    int level = levels[static_cast<std::size_t>(index - 1)];
    std::string text = rich(kWhite, gemText(ctx(), "content1"));
    if (level > 0) {
      int value =
          table.data(select_part, std::min(level, GemUtils::kTopLevel)).value_or(config::GemValue{}).value;
      text = rich(kWhite, propName(select_part)) + rich(kGreen, "+" + std::to_string(value));
    }
    gemLabels_[static_cast<std::size_t>(index - 1)]->setLabelString(text);
  }
  // Level 0 gets the title for opening, matching upgrade, which sends 17001 for such a gem and
  // 17002 for a higher one.
  if (gem.level == 0) {
    upgrade_->setTitleText(gemText(ctx(), "content2"));
    upgrade_->setVisible(true);
  } else if (gem.level < GemUtils::kTopLevel) {
    upgrade_->setTitleText(gemText(ctx(), "content3"));
    upgrade_->setVisible(true);
  } else {
    upgrade_->setVisible(false);
  }
}

void GemView::highlight(int index) {
  for (int other = 1; other <= 5; ++other)
    child<engine::Node>(kGemBoxes[other - 1])->setVisible(other == index);
}

// The wrap to 360 comes before the rotation is taken off, so the angle runs on below zero during a
// turn instead of jumping; sine and cosine accept that.
float GemView::gemAngle(int k) const {
  return std::fmod(start_ + kTurn * static_cast<float>(k - 1), 360.0F) - rotation;
}

// The ring counts as turning as long as the view is registered with the runner, so there is no
// separate flag to keep in step.
bool GemView::turning() const { return runnerOf(ctx()).isRegistered(this); }

void GemView::placeRing() {
  for (int k = 1; k <= 3; ++k) {
    float angle = gemAngle(k) * std::numbers::pi_v<float> / 180.0F;
    child<engine::Node>(kGems[k - 1])
        ->setPosition(kHalf + radius_ * std::cos(angle), kCentreY + radius_ * std::sin(angle));
  }
}

// One step of the turn, called by the runner. The rotation grows from 0 to runRotation, slowly at
// both ends and faster between, and the view takes itself off the runner at the end.
void GemView::Update(double now, double elapse) {
  if (!now_time_) now_time_ = now;
  double since = now - *now_time_;
  // A call is skipped when it comes too soon after the last step, unless the frame itself was
  // slow. now_time_ moves on with a step taken, so skipped time adds up.
  if (since < kStepGap && elapse < kSlowFrame) return;
  float phase = std::fmod(rotation, kTurn);
  float speed = since > kLateStep ? 3.0F : 1.5F;
  // A step is 6 * speed degrees. At 20 degrees the speed is 0.65 + 20 / 120, about 0.82, so the
  // step is about 4.9; at 100 it is 80 / 100 = 0.8, a step of 4.8. The faster pace for late steps
  // thus holds at the very start and between 40 and 80.
  if (phase > 0 && phase <= 40) speed = 0.65F + phase / kTurn;
  if (phase >= 80) speed = 80 / phase;
  // Capped at runRotation so that the last step lands exactly on it and the selected gem stops at
  // the bottom.
  rotation = std::min(rotation + 6 * speed, runRotation);
  // The ring picture goes from 360 degrees down to 0 while the gems move by 120, so it ends
  // upright.
  child<engine::Node>(kRing)->setRotation(std::abs(kTurn - rotation) * 3);
  if (radius_ < kSettled) radius_ += 5;
  if (radius_ > kRadiusMax) radius_ = kRadiusMax;
  placeRing();
  if (rotation >= runRotation) {
    runnerOf(ctx()).RemoveRunObj(this);
    return;
  }
  now_time_ = now;
}

// Labels 3 and 4 of gemLabels_ belong to the extra gems; they read "Lv.0" until an answer holds
// the gem.
void GemView::setGemLevel() {
  const GemController& gems = GemController::getInstance(ctx());
  for (int j = 1; j <= 2; ++j) {
    const NewGemEntry* gem = gems.newGemModel ? gems.newGemModel->find(select_part, j) : nullptr;
    gemLabels_[static_cast<std::size_t>(2 + j)]->setLabelString(
        rich(kGold, "Lv." + std::to_string(gem ? gem->level : 0)));
  }
}

// Needs seleted_index to hold 4 or 5, which become the extra gem's index 1 or 2. A gem missing
// from the model is drawn with level and cost 0.
void GemView::setGemInfo() {
  setGemLevel();
  const GemController& gems = GemController::getInstance(ctx());
  int j = *seleted_index - 3;
  auto at = static_cast<std::size_t>(j - 1);
  NewGemEntry gem;
  if (const NewGemEntry* found = gems.newGemModel ? gems.newGemModel->find(select_part, j) : nullptr)
    gem = *found;
  std::string name = kExtraNames[at];
  std::string suffix = kExtraSuffix[at];
  gain_->setVisible(false);
  setLine(*current_[0], name + " Lv." + std::to_string(gem.level), kWhite);
  // Shows the first bonus of the list and no others; the amount carries a percent sign for the
  // second extra gem.
  current_[1]->setString(gem.current.empty() ? ""
                                             : propName(select_part) + "+" +
                                                   std::to_string(gem.current.front().num) + suffix);
  // At the top level there is nothing left to buy, so the button and the next-level lines go. They
  // are shown again below because another gem may have hidden them.
  if (gem.level >= kExtraTop) {
    upgrade_->setVisible(false);
    setLine(*cost_, gemText(ctx(), "content4"), kGreen, 30);
    for (auto& line : next_) line->setVisible(false);
    return;
  }
  upgrade_->setTitleText(gemText(ctx(), "content3"));
  upgrade_->setVisible(true);
  int owned = gems.newGemModel ? (j == 1 ? gems.newGemModel->left : gems.newGemModel->right) : 0;
  std::string item = configOf(ctx()).Goods().name(kExtraItems[at]);
  setLine(*cost_,
          fillText(gemText(ctx(), "content7"), item) + std::to_string(gem.cost) + "/" + std::to_string(owned),
          owned < gem.cost ? kRed : kGreen);
  for (auto& line : next_) line->setVisible(true);
  setLine(*next_[0], name + " Lv." + std::to_string(gem.level + 1), kWhite);
  next_[1]->setString(
      gem.next.empty() ? "" : propName(select_part) + "+" + std::to_string(gem.next.front().num) + suffix);
}

// The level labels are drawn in any case, but the details just for a selected extra gem, since
// they share the cost line and the button with the ring gems.
void GemView::refreshInfo() {
  setGemLevel();
  if (seleted_index && *seleted_index >= 4) setGemInfo();
}

// Builds the lines first, then fits the panel to them. Without a bonus entry for the part, the
// list is empty and the old lines are removed.
void GemView::setGemAward() {
  const GemController& gems = GemController::getInstance(ctx());
  auto found = gems.award_model.find(select_part);
  std::vector<std::string> lines;
  if (found != gems.award_model.end()) {
    const GemAward& award = found->second;
    auto entries = [&](const std::vector<GemBonus>& list) {
      for (const GemBonus& bonus : list) {
        std::string base =
            bonus.type >= 1 && bonus.type <= 4 ? kBaseNames[static_cast<std::size_t>(bonus.type - 1)] : "";
        lines.push_back(rich(kWhite, "    " + base) + rich(kGreen, "＋" + std::to_string(bonus.num)));
      }
    };
    lines.push_back(rich(kWhite, "部位  ") + rich(3, partName(select_part)));
    if (!award.current.empty()) {
      lines.push_back(rich(kWhite, "当前等级  ") + rich(kGold, std::to_string(award.level)));
      lines.push_back(rich(9, " 总属性加成", 20));
      entries(award.current);
    } else {
      lines.push_back(rich(kGold, "宝石升级开启阶段奖励", 18));
    }
    if (!award.next.empty()) {
      lines.push_back(rich(kWhite, "下一等级  ") + rich(5, std::to_string(award.next_level)));
      lines.push_back(rich(9, " 总属性加成", 20));
      entries(award.next);
    } else {
      lines.push_back(rich(kGold, "宝石已达到最高等级", 18));
    }
  }
  // One line more than the text leaves a margin: 8 lines give a height of 270, with the first line
  // at 240 and the last at 30.
  float height = kAwardLine * static_cast<float>(lines.size() + 1);
  awardPanel_->setContentSize({kAwardWidth, height});
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Labels are kept from one call to the next: missing ones are made here, and those left over
    // from a longer list are removed after the loop.
    if (i == awardLines_.size()) {
      awardLines_.push_back(RichLabel::create(widgetContext(), {}));
      awardPanel_->addChild(awardLines_.back(), 1);
    }
    awardLines_[i]->setLabelString(lines[i]);
    awardLines_[i]->setPosition(kAwardWidth / 2, height - kAwardLine * static_cast<float>(i + 1));
  }
  while (awardLines_.size() > lines.size()) {
    awardLines_.back()->removeFromParent();
    awardLines_.pop_back();
  }
}

void GemView::toggleAward() {
  open_sp = !open_sp;
  // Stops a fold still running, so that two scalings do not pull the panel in opposite directions
  // after quick taps.
  awardPanel_->stopAllActions();
  awardPanel_->runAction(engine::scaleTo(0.25, open_sp ? 1.0F : 0.0F, 1.0F));
}

void GemView::closeAward() {
  if (open_sp) toggleAward();
}

void GemView::tapGem(int index) {
  closeAward();
  if (index >= 4) {
    seleted_index = index;
    highlight(index);
    setGemInfo();
    child<engine::Node>(kExtraInfo)->setVisible(true);
    child<engine::Node>(kRingInfo)->setVisible(false);
    return;
  }
  if (seleted_index && *seleted_index < 3) return;
  // Has to be set before initInfo, which would return early on a 4 or 5 left from an extra gem. It
  // does not fix the choice: drawRingGem moves it to the lowest gem.
  seleted_index = index;
  highlight(index);
  initInfo();
  child<engine::Node>(kRingInfo)->setVisible(true);
  child<engine::Node>(kExtraInfo)->setVisible(false);
}

// Sends the request for the selected gem and changes nothing in the model itself. Screen indexes 4
// and 5 go out as extra gem 1 and 2.
void GemView::upgrade() {
  closeAward();
  GemController& gems = GemController::getInstance(ctx());
  int index = seleted_index.value_or(1);
  if (index >= 4) return gems.request41001(select_part, index - 3);
  if (gems.levelsOf(select_part)[static_cast<std::size_t>(index - 1)] == 0)
    return gems.request17001(select_part, index);
  gems.request17002(select_part, index);
}

}  // namespace client

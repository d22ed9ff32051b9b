/*
 * Lays out the text and icons that describe one item, from its title down to its refine lines.
 * setGoodsInfo() runs the parts in a fixed order: initText() sets top_, and the later parts
 * advance line_, the row count below it. Headings and plain lines use the textList pool, with
 * nextText_ as the next free label; bonus, gem, rune and refine lines have labels of their own,
 * which advance line_ but not nextText_. Labels are made when first needed and reused, so what the
 * previous item left is blanked or hidden before new lines are drawn.
 */
#include "client/modules/bag/GoodsInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/ContextPlatform.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "engine/scene/Director.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr const char* kInfoTexts = "goodsInfo_lang";
constexpr const char* kTipsTexts = "goodsTips_lang";
constexpr const char* kRefineTexts = "refine_lang";
constexpr float kPropX = 20;
// These three are palette indices for ColorUtils::engineColor(). kGodColor also marks refine
// bonuses, active god-light lines and the current refine level, and kInactiveColor the inactive
// lines and the next level.
constexpr int kHeadingColor = 12;
constexpr int kGodColor = 6;
constexpr int kInactiveColor = 8;
constexpr const char* kRuneDotImage = "commonUI/res/comm_checkbox1.png";

// A stored value as the panel writes it: whole numbers without a decimal part.
std::string valueText(double value) {
  // 12.0 becomes "12" and 2.5 stays "2.5"; %g keeps six significant digits, so 1234.567 reads
  // "1234.57".
  if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

std::string propName(int code) { return std::string(GoodsUtils::GoodsPropArr(code).value_or("")); }

}  // namespace

// The record goes to the icon alone; the text lines appear once setGoodsInfo() is called.
GoodsInfo::GoodsInfo(ClientContext& ctx, GoodsPtr record, int /*kind*/) : ctx_(ctx) {
  root = engine::Node::create();
  root->setName("goodsInfo");
  goodsimg = std::make_unique<GoodsItem>(ctx, record);
  goodsimg->getRoot().setPosition(-100, -30);
  root->addChild(goodsimg->root);
}

void GoodsInfo::onEnter() {
  if (!root->isVisible()) root->setVisible(true);
}

void GoodsInfo::setGoodsPos(float x, float y) { goodsimg->getRoot().setPosition(x, y); }

std::string GoodsInfo::text(const char* table, const char* key) const {
  return std::string(textsOf(ctx_).text(table, key).value_or(""));
}

// Grows the pool up to index. The returned reference stays valid when the pool grows later,
// because the vector holds pointers and the labels themselves do not move.
engine::Label& GoodsInfo::textAt(std::size_t index) {
  while (textList.size() <= index) {
    auto label = engine::Label::create(directorOf(ctx_).metrics(), "", kSectionFontSize);
    label->setAnchorPoint({0, 0.5f});
    root->addChild(label);
    textList.push_back(label);
  }
  return *textList[index];
}

// Serves the pools outside textList. It shows the label but leaves position, colour and text to
// the caller. The pool must be hidden beforehand, or labels past the last one used would stay on
// screen.
engine::Label& GoodsInfo::extraLabel(std::vector<std::shared_ptr<engine::Label>>& pool, std::size_t index) {
  while (pool.size() <= index) {
    auto label = engine::Label::create(directorOf(ctx_).metrics(), "", kSectionFontSize);
    label->setAnchorPoint({0, 0.5f});
    root->addChild(label);
    pool.push_back(label);
  }
  engine::Label& label = *pool[index];
  label.setVisible(true);
  return label;
}

// Advances both the label index and the row, and raises line_ before placing, so the first line
// after a reset to 0 is row 1. The label is returned for callers that shift it, as
// setHallowsProp() does.
engine::Label& GoodsInfo::nextLine(float x, int color, const std::string& line) {
  engine::Label& label = textAt(nextText_++);
  ++line_;
  label.setFontSize(kSectionFontSize);
  label.setPosition(x, lineY(line_));
  label.setTextColor(ColorUtils::engineColor(color));
  label.setString(line);
  label.setVisible(true);
  return label;
}

void GoodsInfo::setGoodsInfo(const GoodsPtr& record) {
  // The parts below read goodsInfo without a null check; the early return keeps them from running
  // for a null record.
  goodsInfo = record;
  for (const auto& label : textList) label->setString("");
  if (!record) return;
  goodsimg->setGoodsInfo(record);
  for (const auto& label : bonusLabels_) label->setVisible(false);
  std::optional<config::Goods> row = GoodsUtils::getInstance(ctx_).getGoodsInfoByTypeId(record->type_id);
  if (!row) {
    console::print("GoodsInfo: item " + std::to_string(record->type_id) + " has no catalogue row");
    row = config::Goods{};
  }
  initText(*row);
  // Order matters from here: initText() has set top_ and left nextText_ at 3, and setRuneProp()
  // must run before setHallowsProp(), which uses rune_len.
  line_ = 0;
  getProp(GoodsUtils::GoodsMainProp);
  getProp(GoodsUtils::GoodsWashProp);
  getProp(GoodsUtils::GoodsGodProp);
  getProp(GoodsUtils::GoodsGodLightProp);
  setGemProp();
  setRuneProp();
  setHallowsProp();
}

// Takes three pool labels whether or not the career is shown, so property lines begin at label 3.
// A career of 0 uses no height: the score then sits one step below the title instead of two, and
// top_ follows it.
void GoodsInfo::initText(const config::Goods& row) {
  nextText_ = 0;
  engine::Label& title = textAt(nextText_++);
  title.setFontSize(kTitleFontSize);
  title.setPosition(0, 0);
  title.setTextColor(ColorUtils::engineColor(row.color + 1));
  std::string caption =
      fillText(text(kInfoTexts, "content1"),
               RoleUtils::formatLevelString(row.lv, LevelWords::from(textsOf(ctx_))), row.goods_name);
  if (goodsInfo->upgrade_level > 0) caption += " +" + std::to_string(goodsInfo->upgrade_level);
  title.setString(caption);
  title.setVisible(true);

  engine::Label& career = textAt(nextText_++);
  float y = 0;
  if (row.career != 0) {
    // With no role in play job is 0, which cannot match, as this branch handles careers other than
    // 0.
    const RoleVo* roles = roleInPlay(ctx_);
    int job = roles ? roles->job : 0;
    bool fits = row.career == job || (petInfo && petInfo->pet_job == row.career);
    y -= kLineStep;
    career.setFontSize(kSectionFontSize);
    career.setPosition(0, y);
    career.setTextColor(ColorUtils::engineColor(fits ? 1 : 6));
    career.setString(
        fillText(text(kInfoTexts, "content3"),
                 std::string(textsOf(ctx_).entry("other_lang", "jobType", row.career).value_or(""))));
    career.setVisible(true);
  } else {
    career.setVisible(false);
  }
  engine::Label& score = textAt(nextText_++);
  y -= kLineStep;
  score.setFontSize(kSectionFontSize);
  score.setPosition(0, y);
  score.setTextColor(ColorUtils::engineColor(9));
  score.setString(fillText(text(kInfoTexts, "content4"), goodsInfo->fight_num));
  score.setVisible(true);
  top_ = y;
}

void GoodsInfo::getProp(int kind) {
  std::span<const GoodsProp> entries = goodsInfo->propsOf(kind);
  if (entries.empty()) return;
  entries = entries.first(std::min(entries.size(), kMostLinesOfAKind));
  // God-light entries get no heading, so they follow straight on from the lines above them.
  if (kind == GoodsUtils::GoodsGodProp) {
    nextLine(0, kGodColor, fillText(text(kInfoTexts, "content6"), goodsInfo->god_lv));
  } else if (kind != GoodsUtils::GoodsGodLightProp) {
    nextLine(0, kHeadingColor, std::string(GoodsUtils::GoodsPropTypeName(kind)));
  }
  const config::ShengTable& sheng = configOf(ctx_).Sheng();
  std::size_t bonus = 0;
  for (const GoodsProp& prop : entries) {
    std::string line = propName(prop.type) + " +" + valueText(prop.value);
    switch (kind) {
      case GoodsUtils::GoodsMainProp:
        nextLine(kPropX, 1, line);
        // On a refined item a main property is followed by its bonus line. line_ is raised by hand
        // because extraLabel() does not do it.
        if (goodsInfo->refine_lv > 0) {
          if (!sheng.addition(goodsInfo->refine_lv))
            console::print("GoodsInfo: no refine row for level " + std::to_string(goodsInfo->refine_lv));
          // The value is cut to a whole number before the bonus is worked out: 12.7 counts as 12.
          int added = sheng.bonus(static_cast<int>(prop.value), goodsInfo->refine_lv);
          engine::Label& label = extraLabel(bonusLabels_, bonus++);
          ++line_;
          label.setPosition(kPropX, lineY(line_));
          label.setTextColor(ColorUtils::engineColor(kGodColor));
          label.setString(fillText(text(kRefineTexts, "content8"), propName(prop.type), added));
        }
        break;
      case GoodsUtils::GoodsWashProp:
        nextLine(kPropX, prop.a > 0 ? prop.a : 1, line);
        break;
      case GoodsUtils::GoodsGodProp:
        nextLine(kPropX, kGodColor, line + "%");
        break;
      default: {
        // Entries start at 1, so a = 1 reads entry 2 and is drawn as active.
        std::optional<std::string_view> state = textsOf(ctx_).entry(kTipsTexts, "content5", prop.a + 1);
        if (!state) console::print("GoodsInfo: god-light state " + std::to_string(prop.a) + " has no text");
        nextLine(
            kPropX, prop.a == 1 ? kGodColor : kInactiveColor,
            line + "%" + fillText(text(kTipsTexts, "content4"), prop.b, std::string(state.value_or(""))));
      }
    }
  }
}

void GoodsInfo::setGemProp() {
  // Hidden before the early returns, so an item without a gem section does not show the previous
  // item's gems.
  if (gemTotal_) gemTotal_->setVisible(false);
  for (std::size_t i = 0; i < gemBoxes_.size(); ++i) {
    if (gemBoxes_[i]) gemBoxes_[i]->setVisible(false);
    if (gemValues_[i]) gemValues_[i]->setVisible(false);
  }
  if (!showGem) return;
  const int slot = GoodsUtils::getInstance(ctx_).getEquipSubtype(goodsInfo->type_id);
  if (slot < 1 || slot > 10) return;
  GoodsUtils& goods = GoodsUtils::getInstance(ctx_);
  // Without a gemLevelsOf callback all three levels are 0. A level with no table row adds 0 to the
  // total.
  std::array<int, 3> levels = goods.gemLevelsOf ? goods.gemLevelsOf(slot) : std::array<int, 3>{0, 0, 0};
  const config::GemstoneTables& gems = configOf(ctx_).Gemstone();
  std::array<int, 3> values{};
  int total = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    std::optional<config::GemValue> gem = gems.data(slot, levels[i]);
    values[i] = gem ? gem->value : 0;
    total += values[i];
  }
  nextLine(0, kHeadingColor, std::string(GoodsUtils::GoodsPropTypeName(GoodsUtils::GoodsGemProp)));
  std::vector<std::shared_ptr<engine::Label>> single;
  if (!gemTotal_) {
    gemTotal_ = engine::Label::create(directorOf(ctx_).metrics(), "", kSectionFontSize);
    gemTotal_->setAnchorPoint({0, 0.5f});
    root->addChild(gemTotal_);
  }
  ++line_;
  gemTotal_->setPosition(kPropX, lineY(line_));
  gemTotal_->setTextColor(ColorUtils::engineColor(1));
  gemTotal_->setString(std::string(GoodsUtils::gemPropName[static_cast<std::size_t>(slot)]) + " +" +
                       std::to_string(total));
  gemTotal_->setVisible(true);
  // Slots 6 to 10 share the icons of 1 to 5, so slot 7 uses icon 2.
  const int gemIcon = slot > 5 ? slot - 5 : slot;
  // line_ is the row of the total here. If that is row 4, the boxes' lower edge lies five steps
  // and 26 units under top_.
  const float bottom = top_ - (kLineStep * static_cast<float>(line_ + 1) + 26);
  engine::Resources& resources = directorOf(ctx_).resources();
  for (std::size_t i = 0; i < 3; ++i) {
    // Built once and then reused. A 90-unit box at scale 0.4 is 36 wide, so the value at x = 43
    // starts 7 units to its right; the boxes stand at 0, 105 and 210.
    if (!gemBoxes_[i]) {
      gemBoxes_[i] = engine::ImageView::create(resources, "gem/res/boxbg.png");
      gemBoxes_[i]->setContentSize({90, 90});
      gemBoxes_[i]->setScale(0.4f);
      gemBoxes_[i]->setAnchorPoint({0, 0});
      auto icon = engine::ImageView::create(resources);
      icon->setName("icon");
      icon->setContentSize({70, 70});
      icon->setPosition(10, 10);
      gemBoxes_[i]->addChild(icon);
      root->addChild(gemBoxes_[i]);
      gemValues_[i] = engine::Label::create(directorOf(ctx_).metrics(), "", kSectionFontSize);
      gemValues_[i]->setAnchorPoint({0, 0});
      root->addChild(gemValues_[i]);
    }
    gemBoxes_[i]->setPosition(105.0f * static_cast<float>(i), bottom);
    gemBoxes_[i]->setVisible(true);
    if (auto icon = std::dynamic_pointer_cast<engine::ImageView>(gemBoxes_[i]->childByName("icon")))
      icon->loadTexture("icon/gem/" + std::to_string(gemIcon) + ".png");
    gemValues_[i]->setPosition(43.0f + 105.0f * static_cast<float>(i), bottom + 10);
    gemValues_[i]->setTextColor(ColorUtils::engineColor(2));
    gemValues_[i]->setString("+" + std::to_string(values[i]));
    gemValues_[i]->setVisible(true);
  }
  // Reserves two rows for the boxes, which are placed without nextLine().
  line_ += 2;
}

void GoodsInfo::setRuneProp() {
  for (const auto& dot : runeDots_) dot->setVisible(false);
  for (const auto& label : runeTexts_) label->setVisible(false);
  std::vector<const GoodsRune*> open;
  for (const GoodsRune& rune : goodsInfo->runes)
    if (rune.isOpen() && open.size() < kMostLinesOfAKind) open.push_back(&rune);
  // Set before the return, so an item without open runes resets it to 0 for setHallowsProp() and
  // getTextHeight().
  rune_len = static_cast<int>(open.size());
  if (open.empty()) return;
  nextLine(0, kHeadingColor, std::string(GoodsUtils::GoodsPropTypeName(GoodsUtils::GoodsRuneProp)));
  const int heading = line_;
  engine::Resources& resources = directorOf(ctx_).resources();
  const config::GoodsTable& catalogue = configOf(ctx_).Goods();
  for (std::size_t i = 0; i < open.size(); ++i) {
    if (i == runeDots_.size()) {
      auto dot = engine::ImageView::create(resources, kRuneDotImage);
      dot->setContentSize({60, 60});
      dot->setScale(0.5f);
      auto icon = engine::ImageView::create(resources);
      icon->setContentSize({44, 44});
      icon->setName("icon");
      icon->setPosition(8, 8);
      icon->setScale(0.62f);
      dot->addChild(icon);
      root->addChild(dot);
      runeDots_.push_back(dot);
    }
    const float slot = static_cast<float>(i + 1);
    // Rune rows are taller than text rows: after an offset of 20, each further rune adds 14. With
    // the heading on row 5, rune 1 lies 6 steps and 20 units under top_, rune 2 lies 7 steps and
    // 34.
    const float y = top_ - kLineStep * (static_cast<float>(heading) + slot) - 20 - 14 * (slot - 1);
    runeDots_[i]->setPosition(0, y);
    runeDots_[i]->setVisible(true);
    const config::Goods* stone = catalogue.row(open[i]->type_id);
    auto icon = std::dynamic_pointer_cast<engine::ImageView>(runeDots_[i]->childByName("icon"));
    if (icon) {
      // An open rune whose stone has no catalogue row hides the icon and shows the addStone1 text.
      icon->loadTexture(stone ? "icon/goods/" + std::to_string(stone->icon_id) + ".jpg" : "");
      icon->setVisible(stone != nullptr);
    }
    engine::Label& label = extraLabel(runeTexts_, i);
    label.setPosition(41, y + 6);
    label.setTextColor(ColorUtils::engineColor(10));
    label.setString(stone ? stone->goods_name + ": " + propName(open[i]->type) + " +" +
                                std::to_string(open[i]->value)
                          : text(kInfoTexts, "addStone1"));
  }
  // Counts one row per rune; the extra height of those rows is made up for in setHallowsProp().
  line_ = heading + rune_len;
}

void GoodsInfo::setHallowsProp() {
  for (const auto& label : refineLabels_) label->setVisible(false);
  hallowsTextNum = 0;
  const int level = goodsInfo->refine_lv;
  if (level <= 0) return;
  const config::ShengTable& sheng = configOf(ctx_).Sheng();
  std::optional<int> now = sheng.addition(level);
  if (!now) {
    console::print("GoodsInfo: no refine row for level " + std::to_string(level));
    return;
  }
  std::vector<std::string> lines{fillText(text(kRefineTexts, "content2"), *now)};
  // The second line needs a table row for the next level, so the highest level shows one line.
  if (std::optional<int> next = sheng.addition(level + 1))
    lines.push_back(fillText(text(kRefineTexts, "content2"), *next) + "  " +
                    fillText(text(kRefineTexts, "content6"), level + 1));
  // Makes up for the taller rune rows, which line_ does not include: two runes push this part down
  // by 28.
  const float lower = 14.0f * static_cast<float>(rune_len);
  engine::Label& heading =
      nextLine(0, kHeadingColor, std::string(GoodsUtils::GoodsPropTypeName(GoodsUtils::GoodsHallowsProp)));
  heading.setPosition(0, lineY(line_) - lower);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    engine::Label& label = extraLabel(refineLabels_, i);
    ++line_;
    label.setPosition(kPropX, lineY(line_) - lower + 4);
    label.setTextColor(ColorUtils::engineColor(i == 0 ? kGodColor : kInactiveColor));
    label.setString(lines[i]);
  }
  hallowsTextNum = static_cast<int>(lines.size());
}

// Call it after setGoodsInfo(), which sets the counts it uses. Two runes and two refine lines add
// 80 + 48 to the fixed 50 and the pooled labels' heights.
float GoodsInfo::getTextHeight() const {
  float height = 0;
  for (const auto& label : textList) height += label->contentSize().height + 2;
  return height + 50 + 40.0f * static_cast<float>(rune_len) + 24.0f * static_cast<float>(hallowsTextNum);
}

// Visibility tells the current item's lines from labels kept from earlier ones, since the pool
// does not shrink.
std::vector<std::string> GoodsInfo::bonusLines() const {
  std::vector<std::string> lines;
  for (const auto& label : bonusLabels_)
    if (label->isVisible()) lines.push_back(label->text());
  return lines;
}

std::vector<std::string> GoodsInfo::refineLines() const {
  std::vector<std::string> lines;
  for (const auto& label : refineLabels_)
    if (label->isVisible()) lines.push_back(label->text());
  return lines;
}

}  // namespace client

/*
 * Builds and shows a scrollable summary of a batch of fights: time spent, wins and losses,
 * experience, loot, sales and chests. The constructor loads the layout, wires the close button to
 * onExit and shows the panel at once. initReport then turns a record into rich-text strings
 * through linesOf and lays them out as a column of labels. Those labels are kept in label_list,
 * which initReport reuses on a second call and onExit empties, so the text accessors reflect only
 * what is currently displayed.
 */
#include "client/modules/fight/FightResult.h"

#include <algorithm>

#include "client/config/Config.h"
#include "client/language/RebirthLevelText.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr float kLineWidth = 470;
constexpr float kMinHeight = 550;
// Chest goods id first, then the id of the key that opens it. linesOf skips a chest whose id is
// absent here, so a new chest type needs a pair as well as a catalogue row.
constexpr std::pair<int, int> kChestKeys[] = {{10201, 10102}, {10202, 10103}, {10203, 10104}};

std::string c(int palette, const std::string& text) { return ColorUtils::formatRichText(palette, text); }

// Zero units are left out: 3725 gives "1小时2分钟5秒", 3600 just "1小时". Negative input is clamped to 0,
// and 0 yields an empty string.
std::string timeText(std::int32_t second) {
  const std::int32_t s = std::max<std::int32_t>(0, second);
  std::string text;
  if (s / 3600 >= 1) text += std::to_string(s / 3600) + "小时";
  if (s % 3600 / 60 >= 1) text += std::to_string(s % 3600 / 60) + "分钟";
  if (s % 60 >= 1) text += std::to_string(s % 60) + "秒";
  return text;
}

}  // namespace

FightResult::FightResult(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiUpGroup(loadLayout(kLayout));
  UITools::alignCenter(*root());
  auto close = child<engine::Widget>(kClose);
  uiToolsOf(ctx).initButtonEvent(*close, [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  onEnter();
}

void FightResult::onEnter() {
  UITools::showAnimate(*root());
  root()->setVisible(true);
}

// Besides hiding the panel, detaches the labels from the scroll view before dropping them from the
// list, so the next initReport starts with an empty column.
void FightResult::onExit() {
  root()->setVisible(false);
  for (auto& label : label_list) label->removeFromParent();
  label_list.clear();
}

std::string FightResult::title() const { return child<engine::Label>(kTitle)->text(); }

std::vector<std::string> FightResult::lines() const {
  std::vector<std::string> texts;
  for (const auto& label : label_list) texts.push_back(label->labelString());
  return texts;
}

float FightResult::contentHeight() const {
  return child<engine::ScrollView>(kScroll)->innerContainerSize().height;
}

// Works only from its arguments and touches no widget; the order of the returned strings is the
// order on screen.
std::vector<std::string> FightResult::linesOf(const FightResultRecord& r, ClientContext& ctx) {
  auto t = [&](const char* key) { return std::string(textsOf(ctx).text("fight_lang", key).value_or("")); };
  const RebirthWords words = rebirthWords(textsOf(ctx));
  std::vector<std::string> lines;
  lines.push_back(c(1, t("content54")));
  lines.push_back(fillText(t("content55"), c(2, timeText(r.second))));
  // A scene missing from the configuration is shown by its numeric id.
  const auto scene = configOf(ctx).Scene().find(r.scene_id);
  lines.push_back(fillText(t("content56"), c(2, scene ? scene->name : std::to_string(r.scene_id)),
                           c(2, std::to_string(r.fight_num))));
  lines.push_back(c(1, t("content57")) + c(2, std::to_string(r.win_num)));
  lines.push_back(c(1, t("content58")) + c(2, std::to_string(r.lose_num)));
  std::string exp = c(1, t("content59")) + c(2, std::to_string(r.reward_exp));
  // The level decides whether a gain is reported, but the printed values come from the turn
  // fields. With no turn yet, reaching level 100 replaces the "from, to" text with the level-cap
  // notice.
  if (r.curr_level > r.last_level) {
    if (r.curr_turn > 0) {
      exp += fillText(t("content60"), c(2, rebirthLevelText(r.last_turn, r.last_turn_lv, words)),
                      c(2, rebirthLevelText(r.curr_turn, r.curr_turn_lv, words)));
    } else if (r.curr_level >= 100) {
      exp +=
          c(1, std::string(
                   textsOf(ctx).text("other_lang", "otherContent3").value_or("等级已满，转生后可继续提升")));
    } else {
      exp += fillText(t("content60"), c(2, std::to_string(r.last_turn_lv)),
                      c(2, std::to_string(r.curr_turn_lv)));
    }
  }
  lines.push_back(exp);
  lines.push_back(c(1, t("content61")) + c(2, std::to_string(r.reward_coin)));
  const char* qualities[] = {"content64", "content65", "content66", "content67", "content68"};
  // q serves both as the palette number and, less one, as the index into the counts and labels: q
  // = 3 reads dropped[2] and "content66".
  for (int q = 1; q <= 5; ++q) {
    const int n = r.dropped[static_cast<std::size_t>(q - 1)];
    if (n > 0) lines.push_back(c(1, t("content62")) + c(q, t(qualities[q - 1]) + "*" + std::to_string(n)));
  }
  lines.push_back(" ");
  // Sales share a single line, unlike drops, which get one line per quality. The proceeds are
  // listed only when at least one count is positive.
  if (std::any_of(r.sold.begin(), r.sold.end(), [](int n) { return n > 0; })) {
    std::string sold = c(1, t("content70"));
    for (int q = 1; q <= 5; ++q) {
      const int n = r.sold[static_cast<std::size_t>(q - 1)];
      if (n > 0) sold += c(q, t(qualities[q - 1]) + "*" + std::to_string(n) + "  ");
    }
    lines.push_back(sold);
    lines.push_back(c(1, t("content61")) + c(12, std::to_string(r.sell_coins)));
  }
  lines.push_back(" ");
  const auto& goods = configOf(ctx).Goods();
  auto name = [&](int id) {
    const config::Goods* row = goods.row(id);
    return row ? c(row->color + 1, row->goods_name) : std::string();
  };
  for (const FightResultChest& chest : r.chest) {
    if (chest.num <= 0) continue;
    // Type 2 gives chest 10202, whose key is 10103.
    const int chestId = 10200 + chest.type;
    const auto key = std::find_if(std::begin(kChestKeys), std::end(kChestKeys),
                                  [&](auto p) { return p.first == chestId; });
    // A chest the catalogue does not know is left out.
    if (goods.row(chestId) == nullptr || key == std::end(kChestKeys)) continue;
    std::string line = c(1, "发现") + name(chestId) + c(1, "x" + std::to_string(chest.num));
    // A positive cost is the number of keys used, followed by the winnings; otherwise the line
    // says the key was lacking and the chest was left.
    if (chest.cost > 0) {
      line += c(1, "，消耗") + name(key->second) + c(1, "x" + std::to_string(chest.cost)) + c(1, "，获得");
      if (chest.golds > 0) line += c(3, "钻石x" + std::to_string(chest.golds) + "  ");
      if (chest.coins > 0) line += c(12, "金币x" + std::to_string(chest.coins));
    } else {
      line += c(1, "，没有") + name(key->second) + c(1, "，遗憾地离开了");
    }
    lines.push_back(line);
  }
  return lines;
}

void FightResult::initReport(const FightResultRecord& record) {
  child<engine::Label>(kTitle)->setString(std::string(
      textsOf(ctx()).text("fight_lang", record.type == 0 ? "content52" : "content53").value_or("")));
  auto scroll = child<engine::ScrollView>(kScroll);
  // With 8 old labels and 5 new texts, the last 3 are detached first, since the resize then drops
  // them from the list. With more texts than labels, the loop below creates the difference.
  const std::vector<std::string> texts = linesOf(record, ctx());
  // Lines of an earlier summary still shown take the new texts; the rest go.
  for (std::size_t i = texts.size(); i < label_list.size(); ++i) label_list[i]->removeFromParent();
  if (label_list.size() > texts.size()) label_list.resize(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i < label_list.size()) {
      label_list[i]->setLabelString(texts[i]);
      continue;
    }
    RichLabelOptions options;
    options.text = texts[i];
    options.fontSize = 22;
    options.dimensions = {kLineWidth, 0};
    auto label = uiToolsOf(ctx()).createRichLabel(options);
    scroll->addContentChild(label);
    label_list.push_back(label);
  }
  // Heights are summed only after every text is set, because wrapping at kLineWidth decides them.
  float total = 0;
  for (const auto& label : label_list) total += label->getLabelHeight();
  // The minimum keeps a short summary at the top: for a total of 300 the container is still 550
  // high and the first label is placed at y = 550, each later one lower by the height of the one
  // before.
  const float height = std::max(kMinHeight, total);
  scroll->setInnerContainerSize({500, height});
  float y = height;
  for (const auto& label : label_list) {
    label->setPosition(240, y);
    y -= label->getLabelHeight();
  }
  scroll->jumpToTop();
}

}  // namespace client

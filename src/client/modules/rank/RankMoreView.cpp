/*
 * Shows the full ranking of one kind in a popup list. setInfo sends the request that fits the
 * leader's kind, and when RANK_MORE_LIST fires, draw turns the stored answer into rows of one
 * common shape, so a single row layout serves players, guilds and experience alike. What a row
 * shows depends on which optional fields listOf filled in. Row widgets are made once and reused on
 * later draws, and a short tap on a row that has a player key opens that player's popup.
 */
#include "client/modules/rank/RankMoreView.h"

#include <algorithm>

#include "client/core/ClientInfo.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/rank/RankController.h"
#include "client/modules/rank/RankEventType.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/RichTextMarkup.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetContext.h"

namespace client {
namespace {

// Copies the fields the player rankings share. The key carries just the three ids that release
// needs for the popup request. fightNum stays unset, and the caller adds it where the row has one.
template <class Row>
RankShownRow shownPlayer(const Row& row) {
  RankShownRow shown;
  shown.rankNum = row.rankNum;
  RankAllVo key;
  key.id = row.id;
  key.server_id = row.server_id;
  key.plat_id = row.plat_id;
  shown.key = key;
  shown.name = row.name;
  shown.guildName = row.guildName;
  shown.turn = row.turn;
  shown.turn_lv = row.turn_lv;
  shown.career = row.career;
  return shown;
}

// Sorts the given list in place, which here is the controller's model. Rows with equal places keep
// the server's order.
template <class Row>
void sortByPlace(std::vector<Row>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.rankNum < b.rankNum; });
}

}  // namespace

RankMoreView::RankMoreView(ClientContext& ctx, const RankAllVo& leader)
    : ScreenBase(ctx, kChildren), info(leader) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiUpGroup(root);
  UITools::alignCenter(*root);
  title_ = child<engine::Label>(kTitle);
  subtitle_ = child<engine::Label>(kSubtitle);
  scroll_ = child<engine::ScrollView>(kScroll);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  // The titles of kind 1 stand in until an answer arrives and draw sets the right ones.
  setTitles(RankEventType::RANK_FIGHTNUM);
  bindings_ += RankController::getInstance(ctx).rankDispatcher.bind(RankEventType::RANK_MORE_LIST,
                                                                    [this](int kind) { draw(kind); });
}

// Stores the leader and asks for that kind's list. Kinds 1 to 4 share one request that takes a job
// one lower: kind 2 asks for job 1, and the answer is announced as kind 2 again. Any other kind
// outside 5 to 7 sends nothing.
void RankMoreView::setInfo(const RankAllVo& leader) {
  info = leader;
  RankController& controller = RankController::getInstance(ctx());
  switch (leader.type) {
    case 1:
    case 2:
    case 3:
    case 4:
      controller.request23002(leader.type - 1);
      break;
    case 5:
      controller.request23003();
      break;
    case 6:
      controller.request23004();
      break;
    case 7:
      controller.request23005();
      break;
    default:
      break;
  }
}

void RankMoreView::onEnter() {
  UITools::showAnimate(*root());
  BaseView::onEnter();
}

void RankMoreView::setTitles(int kind) {
  const TextTables& texts = textsOf(ctx());
  title_->setString(std::string(texts.entry("rank_lang", "moreContent1", kind).value_or("")));
  subtitle_->setString(std::string(texts.entry("rank_lang", "moreContent2", kind).value_or("")));
}

// Builds the rows to show from the model. The result is empty when the list has not arrived or the
// kind is unknown.
std::vector<RankShownRow> RankMoreView::listOf(int kind) {
  auto& model = RankController::getInstance(ctx()).model;
  std::vector<RankShownRow> rows;
  if (kind >= 1 && kind <= 5) {
    // Binds straight to one of the two stored lists, so the sort below works on the model and not
    // on a copy. Kinds 1 to 4 read the same list, which holds the latest 23002 answer.
    auto& list = kind == 5 ? model.rankGameList : model.rankFightNumList;
    if (!list) return rows;
    sortByPlace(*list);
    for (const RankFightNumVo& row : *list) {
      RankShownRow shown = shownPlayer(row);
      shown.fightNum = row.fightNum;
      rows.push_back(std::move(shown));
    }
  } else if (kind == 6 && model.rankGuildList) {
    sortByPlace(*model.rankGuildList);
    for (const RankGuildVo& row : *model.rankGuildList) {
      // Guild rows get no key and no turn, so a tap on them does nothing and their level line
      // stays blank.
      RankShownRow shown;
      shown.rankNum = row.rankNum;
      shown.name = row.name;
      shown.guildName = row.guildName;
      shown.fightNum = row.fightNum;
      shown.career = row.career;
      rows.push_back(std::move(shown));
    }
  } else if (kind == 7 && model.rankExpList) {
    sortByPlace(*model.rankExpList);
    // fightNum stays unset here, which makes setItemInfo show the level as the figure.
    for (const RankExpVo& row : *model.rankExpList) rows.push_back(shownPlayer(row));
  }
  return rows;
}

void RankMoreView::draw(int kind) {
  std::vector<RankShownRow> rows = listOf(kind);
  setTitles(kind);
  std::size_t count = std::min(rows.size(), kShownRows);
  // Rows left from a longer list must not show through, so all are hidden before the needed ones
  // are filled.
  for (Item& item : item_list) item.node->setVisible(false);
  // An empty list still gets its titles but leaves the scroll area as it was.
  if (count == 0) return;
  // The area is at least 625 high, so a short list still starts at the top edge.
  float height = std::max(625.0f, kRowHeight * static_cast<float>(count));
  scroll_->setInnerContainerSize({600, height});
  scroll_->jumpToTop();
  for (std::size_t i = 0; i < count; ++i) {
    Item& item = itemAt(i);
    // Set on every draw because the height changes with the number of rows, and positions are
    // measured down from it.
    item.node->setPosition(2, height - kRowHeight * static_cast<float>(i));
    item.info = rows[i];
    setItemInfo(item, info.type);
    item.node->setVisible(true);
  }
}

RankMoreView::Item& RankMoreView::itemAt(std::size_t index) {
  while (item_list.size() <= index) {
    Item item;
    // The place counts from 1 and belongs to the slot, not to the ranked entry. Medal, frame and
    // number can therefore be built once and stay right when the row is refilled.
    item.index = static_cast<int>(item_list.size()) + 1;
    item.node = loadPart(kItemLayout);
    auto panel = child<engine::Widget>(*item.node, kRowPanel);
    panel->setTouchEnabled(true);
    // Lets touches pass on to the scroll view, so a drag that starts on a row can still scroll the
    // list.
    panel->setSwallowTouches(false);
    std::size_t position = item_list.size();
    panel->addTouchEventListener([this, position](engine::Widget& touched, engine::TouchEventType type) {
      // Keeps the time of the press in milliseconds, so release can tell a tap from a long hold.
      if (type == engine::TouchEventType::Began) item_list[position].time = infoOf(ctx()).now_time * 1000;
      if (type == engine::TouchEventType::Ended) release(position, touched);
    });
    engine::WidgetContext wc = widgetContext();
    std::string place = std::to_string(item.index);
    // Slots 1 to 3 have a medal each; from slot 4 on they share comm_rank4.
    std::string medal =
        item.index <= 3 ? "commonUI/res/comm_rank" + place + ".png" : "commonUI/res/comm_rank4.png";
    auto medalSprite = engine::Sprite::create(wc.resources, medal);
    medalSprite->setPosition(70, 78);
    panel->addChild(medalSprite, 1);
    if (item.index <= 3) {
      auto frame = engine::ImageView::create(wc.resources, "commonUI/res/comm_box" + place + ".png");
      frame->setScale9Enabled(true);
      frame->setContentSize({590, 155});
      frame->setPosition(298, 78);
      // The frame covers the panel and must not take the touches meant for it.
      frame->setTouchEnabled(false);
      panel->addChild(frame, 0);
      // The head stays in front of the place frame.
      child<engine::Sprite>(*item.node, kRowHead)->setLocalZOrder(1);
    }
    auto placeLabel = engine::Label::create(wc.metrics, place, 36);
    placeLabel->setName("place");
    placeLabel->enableOutline(ColorUtils::engineColor(7), 2);
    placeLabel->setPosition(70, 78);
    panel->addChild(placeLabel, 2);
    RichLabelOptions options{std::nullopt, 22, {255, 255, 255}, {350, 0}};
    item.nameLine = RichLabel::create(wc, options);
    item.nameLine->setPosition(420, 140);
    item.levelLine = RichLabel::create(wc, options);
    item.levelLine->setPosition(420, 95);
    item.placeLine = RichLabel::create(wc, options);
    item.placeLine->setPosition(420, 50);
    for (auto* line : {&item.nameLine, &item.levelLine, &item.placeLine}) panel->addChild(*line, 3);
    scroll_->addContentChild(item.node);
    item_list.push_back(std::move(item));
  }
  return item_list[index];
}

void RankMoreView::setItemInfo(Item& item, int kind) {
  const RankShownRow& row = item.info;
  const TextTables& texts = textsOf(ctx());
  LevelWords words = LevelWords::from(texts);
  child<engine::Sprite>(*item.node, kRowHead)
      ->setTexture("icon/head/role/role" + std::to_string(row.career) + ".png");
  // Names are escaped so that markup characters in them show as plain text instead of being read
  // as formatting.
  item.nameLine->setLabelString(ColorUtils::formatRichText(1, escapeMarkup(row.name)) +
                                ColorUtils::formatRichText(3, "［" + escapeMarkup(row.guildName) + "］"));
  std::string level;
  // Without a turn the string stays empty, which also clears the text a reused row had before.
  if (row.turn) {
    // The colour number follows the turn: turn 2 uses colour 3, while turn 0 uses colour 1 and a
    // plain "Lv." text.
    level = *row.turn > 0 ? ColorUtils::formatRichText(
                                *row.turn + 1, RoleUtils::roleLevelText(*row.turn, row.turn_lv, words))
                          : ColorUtils::formatRichText(1, "Lv." + std::to_string(row.turn_lv));
  }
  item.levelLine->setLabelString(level);
  std::string figureCaption(texts.entry("rank_lang", "mainItemContent2", kind).value_or("%s"));
  std::string figure;
  // The fight number comes first if there is one. Otherwise the level is shown: turn 0 at level 57
  // gives "57", and a higher turn puts its number and the turn word in front. With neither, the
  // figure is blank.
  if (row.fightNum) {
    figure = std::to_string(*row.fightNum);
  } else if (row.turn) {
    figure = *row.turn > 0
                 ? std::to_string(*row.turn) + words.turn + std::to_string(row.turn_lv) + words.level
                 : std::to_string(row.turn_lv);
  }
  std::string placeCaption(texts.text("arena_lang", "content1").value_or("排名："));
  item.placeLine->setLabelString(
      ColorUtils::formatRichText(3, placeCaption) +
      ColorUtils::formatRichText(12, row.rankNum ? std::to_string(*row.rankNum) : std::string("--")) +
      ColorUtils::formatRichText(3, "  " + fillText(figureCaption, "")) +
      ColorUtils::formatRichText(12, figure));
}

// Handles the end of a touch. It counts as a tap when the press lasted no longer than
// kTapMilliseconds and the panel is within the visible scroll area.
void RankMoreView::release(std::size_t index, engine::Widget& panel) {
  if (index >= item_list.size()) return;
  Item& item = item_list[index];
  double held = infoOf(ctx()).now_time * 1000 - item.time;
  if (held > kTapMilliseconds || !UITools::isInScroll(*scroll_, panel)) return;
  // Guild rows have no player to open.
  if (!item.info.key) return;
  const RankAllVo& key = *item.info.key;
  RoleController::getInstance(ctx()).request13004(key.id, key.server_id, key.plat_id);
}

}  // namespace client

/*
 * Shows the list of open activities, one row each, and opens the activity whose row is tapped.
 * Each opening asks the controller for the list; its ACTIVITY_ALL event then makes initList() fill
 * the rows from the model. Rows are made when first needed and reused afterwards, so a row can
 * stand for different activities over time. A tap passes from wireRow() through tapRow() to
 * openRow(), which reads the activity the row shows at that moment.
 */
#include "client/modules/activity/ActivityView.h"

#include <string>

#include "client/ContextPlatform.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/activity/ActivityCatalogue.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/bag/NewSigns.h"
#include "client/utils/DownTime.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr int kGrowthFund = 10;

// This key names both the row's node and its new-sign badge, so adding and removing a badge must
// go through it.
std::string badgeOf(int act_id) { return "activity_" + std::to_string(act_id); }

// The growth fund has a picture of its own; the others follow the id, so 4 gives
// "activity/res/act_pic4.jpg".
std::string pictureOf(int act_id) {
  if (act_id == kGrowthFund) return "activity/res/562.jpg";
  return "activity/res/act_pic" + std::to_string(act_id) + ".jpg";
}

// Activities 1 and 9 run for ever whatever the server says.
bool permanent(const ActivityState& info) {
  return info.act_id == 1 || info.act_id == 9 || info.act_time == -1;
}

}  // namespace

ActivityView::ActivityView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 1);
  scroll_ = child<engine::ScrollView>(kScroll);
  auto close = [this](engine::Widget&, engine::TouchEventType) { onExit(); };
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose), close);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose2), close);
  // The binding is made before onEnter() asks for the list, so that the view is already listening
  // when the event comes. The constructor ends by opening the view.
  bindings_ += ActivityController::getInstance(ctx).actDispatcher.bind(ActivityEventType::ACTIVITY_ALL,
                                                                       [this] { initList(); });
  onEnter();
}

ActivityView::~ActivityView() = default;

void ActivityView::onEnter() {
  UITools::showAnimate(*root());
  BaseView::onEnter();
  ActivityController::getInstance(ctx()).request30090();
}

void ActivityView::onExit() {
  NewSigns::getInstance(ctx()).removeNewSign("act_all");
  BaseView::onExit();
}

void ActivityView::initList() {
  const std::vector<ActivityState>& list = ActivityController::getInstance(ctx()).model.openList;
  // Rows left over from a longer list would stay visible, so all are hidden first and only those
  // in use are shown again.
  for (const auto& row : rows_) row->node->setVisible(false);
  if (list.empty()) return;
  // The content is at least kMinHeight high. Rows are placed down from its top edge, at height,
  // height - kRowHeight and so on, so a short list still begins at the top.
  float height = std::max(kMinHeight, kRowHeight * static_cast<float>(list.size()));
  scroll_->setInnerContainerSize({kInnerWidth, height});
  scroll_->jumpToTop();
  for (std::size_t i = 0; i < list.size(); ++i) {
    Row& row = rowAt(i);
    row.node->setPosition(kRowX, height - kRowHeight * static_cast<float>(i));
    setItemInfo(row, list[i]);
    row.node->setVisible(true);
  }
}

// Makes rows until `index` exists. Each row is held by its own pointer, so its address stays the
// same when the vector grows; the tap callbacks from wireRow() depend on that.
ActivityView::Row& ActivityView::rowAt(std::size_t index) {
  while (rows_.size() <= index) {
    auto row = std::make_unique<Row>();
    row->node = loadPart(kRowLayout);
    row->img = child<engine::ImageView>(*row->node, kRowImg);
    row->tip = child<engine::ImageView>(*row->node, kRowTip);
    row->button = child<engine::Button>(*row->node, kRowButton);
    row->time = child<engine::Label>(*row->node, kRowTime);
    wireRow(*row);
    scroll_->addContentChild(row->node);
    rows_.push_back(std::move(row));
  }
  return *rows_[index];
}

void ActivityView::setItemInfo(Row& row, const ActivityState& info) {
  if (row.showing && row.info.act_id != info.act_id)
    NewSigns::getInstance(ctx()).removeNewSign(badgeOf(row.info.act_id));
  // The row keeps its own copy because a later tap reads the activity from here and not from the
  // model's list.
  row.info = info;
  row.showing = true;
  // Named by its activity, so that scripts reach a row by what it shows.
  row.node->setName(badgeOf(info.act_id));
  row.img->loadTexture(pictureOf(info.act_id));
  const ActivityEntry* entry = activityEntry(info.act_id);
  engine::ArtLook look;
  look.role = engine::ArtRole::Icon;
  // An activity without a catalogue entry is labelled with its number.
  look.glyph = entry != nullptr ? std::string(entry->name) : std::to_string(info.act_id);
  row.img->setArtLook(std::move(look));
  bool monthly = info.act_id == 6 || info.act_id == 9;
  row.tip->loadTexture(monthly ? "activity/res/tip2.png" : "guild/res/tip.png");
  // A permanent activity is formatted as -1 whatever time it came with, so activity 1 with 500
  // seconds left still reads as unlimited.
  std::string left = permanent(info) ? formatDownTime2(-1) : formatDownTime2(info.act_time);
  std::string_view format = textsOf(ctx()).text("activity_lang", "content1").value_or("%s");
  row.time->setString(fillText(format, left));
  if (info.act_sign > 0)
    NewSigns::getInstance(ctx()).addNewSign(*row.button, badgeOf(info.act_id), kBadgeScale);
}

// The button and the picture share the same two actions: a press notes the time in the row and a
// release lets tapRow() decide whether it was a tap.
void ActivityView::wireRow(Row& row) {
  Row* held = &row;
  ButtonActions actions;
  actions.pressed = [this, held](engine::Widget&, engine::TouchEventType) {
    held->touchBegan = directorOf(ctx()).now();
  };
  actions.released = [this, held](engine::Widget& touched, engine::TouchEventType) {
    tapRow(*held, touched);
  };
  uiToolsOf(ctx()).initButtonEvent2(*row.button, actions);
  row.img->setTouchEnabled(true);
  // The picture lets its touch pass on, so that a drag begun on it can still scroll the list.
  row.img->setSwallowTouches(false);
  uiToolsOf(ctx()).initButtonEvent2(*row.img, actions);
}

void ActivityView::tapRow(Row& row, engine::Widget& touched) {
  // A press held longer than kTapSeconds is not a tap. The tiny margin keeps rounding from
  // rejecting a press of exactly that length.
  if (directorOf(ctx()).now() - row.touchBegan > kTapSeconds + 1e-9) return;
  // A row can be partly scrolled out of the list, and a touch there must not open it.
  if (!UITools::isInScroll(*scroll_, touched)) return;
  NewSigns::getInstance(ctx()).removeNewSign(badgeOf(row.info.act_id));
  openRow(row);
}

void ActivityView::openRow(Row& row) {
  int act_id = row.info.act_id;
  const ActivityEntry* entry = activityEntry(act_id);
  if (entry == nullptr) return;
  switch (entry->row) {
    case RowOpener::ById:
      return ActivityController::getInstance(ctx()).openActivityById(act_id);
    case RowOpener::RowPanel: {
      // Panels are kept by activity because the row may show another one later. The first tap
      // creates an empty entry and fills it; later taps enter the kept panel again. If there is no
      // panel for the id the entry stays null, and the next tap tries once more.
      auto& held = row.panels[act_id];
      if (held) return held->onEnter();
      held = makeActivityPanel(ctx(), act_id);
      return;
    }
    case RowOpener::Nothing:
    case RowOpener::NeverListed:
      return;
  }
}

}  // namespace client

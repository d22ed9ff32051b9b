/*
 * Shows the treasure's record and starts its trainings. Entering only asks 37000; the answer comes
 * back through the controller to setInfo, which keeps the record, fills the info panel and then
 * matches the feed rows to the bag. The info fill also counts the essence, and the training
 * buttons decide by that count and the kept record whether to send at once or ask about diamonds
 * first. Opening the feed panel is animation alone: its rows are refilled whether it is open or
 * closed.
 */
#include "client/modules/magicJewel/MagicJewelView.h"

#include <algorithm>

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/magicJewel/MagicJewelController.h"
#include "client/modules/pet/PetVo.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr const char* kTexts = "magicJewel_lang";
constexpr float kPanelX = 320;
constexpr int kLineSize = 22;
constexpr int kWhite = 1, kGreen = 2, kYellow = 12;
constexpr float kPropWidth = 300, kSkillWidth = 550;
constexpr float kPropX[] = {40, 320};
constexpr float kPropY[] = {325, 290};
constexpr float kSkillX = 25, kSkillY = 268;
constexpr int kTenTimes = 10;

// The treasure's picture of `level`; where the art is missing, a plate naming the level.
void showJewel(engine::ImageView& image, int level) {
  image.loadTexture("magicJewel/res/jewel_" + std::to_string(level) + ".png");
  engine::ArtLook look;
  look.role = engine::ArtRole::Caption;
  look.glyph = std::to_string(level) + "阶";
  image.setArtLook(std::move(look));
}

}  // namespace

MagicJewelView::MagicJewelView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  engine::Node& lines = *child<engine::Node>(kLines);
  for (std::size_t i = 0; i < propLines_.size(); ++i) {
    propLines_[i] = RichLabel::create(
        widgetContext(), RichLabelOptions{std::nullopt, kLineSize, {255, 255, 255}, {kPropWidth, 0}});
    propLines_[i]->setName("prop_" + std::to_string(i + 1));
    propLines_[i]->setAnchorPoint({0, 0.5f});
    // Two columns by two rows: i = 2, the third property, lands at x 40, y 290.
    propLines_[i]->setPosition(kPropX[i % 2], kPropY[i / 2]);
    lines.addChild(propLines_[i]);
  }
  skillLine_ = RichLabel::create(
      widgetContext(), RichLabelOptions{std::nullopt, kLineSize, {255, 255, 255}, {kSkillWidth, 0}});
  skillLine_->setName("skill");
  // Anchored at its top left, so that a text wrapped over several lines grows downwards from
  // kSkillY.
  skillLine_->setAnchorPoint({0, 1});
  skillLine_->setPosition(kSkillX, kSkillY);
  lines.addChild(skillLine_);

  UITools& tools = uiToolsOf(ctx);
  // The stored callback copies action and this; onTap itself captures by reference and is gone
  // once the constructor returns.
  auto onTap = [&](int n, auto action) {
    tools.initButtonEvent(button(n),
                          [this, action](engine::Widget&, engine::TouchEventType) { action(this); });
  };
  onTap(1, [](MagicJewelView* view) { view->onExit(); });
  onTap(2, [](MagicJewelView* view) { view->trainOnce(); });
  onTap(3, [](MagicJewelView* view) { view->trainTen(); });
  onTap(4, [](MagicJewelView* view) { view->toggleFeed(); });
  onTap(5, [](MagicJewelView* view) { sharedWidgets(view->ctx()).helpView().initInfo(kHelpPage); });
  engine::Node& feed = *child<engine::Node>(kFeed);
  // The closed state toggleFeed starts from: hidden and fully transparent, with feedOpen_ false.
  feed.setVisible(false);
  feed.setOpacity(0);
  // Last, when every widget exists. The call runs this class's own onEnter, as virtual calls do
  // inside a constructor.
  onEnter();
}

MagicJewelView::~MagicJewelView() = default;

engine::Button& MagicJewelView::button(int n) const {
  // Numbers outside 1 to 5 fall to the nearest button: 0 gives the first, 9 the fifth.
  return *child<engine::Button>(kButtons[std::clamp(n, 1, 5) - 1]);
}

void MagicJewelView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  MagicJewelController::getInstance(ctx()).request37000();
}

int MagicJewelView::barPercent(int cur, int max) {
  // Also keeps the division below from meeting a zero.
  if (max <= 0) return 100;
  // Widened before the multiplication, since 30,000,000 * 100 would overflow an int. The division
  // drops the fraction, so 199 of 200 shows 99 and the bar is full only at the whole amount;
  // experience outside the range is held to 0 or 100.
  return static_cast<int>(std::clamp(static_cast<long long>(cur) * 100 / max, 0LL, 100LL));
}

void MagicJewelView::setInfo(const MagicJewelVo& record) {
  // Until this first runs info_ is empty, and both training buttons do nothing.
  info_ = record;
  fillInfo(record);
  fillFeedList();
}

void MagicJewelView::fillInfo(const MagicJewelVo& record) {
  const TextTables& texts = textsOf(ctx());
  showJewel(currentImage(), record.jewel_lv);
  // At level 12 the next image gives way to the top text, and no picture for a level 13 is looked
  // up below.
  nextImage().setVisible(!record.atTop());
  topText().setVisible(record.atTop());
  if (!record.atTop()) showJewel(nextImage(), record.jewel_lv + 1);
  // Properties count from 1 and the lines from 0. One the record does not name still gets its
  // line, with zeros; a value of 120 and a gain of 15 read " 120 (+15)" after the name.
  for (int index = 1; index <= 4; ++index) {
    JewelProp prop = record.prop(index);
    propLines_[static_cast<std::size_t>(index - 1)]->setLabelString(
        ColorUtils::formatRichText(kWhite, PetUtils::PetPropArr(index), kLineSize) +
        ColorUtils::formatRichText(kGreen, " " + std::to_string(prop.value), kLineSize) +
        ColorUtils::formatRichText(kYellow, " (+" + std::to_string(prop.gain) + ")", kLineSize));
  }
  // The percent sign is joined on after the rate has been filled in, so it never stands in a
  // pattern. A missing text gives an empty pattern, not a failure.
  skillLine_->setLabelString(fillText(texts.text(kTexts, "content2").value_or(""), record.jewel_lv,
                                      fillText("%s", record.rate) + "%"));
  // Counted anew with each record; trainOnce and trainTen rely on this number and do not look into
  // the bag themselves.
  essence_ = BagUtils::getBagGoodsNumByTypeId(ctx(), MagicJewelController::kEssence);
  essenceText().setString(fillText(texts.result(kTexts, "content", 4), essence_));
  levelText().setString(fillText(texts.result(kTexts, "content", 1), record.jewel_lv));
  expText().setString(std::to_string(record.cur_exp) + "/" + std::to_string(record.max_exp));
  expBar().setPercent(static_cast<float>(barPercent(record.cur_exp, record.max_exp)));
}

void MagicJewelView::fillFeedList() {
  const RoleVo* roles = roleInPlay(ctx());
  // Without a role in play the rows stay as the last fill left them.
  if (!roles) return;
  std::vector<JewelFeedEntry> entries;
  const config::GoodsTable& catalogue = configOf(ctx()).Goods();
  for (const GoodsPtr& item : BagController::getInstance(ctx()).currentList(GlobalConfigType::LOCATION_BAG)) {
    // An empty bag entry or an item type the catalogue lacks yields null and is passed over, as is
    // an item that gives no experience.
    const config::Goods* row = item ? catalogue.row(item->type_id) : nullptr;
    if (row && row->fabao_exp > 0) entries.push_back({item, row->fabao_exp});
  }
  // Hidden before the early return, so that an empty bag leaves no old row on show. Those rows
  // stay in rows_ and are used again by the next fill.
  for (const auto& row : rows_) row->node().setVisible(false);
  emptyText().setVisible(entries.empty());
  if (entries.empty()) return;
  engine::ScrollView& list = *child<engine::ScrollView>(kList);
  const float n = static_cast<float>(entries.size());
  // Three entries need 114 * 3 + 4 = 346 and get the minimum of 578; six need 688, and the list
  // scrolls sideways.
  list.setInnerContainerSize({std::max(kRowPitch * n + 4, kListWidth), kListHeight});
  // Destroying the surplus rows also takes their nodes out of the list.
  if (rows_.size() > entries.size()) rows_.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // rows_ is never longer than entries here, so i meets its size just when a row is missing, and
    // rows_[i] exists after the push.
    if (i == rows_.size()) rows_.push_back(std::make_unique<MagicJewelItem>(ctx(), list));
    MagicJewelItem& row = *rows_[i];
    row.setItemInfo(entries[i]);
    // The first row's centre is at 2 + 57 = 59, the second's at 173.
    row.node().setPosition(2 + kRowPitch / 2 + kRowPitch * static_cast<float>(i), kRowY);
    row.node().setVisible(true);
  }
}

std::vector<const MagicJewelItem*> MagicJewelView::rowsShown() const {
  std::vector<const MagicJewelItem*> shown;
  // The pointers are borrowed from rows_ and hold only until the next fill, which may destroy
  // rows.
  for (const auto& row : rows_)
    if (row->node().isVisible()) shown.push_back(row.get());
  return shown;
}

std::string MagicJewelView::propLine(int index) const {
  return index >= 1 && index <= 4 ? propLines_[static_cast<std::size_t>(index - 1)]->labelString() : "";
}

std::string MagicJewelView::skillLine() const { return skillLine_->labelString(); }
engine::Label& MagicJewelView::expText() const { return *child<engine::Label>(kExpText); }
engine::LoadingBar& MagicJewelView::expBar() const { return *child<engine::LoadingBar>(kExpBar); }
engine::ImageView& MagicJewelView::currentImage() const { return *child<engine::ImageView>(kCurrent); }
engine::ImageView& MagicJewelView::nextImage() const { return *child<engine::ImageView>(kNext); }
engine::Label& MagicJewelView::topText() const { return *child<engine::Label>(kTopText); }
engine::Label& MagicJewelView::levelText() const { return *child<engine::Label>(kLevelText); }
engine::Label& MagicJewelView::essenceText() const { return *child<engine::Label>(kEssenceText); }
engine::Label& MagicJewelView::emptyText() const { return *child<engine::Label>(kEmpty); }

// --- Training ---

void MagicJewelView::train(int times) { MagicJewelController::getInstance(ctx()).request37002(times); }

void MagicJewelView::trainOnce() {
  if (!info_) return;
  // One owned essence covers a single training, so no diamonds need confirming.
  if (essence_ > 0) return train(1);
  askTraining(1, fillText(textsOf(ctx()).result(kTexts, "content", 6), info_->need_golds, 1));
}

void MagicJewelView::trainTen() {
  if (!info_) return;
  if (essence_ >= kTenTimes) return train(kTenTimes);
  const TextTables& texts = textsOf(ctx());
  // Only the missing essence is paid for: at 20 diamonds each with 4 owned, 20 * (10 - 4) = 120.
  // The product is widened first so that a large price cannot overflow an int.
  const long long golds = static_cast<long long>(info_->need_golds) * (kTenTimes - essence_);
  // With some essence owned the question names both the diamonds and the essence; with none it
  // takes the same text as a single training.
  if (essence_ > 0) {
    askTraining(kTenTimes, fillText(texts.result(kTexts, "content", 7), golds, essence_, kTenTimes));
  } else {
    askTraining(kTenTimes, fillText(texts.result(kTexts, "content", 6), golds, kTenTimes));
  }
}

void MagicJewelView::askTraining(int times, std::string text) {
  AlertOptions ask;
  ask.content = std::move(text);
  // The two counts get separate keys, "magic_jewel_1" and "magic_jewel_10".
  ask.key = "magic_jewel_" + std::to_string(times);
  // Sends the count asked about without checking the essence again. It holds this, so the screen
  // must outlive the question.
  ask.confirm = [this, times] { train(times); };
  alertOf(ctx()).showAlert(std::move(ask));
}

// --- The feed panel ---

void MagicJewelView::toggleFeed() {
  // Flipped at once, not when the slide ends, so a tap during a slide turns it back.
  feedOpen_ = !feedOpen_;
  engine::Node& info = *child<engine::Node>(kInfo);
  engine::Node& feed = *child<engine::Node>(kFeed);
  // Ends a slide still under way. Without this, the hide at the end of a closing slide would blank
  // a panel that has just been reopened.
  info.stopAllActions();
  feed.stopAllActions();
  if (feedOpen_) {
    // The fade in starts from transparent even when a closing fade was cut short halfway.
    feed.setOpacity(0);
    feed.setVisible(true);
    info.runAction(engine::moveTo(kSlideSeconds, {kPanelX, kInfoOpenY}));
    feed.runAction(engine::spawnOf(engine::moveTo(kSlideSeconds, {kPanelX, kFeedOpenY}),
                                   engine::fadeTo(kSlideSeconds, 255)));
    return;
  }
  info.runAction(engine::moveTo(kSlideSeconds, {kPanelX, kInfoClosedY}));
  // Moving and fading run together, and the hide follows only when both are done; hiding earlier
  // would make the panel vanish before its slide.
  feed.runAction(engine::sequenceOf(engine::spawnOf(engine::moveTo(kSlideSeconds, {kPanelX, kFeedClosedY}),
                                                    engine::fadeTo(kSlideSeconds, 0)),
                                    engine::hide()));
}

}  // namespace client

/*
 * Shows a pet's star level, experience and star bonuses, and feeds it star-up items from the bag.
 * Two sources meet here: petInfo holds the pet's current values and info the last star record, and
 * setInfo draws both. After a feed is answered, the view requests both again, and their events
 * redraw it. Each redraw ends in fillRows, which looks up the bag items that the feed buttons use.
 */
#include "client/modules/pet/PetUpStartView.h"

#include <algorithm>
#include <string>

#include "client/ContextPlatform.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/EquipPet.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/pet/PetEvents.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
// Layout of the text lines: ten property lines in two columns, with the power line one pitch above
// them.
constexpr float kColumnX[] = {20, 300};
constexpr float kLinesTop = 0, kLinePitch = 36;
constexpr int kLineSize = 22, kPowerSize = 24;
constexpr int kWhite = 1, kGreen = 2, kBlue = 3, kYellow = 12;
constexpr float kRowPitch = 190, kRowX = 100, kRowY = 168;
constexpr const char* kUpImage = "[image=bag/res/green_up.png][/image]";
constexpr float kStarPitch = 44;
}  // namespace

PetUpStartView::PetUpStartView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  for (const ChildRef* close : {&kButton1, &kButton3})
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(*close),
                                   [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kButton4),
                                 [this](engine::Widget&, engine::TouchEventType) { feedAll(); });
  engine::Node& lines = *child<engine::Node>(kLines);
  // Index 10 is the wider power line. The others fill the columns left to right, so i = 3 lands at
  // x = 300, y = -36.
  for (std::size_t i = 0; i < text_list.size(); ++i) {
    const bool power = i == 10;
    text_list[i] = RichLabel::create(
        widgetContext(),
        RichLabelOptions{std::nullopt, kLineSize, {255, 255, 255}, {power ? 440.0f : 280.0f, 0}});
    text_list[i]->setName("line_" + std::to_string(i + 1));
    text_list[i]->setAnchorPoint({0, 0.5f});
    if (power) {
      text_list[i]->setPosition(kColumnX[0], kLinesTop + kLinePitch);
    } else {
      text_list[i]->setPosition(kColumnX[i % 2], kLinesTop - kLinePitch * static_cast<float>(i / 2));
    }
    lines.addChild(text_list[i]);
  }
  engine::Node& stars = *child<engine::Node>(kStars);
  for (std::size_t i = 0; i < stars_.size(); ++i) {
    stars_[i] = engine::Sprite::create(resourcesOf(ctx), "pet/res/start2.png");
    stars_[i]->setContentSize({36, 36});
    stars_[i]->setPosition(kStarPitch * static_cast<float>(i), 0);
    stars.addChild(stars_[i]);
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    Row& row = rows_[i];
    // rows_, ids and num_arr run in parallel: entry i of each concerns the same item type.
    row.typeId = ids[i];
    row.node = loadPart(kRowLayout);
    row.cell = std::make_unique<GoodsItem>(ctx);
    child<engine::Node>(*row.node, kRowCell)->addChild(row.cell->root);
    child<engine::ScrollView>(kList)->addContentChild(row.node);
    // Tapping the cell hands the owned item to the bag's use dialog with this pet as target, while
    // the row's button feeds one item directly. An item not owned does nothing here.
    row.cell->setClickFun([this, i](engine::Widget&, engine::TouchEventType) {
      const Row& tapped = rows_[i];
      if (!petInfo) return;
      // The handler captures just this, so it needs the member accessor; plain ctx would name the
      // constructor's parameter.
      BagController& bag = BagController::getInstance(this->ctx());
      if (!tapped.owned) return;
      bag.goodsUse().setGoodsInfo(
          tapped.owned, GoodsUse::kFeedPet,
          EquipPet{petInfo->pet_id, petInfo->pet_job, petInfo->server_id, petInfo->plat_id});
    });
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(*row.node, kRowFeed),
                                   [this, i](engine::Widget&, engine::TouchEventType) { feedRow(rows_[i]); });
  }
  PetController& pets = PetController::getInstance(ctx);
  // The star record carries a pet key, and an answer for another pet is dropped.
  bindings_ += pets.petDispatcher.bind(PetEventType::PET_START_INFO, [this](const PetStarRecord& star) {
    if (petInfo && star.pet.pet_id == petInfo->pet_id) setInfo(star);
  });
  // The feed answer has no new values, only a result, so both the pet's record and its star
  // information are requested again.
  bindings_ += pets.petDispatcher.bind(PetEventType::PET_START_BACK, [this] {
    if (!petInfo) return;
    PetController::getInstance(this->ctx()).request22000(petInfo->key());
    PetController::getInstance(this->ctx()).request22013(petInfo->key());
  });
  // The property values and the power come from petInfo, so the last star record is drawn again
  // over the new pet. Before the first star record there is nothing to redraw.
  bindings_ += pets.petDispatcher.bind(PetEventType::PET_VO_UPDATE, [this](const PetVo& pet) {
    if (!petInfo || pet.uid != petInfo->uid) return;
    petInfo = pet;
    if (info) setInfo(*info);
  });
}

PetUpStartView::~PetUpStartView() = default;

void PetUpStartView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  // petInfo has to be set before this call for the star information to be requested.
  if (petInfo) PetController::getInstance(ctx()).request22013(petInfo->key());
}

// Rounds down and stays within 0 to 100: 45 of 120 gives 37, and a maximum of zero or less gives 0
// instead of a division by zero.
int PetUpStartView::barPercent(int exp, int maxExp) {
  if (maxExp <= 0) return 0;
  // The product is taken in 64 bits, since an exp of 30,000,000 times 100 would overflow an int.
  return static_cast<int>(std::clamp(static_cast<long long>(exp) * 100 / maxExp, 0LL, 100LL));
}

void PetUpStartView::setInfo(const PetStarRecord& record) {
  // On a redraw for PET_VO_UPDATE, record refers to the value inside info itself. The assignment
  // then leaves it unchanged, and record stays valid for the lines below.
  info = record;
  // A property missing from the record counts as 0; if an index occurs twice, the last row wins.
  auto starValue = [&](int index) {
    int value = 0;
    for (const PetStarPropRow& row : record.prop_array)
      if (row.index == index) value = row.value;
    return value;
  };
  for (int p = 5; p <= 14; ++p) {
    const int now = petInfo ? petInfo->prop(PetUtils::NATURAL_PROP, p) : 0;
    text_list[static_cast<std::size_t>(p - 5)]->setLabelString(
        ColorUtils::formatRichText(kWhite, PetUtils::PetPropArr(p), kLineSize) +
        ColorUtils::formatRichText(kYellow, " " + std::to_string(now), kLineSize) +
        ColorUtils::formatRichText(kGreen, " (", kLineSize) + kUpImage +
        ColorUtils::formatRichText(kGreen, std::to_string(starValue(p)) + ")", kLineSize));
  }
  text_list[10]->setLabelString(
      ColorUtils::formatRichText(kBlue,
                                 std::string(textsOf(ctx()).text("pet_lang", "content3").value_or("")) +
                                     std::to_string(petInfo ? petInfo->fight_num : 0),
                                 kPowerSize) +
      ColorUtils::formatRichText(kGreen, " (", kLineSize) + kUpImage +
      ColorUtils::formatRichText(kGreen, std::to_string(record.next_fightNum) + ")", kPowerSize));
  child<engine::Label>(kExp)->setString(std::to_string(record.start_exp) + "/" +
                                        std::to_string(record.start_maxExp));
  child<engine::LoadingBar>(kBar)->setPercent(
      static_cast<float>(barPercent(record.start_exp, record.start_maxExp)));
  // A start_lv of 3 lights stars 0 to 2 and leaves the rest dim; a level beyond the number of
  // stars lights them all.
  for (std::size_t i = 0; i < stars_.size(); ++i)
    stars_[i]->setTexture(static_cast<int>(i) < record.start_lv ? "pet/res/start.png" : "pet/res/start2.png");
  fillRows();
}

// Without a role in play the rows keep their former contents. Otherwise row.owned is renewed here,
// and the feed methods rely on it until the next call.
void PetUpStartView::fillRows() {
  const RoleVo* roles = roleInPlay(ctx());
  if (!roles) return;
  const std::vector<GoodsPtr>& bag =
      BagController::getInstance(ctx()).goodsOf(GlobalConfigType::LOCATION_BAG, roles->uid);
  const std::string_view expFormat =
      textsOf(ctx()).entry("magicJewel_lang", "content", 5).value_or("%s点经验");
  child<engine::Node>(kEmpty)->setVisible(false);
  // Three rows need 190 * 3 + 4 = 574, so the minimum of 578 applies.
  child<engine::ScrollView>(kList)->setInnerContainerSize({std::max(578.0f, kRowPitch * 3 + 4), 256});
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    Row& row = rows_[i];
    // The first bag item of the type becomes the row's item, and its count is what the row offers.
    // Null entries in the bag are skipped.
    auto found = std::find_if(bag.begin(), bag.end(),
                              [&](const GoodsPtr& item) { return item && item->type_id == row.typeId; });
    row.owned = found == bag.end() ? nullptr : *found;
    if (row.owned) {
      row.cell->setGoodsInfo(row.owned, true);
    } else if (std::optional<config::Goods> goods =
                   GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(row.typeId)) {
      // A type the bag lacks is still shown, from its config row, with a count of 0.
      row.cell->setBaseGoodsInfo(BaseGoods{*goods, 0});
      row.cell->setGoodsNum(0);
      row.cell->name->setString(goods->goods_name);
      row.cell->name->setTextColor(ColorUtils::engineColor(goods->color + 1));
      row.cell->name->setVisible(true);
    }
    child<engine::Label>(*row.node, kRowText)->setString(fillText(expFormat, num_arr[i]));
    row.node->setPosition(kRowX + kRowPitch * static_cast<float>(i), kRowY);
    row.node->setVisible(true);
  }
}

void PetUpStartView::noStones() {
  messageOf(ctx()).showMsg(std::string(textsOf(ctx()).text("pet_lang", "content4").value_or("")));
}

// Feeds a single unit. An item that is absent or used up brings the message instead of a request.
void PetUpStartView::feedRow(const Row& row) {
  if (!petInfo) return;
  if (!row.owned || row.owned->num <= 0) return noStones();
  PetController::getInstance(ctx()).request22014(petInfo->key(), {{row.owned->key(), 1}});
}

// Sends the whole count of each owned row in one request. With counts 3, 0 and 5, two entries go
// out, for 3 and 5 units.
void PetUpStartView::feedAll() {
  if (!petInfo) return;
  std::vector<PetFeedRow> items;
  for (const Row& row : rows_)
    if (row.owned && row.owned->num > 0) items.push_back({row.owned->key(), row.owned->num});
  if (items.empty()) return noStones();
  PetController::getInstance(ctx()).request22014(petInfo->key(), items);
}

float PetUpStartView::barShown() const { return child<engine::LoadingBar>(kBar)->percent(); }

// Counts by texture path, so the path here has to match the one setInfo gives to lit stars.
int PetUpStartView::brightStars() const {
  return static_cast<int>(std::count_if(
      stars_.begin(), stars_.end(), [](const auto& star) { return star->texture() == "pet/res/start.png"; }));
}

std::string PetUpStartView::expText() const { return child<engine::Label>(kExp)->text(); }
// index runs from 1, like the line_ names: 1 to 10 are the properties and 11 is the power line.
std::string PetUpStartView::lineText(int index) const {
  return text_list[static_cast<std::size_t>(index - 1)]->labelString();
}

}  // namespace client

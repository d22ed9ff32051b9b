/*
 * Runs the equipment popup: setGoodsInfo stores an item and where it sits, picks the buttons and
 * their titles, fills the attribute panel, fits the box to it and opens the screen. A tap then
 * goes through buttonHandler, which sends a request, asks for confirmation or opens another screen
 * with the stored item, location and pet. With no item the popup stays closed and the change list
 * for the tapped slot opens in its place. setPetEquipInfo has to run before setGoodsInfo, which
 * reads the pet.
 */
#include "client/modules/bag/GoodsTips.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/EquipViews.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/refine/RefineController.h"
#include "client/modules/role/LevelGate.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/rune/RuneController.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/Console.h"

namespace client {

namespace {

constexpr int kDepth = 5;
constexpr const char* kTipsTexts = "goodsTips_lang";

}  // namespace

GoodsTips::GoodsTips(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr layout = loadLayout(kLayout);
  UITools::alignCenter(*layout);
  addToUiUpGroup(layout, kDepth);
  goodsInfo_ = std::make_unique<GoodsInfo>(ctx);
  goodsInfo_->setGoodsPos(-80, -30);
  goodsInfo_->getRoot().setPosition(182, 342);
  child<engine::Node>(kBox)->addChild(goodsInfo_->root, 2);
  for (int n = 1; n <= 10; ++n)
    uiToolsOf(ctx).initButtonEvent(button(n),
                                   [this, n](engine::Widget&, engine::TouchEventType) { buttonHandler(n); });
  // setGoodsInfo switches only buttons 3 to 10, so button 2 stays hidden from here on.
  button(2).setVisible(false);
  // The flag is stored before the change list opens because showEquipChangView copies it into the
  // request. If an empty slot is waiting, this event opens the list and clears the wait, so the
  // delayed action in setGoodsInfo then does nothing.
  bindings_ += globalEventsOf(ctx).bind(GlobalEventType::EQUIP_NEW_SIGN, [this](bool flag) {
    markButton6(flag);
    newSignN = flag;
    if (pendingEmptySlot_) showEquipChangView();
  });
  root()->setVisible(false);
}

void GoodsTips::onEnter() {
  ScreenBase::onEnter();
  UITools::showAnimate(*root());
}

void GoodsTips::setGoodsInfo(const GoodsPtr& item, int where, std::optional<SlotRecord> slot) {
  data = slot;
  info = item;
  location = where;
  const bool other = where == GlobalConfigType::LOCATION_OTHER_ROLE;
  // Another player's item offers no actions, so buttons 3 to 10 go together; for the remaining
  // locations the lines below narrow the set again by level and god equipment.
  for (int n = 3; n <= 10; ++n) button(n).setVisible(!other);
  goodsInfo_->showGemProp(!other);
  // Refining appears from level 160 on: an item of 159 hides button 10, and so does one without a
  // catalogue row, whose level reads as 0.
  if (!other && item)
    button(10).setVisible(GoodsUtils::getInstance(ctx()).getEquipLevelByTypeId(item->type_id) >=
                          kRefineLevel);
  TextTables& texts = textsOf(ctx());
  // The clamp keeps the lookup within entries 1 to 3, so a location of 0 would read entry 1.
  button(6).setTitleText(
      std::string(texts.entry(kTipsTexts, "content3", std::clamp(where, 1, 3)).value_or("")));
  button(5).setTitleText(
      std::string(texts.text(kTipsTexts, where == GlobalConfigType::LOCATION_BAG ? "content2" : "content1")
                      .value_or("")));
  if (!item) {
    // The tapped cell tells its "new" mark after this returns: the list opens on that event, or next frame.
    pendingEmptySlot_ = true;
    // Fallback for when no event comes: the zero delay lets the current call finish first, and the
    // flag is tested when the action runs, not when it is queued, so the list does not open twice.
    root()->runAction(engine::sequenceOf(engine::delayTime(0), engine::callFunc([this] {
                                           if (pendingEmptySlot_) showEquipChangView();
                                         })));
    return;
  }
  goodsInfo_->setPetEquipInfo(
      petInfo ? std::optional<GoodsInfo::PetInfo>(GoodsInfo::PetInfo{petInfo->pet_job}) : std::nullopt);
  goodsInfo_->setGoodsInfo(item);
  // The two god-equipment actions need an item with god_equip above 0 that does not belong to
  // another player.
  const bool god = item->god_equip > 0 && !other;
  button(7).setVisible(god);
  button(8).setVisible(god);
  if (const config::Goods* row = configOf(ctx()).Goods().row(item->type_id)) {
    if (!slotName_) {
      slotName_ = engine::Label::create(directorOf(ctx()).metrics(), "", 30);
      slotName_->setName("slotName");
      child<engine::Node>(kBox)->addChild(slotName_, 2);
    }
    const int subtype = row->subtype;
    // Subtypes outside 1 to 10 blank the label, which also keeps the index within the names used
    // here.
    slotName_->setString(
        subtype >= 1 && subtype <= 10 ? GoodsUtils::SubtypeName[static_cast<std::size_t>(subtype)] : "");
  }
  // Comes after the panel is filled, since the box height is computed from the panel's text
  // height.
  setSizeHandler();
  onEnter();
}

float GoodsTips::boxHeight() const { return child<engine::Node>(kBox)->contentSize().height; }

// The box grows with the text but never below 432: a text height of 300 gives 470, while 200 gives
// 370 and is raised to 432. Everything hung from the top edge is then placed again relative to the
// new height, so at 470 the panel sits at 380 and button 7 at 340.
void GoodsTips::setSizeHandler() {
  const float h = goodsInfo_->getTextHeight();
  const float height = h + 170 > kMinBoxHeight ? h + 170 : kMinBoxHeight;
  engine::Node& box = *child<engine::Node>(kBox);
  box.setContentSize({box.contentSize().width, height});
  goodsInfo_->getRoot().setPosition(182, height - 90);
  if (slotName_) slotName_->setPosition(101, height - 220);
  const float below[] = {130, 216, 280, 302};
  for (int n = 7; n <= 10; ++n) button(n).setPositionY(height - below[n - 7]);
  for (const ChildRef& deco : {kDeco1, kDeco2, kDeco3}) child<engine::Node>(deco)->setPositionY(height - 5);
}

// The mark is created on first need and again after a tap on button 6 has dropped it. Its anchor
// is its own top right corner, set 8 in from the button's; a texture that gives no width gets a 30
// by 30 size.
void GoodsTips::markButton6(bool show) {
  engine::Button& six = button(6);
  if (!newN_) {
    newN_ = engine::Sprite::create(directorOf(ctx()).resources(), "bag/res/new.png");
    if (newN_->contentSize().width <= 0) newN_->setContentSize({30, 30});
    newN_->setAnchorPoint({1, 1});
    newN_->setPosition(six.contentSize().width - 8, six.contentSize().height - 8);
    six.addChild(newN_, 3);
  }
  newN_->setVisible(show);
}

void GoodsTips::openScreen(const char* name) {
  EquipViewRequest request;
  request.item = info;
  request.location = location;
  request.pet = petInfo;
  openEquipView(ctx(), name, request);
}

// A case that breaks closes the popup at the end. Returning early skips that: button 5 without an
// item and button 9 with its view opened leave the popup up, while button 6 outside the bag has
// already closed it through showEquipChangView. Unlisted numbers, such as 1, only close.
void GoodsTips::buttonHandler(int n) {
  BagController& bag = BagController::getInstance(ctx());
  switch (n) {
    case 3:
      openScreen("EquipStrengthView");
      break;
    case 4:
      openScreen("EquipWashView");
      break;
    case 5:
      if (!info) return;
      // One button, three meanings: take off what the role wears, sell what is in the bag,
      // otherwise act on the pet's equipment, which needs the pet set beforehand.
      if (location == GlobalConfigType::LOCATION_FIGURE) {
        bag.request16001(info->key());
      } else if (location == GlobalConfigType::LOCATION_BAG) {
        sell();
      } else {
        if (petInfo)
          PetController::getInstance(ctx()).request22006(petInfo->pet_id, info->id, info->server_id,
                                                         info->plat_id);
      }
      break;
    case 6:
      // Pressing the button uses up the mark. Resetting the pointer makes markButton6 build a new
      // sprite at the next event.
      if (newN_) {
        newN_->removeFromParent();
        newN_.reset();
      }
      if (location == GlobalConfigType::LOCATION_BAG) {
        if (info) bag.request16000(info->key());
      } else {
        showEquipChangView();
        return;
      }
      break;
    case 7:
      openScreen("EquipGodEatView");
      break;
    case 8:
      openScreen("EquipGodPassView");
      break;
    case 9:
      if (RuneController::getInstance(ctx()).openMosaicView(info)) return;  // the popup stays open
      break;
    case 10:
      RefineController::getInstance(ctx()).onEnter(info);
      break;
    default:
      break;
  }
  onExit();
}

// The confirmation acts on the item it was asked about, whatever the popup shows by then.
void GoodsTips::sell() {
  AlertOptions options;
  options.content = std::string(textsOf(ctx()).text("bag_lang", "saleContent4").value_or(""));
  // Needs an item; button 5 returns before reaching this when there is none.
  GoodsKey key = info->key();
  options.confirm = [this, key] { BagController::getInstance(ctx()).request15005(key); };
  alertOf(ctx()).showAlert(std::move(options));
}

void GoodsTips::showEquipChangView() {
  pendingEmptySlot_ = false;
  EquipViewRequest request;
  request.item = info;
  request.location = location;
  request.pet = petInfo;
  request.newSign = newSignN;
  // Only an empty slot has to name its type and subtype; with an item the request carries the item
  // itself.
  if (!info && data) {
    request.type = data->type;
    request.subtype = data->subtype;
  }
  openEquipView(ctx(), "EquipChangeView", request);
  onExit();
}

}  // namespace client

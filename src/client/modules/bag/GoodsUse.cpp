/*
 * Fills and runs the popup for a single item. Both setGoodsInfo overloads store their source,
 * owned item or catalogue record, and pass its row and count to fill, which lays out texts, price
 * row and buttons for the mode and then opens the screen. A tap reaches buttonHandler, which
 * closes the popup and then buys, feeds or uses according to the stored mode and use code. For
 * buying, setShopItemInfo must come first, because fill reads the price from it.
 */
#include "client/modules/bag/GoodsUse.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/activity/ActivityUtils.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/magicJewel/MagicJewelController.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/modules/rune/RuneController.h"
#include "client/modules/shop/ShopController.h"
#include "client/modules/skill/SkillController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr int kDepth = 5;
constexpr const char* kBagTexts = "bag_lang";
// Items that are used one at a time: fill withholds the bulk button for them even when several are
// owned.
constexpr int kSingleUse[] = {22001, 22002, 23001, 23002};
constexpr int kRoleRenameCard = 21001;
constexpr int kGuildRenameCard = 21002;
// Subtracting this from a card's id gives the argument for openChangeName: 21001 becomes 1 for the
// role, 21002 becomes 2 for the guild.
constexpr int kRenameBase = 21000;
constexpr int kUseClose = 0, kUseUse = 1, kUseUpgrade = 3;

bool isSingleUse(int typeId) {
  return std::find(std::begin(kSingleUse), std::end(kSingleUse), typeId) != std::end(kSingleUse);
}

}  // namespace

GoodsUse::GoodsUse(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr layout = loadLayout(kLayout);
  UITools::alignCenter(*layout);
  addToUiUpGroup(layout, kDepth);
  engine::Node& panel = *child<engine::Node>(kPanel);
  cell_ = std::make_unique<GoodsItem>(ctx);
  cell_->getRoot().setPosition(130, 632);
  panel.addChild(cell_->root, 2);
  RichLabelOptions rich;
  rich.dimensions = {360, 0};
  rich_ = uiToolsOf(ctx).createRichLabel(rich);
  rich_->setPosition(401, 702);
  panel.addChild(rich_, 2);
  for (int n = 1; n <= 4; ++n)
    uiToolsOf(ctx).initButtonEvent(button(n),
                                   [this, n](engine::Widget&, engine::TouchEventType) { buttonHandler(n); });
  // The panel takes touches itself and swallows them, so a tap on it closes the popup and does not
  // reach widgets underneath.
  auto layer = child<engine::Widget>(kPanel);
  layer->setTouchEnabled(true);
  layer->setSwallowTouches(true);
  uiToolsOf(ctx).initButtonEvent2(*layer, [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  root()->setVisible(false);
}

// Numbers outside 1 to 4 fall to the nearest button: 0 gives the first, 9 the fourth.
engine::Button& GoodsUse::button(int n) const {
  static constexpr const ChildRef* kButtons[] = {&kB1, &kB2, &kB3, &kB4};
  return *child<engine::Button>(*kButtons[std::clamp(n, 1, 4) - 1]);
}

void GoodsUse::onEnter() {
  // Refilling a popup that is already open changes its contents without entering again or
  // replaying the animation.
  if (isShown()) return;
  ScreenBase::onEnter();
  UITools::showAnimate(*root());
}

std::string GoodsUse::description() const { return child<engine::Label>(kText1)->text(); }

// n runs from 1 to 3 and is not checked. A line not yet created, or hidden, reads as empty.
std::string GoodsUse::equipLine(int n) const {
  const auto& line = lines_[n - 1];
  return line && line->isVisible() ? line->text() : "";
}

std::string GoodsUse::priceIcon() const {
  auto icon = child<engine::Sprite>(kIcon);
  return icon->isVisible() ? icon->texture() : "";
}

void GoodsUse::setGoodsInfo(const GoodsPtr& item, int mode, std::optional<EquipPet> pet) {
  owned_ = item;
  base_.reset();
  type_ = mode;
  otherVo = pet;
  std::optional<config::Goods> row =
      item ? GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(item->type_id) : std::nullopt;
  // An item without a catalogue row, or no item at all, is logged and shown with a default row, so
  // fill has something to read.
  if (!row) {
    console::print("GoodsUse: item " + std::to_string(item ? item->type_id : 0) + " has no catalogue row");
    row = config::Goods{};
  }
  cell_->setGoodsInfo(item);
  fill(*row, item ? item->num : 0);
}

void GoodsUse::setGoodsInfo(const BaseGoods& item, int mode) {
  // Dropping the owned item matters beyond display: use and feed send nothing without one, so a
  // catalogue record cannot trigger them.
  owned_.reset();
  base_ = item;
  type_ = mode;
  otherVo.reset();
  cell_->setBaseGoodsInfo(item);
  fill(item.row, item.num.value_or(0));
}

void GoodsUse::fill(const config::Goods& row, int num) {
  // Both description fields are emptied because showDescription writes only one of them; text from
  // an earlier item would otherwise stay in the other.
  child<engine::Label>(kText1)->setString("");
  rich_->setLabelString("");
  auto name = child<engine::Label>(kText2);
  name->setString(row.goods_name);
  // Colour indexes are one above the item's quality, so quality 3 is drawn with colour 4.
  name->setTextColor(ColorUtils::engineColor(row.color + 1));
  child<engine::Label>(kText3)->setString(std::string(
      textsOf(ctx()).entry(kBagTexts, "goodsUseTitle", row.type == GoodsUtils::EQUIP ? 1 : 2).value_or("")));
  // Start from no action buttons; each mode below shows the ones it needs. A use code outside 0 to
  // 3 therefore leaves just button 1.
  for (int n = 2; n <= 4; ++n) button(n).setVisible(false);
  const bool equipment = row.type == GoodsUtils::EQUIP;
  switch (type_) {
    case kUse: {
      showText(row, false);
      hidePriceRow();
      showDescription(row);
      useType = row.useType;
      button(2).setTitleText(std::string(GoodsUtils::useType(useType)));
      if (useType == kUseClose) {
        button(2).loadTextureNormal("commonUI/res/btn1.png");
        button(2).setVisible(true);
      } else if (useType == kUseUse) {
        // With more than one in hand the player chooses between one and many. Inscriptions are
        // excluded, since using one opens the learning view rather than spending a count.
        if (num > 1 && !BagUtils::isInscription(row.goods_type)) {
          offerCount(num);
          // Has to follow offerCount, which shows both buttons and puts button 3 on the left; here
          // the bulk button goes and the single one moves from 155 to 320.
          if (isSingleUse(row.goods_type)) {
            button(3).setPosition(320, 402);
            button(4).setVisible(false);
          }
        } else {
          button(2).loadTextureNormal("commonUI/res/btn2.png");
          button(2).setVisible(true);
        }
      } else if (useType == 2 || useType == kUseUpgrade) {
        button(2).loadTextureNormal("commonUI/res/btn3.png");
        button(2).setVisible(true);
      }
      break;
    }
    case kBuy: {
      // Unlike the other modes, buying does not call hidePriceRow, which would also hide the
      // discount badge that setShopItemInfo has just set.
      showText(row, equipment);
      if (!equipment) child<engine::Label>(kText1)->setString(config::withLineBreaks(row.desc));
      button(2).setTitleText(std::string(textsOf(ctx()).text(kBagTexts, "goodsUseContent").value_or("")));
      button(2).loadTextureNormal("commonUI/res/btn3.png");
      button(2).setVisible(true);
      auto icon = child<engine::Sprite>(kIcon);
      icon->setTexture(shopInfo.price_type == 1 ? "commonUI/res/coin.png" : "commonUI/res/gold.png");
      icon->setVisible(true);
      child<engine::Label>(kText4)->setVisible(true);
      child<engine::Label>(kText5)->setString(std::to_string(shopInfo.price));
      child<engine::Label>(kText5)->setVisible(true);
      break;
    }
    case kLook: {
      showText(row, equipment);
      hidePriceRow();
      useType = kUseClose;
      button(2).setTitleText(std::string(GoodsUtils::useType(kUseClose)));
      button(2).loadTextureNormal("commonUI/res/btn1.png");
      button(2).setVisible(true);
      if (!equipment) showDescription(row);
      break;
    }
    default: {  // feeding
      showText(row, false);
      hidePriceRow();
      showDescription(row);
      // Feeding overrides the row's own use code, so the button says "use" whatever the item
      // normally does, and buttonHandler does not stop at the close check.
      useType = kUseUse;
      button(2).setTitleText(std::string(GoodsUtils::useType(kUseUse)));
      if (num > 1) {
        offerCount(num);
      } else {
        button(2).loadTextureNormal("commonUI/res/btn2.png");
        button(2).setVisible(true);
      }
    }
  }
  onEnter();
}

void GoodsUse::offerCount(int num) {
  // The position is set each time because the one-at-a-time case in fill moves this button to 320.
  button(3).setPosition(155, 402);
  button(3).setTitleText(std::string(GoodsUtils::useType(kUseUse)));
  button(3).setVisible(true);
  // The bulk caption depends on whether the whole stack fits in one action: 7 owned takes entry 1,
  // 11 owned takes entry 2, as at most 10 go at once.
  button(4).setTitleText(std::string(
      textsOf(ctx()).entry(kBagTexts, "goodsUseContent3", num <= kBulkMost ? 1 : 2).value_or("")));
  button(4).setVisible(true);
}

void GoodsUse::showDescription(const config::Goods& row) {
  // Gifts use the rich label, listing their contents when these are known and otherwise the plain
  // description formatted for the same label.
  if (row.type == GoodsUtils::GIFT) {
    std::optional<std::string> contents = ActivityUtils::getGiftInfoStr(ctx(), row.goods_type);
    rich_->setLabelString(contents ? *contents
                                   : ColorUtils::formatRichText(1, config::withLineBreaks(row.desc), 24));
  } else {
    child<engine::Label>(kText1)->setString(config::withLineBreaks(row.desc));
  }
}

void GoodsUse::showText(const config::Goods& row, bool shown) {
  const float ys[] = {656, 634, 612};
  const int sizes[] = {24, 20, 20};
  // The three labels are created on the first call and reused. Hiding also empties them, so no
  // equipment text remains for the next item.
  for (int i = 0; i < 3; ++i) {
    if (!lines_[i]) {
      lines_[i] = engine::Label::create(directorOf(ctx()).metrics(), "", sizes[i]);
      lines_[i]->setAnchorPoint({0, 0.5f});
      lines_[i]->setPosition(240, ys[i]);
      child<engine::Node>(kPanel)->addChild(lines_[i], 2);
    }
    lines_[i]->setVisible(shown);
    if (!shown) lines_[i]->setString("");
  }
  if (!shown) return;
  TextTables& texts = textsOf(ctx());
  lines_[0]->setString(fillText(texts.text("goodsInfo_lang", "content1").value_or(""),
                                RoleUtils::formatLevelString(row.lv, LevelWords::from(texts)),
                                row.goods_name));
  lines_[0]->setTextColor(ColorUtils::engineColor(row.color + 1));
  RoleController* roles = RoleController::Instance(ctx());
  // Without a role controller or main role the job counts as 0.
  int job = roles && roles->model.mainRole ? roles->model.mainRole->job : 0;
  // Career 0 means no restriction, so the line is hidden. Otherwise colour 1 marks a match with
  // the role's job and colour 6 a mismatch.
  lines_[1]->setVisible(row.career != 0);
  lines_[1]->setString(fillText(texts.text("goodsInfo_lang", "content3").value_or(""),
                                std::string(texts.entry("other_lang", "jobType", row.career).value_or(""))));
  lines_[1]->setTextColor(ColorUtils::engineColor(row.career == job ? 1 : 6));
  int color = base_ ? base_->row.color : row.color;
  lines_[2]->setString(fillText(texts.text(kBagTexts, "goodsUseContent2").value_or(""), color));
  lines_[2]->setTextColor(ColorUtils::engineColor(9));
}

void GoodsUse::hidePriceRow() {
  child<engine::Label>(kText4)->setVisible(false);
  child<engine::Label>(kText5)->setVisible(false);
  child<engine::Sprite>(kIcon)->setVisible(false);
  // The discount badge belongs to the price row and goes with it.
  setPerType(0);
}

void GoodsUse::setShopItemInfo(const ShopEntry& entry) {
  shopInfo = entry;
  // Integer division picks the badge: 80 percent gives 8, 85 also gives 8, and 100 gives 10, which
  // is turned into 0 because a full price has no badge.
  setPerType(entry.percent / 10 == 10 ? 0 : entry.percent / 10);
}

void GoodsUse::setPerType(int number) {
  // Zero hides an existing badge and creates none; the image is made the first time a discount is
  // shown.
  if (number == 0) {
    if (badge_) badge_->setVisible(false);
    return;
  }
  if (!badge_) {
    badge_ = engine::ImageView::create(directorOf(ctx()).resources());
    badge_->setContentSize({80, 80});
    badge_->setPosition(100, 660);
    child<engine::Node>(kPanel)->addChild(badge_, 3);
  }
  badge_->loadTexture("shop/res/" + std::to_string(number) + "per.png");
  badge_->setVisible(true);
}

int GoodsUse::ownedCount() const { return owned_ ? owned_->num : base_ ? base_->num.value_or(0) : 0; }

// Without an owned item this is an all-zero key, so feed checks for the item before asking.
GoodsKey GoodsUse::ownedKey() const { return owned_ ? owned_->key() : GoodsKey{}; }

void GoodsUse::buttonHandler(int n) {
  // The popup closes before anything else, so screens opened below do not end up under it. The
  // item, mode and use code are still read afterwards and must outlive the closing.
  onExit();
  if (n == 1) return;
  const bool bulk = n == 4;
  // Bulk takes the whole stack up to 10: 7 owned sends 7, 25 owned sends 10. Any other button
  // counts as one.
  const int count = bulk ? std::min(ownedCount(), kBulkMost) : 1;
  if (type_ == kBuy) {  // buying never depends on what an earlier opening left
    ShopController::getInstance(ctx()).request26001({shopInfo.index});
    return;
  }
  if (type_ == kLook || useType == kUseClose) return;
  if (type_ == kFeedJewel || type_ == kFeedPet) {
    feed(count);
    return;
  }
  // Upgrading opens the rune screen with the item instead of sending a use request.
  if (!bulk && useType == kUseUpgrade) {
    if (owned_) RuneController::getInstance(ctx()).onEnter(owned_);
    return;
  }
  use(count);
}

// Special items are sorted out first: inscriptions open the learning view and rename cards the
// name dialog, both ignoring the count. What remains is sent by id and count alone, without the
// server and platform parts of the key.
void GoodsUse::use(int count) {
  if (!owned_) return;
  const int typeId = owned_->type_id;
  if (BagUtils::isInscription(typeId)) {
    SkillController::getInstance(ctx()).openLearnView(*owned_);
    return;
  }
  if (typeId == kRoleRenameCard || typeId == kGuildRenameCard) {
    RoleController::getInstance(ctx()).openChangeName(typeId - kRenameBase);
    return;
  }
  BagController::getInstance(ctx()).request15004(owned_->id, count);
}

void GoodsUse::feed(int count) {
  if (!owned_) return;
  GoodsKey key = ownedKey();
  if (type_ == kFeedJewel) {
    MagicJewelController::getInstance(ctx()).request37001({{key.id, key.server_id, key.plat_id, count}});
    return;
  }
  // Mode 5 needs the pet passed to setGoodsInfo; without it the feed is logged and dropped.
  if (!otherVo) {
    console::print("GoodsUse: a pet feed without a pet sends nothing");
    return;
  }
  PetController::getInstance(ctx()).request22014(
      PetKey{otherVo->pet_id, otherVo->server_id, otherVo->plat_id}, {PetFeedRow{key, count}});
}

}  // namespace client

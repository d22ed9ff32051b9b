/*
 * Draws the top-up window and turns taps on its tiles into purchases. Opening it sends a request
 * for the offers; the controller later hands the list to initItem, which places and fills a tile
 * for each offer below the free-amount id. Tiles are kept and refilled between lists, each holding
 * a copy of its offer for buy(). The VIP header is redrawn separately, on opening and whenever
 * setVipLevel() is called.
 */
#include "client/modules/recharge/RechargeView.h"

#include <algorithm>
#include <string>

#include "client/common/Alert.h"
#include "client/core/BuildSettings.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/recharge/VipHeader.h"
#include "client/modules/shop/CurrencyIcon.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr int kReviewPackDiamonds = 3000;
constexpr float kIconGap = 18;

// Two SDK types hide the button outright. The three listed channels hide it only when the special
// setting is 7 as well.
bool hidesFreeAmount(const BuildSettings& build) {
  if (build.VARNOLT_SDK_TYPE == "appstore" || build.VARNOLT_SDK_TYPE == "fanti") return true;
  int channel = build.VARNOLT_SDK_CHANNEL_ID;
  return (channel == 123 || channel == 144 || channel == 68) && build.VARNOLT_IS_SPECIAL == 7;
}

}  // namespace

// Only these exact values have a badge: 150 gives "recharge/res/150.png", while 100 gives an empty
// string, which showBonusBadge takes as "hide".
std::string bonusBadge(int per) {
  if (per != 150 && per != 200 && per != 300) return "";
  return "recharge/res/" + std::to_string(per) + ".png";
}

void showBonusBadge(engine::ImageView& badge, int per) {
  std::string image = bonusBadge(per);
  // Set on every call, because a reused tile may still show or hide the badge of its previous
  // offer.
  badge.setVisible(!image.empty());
  if (image.empty()) return;
  badge.loadTexture(image);
  badge.setArtLook(engine::captionLook(std::to_string(per) + "%"));
}

RechargeView::RechargeView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 1);
  grid_ = child<engine::ScrollView>(kGrid);
  custom_ = child<engine::Button>(kCustom);
  header_ = std::make_unique<VipHeader>(ctx, widgetContext(), child<engine::LoadingBar>(kBar),
                                        child<engine::Node>(kVipText), child<engine::ImageView>(kVipIcon),
                                        child<engine::ImageView>(kVipNext));
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kVip), [this](engine::Widget&, engine::TouchEventType) {
    // Closes this window before the privileges pager opens.
    onExit();
    RechargeController::getInstance(this->ctx()).openVIP();
  });
  tools.initButtonEvent(*custom_, [this](engine::Widget&, engine::TouchEventType) {
    RechargeController::getInstance(this->ctx()).showCustomView();
  });
  // Decided once, since it depends on build settings alone and not on the offers received.
  custom_->setVisible(offersFreeAmount());
  const char* footer = buildOf(ctx).VARNOLT_EXAMINE ? "content0" : "content2";
  // A missing text leaves the footer empty.
  child<engine::Label>(kFooter)->setString(std::string(textsOf(ctx).text("vip_lang", footer).value_or("")));
}

// Defined here, where VipHeader and GoodsItem are complete types that the unique_ptr members can
// delete.
RechargeView::~RechargeView() = default;

bool RechargeView::offersFreeAmount() const { return !hidesFreeAmount(buildOf(ctx())); }

// The offers arrive later through initItem, so until then a reopened window shows the tiles of the
// previous list.
void RechargeView::onEnter() {
  RechargeController::getInstance(ctx()).request29000();
  UITools::showAnimate(*root());
  root()->bringToFront();
  BaseView::onEnter();
  setVipLevel();
}

void RechargeView::setVipLevel() { header_->draw(); }

void RechargeView::initItem(std::vector<ChargeOffer>& offers) {
  // Hides every kept tile first, so a list shorter than the last one leaves no old offers on
  // screen.
  for (const auto& tile : tiles_) tile->node->setVisible(false);
  // Rounds up to whole rows: 7 offers give (7 + 2) / 3 = 3 rows, which need 3 * 258 = 774 in
  // height.
  std::size_t rows = (offers.size() + kColumns - 1) / kColumns;
  // Never lower than the visible grid, so that a short list still starts at its top edge.
  float height = std::max(grid_->contentSize().height, (kTileHeight + kTileGap) * static_cast<float>(rows));
  grid_->setInnerContainerSize({grid_->contentSize().width, height});
  grid_->jumpToTop();
  for (std::size_t i = 0; i < offers.size(); ++i) {
    // A skipped offer still counts in the rows and keeps its index, so the offers after it do not
    // move up.
    if (offers[i].id >= RechargeController::kFreeAmountOffer) continue;
    Tile& tile = tileAt(i);
    auto column = static_cast<float>(i % kColumns);
    auto row = static_cast<float>(i / kColumns);
    // Rows are counted from the top but y grows upwards, hence the subtraction. With a height of
    // 774, index 4 is column 1, row 1: x = 204 and y = 774 - 516 = 258.
    tile.node->setPosition(column * (kTileWidth + kTileGap), height - (row + 1) * (kTileHeight + kTileGap));
    setInfo(tile, offers[i], i + 1);
    tile.node->setVisible(true);
  }
}

// Adds tiles until `index` exists, then returns that one; existing tiles are reused, so layouts
// load and buttons are wired once per tile.
RechargeView::Tile& RechargeView::tileAt(std::size_t index) {
  while (tiles_.size() <= index) {
    auto tile = std::make_unique<Tile>();
    tile->node = loadPart(kTileLayout);
    tile->name = child<engine::Label>(*tile->node, kTileName);
    tile->price = child<engine::Label>(*tile->node, kTilePrice);
    tile->icon = child<engine::ImageView>(*tile->node, kTileIcon);
    tile->icon->setArtLook(currencyIconLook(Currency::Diamonds));
    tile->badge = child<engine::ImageView>(*tile->node, kTileBadge);
    tile->buy = child<engine::Button>(*tile->node, kTileBuy);
    child<engine::ImageView>(*tile->node, kTilePriceIcon)->setVisible(false);
    tile->cell = std::make_unique<GoodsItem>(ctx());
    child<engine::Node>(*tile->node, kTileCell)->addChild(tile->cell->root);
    // The raw pointer stays valid when tiles_ grows, because the vector holds unique_ptrs and only
    // those move. The handler reads the offer at the tap, so refilling a tile also changes what
    // its button buys.
    Tile* held = tile.get();
    uiToolsOf(ctx()).initButtonEvent(
        *tile->buy, [this, held](engine::Widget&, engine::TouchEventType) { buy(held->offer); });
    grid_->addContentChild(tile->node);
    tiles_.push_back(std::move(tile));
  }
  return *tiles_[index];
}

// Fills a tile from its offer; `position` counts from 1. `offer` is a reference into the caller's
// list, so changes made here remain there.
void RechargeView::setInfo(Tile& tile, ChargeOffer& offer, std::size_t position) {
  // Review builds sell the month card as a pack of diamonds.
  if (buildOf(ctx()).VARNOLT_EXAMINE && offer.type == RechargeController::kMonthCard) {
    offer.type = 1;
    offer.num = kReviewPackDiamonds;
  }
  // Copied after the possible change above, so that buy() sends the same type that the tile was
  // drawn with.
  tile.offer = offer;
  bool monthCard = offer.type == RechargeController::kMonthCard;
  tile.name->setString(monthCard ? "月卡" : std::to_string(offer.num));
  tile.icon->setVisible(!monthCard);
  // Needs the name set first, as the icon sits 18 to the right of the text's current width.
  tile.icon->setPositionX(tile.name->position().x + tile.name->contentSize().width + kIconGap);
  bool fanti = buildOf(ctx()).VARNOLT_SDK_TYPE == "fanti";
  tile.price->setString((fanti ? "NTD" : "¥") + std::to_string(offer.price));
  showBonusBadge(*tile.badge, offer.per);
  // Pictures follow the position, so the fifth tile loads 5.jpg. Picture 1 is kept for a month
  // card in first place; any other offer there takes picture 2.
  std::size_t picture = position == 1 && !monthCard ? 2 : position;
  engine::ImageView& image = *tile.cell->goodsimg;
  image.loadTexture("recharge/res/" + std::to_string(picture) + ".jpg");
  engine::ArtLook look;
  look.role = engine::ArtRole::Icon;
  look.glyph = monthCard ? "月" : "钻";
  image.setArtLook(std::move(look));
  image.setVisible(true);
}

// States up to 1 go on to the channel. A higher one only shows an alert: state 2 gets the
// month-card text from errorCode. The offer's type is passed along here, unlike in the free-amount
// dialog.
void RechargeView::buy(const ChargeOffer& offer) {
  if (offer.state > 1) {
    AlertOptions options;
    options.content = RechargeController::errorCode(offer.state);
    options.title = "提  示";
    options.confirmOnly = true;
    alertOf(ctx()).showAlert(std::move(options));
    return;
  }
  RechargeController::getInstance(ctx()).charge(offer.price, offer.id, offer.type);
}

}  // namespace client

/*
 * Shows the current build offer with its cost and sends the requests to build it or exchange it
 * for another. Each opening asks the server for the offer; the smelting screen passes the record
 * on to refresh, which keeps it in `data` and redraws the page. refreshOffer later reads that
 * record to decide whether a new offer needs a confirmation first.
 */
#include "client/modules/equipFire/EquipNormalBuildView.h"

#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

// Palette indexes for ColorUtils::engineColor, used by paint.
constexpr int kWhite = 1;
constexpr int kRed = 6;

std::string fireText(ClientContext& ctx, std::string_view key) {
  return std::string(textsOf(ctx).text("equipFire_lang", key).value_or(""));
}

void paint(engine::Label& label, int palette) { label.setTextColor(ColorUtils::engineColor(palette)); }

}  // namespace

EquipNormalBuildView::EquipNormalBuildView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 2);
  child<engine::Label>(kTitle)->setString(fireText(ctx, "content2"));
  freeTimes_ = child<engine::Label>(kFreeTimes);
  need_ = child<engine::Label>(kNeed);
  // Needs both labels fetched above. With zeros the free-times line turns red, while the cost line
  // stays white because 0 is not above 0.
  setLines(0, 0, 0);
  info_ = std::make_unique<GoodsInfo>(ctx);
  info_->getRoot().setPosition(180, 640);
  child<engine::Widget>(kPanel)->addChild(info_->root, 1);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kButtons[0]),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kButtons[2]),
                        [this](engine::Widget&, engine::TouchEventType) { refreshOffer(); });
  tools.initButtonEvent(*child<engine::Button>(kButtons[3]), [this](engine::Widget&, engine::TouchEventType) {
    EquipFireController::getInstance(this->ctx()).request16011();
  });
  ScreenBase::onExit();
}

EquipNormalBuildView::~EquipNormalBuildView() = default;

void EquipNormalBuildView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  EquipFireController::getInstance(ctx()).request16010();
}

// Red marks what is lacking: no free times left, or a need above the owned value. A need of 50
// with 50 owned is still white; with 49 owned it is red.
void EquipNormalBuildView::setLines(int freeTimes, int need, int owned) {
  freeTimes_->setString(fillText(fireText(ctx(), "content3"), freeTimes));
  paint(*freeTimes_, freeTimes > 0 ? kWhite : kRed);
  need_->setString(fillText(fireText(ctx(), "content4"), need, owned));
  paint(*need_, need > owned ? kRed : kWhite);
}

void EquipNormalBuildView::refresh(const BuildInfoVo& record) {
  data = record;
  setLines(record.freeTimes, record.needFireValue, record.ownFireValue);
  info_->setGoodsInfo(record.goodsVo);
  // The item is tested first because an offer may hold none, and the new mark is added after
  // setGoodsInfo has put the item in.
  if (record.goodsVo && GoodsUtils::getInstance(ctx()).getNewEquipPosArr({record.goodsVo}))
    info_->setNewSign();
}

void EquipNormalBuildView::refreshOffer() {
  EquipFireController& fire = EquipFireController::getInstance(ctx());
  // Sends without asking when no record has come yet, a free time is left, or there is no jewel
  // price. With freeTimes 0 and freshNeedJewel 20 it asks first; with freeTimes 1 the same price
  // is not mentioned.
  if (!data || data->freeTimes >= 1 || data->freshNeedJewel <= 0) return fire.request16012();
  AlertOptions options;
  options.content = fillText(fireText(ctx(), "content6"), data->freshNeedJewel);
  // Declining sends nothing and leaves the present offer in place.
  options.confirm = [this] { EquipFireController::getInstance(this->ctx()).request16012(); };
  alertOf(ctx()).showAlert(std::move(options));
}

}  // namespace client

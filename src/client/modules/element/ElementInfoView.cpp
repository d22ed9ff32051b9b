/*
 * Draws four clickable element cells and the step details of the chosen one. Its state is that
 * choice and a pointer to the last model given: a cell click changes the choice and redraws from
 * the kept model without asking the server, while updateTabView() replaces the model and keeps the
 * choice unless told another. Both end in showElement(), which reads the kept pointer, so the
 * model must outlive its use here. The upgrade button passes the choice to ElementController.
 */
#include "client/modules/element/ElementInfoView.h"

#include <string>
#include <vector>

#include "client/language/TextFormat.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/element/ElementController.h"
#include "client/modules/element/ElementWords.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr float kCellX = 80, kCellPitch = 140, kCellY = 640;
constexpr float kFrameSide = 112;
constexpr float kHeldY = 200, kPriceY = 160;
constexpr int kCaptionColor = 12;
constexpr int kCaptionSize = 26;
constexpr float kCaptionY = -72;
constexpr const char* kFrameImage = "login/res/lightbox.png";

using ElementWords::word;

// The attributes of a list, each as "name+value", joined by "，"; codes without a name are left out.
std::string attributesText(const std::vector<ElementAttrRow>& attributes) {
  std::string text;
  for (const ElementAttrRow& attribute : attributes) {
    std::optional<std::string_view> name = GoodsUtils::GoodsPropArr(attribute.atrrIndex);
    // Skipped before the separator is added, so an unnamed code leaves no stray or doubled comma.
    if (!name) continue;
    if (!text.empty()) text += "，";
    text += fillText(word(ElementWords::kAttribute), *name, attribute.atrrValue);
  }
  return text;
}

// The shard name of `type` followed by `count`, in the type's colour.
std::string shardsText(int type, long long count) {
  return ColorUtils::formatRichText(ElementType::color(type),
                                    std::string(ElementType::shardName(type)) + std::to_string(count));
}

// The coins come from the role, not the element model; 0 is shown while no role is in play.
long long roleCoins(ClientContext& ctx) {
  const RoleVo* role = roleInPlay(ctx);
  return role ? role->coins : 0;
}

engine::ArtLook elementIconLook(int type) {
  engine::ArtLook look;
  look.role = engine::ArtRole::Icon;
  // The type is used as an offset, so the name words must follow kElementName in type order; the
  // captions after kCellCaption rely on the same.
  look.glyph = std::string(word(ElementWords::kElementName + type));
  Color3B accent = ColorUtils::rgb(ElementType::color(type));
  look.accentAlpha = 255;
  look.accentR = accent.r;
  look.accentG = accent.g;
  look.accentB = accent.b;
  return look;
}

}  // namespace

ElementInfoView::ElementInfoView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  buildCells();
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kUpgrade),
                                 [this](engine::Widget&, engine::TouchEventType) {
                                   // Reads the choice at the press, so one handler serves
                                   // whichever element is framed by then.
                                   ElementController::getInstance(this->ctx()).upgrade(chosen_);
                                 });
}

ElementInfoView::~ElementInfoView() = default;

void ElementInfoView::buildCells() {
  engine::Node& panel = *child<engine::Node>(kPanel);
  frame_ = engine::ImageView::create(widgetContext().resources);
  frame_->setScale9Enabled(true);
  frame_->loadTexture(kFrameImage);
  frame_->setContentSize({kFrameSide, kFrameSide});
  frame_->setAnchorPoint({0.5F, 0.5F});
  engine::ArtLook look;
  look.role = engine::ArtRole::ItemFrame;
  Color3B gold = ColorUtils::rgb(kCaptionColor);
  look.accentAlpha = 255;
  look.accentR = gold.r;
  look.accentG = gold.g;
  look.accentB = gold.b;
  frame_->setArtLook(look);
  frame_->setName("lightbox");
  // Added at order 1, behind the cells at 2, so the frame doesn't cover their pictures.
  panel.addChild(frame_, 1);
  for (int type = ElementType::kFirst; type <= ElementType::kLast; ++type) {
    auto cell = std::make_unique<GoodsItem>(ctx());
    // Cells run left to right 140 apart: type 1 at x 80, type 4 at 500.
    cell->root->setPosition(kCellX + kCellPitch * static_cast<float>(type - 1), kCellY);
    cell->root->setName("element" + std::to_string(type));
    panel.addChild(cell->root, 2);
    // ElementGoodsIDList gives the same item for all four cells, so the picture and caption set
    // after this are what tell them apart. An item the catalogue lacks gives an empty base instead
    // of stopping the build.
    std::optional<config::Goods> row = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(
        ElementGoodsIDList[static_cast<std::size_t>(type - 1)]);
    cell->setBaseGoodsInfo(row ? std::optional<BaseGoods>(BaseGoods{*row, std::nullopt}) : std::nullopt);
    cell->goodsimg->loadTexture("figure/icon/" + std::to_string(type) + ".png");
    cell->goodsimg->setArtLook(elementIconLook(type));
    cell->goodsimg->setVisible(true);
    cell->name->setString(std::string(word(ElementWords::kCellCaption + type)));
    cell->name->setTextColor(ColorUtils::engineColor(kCaptionColor));
    cell->name->setFontSize(kCaptionSize);
    cell->name->setPosition(0, kCaptionY);
    cell->name->setVisible(true);
    cell->setClickFun([this, type](engine::Widget&, engine::TouchEventType) { chooseElement(type); });
    cells_[static_cast<std::size_t>(type - 1)] = std::move(cell);
  }
  // Has to wait until the loop is done, because it reads the chosen cell's position.
  placeFrame();
}

void ElementInfoView::chooseElement(int type) {
  if (!ElementType::valid(type)) return;
  chosen_ = type;
  placeFrame();
  if (model_) updateTabView(*model_);
}

void ElementInfoView::placeFrame() {
  frame_->setPosition(cells_[static_cast<std::size_t>(chosen_ - 1)]->root->position());
}

void ElementInfoView::updateTabView(const ElementModel& model, int element) {
  // Kept even when not loaded yet, so a later click can redraw once the same model is filled.
  model_ = &model;
  if (ElementType::valid(element)) {
    chosen_ = element;
    placeFrame();
  }
  if (!model.loaded) return;
  const ElementRow* row = model.elementOf(chosen_);
  // An element missing from the answer is drawn as a blank record: step 0, next step 1, no
  // attributes and a price of 0.
  ElementRow none;
  none.type = static_cast<std::int8_t>(chosen_);
  showElement(row ? *row : none);
}

void ElementInfoView::showElement(const ElementRow& row) {
  child<engine::Label>(kCurIntro)->setString(fillText(word(ElementWords::kPresentStep), row.step));
  child<engine::Label>(kDec)->setString(attributesText(row.atrrVoList));
  child<engine::Label>(kNextIntro)
      ->setString(fillText(word(ElementWords::kNextStep), row.step + 1, row.levNeed));
  child<engine::Label>(kHurt)->setString(attributesText(row.atrrNextVoList));
  // At step 20 there is no next step to show, so its four labels are hidden; step 19 still shows
  // them, announcing step 20.
  const bool below = row.step < kTopStep;
  for (const ChildRef& next : {kNextIntro, kHurt, kNextStep, kNextDec})
    child<engine::Node>(next)->setVisible(below);
  child<engine::Label>(kFixStep)->setString(fillText(word(ElementWords::kBonusStep), row.steped));
  child<engine::Label>(kFixDec)->setString(fillText(word(ElementWords::kBonusPercent), row.percent));
  child<engine::Label>(kNextStep)->setString(fillText(word(ElementWords::kBonusStep), row.stepNot));
  child<engine::Label>(kNextDec)->setString(fillText(word(ElementWords::kBonusPercent), row.percentNot));
  const int type = row.type;
  // Held shards are taken from the model's totals rather than row.chip, because study and exchange
  // answers bring new totals without element records.
  setLine(held_, kHeldY,
          fillText(word(ElementWords::kHeld), shardsText(type, model_->chipOf(type)), roleCoins(ctx())));
  setLine(price_, kPriceY, fillText(word(ElementWords::kPrice), shardsText(type, row.costChip), row.coin));
}

// Creates the label on first use and fills the caller's pointer through the reference; later calls
// change only the text, so y counts just once.
void ElementInfoView::setLine(std::shared_ptr<RichLabel>& line, float y, const std::string& text) {
  if (!line) {
    RichLabelOptions options;
    options.dimensions = {kLineWidth, 0};
    line = RichLabel::create(widgetContext(), options);
    line->setPosition(child<engine::Node>(kPanel)->contentSize().width / 2, y);
    child<engine::Node>(kPanel)->addChild(line, 2);
  }
  line->setLabelString(text);
}

std::string ElementInfoView::heldText() const { return held_ ? held_->labelString() : std::string(); }
std::string ElementInfoView::priceText() const { return price_ ? price_->labelString() : std::string(); }

}  // namespace client

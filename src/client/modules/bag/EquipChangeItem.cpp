/*
 * Builds a list row whose height follows its text, and sends the wear request for its item.
 * setItemInfo restarts the label pool, places the heading lines, lets addSections count attribute
 * lines in itemLen, and has resize derive the panel height from that count. stackRows reads those
 * heights, so it has to run after the rows are filled and again whenever a height or visibility
 * changes.
 */
#include "client/modules/bag/EquipChangeItem.h"

#include "client/ContextPlatform.h"
#include "client/base/BaseView.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/pet/PetController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

// Colour numbers that placeLine resolves through ColorUtils::engineColor, not RGB values.
constexpr int kHeaderColor = 12;
constexpr int kRed = 6;
constexpr int kWhite = 1;
// Distance of the new mark from the button's right and top edges.
constexpr float kNewInset = 8;
// The background stands this far above the panel's bottom edge.
constexpr float kBackgroundBottom = 10;

}  // namespace

EquipChangeItem::EquipChangeItem(ClientContext& ctx, BaseView* parentView, engine::ScrollView* scrollView)
    : ctx_(ctx), parts_(layoutsOf(ctx), kChildren), parent(parentView), scroll(scrollView) {
  root_ = parts_.load(kLayout);
  panel_ = parts_.child<engine::Panel>(*root_, kPanel);
  background_ = parts_.child<engine::ImageView>(*root_, kBackground);
  button_ = parts_.child<engine::Button>(*root_, kButton);
  checkBox_ = parts_.child<engine::CheckBox>(*root_, kCheckBox);
  checkBox_->setVisible(false);
  panel_->setSwallowTouches(false);
  cell_ = std::make_unique<GoodsItem>(ctx);
  cell_->getRoot().setPosition(70, -72);
  root_->addChild(cell_->root, 1);
  slotName_ = engine::Label::create(directorOf(ctx).metrics(), "", 24);
  slotName_->setBitmapFont("fnt/equipfont.fnt");
  slotName_->setPosition(526, -24);
  root_->addChild(slotName_, 1);
  uiToolsOf(ctx).initButtonEvent(*button_,
                                 [this](engine::Widget& widget, engine::TouchEventType) { wear(widget); });
  // goodsInfo is read when the box is ticked, so the callback gets the item the row holds then,
  // even after a refill.
  checkBox_->addEventListener([this](engine::CheckBox& box, bool ticked) {
    if (onTick_) onTick_(box, ticked, goodsInfo);
  });
}

// Hands out pooled labels in creation order and makes one only when the pool is used up. The size
// is set each time because a label may serve a title at 24 in one fill and a smaller line in the
// next. The reference stays valid when textList grows, since the vector holds pointers.
engine::Label& EquipChangeItem::nextText(float fontSize) {
  if (usedTexts_ == textList.size()) {
    auto label = engine::Label::create(directorOf(ctx_).metrics(), "", fontSize);
    label->setAnchorPoint({0, 0.5f});
    root_->addChild(label, 1);
    textList.push_back(label);
  }
  engine::Label& label = *textList[usedTexts_++];
  label.setFontSize(fontSize);
  label.setVisible(true);
  return label;
}

void EquipChangeItem::placeLine(const EquipTextLine& line, float x, float y, float fontSize) {
  engine::Label& label = nextText(fontSize);
  label.setString(line.text);
  label.setTextColor(ColorUtils::engineColor(line.color));
  label.setPosition(x, y);
}

void EquipChangeItem::setItemInfo(const GoodsPtr& item) {
  if (!item) return;
  goodsInfo = item;
  // All old text is blanked first because the new item may need fewer lines, and leftover labels
  // stay in the row.
  for (auto& label : textList) label->setString("");
  usedTexts_ = 0;
  itemLen = 0;
  panel_->setContentSize({panel_->contentSize().width, kPanelHeight});
  background_->setContentSize({background_->contentSize().width, kBackgroundHeight});
  cell_->setGoodsInfo(item);
  const config::Goods* row = configOf(ctx_).Goods().row(item->type_id);
  // The range check guards the index into the slot name table.
  slotName_->setString(row && row->subtype >= 1 && row->subtype <= 10
                           ? GoodsUtils::SubtypeName[static_cast<std::size_t>(row->subtype)]
                           : "");
  float y = kStartY;
  if (row) {
    placeLine(EquipTexts::title(ctx_, *item, *row), kTextX, y, 24);
    // Without a career line the score moves up into its place. With one, title, career and score
    // stand at -52, -76 and -100; without a catalogue row only the score is drawn, at -76.
    if (auto career =
            EquipTexts::career(ctx_, *row, petInfo ? std::optional<int>(petInfo->pet_job) : std::nullopt)) {
      y -= kLineHeight;
      placeLine(*career, kTextX, y, 20);
    }
  }
  y -= kLineHeight;
  placeLine(EquipTexts::score(ctx_, *item), kTextX, y, 20);
  // The section lines are measured down from the score line.
  startY = y;
  addSections(*item);
  resize();
}

// Kinds are visited in numeric order, and those without entries take no space. The last kind gets
// no header, so its entries follow directly on the previous section.
void EquipChangeItem::addSections(const GoodsVo& item) {
  for (int kind = GoodsUtils::GoodsMainProp; kind <= GoodsUtils::GoodsGodLightProp; ++kind) {
    const std::span<const GoodsProp> entries = item.propsOf(kind);
    if (entries.empty()) continue;
    if (kind != GoodsUtils::GoodsGodLightProp) {
      EquipTextLine header{
          kind == GoodsUtils::GoodsGodProp
              ? fillText(textsOf(ctx_).text("goodsInfo_lang", "content6").value_or(""), item.god_lv)
              : std::string(GoodsUtils::GoodsPropTypeName(kind)),
          kind == GoodsUtils::GoodsGodProp ? kRed : kHeaderColor};
      // The header is placed before itemLen goes up, hence the + 1; entries count first. With
      // startY at -100, the first header stands at -127 and its first entry at -152.
      placeLine(header, kTextX, startY - static_cast<float>(itemLen + 1) * kLineHeight - 3, 20);
      ++itemLen;
    }
    for (const GoodsProp& entry : entries) {
      EquipTextLine line;
      switch (kind) {
        case GoodsUtils::GoodsWashProp:
          line = {EquipTexts::prop(entry.type, entry.value), EquipTexts::washColor(entry.a)};
          break;
        case GoodsUtils::GoodsGodProp:
          line = {EquipTexts::prop(entry.type, entry.value) + "%", kRed};
          break;
        case GoodsUtils::GoodsGodLightProp:
          line = EquipTexts::godLight(ctx_, entry);
          break;
        default:
          line = {EquipTexts::prop(entry.type, entry.value), kWhite};
      }
      ++itemLen;
      placeLine(line, kEntryX, startY - static_cast<float>(itemLen) * kLineHeight - 4, 20);
    }
  }
}

// Rows with up to one section line keep the base sizes. Two lines give 48 + 78 = 126, above 114,
// so the background becomes 141 and the panel 175. Either way 24 points remain above the
// background and 10 below it.
void EquipChangeItem::resize() {
  float background = kBackgroundHeight;
  float panel = kPanelHeight;
  if (static_cast<float>(itemLen) * kLineHeight + 78 > kBackgroundHeight) {
    background = static_cast<float>(itemLen) * kLineHeight + 93;
    panel = background + 34;
  }
  panel_->setContentSize({panel_->contentSize().width, panel});
  background_->setContentSize({background_->contentSize().width, background});
  background_->setPosition(0, background + kBackgroundBottom);
  button_->setPositionY(-panel / 2);
  checkBox_->setPositionY(-panel / 2);
  // Stamps sit on the panel's bottom edge and must follow it; those not created yet are placed by
  // stamp().
  for (auto* sprite : {haveStamp_.get(), petHaveStamp_.get()})
    if (sprite) sprite->setPosition(0, -panel);
}

// Touches outside the scroll view are ignored entirely. The parent is closed before the item
// check, so the tap closes it even when the row has no item. With a pet set, the request goes to
// the pet controller, otherwise to the bag controller.
void EquipChangeItem::wear(engine::Widget& widget) {
  if (scroll != nullptr && !UITools::isInScroll(*scroll, widget)) return;
  setNew(false);
  if (parent) parent->onExit();
  if (!goodsInfo) return;
  if (petInfo) {
    PetController::getInstance(ctx_).request22005(petInfo->pet_id, goodsInfo->id, goodsInfo->server_id,
                                                  goodsInfo->plat_id);
    return;
  }
  BagController::getInstance(ctx_).request16000(goodsInfo->key());
}

// The mark is created the first time it is shown. As a child of the button, it disappears whenever
// the button is hidden.
void EquipChangeItem::setNew(bool shown) {
  if (!shown) {
    if (newMark_) newMark_->setVisible(false);
    return;
  }
  if (!newMark_) {
    newMark_ = engine::Sprite::create(directorOf(ctx_).resources(), "bag/res/new.png");
    // Gives the mark a usable size when the image reports no width.
    if (newMark_->contentSize().width <= 0) newMark_->setContentSize({30, 30});
    button_->addChild(newMark_, 2);
  }
  engine::Size size = button_->contentSize();
  newMark_->setPosition(size.width - kNewInset, size.height - kNewInset);
  newMark_->setVisible(true);
}

void EquipChangeItem::showCheckBox(TickFun onTick) {
  onTick_ = std::move(onTick);
  button_->setVisible(false);
  checkBox_->setVisible(true);
}

// Acts on both controls at once, so false leaves the row with neither.
void EquipChangeItem::setBtnVisible(bool shown) {
  button_->setVisible(shown);
  checkBox_->setVisible(shown);
}

// Takes the member pointer by reference so that both stamps share the lazy creation. The starting
// position uses the current panel height; resize moves the stamp later.
std::shared_ptr<engine::Sprite> EquipChangeItem::stamp(std::shared_ptr<engine::Sprite>& sprite,
                                                       const char* image) {
  if (!sprite) {
    sprite = engine::Sprite::create(directorOf(ctx_).resources(), image);
    if (sprite->contentSize().width <= 0) sprite->setContentSize({80, 40});
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, -panel_->contentSize().height);
    root_->addChild(sprite, 3);
  }
  return sprite;
}

// Hiding a stamp that was never shown returns early instead of creating it.
void EquipChangeItem::setHaveVisible(bool shown) {
  if (!shown && !haveStamp_) return;
  stamp(haveStamp_, "bag/res/have.png")->setVisible(shown);
}

void EquipChangeItem::setPetHaveVisible(bool shown) {
  if (!shown && !petHaveStamp_) return;
  stamp(petHaveStamp_, "pet/res/petImg.png")->setVisible(shown);
}

}  // namespace client

namespace client {

// The first pass sums the heights and the second places the rows downwards, both skipping hidden
// rows so that they leave no gap. Panels of 148 and 175 total 333 with gaps; with a minimum of 400
// they stand at y 400 and 247, leaving the spare space at the bottom.
void stackRows(const std::vector<std::unique_ptr<EquipChangeItem>>& rows, engine::ScrollView& list,
               float minHeight) {
  float total = 0;
  for (const auto& row : rows)
    if (row->getRoot()->isVisible()) total += row->getPanel().contentSize().height + kRowGap;
  float height = std::max(total, minHeight);
  list.setInnerContainerSize({list.contentSize().width, height});
  float y = height;
  for (const auto& row : rows) {
    if (!row->getRoot()->isVisible()) continue;
    row->getRoot()->setPosition(9, y);
    y -= row->getPanel().contentSize().height + kRowGap;
  }
}

}  // namespace client

/*
 * Draws an item as a column of coloured text lines beside its cell. setGoodsInfo blanks the
 * labels, resets the counter and sends each text through line, which takes the next label from a
 * pool that grows on demand and is never shrunk. The position of a line follows from the counter
 * alone, so the order of the calls is the order on screen. A pet has to be set before the item,
 * since its job is read while the career line is drawn.
 */
#include "client/modules/bag/EquipInfoPanel.h"

#include "client/ClientContext.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/EquipTexts.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/GoodsUtils.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

constexpr float kLineHeight = 24;
constexpr int kHeaderColor = 12;
constexpr int kRed = 6;

}  // namespace

EquipInfoPanel::EquipInfoPanel(ClientContext& ctx) : ctx_(ctx), root_(engine::Node::create()) {
  cell_ = std::make_unique<EquipCell>(ctx);
  cell_->getRoot()->setAnchorPoint({0.5f, 0.5f});
  cell_->getRoot()->setPosition(-100, -30);
  root_->addChild(cell_->getRoot());
}

// Labels are reused by index: used_ is both the next free label and the row number. The fourth
// line has used_ = 3 and sits at y = -24 * 3 = -72.
void EquipInfoPanel::line(const std::string& text, int color, float x) {
  if (used_ == texts_.size()) {
    auto label = engine::Label::create(ctx_.director().metrics(), "", 20);
    label->setAnchorPoint({0, 0.5f});
    root_->addChild(label);
    texts_.push_back(label);
  }
  engine::Label& label = *texts_[used_];
  label.setString(text);
  label.setTextColor(ColorUtils::engineColor(color));
  label.setPosition(x, -kLineHeight * static_cast<float>(used_));
  ++used_;
}

void EquipInfoPanel::setGoodsInfo(const GoodsPtr& item) {
  // Blanks the whole pool, not just the lines about to be written: if 12 lines are followed by an
  // item with 8, the last four labels must not keep their old text.
  for (auto& label : texts_) label->setString("");
  used_ = 0;
  if (!item) return;
  cell_->setGoodsInfo(item);
  if (const config::Goods* row = ctx_.config().Goods().row(item->type_id)) {
    EquipTextLine title = EquipTexts::title(ctx_, *item, *row);
    line(title.text, title.color, 0);
    std::optional<int> petJob = petInfo_ ? std::optional<int>(petInfo_->pet_job) : std::nullopt;
    // An item open to any career yields no value here, so no line is used up and the score moves
    // up one row.
    if (auto career = EquipTexts::career(ctx_, *row, petJob)) line(career->text, career->color, 0);
  }
  EquipTextLine score = EquipTexts::score(ctx_, *item);
  line(score.text, score.color, 0);
  for (int kind : {GoodsUtils::GoodsMainProp, GoodsUtils::GoodsWashProp, GoodsUtils::GoodsGodProp,
                   GoodsUtils::GoodsGodLightProp}) {
    const std::vector<GoodsProp>* entries = item->propsOf(kind);
    // Skipped before the header is written, so a kind without entries leaves no lone header.
    if (entries == nullptr || entries->empty()) continue;
    // The god header carries the item's god level, the light entries get no header of their own,
    // and the other kinds use their type name.
    if (kind == GoodsUtils::GoodsGodProp)
      line(fillText(ctx_.texts().text("goodsInfo_lang", "content6").value_or(""), item->god_lv), kRed, 0);
    else if (kind != GoodsUtils::GoodsGodLightProp)
      line(std::string(GoodsUtils::GoodsPropTypeName(kind)), kHeaderColor, 0);
    for (const GoodsProp& entry : *entries) {
      if (kind == GoodsUtils::GoodsGodLightProp) {
        EquipTextLine light = EquipTexts::godLight(ctx_, entry);
        line(light.text, light.color, 20);
      } else if (kind == GoodsUtils::GoodsGodProp) {
        line(EquipTexts::prop(entry.type, entry.value) + "%", kRed, 20);
      } else {
        // Wash entries take their colour from the entry itself; the main ones use colour 1.
        line(EquipTexts::prop(entry.type, entry.value),
             kind == GoodsUtils::GoodsWashProp ? EquipTexts::washColor(entry.a) : 1, 20);
      }
    }
  }
}

float EquipInfoPanel::getTextHeight() const {
  float height = 50;
  for (const auto& label : texts_) height += label->contentSize().height + 2;
  return height;
}

// Stops at used_, so blank labels left from a longer item are not reported.
std::vector<std::string> EquipInfoPanel::shownTexts() const {
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < used_; ++i) shown.push_back(texts_[i]->text());
  return shown;
}

}  // namespace client

/*
 * Builds the labels of the attribute block once, in the constructor, and afterwards only rewrites
 * their values. The captions come from the text tables and stay fixed; each value starts as "0"
 * until setInfo writes a role's numbers. The panel needs its final height beforehand, since the
 * rows are measured down from its top edge.
 */
#include "client/modules/figure/AttributeBlock.h"

#include <string>

#include "client/ContextPlatform.h"
#include "client/language/TextTables.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

// Index entry - 1 belongs to the caption "content" + entry, so this order must follow the text
// table's numbering.
constexpr int RoleVo::*kFields[AttributeBlock::kEntries] = {
    &RoleVo::str,   &RoleVo::agi,   &RoleVo::int_, &RoleVo::sta,  &RoleVo::att, &RoleVo::def,
    &RoleVo::a_def, &RoleVo::m_def, &RoleVo::dot,  &RoleVo::crit, &RoleVo::hit};

constexpr float kCaptionWidth = 70;

}  // namespace

AttributeBlock::AttributeBlock(ClientContext& ctx, engine::Node& panel, float columnSpacing) {
  const engine::TextMetrics& metrics = directorOf(ctx).metrics();
  float top = panel.contentSize().height - 24;
  auto pair = [&](const std::string& key, float x, float y) {
    std::string text(textsOf(ctx).text("figure_lang", key).value_or(""));
    auto caption = engine::Label::create(metrics, text, 20);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(x, y);
    caption->setTextColor(engine::Color3{253, 186, 0});
    panel.addChild(caption);
    auto value = engine::Label::create(metrics, "0", 20);
    value->setName(key);
    value->setAnchorPoint({0, 0.5f});
    value->setPosition(x + kCaptionWidth, y);
    panel.addChild(value);
    return value;
  };
  hp_ = pair("content14", 20, top);
  mp_ = pair("content15", 20 + columnSpacing, top);
  for (int entry = 1; entry <= kEntries; ++entry) {
    // Entry 6 lands in column 1, row 2. The last column starts a row lower: entry 9 gives 9 - 7 =
    // row 2, at top - 27 * 2 - 12.
    int column = entry <= 4 ? 0 : entry <= 8 ? 1 : 2;
    int row = entry <= 4 ? entry : entry <= 8 ? entry - 4 : entry - 7;
    values_[static_cast<std::size_t>(entry - 1)] =
        pair("content" + std::to_string(entry), 20 + columnSpacing * static_cast<float>(column),
             top - kRowSpacing * static_cast<float>(row) - 12);
  }
}

void AttributeBlock::setInfo(const RoleVo& role) {
  for (int entry = 1; entry <= kEntries; ++entry)
    value(entry).setString(std::to_string(role.*kFields[entry - 1]));
  hp_->setString(std::to_string(role.hp_max));
  mp_->setString(std::to_string(role.mp_max));
}

}  // namespace client

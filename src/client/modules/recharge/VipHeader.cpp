/*
 * Draws a role's VIP progress onto widgets that the owning window passes in. draw() takes the
 * level and experience from the role, lets the config tables work out the progress, and passes the
 * result to the bar, the icons and the text. The text label is the one widget made here; it is
 * created once and reused by later drawings.
 */
#include "client/modules/recharge/VipHeader.h"

#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/recharge/VipPlate.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"

namespace client {
namespace {

constexpr const char* kTopText = "您已达到VIP最高等级";

void vipIcon(engine::ImageView& icon, int level) {
  icon.loadTexture(config::VipTables::imagePath(level));
  icon.setArtLook(vipPlateLook(level));
}

}  // namespace

// With 50 missing and next level 3 the format receives "50钻石" and "VIP3", in that order, each in
// its own colour. The fallback "%s%s" still shows both when the text table lacks the entry.
std::string vipMissingText(ClientContext& ctx, int missing, int nextLevel) {
  std::string_view format = textsOf(ctx).text("vip_lang", "content1").value_or("%s%s");
  return fillText(format, ColorUtils::formatRichText(VipHeader::kTopColor, std::to_string(missing) + "钻石"),
                  ColorUtils::formatRichText(VipHeader::kLevelColor, "VIP" + std::to_string(nextLevel)));
}

VipHeader::VipHeader(ClientContext& ctx, engine::WidgetContext widgets,
                     std::shared_ptr<engine::LoadingBar> bar, std::shared_ptr<engine::Node> textHolder,
                     std::shared_ptr<engine::ImageView> current, std::shared_ptr<engine::ImageView> next)
    : ctx_(ctx),
      widgets_(widgets),
      bar_(std::move(bar)),
      holder_(std::move(textHolder)),
      current_(std::move(current)),
      next_(std::move(next)) {}

void VipHeader::draw() {
  const RoleVo* role = roleInPlay(ctx_);
  // Returning before the label is created leaves the widgets as they were and keeps text() empty
  // until a drawing has a role to show.
  if (role == nullptr) return;
  int level = role->vip_level;
  auto exp = static_cast<int>(role->vip_exp);
  if (!text_) {
    text_ = RichLabel::create(widgets_,
                              RichLabelOptions{std::nullopt, kFontSize, {255, 255, 255}, {kTextWidth, 0}});
    text_->setName("vipText");
    holder_->addChild(text_);
  }
  config::VipProgress progress = configOf(ctx_).Vip().progress(level, exp);
  bar_->setPercent(static_cast<float>(progress.percent));
  vipIcon(*current_, level);
  // Set on each drawing, in both directions, so the icon comes back if a later drawing finds the
  // role below the top.
  next_->setVisible(!progress.atTop);
  // At the top there is no next level to name, so the return comes before nextLevel and remaining
  // are used.
  if (progress.atTop) {
    text_->setLabelString(ColorUtils::formatRichText(kTopColor, kTopText));
    return;
  }
  vipIcon(*next_, progress.nextLevel);
  text_->setLabelString(vipMissingText(ctx_, progress.remaining, progress.nextLevel));
}

std::string VipHeader::text() const { return text_ ? text_->labelString() : ""; }

}  // namespace client

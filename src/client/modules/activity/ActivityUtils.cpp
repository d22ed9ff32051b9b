/*
 * Lists what a gift pack holds for the role being played, either as goods or as rich text. Both
 * forms take the job from roleJob() and read the same gift and goods tables.
 */
#include "client/modules/activity/ActivityUtils.h"

#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"

namespace client::ActivityUtils {
namespace {

// Without a role in play the job is 0, and the lookups go on with that.
int roleJob(ClientContext& ctx) {
  const RoleVo* roles = roleInPlay(ctx);
  return roles ? roles->job : 0;
}

}  // namespace

std::vector<BaseGoods> getGoodsInfo(ClientContext& ctx, int giftId) {
  std::vector<BaseGoods> goods;
  for (config::GiftItem& item :
       config::giftItems(configOf(ctx).Gift(), configOf(ctx).Goods(), giftId, roleJob(ctx))) {
    BaseGoods entry{std::move(item.goods), item.count, item.god_equip};
    goods.push_back(std::move(entry));
  }
  return goods;
}

std::optional<std::string> getGiftInfoStr(ClientContext& ctx, int giftId) {
  int job = roleJob(ctx);
  std::string_view stars = textsOf(ctx).text("dailyGift_lang", "godContent").value_or("%s星神器");
  // The callback words a star count: with the fallback text, 3 becomes "3星神器".
  auto segments = config::giftPopupText(configOf(ctx).Gift(), configOf(ctx).Goods(), giftId, job,
                                        [stars](int count) { return fillText(stars, count); });
  if (!segments) return std::nullopt;
  std::string markup;
  // A font size of 0 or less is passed on as no size at all.
  for (const config::TextSegment& segment : *segments)
    markup += ColorUtils::formatRichText(
        segment.palette, segment.text,
        segment.fontSize > 0 ? std::optional<int>(segment.fontSize) : std::nullopt);
  return markup;
}

}  // namespace client::ActivityUtils

#pragma once
// Small helpers of the activities that other features use: the contents text
// of a gift pack.

#include <optional>
#include <string>
#include <vector>

#include "client/modules/bag/GoodsItem.h"

namespace client {

class ClientContext;

namespace ActivityUtils {

// The rich-text contents of gift `giftId` for the role's job ("打开礼包可获得：" and an item per entry),
// or nothing for a random gift, one without a row or without an entry for the job.
std::optional<std::string> getGiftInfoStr(ClientContext& ctx, int giftId);

// The goods of gift `giftId` that suit the role's job, in row order, each with its count; empty for an
// unknown gift. Rows whose item is not in the catalogue are left out.
std::vector<BaseGoods> getGoodsInfo(ClientContext& ctx, int giftId);

}  // namespace ActivityUtils
}  // namespace client

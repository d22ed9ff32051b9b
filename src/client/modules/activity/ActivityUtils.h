#pragma once
// Small helpers of the activities that other features use: the contents text
// of a gift pack.

#include <optional>
#include <string>

namespace client {

class ClientContext;

namespace ActivityUtils {

// The rich-text contents of gift `giftId` for the role's job ("打开礼包可获得：" and an item per entry),
// or nothing for a random gift, one without a row or without an entry for the job.
std::optional<std::string> getGiftInfoStr(ClientContext& ctx, int giftId);

}  // namespace ActivityUtils
}  // namespace client

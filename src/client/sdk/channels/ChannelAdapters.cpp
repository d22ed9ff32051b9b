/*
 * Registers one factory per channel name, so an adapter is built only when its factory runs with a
 * context.
 */
#include "client/sdk/channels/ChannelAdapters.h"

#include <memory>

#include "client/sdk/SDKRequire.h"
#include "client/sdk/channels/IosChannelSDK.h"
#include "client/sdk/channels/SingleSDK.h"
#include "client/sdk/channels/UnionSDK.h"

namespace client {

void addChannelAdapters(SDKRequire& require, const ChannelAdapterSettings& settings) {
  std::string notifyUrl = settings.payCallbackHost + "/rpc/rpc_pay.php";
  // The lambda copies notifyUrl, because the local string is gone by the time the factory runs.
  require.add("SingleSDK",
              [notifyUrl](ClientContext& ctx) { return std::make_unique<SingleSDK>(ctx, notifyUrl); });
  require.add("UnionSDK", [](ClientContext& ctx) { return std::make_unique<UnionSDK>(ctx); });
  for (const IosChannel& row : iosChannels()) {
    // Capturing the row by reference works because iosChannels() returns a static table.
    require.add(row.name, [&row](ClientContext& ctx) { return std::make_unique<IosChannelSDK>(ctx, row); });
  }
}

}  // namespace client

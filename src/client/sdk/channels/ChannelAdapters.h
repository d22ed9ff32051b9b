#pragma once
// Makes the Android and iOS channel adapters buildable by `requireSDK`:
//
//   SDKRequire require;
//   addChannelAdapters(require);
//   installChannel(ctx, &require);

#include <string>

namespace client {

class SDKRequire;

struct ChannelAdapterSettings {
  // The payment-callback host (the host that serves the login notice); SingleSDK's
  // NOTIFY_URL is this host followed by "/rpc/rpc_pay.php".
  std::string payCallbackHost = "http://127.0.0.1:8080";
};

// Adds "SingleSDK", "UnionSDK" and the ten iOS channel adapters ("XYIOSSDK" ... "LEIOSSDK").
void addChannelAdapters(SDKRequire& require, const ChannelAdapterSettings& settings = {});

}  // namespace client

#pragma once
// Chooses the build's channel adapter (`requireSDK`): the first rule that
// applies decides.
//  1. channel id 11111: LocalSDK, on every platform and distribution type;
//  2. Android: type "android" -> SingleSDK, "fanti" or "rura" -> UnionSDK, else LocalSDK;
//  3. iPhone/iPad: the adapter of the iOS channel table, LocalSDK for an unknown id;
//  4. any other platform: LocalSDK.
// Choosing AppStore also sets VARNOLT_APPSTORE_TYPE to 2 when it holds a value (non-zero).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/core/ports/ChannelChoice.h"
#include "client/sdk/ChannelAdapter.h"

namespace client {

class ClientContext;

class SDKRequire : public ChannelChoice {
 public:
  using Factory = std::function<std::unique_ptr<ChannelAdapter>(ClientContext&)>;

  // The adapter name the rules give for these settings (e.g. "LocalSDK", "XYIOSSDK").
  static std::string adapterName(int channelId, const std::string& sdkType, int platformCode);
  // The iOS channel table: adapter name by channel id; nothing for an unknown id.
  static std::optional<std::string> iosChannelAdapter(int channelId);

  // Makes `name` buildable (the channel and App Store builds add theirs; LocalSDK is built in).
  void add(const std::string& name, Factory factory);
  bool has(const std::string& name) const { return factories_.count(name) != 0; }

  // Chooses and builds the adapter for `ctx`'s build settings and platform. An adapter
  // the rules name but no factory builds falls back to LocalSDK, with a console line.
  std::unique_ptr<ChannelAdapter> requireSDK(ClientContext& ctx) const;
  // Installs the channel facade over the adapter chosen for `ctx` (installChannel, sdkUtils.h).
  void installChannel(ClientContext& ctx) const override;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace client

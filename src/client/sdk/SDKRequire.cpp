/*
 * Turns the build settings and platform into one channel adapter. The pure rules in adapterName
 * yield a name, and requireSDK looks that name up among the factories stored by add. Factories
 * therefore have to be added before requireSDK runs, or the choice ends in LocalSDK.
 */
#include "client/sdk/SDKRequire.h"

#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "client/sdk/LocalSDK.h"
#include "client/sdk/sdkUtils.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr int kDevelopmentChannel = 11111;
constexpr const char* kLocalSDK = "LocalSDK";
constexpr const char* kAppStore = "AppStore";

}  // namespace

std::optional<std::string> SDKRequire::iosChannelAdapter(int channelId) {
  static constexpr std::pair<int, const char*> kTable[] = {
      {2001, "XYIOSSDK"}, {2002, "AsIOSSDK"},     {2003, "HMIOSSDK"}, {2004, "IIappleIOSSDK"},
      {2005, "PpIOSSDK"}, {2006, "ITOOLSIOSSDK"}, {2007, "NDIOSSDK"}, {2008, "KyIOSSDK"},
      {2009, "TBIOSSDK"}, {2010, "LEIOSSDK"},     {2050, "AppStore"}};
  for (const auto& [id, adapter] : kTable) {
    if (id == channelId) return std::string(adapter);
  }
  return std::nullopt;
}

// The development channel is tested first, so 11111 on Android with type "android" still gives
// LocalSDK, while 2001 on an iPhone gives XYIOSSDK.
std::string SDKRequire::adapterName(int channelId, const std::string& sdkType, int platformCode) {
  if (channelId == kDevelopmentChannel) return kLocalSDK;
  if (platformCode == kPlatformAndroid) {
    if (sdkType == "android") return "SingleSDK";
    if (sdkType == "fanti" || sdkType == "rura") return "UnionSDK";
    return kLocalSDK;
  }
  if (platformCode == kPlatformIphone || platformCode == kPlatformIpad) {
    return iosChannelAdapter(channelId).value_or(kLocalSDK);
  }
  return kLocalSDK;
}

// Adding a name twice keeps the later factory.
void SDKRequire::add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

std::unique_ptr<ChannelAdapter> SDKRequire::requireSDK(ClientContext& ctx) const {
  BuildSettings& build = buildOf(ctx);
  std::string name = adapterName(build.VARNOLT_SDK_CHANNEL_ID, build.VARNOLT_SDK_TYPE, infoOf(ctx).plat_id);
  // This depends on the chosen name alone and precedes the lookup, so the setting stays 2 even
  // when LocalSDK is built instead.
  if (name == kAppStore && build.VARNOLT_APPSTORE_TYPE != 0) build.VARNOLT_APPSTORE_TYPE = 2;
  if (name != kLocalSDK) {
    auto found = factories_.find(name);
    if (found != factories_.end()) {
      // A factory that returns null falls through to the console line and LocalSDK.
      if (auto adapter = found->second(ctx)) return adapter;
    }
    console::print("requireSDK: no adapter " + name + " in this build, using " + kLocalSDK);
  }
  return std::make_unique<LocalSDK>(ctx);
}

// The leading :: reaches the free function, which this member's name would otherwise hide.
void SDKRequire::installChannel(ClientContext& ctx) const { ::client::installChannel(ctx, this); }

}  // namespace client

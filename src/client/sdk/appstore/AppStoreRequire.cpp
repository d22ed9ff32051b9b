/*
 * Registers a factory that holds its own copy of the options, so it can run after this call
 * returns.
 */
#include "client/sdk/appstore/AppStoreRequire.h"

#include "client/sdk/SDKRequire.h"

namespace client::appstore {

void addAppStore(SDKRequire& require, AppStoreOptions options) {
  require.add("AppStore", [options](ClientContext& ctx) { return std::make_unique<AppStore>(ctx, options); });
}

}  // namespace client::appstore

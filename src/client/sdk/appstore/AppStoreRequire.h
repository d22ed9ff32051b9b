#pragma once
// Makes the App Store adapter buildable by the channel selection (name "AppStore").

#include "client/sdk/appstore/AppStore.h"

namespace client {
class SDKRequire;
}

namespace client::appstore {

void addAppStore(SDKRequire& require, AppStoreOptions options = {});

}  // namespace client::appstore

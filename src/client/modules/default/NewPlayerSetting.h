#pragma once
// First-open tips: a short rich explanation the first time a role meets a feature.
// Before a role exists the tip is a dialog remembered for the run only; with a role
// it slides in once per role and device.

#include <map>
#include <string>

#include "client/common/Alert.h"
#include "client/core/BuildSettings.h"
#include "client/language/TextTables.h"
#include "client/modules/alertView/AlertView.h"
#include "client/utils/FirstInFlags.h"
#include "platform/settings/SettingsStore.h"

namespace client {

class NewPlayerSetting {
 public:
  struct Services {
    const BuildSettings& build;
    const TextTables& texts;
    platform::SettingsStore& settings;
    RoleKeySource roleKey;
    std::function<Alert&()> alert;
    std::function<AlertView&()> alertView;
  };

  explicit NewPlayerSetting(Services services) : services_(std::move(services)) {}

  // Shows tip `tipId` (1-7) when it is due; otherwise does nothing.
  void firstOpenHandler(int tipId);

  // True when the tip key was shown (or found shown) in this run.
  bool shownThisRun(const std::string& tipKey) const;
  // The tip id followed directly by the role key ("0" without a role).
  std::string tipKey(int tipId) const;

 private:
  Services services_;
  std::map<std::string, bool> settingArr_;
};

}  // namespace client

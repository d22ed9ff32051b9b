/*
 * Decides whether a first-open tip is due and shows it in one of two ways. Both record the tip in
 * settingArr_ for this run, but only the one for an existing role also writes to the settings
 * store.
 */
#include "client/modules/default/NewPlayerSetting.h"

#include "client/utils/ContentText.h"

namespace client {

// The key is plain concatenation: tip 3 for role "12" gives "312", and without a role "30".
// One-digit tip ids keep the keys distinct.
std::string NewPlayerSetting::tipKey(int tipId) const {
  std::string role = services_.roleKey ? services_.roleKey() : std::string("0");
  return std::to_string(tipId) + (role.empty() ? std::string("0") : role);
}

bool NewPlayerSetting::shownThisRun(const std::string& key) const {
  auto found = settingArr_.find(key);
  return found != settingArr_.end() && found->second;
}

void NewPlayerSetting::firstOpenHandler(int tipId) {
  if (services_.build.VARNOLT_EXAMINE && tipId != 1) return;
  std::string role = services_.roleKey ? services_.roleKey() : std::string("0");
  std::string key = tipKey(tipId);
  if (shownThisRun(key)) return;
  std::vector<std::string> lines =
      contentRichLines(services_.texts.content("other_lang", "firstOpen", tipId));
  if (role.empty() || role == "0") {
    AlertOptions options;
    options.content = lines;
    options.type = 2;
    std::optional<std::string_view> title = services_.texts.entry("other_lang", "firstOpenTitle", tipId);
    if (title) options.title = std::string(*title);
    options.confirmOnly = true;
    services_.alert().showAlert(std::move(options));
    settingArr_[key] = true;
    return;
  }
  // Shown in an earlier run: noting it in settingArr_ spares later calls the lookup in the store.
  if (services_.settings.getBool(key, false)) {
    settingArr_[key] = true;
    return;
  }
  services_.alertView().showAlertView(lines);
  services_.settings.setBool(key, true);
  services_.settings.flush();
  settingArr_[key] = true;
}

}  // namespace client

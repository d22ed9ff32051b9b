#pragma once
// The shared widgets the features give every screen: the item dialog, the
// top-up prompt, the help page, the first-open tips and the settings dialog.
// Each is made on first use; installSharedWidgets (the binary's wiring) has
// them made ahead of the game controller, with the context's own.

#include <memory>

#include "client/core/ports/FeatureWidgets.h"

namespace client {

class AlertView;
class ChargeView;
class ClientContext;
class GameSettings;
class HelpView;
class NewPlayerSetting;

class SharedWidgets : public FeatureWidgets {
 public:
  explicit SharedWidgets(ClientContext& ctx);
  ~SharedWidgets() override;

  AlertView& alertView();
  ChargeView& chargeView();
  HelpView& helpView();
  NewPlayerSetting& newPlayerSetting();
  GameSettings& gameSettings();
  // Closes the help page when it was made.
  void closeHelpPage();

  void makeAll() override;
  void dropAll() override;

 private:
  ClientContext& ctx_;
  std::unique_ptr<AlertView> alertView_;
  std::unique_ptr<ChargeView> chargeView_;
  std::unique_ptr<HelpView> helpView_;
  std::unique_ptr<NewPlayerSetting> newPlayerSetting_;
  std::unique_ptr<GameSettings> gameSettings_;
};

// The shared widgets of `ctx` (given to it on first use).
SharedWidgets& sharedWidgets(ClientContext& ctx);

// The binary's wiring: the context's shared dialog and sound hook (ClientContext::installSharedWidgets),
// these widgets made ahead with them, and logout closing the help page.
void installSharedWidgets(ClientContext& ctx);

}  // namespace client

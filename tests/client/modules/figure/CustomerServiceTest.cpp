/*
 * Taps the service button of the role-info popup on a headless client and takes the address from
 * the recorded bridge calls. The test then rebuilds the link from the role, the configuration and
 * the same settings, and compares the two. It also checks that the console shows none of the key,
 * the signature and the address.
 */
#include <gtest/gtest.h>

#include "client/ClientCfg.h"
#include "client/core/BuildSettings.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/alertView/AlertView.h"
#include "client/modules/figure/CustomerServiceLink.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/figure/RoleInfo.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/crypto/Digest.h"
#include "support/Console.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

// The channel id is set through the hook that RoleFixture takes, which receives the client's
// context, so the test bodies need not set it.
class CustomerServiceTest : public RoleFixture {
 protected:
  CustomerServiceTest()
      : RoleFixture(
            [](ClientContext& ctx) { buildOf(ctx).VARNOLT_SDK_CHANNEL_ID = RoleInfo::kServiceChannel; }) {}

  // The address the role-info popup's service button handed to the web view.
  std::string openedPage() {
    startPlay();
    // The main screen's first-open tip goes with the first tap.
    if (client::sharedWidgets(ctx()).alertView().isOpen())
      client_.tap(*client::sharedWidgets(ctx()).alertView().panel());
    FigureController::getInstance(ctx()).showRoleInfo();
    client_.advance(0.5);
    RoleInfo& card = *FigureController::getInstance(ctx()).roleView();
    client_.tap(card.button(RoleInfo::kService));
    // Stays empty when no page was opened, which the caller notices because "&time=" is then not
    // found. With several calls the last one counts.
    std::string opened;
    for (const auto& call : client_.bridge().calls())
      if (call.method == platform::bridge::kOpenWebView && !call.args.empty()) opened = call.args[0];
    return opened;
  }
};

TEST_F(CustomerServiceTest, TheKeyComesFromTheSettingsAndNeitherItNorTheLinkIsPrinted) {
  // Both settings are written before the popup is opened and its button tapped, so that the link
  // is built from them.
  client_.settings().setText(CustomerServiceSettings::kPageSetting, "http://kf.example/page.php");
  client_.settings().setText(CustomerServiceSettings::kKeySetting, "local-key");
  std::string page = openedPage();
  std::size_t time = page.find("&time=");
  ASSERT_NE(time, std::string::npos) << page;
  const RoleVo& role = *RoleController::getInstance(ctx()).model.mainRole;
  CustomerServiceValues values{role.name,
                               cfgOf(ctx()).account_id,
                               std::to_string(role.id),
                               cfgOf(ctx()).serverIdText(),
                               std::stoll(page.substr(time + 6)),
                               role.vip_exp};
  CustomerServiceSettings settings;
  settings.page = "http://kf.example/page.php";
  settings.key = "local-key";
  EXPECT_EQ(page, customerServiceLink(values, settings));
  std::string signature = customerServiceSign(values, "local-key");
  // The signature is looked for on its own as well, since it could be printed without the rest of
  // the address.
  for (const std::string& secret : {std::string("local-key"), signature, page})
    EXPECT_FALSE(client_.console().contains(secret)) << secret;
}

}  // namespace
}  // namespace client::testing

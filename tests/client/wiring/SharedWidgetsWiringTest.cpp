#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/ClientContext.h"
#include "client/common/Alert.h"
#include "client/common/AudioManager.h"
#include "client/common/ChargeView.h"
#include "client/core/GameContrl.h"
#include "client/core/Runner.h"
#include "client/core/display/Display.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/RecordingAlerts.h"
#include "client/core/scene/MainScene.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/alertView/AlertView.h"
#include "client/modules/default/NewPlayerSetting.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/setting/GameSettings.h"
#include "client/utils/Message.h"
#include "client/utils/Notice.h"
#include "client/wiring/WiredClient.h"

namespace client {
namespace {

using testing::WiredClient;

TEST(SharedWidgetsWiring, CoreQuestionsBeforeTheLayersExistShowTheRealDialog) {
  WiredClient client;
  ClientContext& ctx = client.ctx();
  ASSERT_FALSE(ctx.started());
  EXPECT_EQ(ctx.recordedAlerts(), nullptr);
  EXPECT_EQ(dynamic_cast<Alert*>(&ctx.alerts()), &ctx.alert());

  int confirmed = 0, cancelled = 0;
  AlertRequest request;
  request.text = "您的网络不稳定，是否重新获取服务器列表";
  request.confirmOnly = false;
  request.onConfirm = [&] { ++confirmed; };
  request.onCancel = [&] { ++cancelled; };
  ctx.alerts().showAlert(std::move(request));

  Alert& dialog = ctx.alert();
  EXPECT_TRUE(dialog.isShowing());
  EXPECT_EQ(dialog.backdrop().parent(), ctx.mainScene().scene().get());
  EXPECT_EQ(dialog.titleText().text(), "提  示");
  EXPECT_EQ(dialog.plainText().text(), "您的网络不稳定，是否重新获取服务器列表");
  EXPECT_TRUE(dialog.cancelButton().isVisible());
  // Scripts reach the buttons by name from the running scene.
  EXPECT_EQ(ctx.mainScene().scene()->findByPath("alertDialog/box/cancel").get(), &dialog.cancelButton());
  engine::NodePtr confirm = ctx.mainScene().scene()->findByPath("alertDialog/box/confirm");
  ASSERT_EQ(confirm.get(), &dialog.confirmButton());
  client.advance(0.2);
  client.tap(*confirm);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(dialog.isShowing());
  // The dialog buttons click whatever the effect switch says.
  ASSERT_FALSE(client.sound.effects().empty());
  EXPECT_EQ(client.sound.effects().back().path, AudioManager::kClickSound);
}

TEST(SharedWidgetsWiring, TheWidgetsExistOnTheirLayersOnceTheCoreLoads) {
  WiredClient client;
  ClientContext& ctx = client.ctx();
  ctx.UpdateEnd();
  ASSERT_TRUE(ctx.started());
  Display& display = ctx.display();
  EXPECT_EQ(ctx.message().holder().parent(), &display.TOP_GROUP());
  EXPECT_EQ(ctx.notice().banner().parent(), &display.UI_UP_GROUP());
  EXPECT_EQ(client::sharedWidgets(ctx).alertView().root().parent(), &display.UI_UP_GROUP());
  EXPECT_EQ(client::sharedWidgets(ctx).chargeView().root().parent(), &display.TOP_GROUP());
  EXPECT_EQ(client::sharedWidgets(ctx).helpView().root().parent(), &display.UI_UP_GROUP());
  EXPECT_EQ(client::sharedWidgets(ctx).gameSettings().root().parent(), &display.UI_UP_GROUP());
  EXPECT_FALSE(client::sharedWidgets(ctx).chargeView().isOpen() ||
               client::sharedWidgets(ctx).helpView().isOpen() ||
               client::sharedWidgets(ctx).gameSettings().isOpen());
  // One of each: the accessors hand out what UpdateEnd made.
  EXPECT_EQ(&ctx.message(), &ctx.message());
  EXPECT_EQ(client::sharedWidgets(ctx).newPlayerSetting().tipKey(3), "30");
}

// Which shared widget each node of the two layers is, in drawing order.
std::vector<std::string> sharedLayersInOrder(ClientContext& ctx) {
  const std::map<const engine::Node*, std::string> names{
      {&ctx.message().holder(), "message"},
      {&ctx.notice().banner(), "notice"},
      {&client::sharedWidgets(ctx).alertView().root(), "alertView"},
      {&client::sharedWidgets(ctx).chargeView().root(), "chargeView"},
      {&client::sharedWidgets(ctx).helpView().root(), "helpView"},
      {&client::sharedWidgets(ctx).gameSettings().root(), "gameSettings"}};
  std::vector<std::string> order;
  for (const engine::Node* layer : {&ctx.display().UI_UP_GROUP(), &ctx.display().TOP_GROUP()}) {
    order.push_back("|");
    for (const engine::NodePtr& child : layer->children()) {
      auto name = names.find(child.get());
      order.push_back(name == names.end() ? child->name() : name->second);
    }
  }
  return order;
}

// The widgets are made when the update check sets the search paths, drawn in the order
// UpdateEnd would have made them in; new search paths make them afresh over the new
// layouts and tables.
TEST(SharedWidgetsWiring, WidgetsMadeWhenTheSearchPathsAreSetKeepTheirPlaceOnTheLayers) {
  WiredClient atCoreStart;
  atCoreStart.ctx().UpdateEnd();

  WiredClient client;
  ClientContext& ctx = client.ctx();
  const std::vector<std::string> paths = ctx.resources().searchPaths();
  ctx.useSearchPaths(paths);
  EXPECT_GT(ctx.display().UI_UP_GROUP().childCount(), 0u) << "made with the search paths";
  ctx.useSearchPaths(paths);  // as after a package: the tables are read again into new ones
  ctx.UpdateEnd();
  EXPECT_EQ(sharedLayersInOrder(ctx), sharedLayersInOrder(atCoreStart.ctx()));
  client::sharedWidgets(ctx).helpView().initInfo(1);  // reads the tables the context holds now
  EXPECT_TRUE(client::sharedWidgets(ctx).helpView().isOpen());
  client::sharedWidgets(ctx).gameSettings().onEnter();
  EXPECT_TRUE(client::sharedWidgets(ctx).gameSettings().isOpen());
}

TEST(SharedWidgetsWiring, MessagesPlayFromTheRunnerOnTheTopLayer) {
  WiredClient client;
  ClientContext& ctx = client.ctx();
  ctx.UpdateEnd();
  Message& message = ctx.message();
  message.showMsg("金币不足");
  EXPECT_TRUE(ctx.runner().isRegistered(&message));
  EXPECT_EQ(ctx.runner().priorityOf(&message), Message::kRunPriority);
  client.advance(0.3);
  ASSERT_EQ(message.label_list().size(), 1u);
  EXPECT_EQ(message.label_list()[0]->text(), "金币不足");
  EXPECT_TRUE(message.label_list()[0]->isVisibleInTree());
  client.advance(2);
  EXPECT_FALSE(ctx.runner().isRegistered(&message));
}

TEST(SharedWidgetsWiring, GameControllerStartAppliesTheStoredSoundSettingsAndStartsTheMusic) {
  struct Case {
    const char* name;
    bool stored;
    bool musicOn;
    double volume;
    bool playing;
  };
  for (const Case& c : {Case{"first start", false, true, AudioManager::kDefaultVolume, true},
                        Case{"stored, music on", true, true, 0.25, true},
                        Case{"stored, music off", true, false, 0.4, false}}) {
    SCOPED_TRACE(c.name);
    WiredClient client;
    if (c.stored) {
      client.settings.setInt(AudioManager::kSettingsKey, 1);
      client.settings.setBool(AudioManager::kMusicOnKey, c.musicOn);
      client.settings.setFloat(AudioManager::kMusicVolumeKey, c.volume);
    }
    EXPECT_TRUE(client.sound.musicStarted().empty());
    client.ctx().UpdateEnd();
    EXPECT_EQ(client.sound.musicStarted(), std::vector<std::string>{AudioManager::kBackgroundMusic});
    EXPECT_EQ(client.sound.musicPlaying(), c.playing);
    EXPECT_NEAR(client.sound.musicVolume(), c.volume, 1e-6);
    if (c.playing) {
      EXPECT_TRUE(client.sound.musicLoops());
    }
    EXPECT_EQ(client.settings.getInt(AudioManager::kSettingsKey, 0), 1);
  }
}

TEST(SharedWidgetsWiring, LogoutClosesTheHelpPage) {
  WiredClient client;
  ClientContext& ctx = client.ctx();
  ctx.UpdateEnd();
  client::sharedWidgets(ctx).helpView().initInfo(1);
  ASSERT_TRUE(client::sharedWidgets(ctx).helpView().isOpen());
  ASSERT_FALSE(client::sharedWidgets(ctx).helpView().labels().empty());
  ctx.gameContrl().logout();
  EXPECT_FALSE(client::sharedWidgets(ctx).helpView().isOpen());
  EXPECT_TRUE(client::sharedWidgets(ctx).helpView().labels().empty());
}

TEST(SharedWidgetsWiring, AnUnwiredContextKeepsTheRecorderAndStaysSilent) {
  WiredClient client(false);
  ClientContext& ctx = client.ctx();
  ASSERT_NE(ctx.recordedAlerts(), nullptr);
  ctx.UpdateEnd();
  auto* ownPlayer = dynamic_cast<platform::NullSoundPlayer*>(&ctx.soundPlayer());
  ASSERT_NE(ownPlayer, nullptr);
  EXPECT_TRUE(ownPlayer->musicStarted().empty());
  // The widgets are still there for a feature that asks for them.
  ctx.message().showMsg("x");
  ctx.alert().showAlert(AlertRequest{"y"});
  EXPECT_TRUE(ctx.alert().isShowing());
  EXPECT_TRUE(ctx.recordedAlerts()->shown().empty());
  client.advance(0.5);
}

TEST(SharedWidgetsWiring, ReplacingTheDialogAndPuttingARecorderBackKeepsBothUsable) {
  WiredClient client;
  ClientContext& ctx = client.ctx();
  ctx.setAlertService(std::make_unique<RecordingAlerts>());
  ASSERT_NE(ctx.recordedAlerts(), nullptr);
  ctx.alerts().showAlert(AlertRequest{"z"});
  EXPECT_EQ(ctx.recordedAlerts()->shown().size(), 1u);
  EXPECT_FALSE(ctx.alert().isShowing());
}

TEST(SharedWidgetsWiring, TakingTheClientDownWithEverythingOpenLeavesNothingBehind) {
  WiredClient client;
  ClientContext& ctx = client.ctx();
  ctx.UpdateEnd();
  ctx.alerts().showAlert(AlertRequest{"a"});
  ctx.message().showMsgs({{"one", {}, {}}, {"two", {}, {}}});
  ctx.notice().showMsg("[1,公告]");
  client::sharedWidgets(ctx).helpView().initInfo(1);
  client::sharedWidgets(ctx).gameSettings().onEnter();
  client.advance(0.15);
  engine::NodePtr scene = ctx.mainScene().scene();
  client.takeDown();
  EXPECT_TRUE(client.director().ended());
  // Nothing of the client is left scheduled or acting on what stays of the tree.
  client.advance(1);
  for (const engine::NodePtr& child : scene->children()) EXPECT_EQ(child->numberOfRunningActions(), 0);
}

}  // namespace
}  // namespace client

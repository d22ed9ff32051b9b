/*
 * Checks that the widgets shared by all features are built, placed and taken down correctly in a
 * fully wired client. The dialog already works before UpdateEnd; UpdateEnd then starts the core,
 * puts the other widgets on their layers and starts the music. Later tests follow what outlives a
 * logout, what happens when search paths change, how the alert port can be switched to a recorder,
 * and that nothing keeps running after takedown.
 */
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
#include "tests/support/TestClient.h"

namespace client {
namespace {

using testing::WiredClient;

// Covers questions asked before UpdateEnd, when the display layers are not there yet and the
// dialog must hang directly on the main scene.
TEST(SharedWidgetsWiring, CoreQuestionsBeforeTheLayersExistShowTheRealDialog) {
  WiredClient client;
  ClientContext& ctx = client.ctx();
  ASSERT_FALSE(ctx.started());
  EXPECT_EQ(recordedAlertsOf(ctx), nullptr);
  // The port the core talks to and the dialog features use are one object here; the cast would
  // give null for a recorder.
  EXPECT_EQ(dynamic_cast<Alert*>(&alertsOf(ctx)), &alertOf(ctx));

  int confirmed = 0, cancelled = 0;
  AlertRequest request;
  request.text = "您的网络不稳定，是否重新获取服务器列表";
  // With confirmOnly off the cancel button is shown as well, which is checked below.
  request.confirmOnly = false;
  request.onConfirm = [&] { ++confirmed; };
  request.onCancel = [&] { ++cancelled; };
  alertsOf(ctx).showAlert(std::move(request));

  Alert& dialog = alertOf(ctx);
  EXPECT_TRUE(dialog.isShowing());
  EXPECT_EQ(dialog.backdrop().parent(), mainSceneOf(ctx).scene().get());
  EXPECT_EQ(dialog.titleText().text(), "提  示");
  EXPECT_EQ(dialog.plainText().text(), "您的网络不稳定，是否重新获取服务器列表");
  EXPECT_TRUE(dialog.cancelButton().isVisible());
  // Scripts reach the buttons by name from the running scene.
  EXPECT_EQ(mainSceneOf(ctx).scene()->findByPath("alertDialog/box/cancel").get(), &dialog.cancelButton());
  engine::NodePtr confirm = mainSceneOf(ctx).scene()->findByPath("alertDialog/box/confirm");
  ASSERT_EQ(confirm.get(), &dialog.confirmButton());
  // Gives the dialog a few frames after opening before the tap.
  client.advance(0.2);
  client.tap(*confirm);
  EXPECT_EQ(confirmed, 1);
  // One tap must run one callback only, and the dialog closes itself afterwards.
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
  Display& display = displayOf(ctx);
  // Messages and the charge view go on the top group, the others on the upper UI group. A widget
  // made on the wrong one would be drawn in the wrong order.
  EXPECT_EQ(messageOf(ctx).holder().parent(), &display.TOP_GROUP());
  EXPECT_EQ(noticeOf(ctx).banner().parent(), &display.UI_UP_GROUP());
  EXPECT_EQ(client::sharedWidgets(ctx).alertView().root().parent(), &display.UI_UP_GROUP());
  EXPECT_EQ(client::sharedWidgets(ctx).chargeView().root().parent(), &display.TOP_GROUP());
  EXPECT_EQ(client::sharedWidgets(ctx).helpView().root().parent(), &display.UI_UP_GROUP());
  EXPECT_EQ(client::sharedWidgets(ctx).gameSettings().root().parent(), &display.UI_UP_GROUP());
  EXPECT_FALSE(client::sharedWidgets(ctx).chargeView().isOpen() ||
               client::sharedWidgets(ctx).helpView().isOpen() ||
               client::sharedWidgets(ctx).gameSettings().isOpen());
  // One of each: the accessors hand out what UpdateEnd made.
  EXPECT_EQ(&messageOf(ctx), &messageOf(ctx));
  EXPECT_EQ(client::sharedWidgets(ctx).newPlayerSetting().tipKey(3), "30");
}

// Which shared widget each node of the two layers is, in drawing order.
std::vector<std::string> sharedLayersInOrder(ClientContext& ctx) {
  // Node addresses differ between two clients, so they are translated to names, which makes the
  // orders of separate clients comparable.
  const std::map<const engine::Node*, std::string> names{
      {&messageOf(ctx).holder(), "message"},
      {&noticeOf(ctx).banner(), "notice"},
      {&client::sharedWidgets(ctx).alertView().root(), "alertView"},
      {&client::sharedWidgets(ctx).chargeView().root(), "chargeView"},
      {&client::sharedWidgets(ctx).helpView().root(), "helpView"},
      {&client::sharedWidgets(ctx).gameSettings().root(), "gameSettings"}};
  std::vector<std::string> order;
  for (const engine::Node* layer : {&displayOf(ctx).UI_UP_GROUP(), &displayOf(ctx).TOP_GROUP()}) {
    // The bar marks where a layer begins, so a widget that moves to the other layer changes the
    // list even if the sequence stays the same.
    order.push_back("|");
    for (const engine::NodePtr& child : layer->children()) {
      auto name = names.find(child.get());
      // A node that is none of the known widgets appears under its own name, so leftovers from an
      // earlier build also show up in the comparison.
      order.push_back(name == names.end() ? child->name() : name->second);
    }
  }
  return order;
}

// The widgets are made when the update check sets the search paths, drawn in the order
// UpdateEnd would have made them in; new search paths make them afresh over the new
// layouts and tables.
TEST(SharedWidgetsWiring, WidgetsMadeWhenTheSearchPathsAreSetKeepTheirPlaceOnTheLayers) {
  // The reference client never sets search paths, so its widgets are made by UpdateEnd itself.
  WiredClient atCoreStart;
  atCoreStart.ctx().UpdateEnd();

  WiredClient client;
  ClientContext& ctx = client.ctx();
  // Setting the paths already in use changes no resource; the calls only cause the widgets to be
  // made.
  const std::vector<std::string> paths = resourcesOf(ctx).searchPaths();
  ctx.useSearchPaths(paths);
  EXPECT_GT(displayOf(ctx).UI_UP_GROUP().childCount(), 0u) << "made with the search paths";
  ctx.useSearchPaths(paths);  // as after a package: the tables are read again into new ones
  ctx.UpdateEnd();
  // Widgets left over from the first useSearchPaths call would appear as extra nodes and break
  // this equality.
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
  Message& message = messageOf(ctx);
  message.showMsg("金币不足");
  // The message joins the runner when there is something to show and leaves it once its texts are
  // gone, which the last check confirms after 2.3 s in all.
  EXPECT_TRUE(runnerOf(ctx).isRegistered(&message));
  EXPECT_EQ(runnerOf(ctx).priorityOf(&message), Message::kRunPriority);
  client.advance(0.3);
  ASSERT_EQ(message.label_list().size(), 1u);
  EXPECT_EQ(message.label_list()[0]->text(), "金币不足");
  EXPECT_TRUE(message.label_list()[0]->isVisibleInTree());
  client.advance(2);
  EXPECT_FALSE(runnerOf(ctx).isRegistered(&message));
}

TEST(SharedWidgetsWiring, GameControllerStartAppliesTheStoredSoundSettingsAndStartsTheMusic) {
  // The settings as stored before the start, and what the player should do with them afterwards.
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
      // The settings key marks that values were stored. Without it, the defaults apply and the key
      // is written during the start, as the last check of the loop shows.
      client.settings.setInt(AudioManager::kSettingsKey, 1);
      client.settings.setBool(AudioManager::kMusicOnKey, c.musicOn);
      client.settings.setFloat(AudioManager::kMusicVolumeKey, c.volume);
    }
    // Building the client must not start music; that is left to UpdateEnd.
    EXPECT_TRUE(client.sound.musicStarted().empty());
    client.ctx().UpdateEnd();
    // The track is started even when music is off; the stored switch then decides whether it is
    // playing.
    EXPECT_EQ(client.sound.musicStarted(), std::vector<std::string>{AudioManager::kBackgroundMusic});
    EXPECT_EQ(client.sound.musicPlaying(), c.playing);
    // The volume passes through a float setting, where 0.4 has no exact form, hence the tolerance.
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
  // Makes sure there are labels to clear, so the check after the logout means something.
  ASSERT_FALSE(client::sharedWidgets(ctx).helpView().labels().empty());
  gameContrlOf(ctx).logout();
  EXPECT_FALSE(client::sharedWidgets(ctx).helpView().isOpen());
  EXPECT_TRUE(client::sharedWidgets(ctx).helpView().labels().empty());
}

// The box reads "勾选后本次登录不再提示": after a logout the next role is asked again.
TEST(SharedWidgetsWiring, DoNotAskAgainMarksEndWithTheLogin) {
  test_support::TestClient client({.sharedWidgets = true, .inGame = true});
  Alert& alert = alertOf(client.ctx());
  int confirmed = 0;
  AlertOptions options;
  options.content = std::string("花费钻石购买？");
  options.confirm = [&] { ++confirmed; };
  // The mark is kept under this key. The same options are shown three times, so all three calls
  // concern one question.
  options.key = "buy_with_diamonds";
  alert.showAlert(options);
  client.advance(0.3);
  // The box is ticked before confirming, so the answer is remembered along with the choice.
  client.tap(alert.rememberBox());
  client.tap(alert.confirmButton());
  ASSERT_EQ(confirmed, 1);
  // With the mark set, showAlert runs the confirm callback straight away and opens no dialog.
  alert.showAlert(options);
  ASSERT_EQ(confirmed, 2);  // asked no more during this login
  ASSERT_FALSE(alert.isShowing());

  gameContrlOf(client.ctx()).logout();
  alert.showAlert(options);
  EXPECT_TRUE(alert.isShowing());
  EXPECT_EQ(confirmed, 2);
  // The box must also come back unticked, or the next confirm would set the mark again unasked.
  EXPECT_FALSE(alert.rememberBox().isSelected());
}

TEST(SharedWidgetsWiring, AnUnwiredContextKeepsTheRecorderAndStaysSilent) {
  // Without the wiring, the recorder stays in place as alert service and the context uses a silent
  // player of its own.
  WiredClient client(false);
  ClientContext& ctx = client.ctx();
  ASSERT_NE(recordedAlertsOf(ctx), nullptr);
  ctx.UpdateEnd();
  auto* ownPlayer = dynamic_cast<platform::NullSoundPlayer*>(&soundPlayerOf(ctx));
  ASSERT_NE(ownPlayer, nullptr);
  EXPECT_TRUE(ownPlayer->musicStarted().empty());
  // The widgets are still there for a feature that asks for them.
  messageOf(ctx).showMsg("x");
  // This goes to the dialog directly and not through the port, so the recorder notes nothing.
  alertOf(ctx).showAlert(AlertRequest{"y"});
  EXPECT_TRUE(alertOf(ctx).isShowing());
  EXPECT_TRUE(recordedAlertsOf(ctx)->shown().empty());
  client.advance(0.5);
}

TEST(SharedWidgetsWiring, ReplacingTheDialogAndPuttingARecorderBackKeepsBothUsable) {
  WiredClient client;
  ClientContext& ctx = client.ctx();
  // Replaces the service behind alertsOf only. The dialog stays reachable through alertOf and must
  // not open for a request that went to the recorder.
  ctx.setAlertService(std::make_unique<RecordingAlerts>());
  ASSERT_NE(recordedAlertsOf(ctx), nullptr);
  alertsOf(ctx).showAlert(AlertRequest{"z"});
  EXPECT_EQ(recordedAlertsOf(ctx)->shown().size(), 1u);
  EXPECT_FALSE(alertOf(ctx).isShowing());
}

TEST(SharedWidgetsWiring, TakingTheClientDownWithEverythingOpenLeavesNothingBehind) {
  WiredClient client;
  ClientContext& ctx = client.ctx();
  ctx.UpdateEnd();
  alertsOf(ctx).showAlert(AlertRequest{"a"});
  messageOf(ctx).showMsgs({{"one", {}, {}}, {"two", {}, {}}});
  noticeOf(ctx).showMsg("[1,公告]");
  client::sharedWidgets(ctx).helpView().initInfo(1);
  client::sharedWidgets(ctx).gameSettings().onEnter();
  // Stops while the notice, which needs 0.5 s to open, is still in motion, so the takedown meets
  // running animations.
  client.advance(0.15);
  // Taken before the takedown, because the context is gone afterwards; the shared pointer keeps
  // the tree alive for the last check.
  engine::NodePtr scene = mainSceneOf(ctx).scene();
  client.takeDown();
  EXPECT_TRUE(client.director().ended());
  // Nothing of the client is left scheduled or acting on what stays of the tree.
  client.advance(1);
  for (const engine::NodePtr& child : scene->children()) EXPECT_EQ(child->numberOfRunningActions(), 0);
}

}  // namespace
}  // namespace client

/*
 * Runs the loading bar between login and play. A repeating action on the layout calls step every
 * 0.05 seconds, which raises per by one, while onRun counts outside reports in init_num and may
 * push per ahead. The bar passes 95 only after two reports; beyond 100 it is taken down, and
 * startGame runs the GameShown hook before it reports the role to the channel.
 */
#include "client/core/state/GameState.h"

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/base/ScreenParts.h"
#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "client/core/display/Display.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/scene/MainScene.h"
#include "client/language/TextTables.h"
#include "engine/actions/Composites.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "support/Console.h"

namespace client {
void GameState::create() {
  console::print("GameState create...");
  // Cleared before enter runs the GameStart hook, so a report that arrives during the hook still
  // counts.
  init_num = 0;
  enter();
}

void GameState::enter() {
  modulesOf(ctx_).runHook(ControllerHook::GameStart);
  removeBar();
  buildLayout();
  layout_->setPosition(Display::default_width / 2, 180);
  displayOf(ctx_).UI_GROUP().addChild(layout_);
  per = 0;
  bar_->setPercent(0);
  setCaption("content1");
  auto repeatStep = engine::repeatForever(
      engine::sequenceOf(engine::delayTime(kStepSeconds), engine::callFunc([this] { step(); })));
  repeatStep->setTag(kBarActionTag);
  layout_->runAction(std::move(repeatStep));
}

void GameState::buildLayout() {
  ScreenParts parts(layoutsOf(ctx_), kChildren);
  layout_ = parts.load(kLayout);
  if (parts.failed(*layout_)) layout_->setName("loading");
  // A layout without the two children still runs the bar, and shows it.
  bar_ = parts.child<engine::LoadingBar>(*layout_, kBar);
  text_ = parts.child<engine::Label>(*layout_, kCaption);
  bar_->setVisible(true);
  text_->setVisible(true);
}

void GameState::setCaption(const char* key) {
  if (text_) text_->setString(std::string(textsOf(ctx_).text("login_lang", key).value_or("")));
}

void GameState::step() {
  ++per;
  // With fewer than two reports 96 falls back to 95, so the bar waits here however long they take.
  if (per > kHoldPercent && init_num < 2) per = kHoldPercent;
  // removeBar empties bar_, so this branch must return before the setPercent at the end.
  if (per > 100) {
    mainSceneOf(ctx_).changeScene("scene1");
    removeBar();
    startGame();
    return;
  }
  if (per == 50) {
    setCaption("content2");
    if (buildOf(ctx_).VARNOLT_SDK_TYPE == "appstore") channelOf(ctx_).mendOrder();
  } else if (per == 70) {
    setCaption("content3");
  }
  bar_->setPercent(static_cast<float>(per));
}

void GameState::onRun(int percent) {
  ++init_num;
  // The bar does not move back: a smaller percent still counts as a report but leaves per alone.
  // With per at 30, a percent of 60 makes the next step show 61.
  if (percent >= per) per = percent;
}

void GameState::onStop() {
  // layout_ is set only while the bar runs, so leaving the state after loading does nothing here.
  if (!layout_) return;
  mainSceneOf(ctx_).changeScene("scene1");
  removeBar();
}

void GameState::removeBar() {
  if (!layout_) return;
  layout_->stopActionByTag(kBarActionTag);
  layout_->removeFromParent();
  // The bar's own action may be running this very call: keep the node until
  // the next bar replaces it.
  retired_ = std::move(layout_);
  bar_.reset();
  text_.reset();
}

std::string GameState::caption() const { return text_ ? text_->text() : ""; }

float GameState::barPercent() const { return bar_ ? bar_->percent() : -1; }

void GameState::startGame() {
  modulesOf(ctx_).runHook(ControllerHook::GameShown);
  UserInfoReport report;
  report.kind = 1;
  report.server_id = cfgOf(ctx_).serverIdText();
  report.server_name = cfgOf(ctx_).server_name.value_or("");
  // Without a role record the role fields keep their defaults, and the report is still sent.
  if (const auto& role = infoOf(ctx_).player_role) {
    report.role_id = role->role_id;
    report.role_name = role->role_name;
    report.level = role->level;
    report.vip_level = role->vip_level;
    report.golds = role->golds;
    report.guild_name = role->guild_name.empty() ? "unknown" : role->guild_name;
  }
  channelOf(ctx_).uploadUserInfo(report);
  if (buildOf(ctx_).VARNOLT_SDK_TYPE == "appstore")
    channelOf(ctx_).uploadLoginInfo(report, cfgOf(ctx_).account_id);
}

}  // namespace client

#pragma once
// The Game state: asks for the role record and runs the loading bar, which
// holds at 95 until both the role record and the first item list have been
// reported, then starts play (fight, chat and menu) and reports the role to
// the channel.

#include <memory>
#include <string>

#include "client/base/ChildRef.h"
#include "client/core/state/ClientState.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class LoadingBar;
}  // namespace engine

namespace client {

class ClientContext;

class GameState : public ClientState {
 public:
  static constexpr const char* kLayout = "loading/loading.layout";
  static constexpr double kStepSeconds = 0.05;
  static constexpr int kHoldPercent = 95;
  static constexpr int kBarActionTag = 7401;
  static constexpr ChildRef kBar{"LoadingBar_1"}, kCaption{"Text_1"};
  static constexpr ChildRef kLoadingChildren[] = {kBar, kCaption};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kLoadingChildren}};
  static constexpr ScreenChildren kChildren{"loading layout", kLayouts};

  explicit GameState(ClientContext& ctx) : ctx_(ctx) {}
  const char* name() const override { return "Game_State"; }
  void create() override;
  // A loading step: counts the report and lets the bar jump ahead to `percent`.
  void onRun(int percent) override;
  void onStop() override;

  int init_num = 0;
  int per = 0;
  // The loading layout while the bar runs; nullptr otherwise.
  engine::Node* loadingView() const { return layout_.get(); }
  // Caption and bar shown now ("" and -1 while no bar runs).
  std::string caption() const;
  float barPercent() const;
  // How many bar steps ran since the state was entered.

 private:
  void enter();
  void buildLayout();
  void step();
  void removeBar();
  void startGame();
  void setCaption(const char* key);

  ClientContext& ctx_;
  engine::NodePtr layout_;
  engine::NodePtr retired_;
  std::shared_ptr<engine::LoadingBar> bar_;
  std::shared_ptr<engine::Label> text_;
  int steps_ = 0;
};

}  // namespace client

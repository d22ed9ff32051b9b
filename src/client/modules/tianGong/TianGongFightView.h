#pragma once
// The sky-palace battle screen: the own revives, camp and winning streak, the
// bar of the two camps' strength, and the live feed of the latest fights whose
// newest one plays its animation; the own log, ranking, cross-server chat and help.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/tianGong/TianGongFightController.h"

namespace engine {
class Label;
class LoadingBar;
class ScrollView;
}  // namespace engine

namespace client {

class TianGongFightResultItem;
class TianGongFightResultView;
class TianGongFightRank;

class TianGongFightView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "tianGong/tianGongFightView.layout";
  static constexpr ChildRef kPanel{"panel"}, kHelp{"helpBtn"}, kJob{"jobIcon"}, kPanel2{"panel2"},
      kMark{"markLbl"}, kCount{"countValueLbl"}, kWin{"winValueLbl"}, kArmy{"armyValueLbl"},
      kScroll{"scrollView"}, kReport{"reportBtn"}, kBar{"fightProbar"}, kRank{"rankBtn"}, kChat{"chatBtn"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kHelp,   kJob,    kPanel2, kMark, kCount, kWin,
                                               kArmy,  kScroll, kReport, kBar,    kRank, kChat};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"TianGongFightView", kLayouts};
  static constexpr const char* kChatBadge = "tianGong_message_notice";
  static constexpr float kRowHeight = 65, kLeastHeight = 650, kWidth = 600;
  static constexpr std::size_t kFullFeed = 20, kStillFeed = 10;
  static constexpr double kPollSeconds = 6, kSlideSeconds = 0.2;
  static constexpr int kHelpPage = 23;

  explicit TianGongFightView(ClientContext& ctx);
  ~TianGongFightView() override;

  void onEnter() override;
  void onExit() override;
  void updateView(const TianGongFightController::Model& model);
  void playMoveAction(const std::vector<TianGongPair>& list);
  void removeNewIcon();

  TianGongFightResultView* resultView() const { return resultView_.get(); }
  TianGongFightRank* rankView() const { return rankView_.get(); }
  const std::vector<std::unique_ptr<TianGongFightResultItem>>& items() const { return itemList_; }
  engine::LoadingBar& bar() const { return *bar_; }
  bool polling() const;
  bool chatBound() const { return chatEvent_.size() != 0; }

 private:
  void openLog();
  void openRank();

  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<engine::LoadingBar> bar_;
  std::vector<std::unique_ptr<TianGongFightResultItem>> itemList_;
  std::unique_ptr<TianGongFightResultView> resultView_;
  std::unique_ptr<TianGongFightRank> rankView_;
  EventBindings chatEvent_;
};

// Camp 1's share of the bar in percent; 50 when both camps are empty.
double campShare(int army1Count, int army2Count);

}  // namespace client

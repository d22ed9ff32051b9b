#pragma once
// The peak arena screen: the own floor's picture, score and the score of the
// next floor, one row per player of the floor with a challenge button, and the
// buttons of refresh, ranking, fight log, cross-server chat and help. Refresh
// and each row's challenge take a 2-s cool-down of whole clock seconds.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/peakArena/PeakArenaController.h"

namespace engine {
class ImageView;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class RichLabel;
class PeakArenaResultFightView;

// Accepts a press when none was accepted before or more than 2 whole seconds passed since.
class PressCooldown {
 public:
  static constexpr long long kSeconds = 2;
  bool accept(long long nowSeconds);

 private:
  std::optional<long long> last_;
};

class PeakArenaView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "peakArena/peakArenaView.layout";
  static constexpr const char* kItemLayout = "peakArena/peakArenaItem.layout";
  static constexpr ChildRef kPanel{"panel"}, kHelp{"helpBtn"}, kJob{"jobIcon"}, kPanel2{"panel2"},
      kMark{"markLbl"}, kTitle{"titleIcon"}, kScroll{"scrollView"}, kRefresh{"refreshBtn"},
      kScore{"scoreLbl"}, kNextScore{"nextScoreLbl"}, kRank{"rankBtn"}, kLog{"viewLogBtn"}, kChat{"chatBtn"};
  static constexpr ChildRef kItemPanel{"panel"}, kHead{"headIcon"}, kFight{"fightBtn"};
  static constexpr ChildRef kViewChildren[] = {kPanel,   kHelp,  kJob,       kPanel2, kMark, kTitle, kScroll,
                                               kRefresh, kScore, kNextScore, kRank,   kLog,  kChat};
  static constexpr ChildRef kItemChildren[] = {kItemPanel, kHead, kFight};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"PeakArenaView", kLayouts};
  static constexpr const char* kLogBadge = "peakArenaIcon";
  static constexpr const char* kChatBadge = "peak_message_notice";
  static constexpr int kHelpPage = 22;
  static constexpr float kRowHeight = 158;

  explicit PeakArenaView(ClientContext& ctx);
  ~PeakArenaView() override;

  void onEnter() override;
  void onExit() override;
  void updateView(const PeakArenaController::Model& model);
  void showNewIcon();
  void removeNewIcon();
  void removeChatIcon();
  PeakArenaResultFightView* resultView() const { return resultView_.get(); }

  struct Item {
    engine::NodePtr node;
    PeakFloorRow roleVo;
    PressCooldown cooldown;
    std::shared_ptr<RichLabel> nameLine, powerLine, guildLine, scoreLine;
  };
  const std::vector<std::unique_ptr<Item>>& items() const { return itemList_; }
  bool chatBound() const { return chatEvent_.size() != 0; }

 private:
  Item& itemAt(std::size_t index);
  void drawItem(Item& item);
  void openLog();
  long long nowSeconds() const;

  std::vector<std::unique_ptr<Item>> itemList_;
  std::unique_ptr<PeakArenaResultFightView> resultView_;
  PressCooldown refreshCooldown_;
  EventBindings chatEvent_;
  std::shared_ptr<engine::ScrollView> scroll_;
};

}  // namespace client

#pragma once
// The map list: a header, the day's boss challenges with the buy button and a
// scroll list of map cards, with the next-map card in the last slot while
// maps remain closed. Made on first opening, then refilled.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/copy/CopyRecords.h"

namespace client {

class RichLabel;

// One card: a map with its picture, name, level range and buttons.
struct CopyItem {
  engine::NodePtr node;
  int mapId = 0;
  int times = 0;
  bool can_sweep = false;
  bool shines = false;
  bool current = false;
};

class CopyView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "copy/copyView.layout";
  static constexpr const char* kItemLayout = "copy/copyItem.layout";
  static constexpr const char* kNextLayout = "copy/nextCopy.layout";
  static constexpr ChildRef kHeader{"header"}, kRoleImg{"roleImg"}, kTimes{"times"}, kBuy{"buyBtn"},
      kClose{"closeBtn"}, kList{"list"};
  static constexpr ChildRef kMapImg{"mapImg"}, kShine{"shine"}, kMapName{"mapName"}, kLevel{"level"},
      kHangText{"hangText"}, kChallenge{"challengeBtn"}, kSweep{"sweepBtn"};
  static constexpr ChildRef kNextText{"text"}, kTurn{"turnBtn"};
  static constexpr ChildRef kViewChildren[] = {kHeader, kRoleImg, kTimes, kBuy, kClose, kList};
  static constexpr ChildRef kItemChildren[] = {kMapImg,   kShine,     kMapName, kLevel,
                                               kHangText, kChallenge, kSweep};
  static constexpr ChildRef kNextChildren[] = {kNextText, kTurn};
  static constexpr LayoutChildren kLayouts[] = {
      {kLayout, kViewChildren}, {kItemLayout, kItemChildren}, {kNextLayout, kNextChildren}};
  static constexpr ScreenChildren kChildren{"map list", kLayouts};
  static constexpr int kRebirthFirstMaps[] = {116, 126, 136, 146, 156};

  explicit CopyView(ClientContext& ctx);
  void onEnter() override;
  void createItem(const CopyListRecord& model, std::optional<int> rate);
  void showTimes(int times);
  // Removes every card (logout).
  void clear();

  // What the list shows, for tests.
  const std::vector<CopyItem>& cards() const { return cards_; }
  std::vector<const CopyItem*> shownCards() const;
  std::string nextCardText() const;
  bool nextCardShown() const;
  std::string headerText() const;

 private:
  CopyItem& cardAt(std::size_t index);
  void fillCard(CopyItem& card, int mapId, bool sweep, bool shine, bool current);
  void tapCard(const CopyItem& card);

  std::vector<CopyItem> cards_;
  engine::NodePtr next_;
  bool rebirthNext_ = false;
  std::shared_ptr<RichLabel> header_;
};

}  // namespace client

#pragma once
// The record popup of the team battle: the latest 60 pairings, all of them
// or the player's own, each as a bracket row with its round and stamps.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/teamBattle/BattleController.h"

namespace client {

class PandemoniumResultItem;

class PandemoniumResult : public ScreenBase {
 public:
  static constexpr const char* kLayout = "teambattle/PandemoniumResult.layout";
  static constexpr ChildRef kPanel{390};
  static constexpr ChildRef kClose{392};
  static constexpr ChildRef kTitle{395};
  static constexpr ChildRef kScroll{404};
  static constexpr ChildRef kViewChildren[] = {kPanel, kClose, kTitle, kScroll};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PandemoniumResult", kLayouts};

  static constexpr std::size_t kMostRows = 60;
  static constexpr float kRowHeight = 60;
  static constexpr float kInnerWidth = 530;
  static constexpr float kMinInnerHeight = 700;
  static constexpr float kRowX = -10;

  // Builds the popup and shows it.
  explicit PandemoniumResult(ClientContext& ctx);
  ~PandemoniumResult() override;

  void onEnter() override;
  // Hides the popup and forgets its rows.
  void onExit() override;
  // The pairings (latest round first) under the title of `type`.
  void setInfo(const std::vector<BattlePairing>& pairings, int type);

  const std::vector<std::unique_ptr<PandemoniumResultItem>>& rows() const { return rows_; }
  int shownRows() const;

 private:
  std::vector<std::unique_ptr<PandemoniumResultItem>> rows_;
};

}  // namespace client

#pragma once
// The own fight log of the sky palace: the player's fights as pairs of names
// with the win and loss pictures and a replay button.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/tianGong/TianGongFightController.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class TianGongFightResultItem;

class TianGongFightResultView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "tianGong/tianGongFightResult.layout";
  static constexpr ChildRef kPanel{"panel"}, kMark{"markLbl"}, kScroll{"scrollView"}, kReturn{"returnBtn"},
      kClose{"closeBtn"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kMark, kScroll, kReturn, kClose};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"TianGongFightResultView", kLayouts};
  static constexpr float kRowHeight = 65, kLeastHeight = 700, kWidth = 594;

  explicit TianGongFightResultView(ClientContext& ctx);
  ~TianGongFightResultView() override;

  void onEnter() override;
  void onExit() override;
  void updateView(const std::vector<TianGongPair>& list);

  const std::vector<std::unique_ptr<TianGongFightResultItem>>& items() const { return itemList_; }

 private:
  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<std::unique_ptr<TianGongFightResultItem>> itemList_;
};

}  // namespace client

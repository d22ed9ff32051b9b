#pragma once
// The element study page: the shards held of each element, the free study with the free studies left
// and the premium study with its price in diamonds.

#include <memory>

#include "client/base/ScreenBase.h"

namespace client {

class RichLabel;
struct ElementModel;

class ElementBuyView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "figure/elementBuyLayout.layout";
  static constexpr ChildRef kPanel{"panel"}, kFree{"freeBtn"}, kVip{"vipBtn"}, kCount{"countLbl"},
      kGold{"goldLbl"};
  static constexpr ChildRef kShards[] = {"element1Lbl", "element2Lbl", "element3Lbl", "element4Lbl"};
  static constexpr ChildRef kPageChildren[] = {kPanel,     kFree,      kVip,       kCount,    kGold,
                                               kShards[0], kShards[1], kShards[2], kShards[3]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kPageChildren}};
  static constexpr ScreenChildren kChildren{"ElementBuyView", kLayouts};

  static constexpr float kIntroWidth = 240;

  explicit ElementBuyView(ClientContext& ctx);
  ~ElementBuyView() override;

  // Shows the model's shards, free studies and premium price; nothing before the first model.
  void updateView(const ElementModel& model);

 private:
  std::shared_ptr<RichLabel> freeIntro_;
  std::shared_ptr<RichLabel> premiumIntro_;
};

}  // namespace client

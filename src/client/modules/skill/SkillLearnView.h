#pragma once
// The learn window: the skill of an inscription's kind at the learned level,
// the same skill one level up, and the inscription; its button uses one unit.

#include <array>
#include <memory>

#include "client/base/ScreenBase.h"
#include "client/modules/bag/GoodsVo.h"

namespace client {

class GoodsItem;

class SkillLearnView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "skill/learnView.layout";
  static constexpr const char* kPaneLayout = "skill/learnSkillItem.layout";
  static constexpr ChildRef kView{"view"}, kClose{"closeBtn"}, kPane{"view/pane"},
      kUpgrade{"view/upgradeBtn"}, kGoodsPane{"view/pane/goodsPane"}, kItemPane{"view/pane/itemPane"};
  static constexpr ChildRef kName{"pane/nameLbl"}, kLevel{"pane/curLevelLbl"}, kMp{"pane/mpLbl"},
      kDesc{"pane/decLbl"}, kMark{"pane/markLbl"}, kNeed{"pane/needLbl"}, kHead{"pane/headIcon"},
      kRoleLevel{"pane/roleLvlLbl"}, kMark2{"pane/mark2Lbl"};
  static constexpr ChildRef kViewChildren[] = {kView, kClose, kPane, kUpgrade, kGoodsPane, kItemPane};
  static constexpr ChildRef kPaneChildren[] = {kName, kLevel, kMp,        kDesc, kMark,
                                               kNeed, kHead,  kRoleLevel, kMark2};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kPaneLayout, kPaneChildren}};
  static constexpr ScreenChildren kChildren{"SkillLearnView", kLayouts};

  static constexpr float kPanePitch = 230;

  explicit SkillLearnView(ClientContext& ctx);
  ~SkillLearnView() override;

  void updateView(const GoodsVo& item);
  // The skill each pane shows (current first).
  std::array<int, 2> shownSkills() const { return shown_; }
  engine::Node& pane(int index) const { return *panes_[static_cast<std::size_t>(index)]; }

 private:
  void fillPane(engine::Node& pane, int skillId, bool isNext);
  std::array<engine::NodePtr, 2> panes_;
  std::array<int, 2> shown_{};
  std::unique_ptr<GoodsItem> cell_;
  int itemId_ = 0;
};

}  // namespace client

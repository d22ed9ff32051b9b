#pragma once
// The inscription study window: its tab bar (draw, merge, exchange) and the draw tab (three reels over
// the ring of the 30 grade-2 inscriptions, spun to where the server's draw
// stops, then the item flying in). The window routes the skill controller's
// answers to the tab that shows them.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/skill/SkillRecords.h"
#include "client/modules/skill/SkillStudyBuyView.h"

namespace client {

class CustomTabbar;
class SkillStudyExchangeView;
class SkillStudyMergeView;

class SkillStudyView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "skill/studyMainView.layout";
  static constexpr ChildRef kView{"view"}, kClose{"closeBtn"}, kHelp{"helpBtn"}, kPane{"view/pane"},
      kClose2{"view/closeBtn2"};
  static constexpr ChildRef kViewChildren[] = {kView, kClose, kHelp, kPane, kClose2};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"SkillStudyView", kLayouts};

  static constexpr int BUY = 1, MERGE = 2, EXCHANGE = 3;

  explicit SkillStudyView(ClientContext& ctx);
  ~SkillStudyView() override;

  void updateTab(int tab);
  void close();
  void updateView(const InscriptionDrawRecord& info);
  void upStartAction(const DrawAnswer& data);
  void updateChipCount(int count);
  void updateViewByLearn();

  int defaultIndex() const { return defaultIndex_; }
  SkillStudyBuyView* buyView() const { return buy_.get(); }
  SkillStudyMergeView* mergeView() const { return merge_.get(); }
  SkillStudyExchangeView* exchangeView() const { return exchange_.get(); }

 private:
  int defaultIndex_ = 0;
  std::shared_ptr<CustomTabbar> tabbar_;
  std::unique_ptr<SkillStudyBuyView> buy_;
  std::unique_ptr<SkillStudyMergeView> merge_;
  std::unique_ptr<SkillStudyExchangeView> exchange_;
};

}  // namespace client

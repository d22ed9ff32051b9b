#pragma once
// The draw tab of the study window: three reels over the ring of the 30
// grade-2 inscriptions, spun for 2 s to where the server's draw stops, then the
// drawn item flying in; the gains are told when the fly-in ends.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/skill/SkillRecords.h"

namespace client {

class GoodsItem;

class SkillStudyBuyView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "skill/layout/studyBuyView.layout";
  static constexpr ChildRef kMoney1{"money1Lbl"}, kMoney2{"money2Lbl"}, kChoose1{"choose1Btn"},
      kChoose2{"choose2Btn"}, kPane{"pane"}, kImagePane{"pane/imagePane"},
      kClipping{"pane/imagePane/clipping"};
  static constexpr ChildRef kViewChildren[] = {kMoney1, kMoney2,    kChoose1, kChoose2,
                                               kPane,   kImagePane, kClipping};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"SkillStudyBuyView", kLayouts};

  static constexpr int GoodsListLength = 3;
  static constexpr float ItemHeight = 130;
  static constexpr int ScrollNodeCount = 3;
  static constexpr int GoodsVoLenght = 30;
  static constexpr double kSpinSeconds = 2;
  static constexpr double kFlySeconds = 0.5;
  static constexpr double kWaitSeconds = 1;

  explicit SkillStudyBuyView(ClientContext& ctx);
  ~SkillStudyBuyView() override;

  bool isRun() const { return nodeActStatus; }
  void updateView(const InscriptionDrawRecord& info);
  void startAction(const DrawAnswer& data);
  void removeShowPane();
  // The ring positions a reel's cells show, top first.
  std::array<int, GoodsListLength> shownPositions(int reel) const;
  int flyingCopies() const { return static_cast<int>(showPaneItemList.size()); }

 private:
  void updateGoodsView();
  void draw(int kind);
  void stepCells();
  void showFly();
  void endDraw();
  void showGoodMSG();
  void fillCell(GoodsItem& cell, int position);

  std::vector<int> goodsIDList;
  bool nodeActStatus = false;
  std::array<engine::NodePtr, ScrollNodeCount> nodeList;
  std::array<std::array<std::unique_ptr<GoodsItem>, GoodsListLength>, ScrollNodeCount> itemList;
  std::array<std::array<int, GoodsListLength>, ScrollNodeCount> cellPositions{};
  std::array<int, ScrollNodeCount> itemIndexList{};
  std::array<float, ScrollNodeCount> nodePosYList{};
  std::optional<DrawAnswer> getData;
  engine::NodePtr showPane;
  std::vector<std::unique_ptr<GoodsItem>> showPaneItemList;
  engine::NodePtr ticker_;
};

}  // namespace client

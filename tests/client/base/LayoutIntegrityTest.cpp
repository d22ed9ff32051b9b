// Every layout under res/ loads, every screen's declared children stand in its
// layouts, and each first step of a look-up names one node only (so the
// nearest-first rule never has to choose). A new screen adds its kChildren to
// kScreens.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client/base/ScreenParts.h"
#include "client/common/Alert.h"
#include "client/common/ChargeView.h"
#include "client/core/state/GameState.h"
#include "client/modules/alertView/AlertView.h"
#include "client/modules/bag/BagView.h"
#include "client/modules/bag/EquipChangeItem.h"
#include "client/modules/bag/EquipChangeView.h"
#include "client/modules/bag/EquipSelectView.h"
#include "client/modules/bag/EquipStrengthView.h"
#include "client/modules/bag/EquipWashView.h"
#include "client/modules/bag/EquipWashView2.h"
#include "client/modules/bag/EquipWholeSaleView.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsTips.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/copy/CopyView.h"
#include "client/modules/equipFire/EquipFireSelectView.h"
#include "client/modules/equipFire/EquipGodEatView.h"
#include "client/modules/equipFire/EquipGodPassView.h"
#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightResult.h"
#include "client/modules/fight/FightSameSceneView.h"
#include "client/modules/fight/FightView.h"
#include "client/modules/figure/DetailInfo.h"
#include "client/modules/figure/FigureEquipView.h"
#include "client/modules/figure/FigureView.h"
#include "client/modules/figure/OthersInfo.h"
#include "client/modules/figure/RoleInfo.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/login/CreateRole.h"
#include "client/modules/login/GameStart.h"
#include "client/modules/login/SelectRole.h"
#include "client/modules/loginNotice/LoginNoticeView.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/modules/menu/MenuView.h"
#include "client/modules/purgatory/PurgatoryFastView.h"
#include "client/modules/purgatory/PurgatoryView.h"
#include "client/modules/purgatory/TowerEnterView.h"
#include "client/modules/purgatory/TowerFight.h"
#include "client/modules/purgatory/TowerGift.h"
#include "client/modules/purgatory/TowerHelp.h"
#include "client/modules/purgatory/TowerInfo.h"
#include "client/modules/purgatory/TowerMain.h"
#include "client/modules/rank/RankMainView.h"
#include "client/modules/rank/RankMoreView.h"
#include "client/modules/redPacket/RedPacketView.h"
#include "client/modules/register/RegisterView.h"
#include "client/modules/role/ChangeName.h"
#include "client/modules/setting/FightSettings.h"
#include "client/modules/setting/GameSettings.h"
#include "client/modules/title/CrossTitleView.h"
#include "client/modules/title/TitleView.h"
#include "client/modules/worldBoss/WorldBossRankView.h"
#include "client/modules/worldBoss/WorldBossView.h"
#include "client/startup/LauncherView.h"
#include "engine/layout/LayoutCache.h"
#include "engine/testing/FakeResources.h"

namespace client {
namespace {

const ScreenChildren* const kScreens[] = {
    &GoodsItem::kChildren,
    &BagView::kChildren,
    &EquipSelectView::kChildren,
    &EquipWholeSaleView::kChildren,
    &GoodsTips::kChildren,
    &GoodsUse::kChildren,
    &LauncherView::kChildren,
    &GameStart::kChildren,
    &RegisterView::kChildren,
    &LoginNoticeView::kChildren,
    &CreateRole::kChildren,
    &SelectRole::kChildren,
    &GameState::kChildren,
    &Alert::kChildren,
    &AlertView::kChildren,
    &ChargeView::kChildren,
    &HelpView::kChildren,
    &GameSettings::kChildren,
    &MenuView::kChildren,
    &MainUIView::kChildren,
    &FigureView::kChildren,
    &FigureEquipView::kChildren,
    &DetailInfo::kChildren,
    &OthersInfo::kChildren,
    &RoleInfo::kChildren,
    &ChangeName::kChildren,
    &TitleView::kChildren,
    &CrossTitleView::kChildren,
    &RankMainView::kChildren,
    &RankMoreView::kChildren,
    &FightAvatar::kChildren,
    &FightView::kChildren,
    &FightResult::kChildren,
    &CopyView::kChildren,
    &WorldBossView::kChildren,
    &WorldBossRankView::kChildren,
    &FightSameSceneView::kChildren,
    &FightSettings::kChildren,
    &EquipChangeItem::kChildren,
    &EquipChangeView::kChildren,
    &EquipFireSelectView::kChildren,
    &EquipStrengthView::kChildren,
    &EquipWashView::kChildren,
    &EquipWashView2::kChildren,
    &EquipGodEatView::kChildren,
    &EquipGodPassView::kChildren,
    &RedPacketView::kChildren,
    &PurgatoryView::kChildren,
    &PurgatoryFastView::kChildren,
    &TowerEnterView::kChildren,
    &TowerMain::kChildren,
    &TowerInfo::kChildren,
    &TowerHelp::kChildren,
    &TowerFight::kChildren,
    &TowerGift::kChildren,
};

// Layouts of the engine's own tests, which no screen loads.
constexpr const char* kTestFolder = "test/";

std::vector<std::string> layoutsUnderRes() {
  std::vector<std::string> paths;
  std::filesystem::path root(CLIENT_SOURCE_RES_DIR);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".layout")
      paths.push_back(std::filesystem::relative(entry.path(), root).generic_string());
  return paths;
}

// How many nodes below `root` the first step of `ref` names.
int countFirstStep(const engine::Node& root, const ChildRef& ref) {
  std::string step = ref.tag != ChildRef::kNoTag ? "#" + std::to_string(ref.tag)
                                                 : std::string(ref.path.substr(0, ref.path.find('/')));
  std::function<int(const engine::Node&)> count = [&](const engine::Node& node) {
    int n = 0;
    for (const auto& child : node.children()) {
      bool match = step.starts_with('#') ? "#" + std::to_string(child->tag()) == step : child->name() == step;
      n += (match ? 1 : 0) + count(*child);
    }
    return n;
  };
  return count(root);
}

class LayoutIntegrity : public ::testing::Test {
 protected:
  engine::testing::FakeResources resources;
  engine::FixedTextMetrics metrics;
  engine::LayoutCache cache{{resources, metrics}};
};

TEST_F(LayoutIntegrity, EveryLayoutUnderResLoadsAndSomeScreenDeclaresIt) {
  std::set<std::string> declared;
  for (const ScreenChildren* screen : kScreens)
    for (const LayoutChildren& layout : screen->layouts) declared.insert(layout.layout);
  std::vector<std::string> layouts = layoutsUnderRes();
  EXPECT_FALSE(layouts.empty());
  for (const std::string& path : layouts) {
    engine::LayoutResult result = cache.load(path);
    EXPECT_TRUE(result) << result.error;
    if (!path.starts_with(kTestFolder)) {
      EXPECT_TRUE(declared.contains(path)) << path << " is loaded by no screen in kScreens";
    }
  }
}

TEST_F(LayoutIntegrity, EveryDeclaredChildStandsOnceInItsLayout) {
  for (const ScreenChildren* screen : kScreens) {
    for (const LayoutChildren& layout : screen->layouts) {
      engine::LayoutResult result = cache.load(layout.layout);
      ASSERT_TRUE(result) << screen->screen << ": " << result.error;
      for (const ChildRef& ref : layout.children) {
        std::string where = std::string(screen->screen) + ": " + layout.layout + " " + ref.describe();
        EXPECT_NE(findChild(*result.root, ref), nullptr) << where;
        EXPECT_EQ(countFirstStep(*result.root, ref), 1) << where << " names more than one node";
      }
    }
  }
}

}  // namespace
}  // namespace client

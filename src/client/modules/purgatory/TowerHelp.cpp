/*
 * Builds a scrollable window from a fixed list of text lines, joined into one string and shown by
 * a single label. Opening and closing both go through PurgatoryController, so this class neither
 * stores nor destroys its own instance. The constructor does the whole setup, and shownText()
 * later reads the text back from the scroll area.
 */
#include "client/modules/purgatory/TowerHelp.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr const char* kRules[] = {
    "扫塔驱魔帮助",
    "●角色达到100级开启扫塔驱魔，琉璃塔、玲珑塔和玄天塔需要达到500级。",
    "●每天只能选择一座塔进行驱魔，选定后当天不能再更换。",
    "●每天0点重置驱魔进度，重置后可以重新选择一座塔。",
    "●必须击败一层的全部妖怪，才能挑战上一层。",
    "●每一层每天只能胜利一次。",
    "●选择“要求单挑”时，妖怪会逐个与你单挑，胜利后获得1颗星。",
    "●选择“你们一起上”时，妖怪会一起围攻你，胜利后获得3颗星。",
    "●累计星数达到一定数量后，可以领取星数奖励。",
    "●星数和星数奖励会随驱魔进度一起重置。",
    "●VIP1及以上的玩家每天可以免费扫荡曾经获得3星的楼层。",
    "●扫荡时有机会遇到神秘妖王，击败它可以获得丰厚奖励。",
    "●神秘妖王实力强大，请提升实力后再来挑战。",
};

}  // namespace

void TowerHelp::open(ClientContext& ctx) { PurgatoryController::getInstance(ctx).openTowerHelp(); }

std::string TowerHelp::rulesText() {
  std::string text;
  for (const char* line : kRules) {
    if (!text.empty()) text += "\n";
    text += line;
  }
  return text;
}

TowerHelp::TowerHelp(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiUpGroup(loadLayout(kLayout));
  auto scroll = child<engine::ScrollView>(kScroll);
  const engine::Size view = scroll->contentSize();
  auto label = engine::Label::create(directorOf(ctx).metrics(), "", kFontSize);
  // The width is fixed and the height left at 0 before the text is set, so that the height read
  // below is that of the wrapped lines.
  label->setDimensions({view.width, 0});
  label->setString(rulesText());
  label->setAnchorPoint({0, 1});
  // Text shorter than the view still gets a container as tall as the view. With the anchor at the
  // label's top left and y at this height, the first line sits at the top edge.
  const float height = std::max(label->contentSize().height, view.height);
  scroll->setInnerContainerSize({view.width, height});
  label->setPosition(0, height);
  label->setName("rules");
  scroll->addContentChild(label);
  scroll->jumpToTop();
  uiToolsOf(ctx).initButtonEvent(*child<engine::Widget>(kClose),
                                 [&ctx](engine::Widget&, engine::TouchEventType) {
                                   PurgatoryController::getInstance(ctx).closeTowerHelp();
                                 });
}

std::string TowerHelp::shownText() const {
  auto scroll = child<engine::ScrollView>(kScroll);
  for (const auto& node : scroll->innerContainer().children()) {
    if (auto label = std::dynamic_pointer_cast<engine::Label>(node)) return label->text();
  }
  return "";
}

}  // namespace client

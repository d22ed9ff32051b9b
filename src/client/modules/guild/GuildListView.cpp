#include "client/modules/guild/GuildListView.h"

#include <algorithm>

#include "client/ClientContext.h"
#include "client/common/Alert.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

namespace client {
namespace {
constexpr float kBoxWidth = 434, kBoxHeight = 50;
constexpr int kFontSize = 24;

bool hasBlank(const std::string& text) { return text.find_first_of(" \t\r\n\f\v") != std::string::npos; }
}  // namespace

GuildListView::GuildListView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  loadLayout(kLayout);
  list_ = child<engine::ScrollView>(kList);
  for (int i = 1; i <= 3; ++i) {
    const ChildRef& ref = i == 1 ? kRefresh : i == 2 ? kSearch : kCreate;
    ctx.uiTools().initButtonEvent(*child<engine::Button>(ref),
                                  [this, i](engine::Widget&, engine::TouchEventType) { btnHandler(i); });
  }
}

GuildListView::~GuildListView() = default;

GuildListView::Row& GuildListView::rowAt(std::size_t i) {
  while (item_list.size() <= i) {
    Row row;
    row.node = loadPart(kRowLayout);
    child<engine::Widget>(*row.node, kRowPanel)->setSwallowTouches(false);
    const std::size_t at = item_list.size();
    ctx().uiTools().initButtonEvent(
        *child<engine::Button>(*row.node, kRowJoin), [this, at](engine::Widget&, engine::TouchEventType) {
          if (at >= item_list.size() || !item_list[at].info) return;
          GuildListVo guild = *item_list[at].info;
          AlertOptions ask;
          ask.content = std::string(kJoinAsk);
          ClientContext& c = ctx();
          ask.confirm = [&c, guild] { GuildController::getInstance(c).request18016(guild); };
          ctx().alert().showAlert(std::move(ask));
        });
    list_->addContentChild(row.node);
    item_list.push_back(std::move(row));
  }
  return item_list[i];
}

void GuildListView::setItemInfo(const std::vector<GuildListVo>& list) {
  const float height = std::max(kMinHeight, kRowHeight * static_cast<float>(list.size()));
  list_->setInnerContainerSize({kWidth, height});
  for (Row& row : item_list) row.node->setVisible(false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    Row& row = rowAt(i);
    const GuildListVo& guild = list[i];
    row.info = guild;
    row.node->setPosition(0, height - kRowHeight * static_cast<float>(i + 1) + 4);
    child<engine::Label>(*row.node, kRowLv)->setString("Lv." + std::to_string(guild.guildLv));
    child<engine::Label>(*row.node, kRowId)->setString(std::to_string(guild.guildId));
    child<engine::Label>(*row.node, kRowName)->setString(guild.guildName);
    child<engine::Label>(*row.node, kRowPeople)
        ->setString(std::to_string(guild.guildPeopleNum) + "/" + std::to_string(guild.guildPeopleMax));
    row.node->setVisible(true);
  }
  for (std::size_t i = list.size(); i < item_list.size(); ++i) item_list[i].info.reset();
}

void GuildListView::btnHandler(int index) {
  if (index == 1) {
    const double now = ctx().info().now_time;
    if (time && now - *time < kRefreshSeconds) return ctx().message().showMsg(kCooling);
    UITools::btnShowCD(*child<engine::Button>(kRefresh), static_cast<int>(kRefreshSeconds));
    time = now;
    GuildController::getInstance(ctx()).request18001();
    return;
  }
  if (!searchOrCreateView) searchOrCreateView = std::make_unique<GuildCreateOrSearchView>(ctx());
  searchOrCreateView->refresh(index == 2 ? 1 : 2);
}

void GuildListView::deleteAll() {
  if (searchOrCreateView) searchOrCreateView->deleteAll();
  searchOrCreateView.reset();
  root()->removeFromParent();
}

GuildCreateOrSearchView::GuildCreateOrSearchView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  engine::WidgetContext wc = widgetContext();
  box_ = engine::EditBox::create(wc.resources, wc.metrics, {kBoxWidth, kBoxHeight}, "Default/textBg.png");
  box_->setName("nameBox");
  box_->setFontSize(kFontSize);
  box_->setMaxLength(kMaxLength);
  box_->setAnchorPoint({0.5f, 0.5f});
  child<engine::Node>(kBoxHolder)->addChild(box_);
  ctx.uiTools().initButtonEvent(*child<engine::Button>(kAction),
                                [this](engine::Widget&, engine::TouchEventType) { btnHandler(); });
  ctx.uiTools().initButtonEvent(*child<engine::Button>(kClose),
                                [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  root->setVisible(false);
}

void GuildCreateOrSearchView::refresh(int kind) {
  type = kind;
  child<engine::Label>(kTitle)->setString(kind == 1 ? "查找帮派" : "创建帮派");
  child<engine::Button>(kAction)->setTitleText(kind == 1 ? "查找" : "创建");
  box_->setPlaceholder(kind == 1 ? "请输入帮派名或帮派ID" : "请输入帮派名");
  box_->setText("");
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void GuildCreateOrSearchView::btnHandler() {
  ClientContext& c = ctx();
  GuildController& guild = GuildController::getInstance(c);
  const std::string text = box_->text();
  if (type == 1) {
    guild.request18002(text);
    return onExit();
  }
  const RoleController* role = RoleController::Instance(c);
  const long long golds = role && role->model.mainRole ? role->model.mainRole->golds : 0;
  if (golds < GuildController::kCreatePrice) return c.message().showMsg("钻石不足");
  if (text.empty() || hasBlank(text)) return c.message().showMsg("输入的帮派名不符合");
  AlertOptions ask;
  ask.content = std::string("是否消耗300钻石，创建帮派？");
  ask.confirm = [&c, text] { GuildController::getInstance(c).request18003(text); };
  onExit();
  c.alert().showAlert(std::move(ask));
}

void GuildCreateOrSearchView::onExit() { BaseView::onExit(); }

void GuildCreateOrSearchView::deleteAll() { root()->removeFromParent(); }

}  // namespace client

/*
 * Keeps the member window in step with the guild model. Opening it sends a request, and drawing
 * happens separately, when the guild dispatcher fires: GUILD_PEOPLE_LIST redraws header and rows,
 * GUILD_VIEW the header alone. Both handlers read the model and take nothing from the event. Rows
 * are created once, refilled by position and hidden when the list shrinks; a short tap hands the
 * row's stored member to the operate window.
 */
#include "client/modules/guild/GuildPeopleView.h"

#include <algorithm>

#include "client/common/Alert.h"
#include "client/core/ClientInfo.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildOperateView.h"
#include "client/modules/guild/GuildSettingView.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace client {

GuildPeopleView::GuildPeopleView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  list_ = child<engine::ScrollView>(kList);
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kButton[0]),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kButton[1]), [this](engine::Widget&, engine::TouchEventType) {
    ClientContext& c = this->ctx();
    AlertOptions ask;
    ask.content = std::string(textsOf(c).text("guild_lang", "content13").value_or(""));
    // Captures the context alone, because this window closes right after the alert is raised and
    // the answer should not depend on it.
    ask.confirm = [&c] { GuildController::getInstance(c).request18012(); };
    alertOf(c).showAlert(std::move(ask));
    onExit();
  });
  tools.initButtonEvent(*child<engine::Button>(kButton[2]), [this](engine::Widget&, engine::TouchEventType) {
    messageOf(this->ctx()).showMsg("功能尚未开启");
  });
  tools.initButtonEvent(*child<engine::Button>(kButton[3]), [this](engine::Widget&, engine::TouchEventType) {
    // The settings window is made on the first press and reused afterwards; this view owns it.
    if (!settingView_) settingView_ = std::make_unique<GuildSettingView>(this->ctx());
    settingView_->onEnter();
  });
  tools.initButtonEvent(*child<engine::Button>(kButton[4]), [this](engine::Widget&, engine::TouchEventType) {
    sharedWidgets(this->ctx()).helpView().initInfo(kHelpPage);
  });
  EventSystem& guild = GuildController::getInstance(ctx).guildDispatcher;
  // The handlers capture this, so their bindings are kept in a member and belong to the view.
  bindings_ += guild.bind(GuildEventType::GUILD_PEOPLE_LIST, [this] { setItemList(); });
  bindings_ += guild.bind(GuildEventType::GUILD_VIEW, [this] { setHeader(); });
  root->setVisible(false);
}

// Defined here because the header only forward-declares the operate and settings views, and
// unique_ptr needs their complete types to delete them.
GuildPeopleView::~GuildPeopleView() = default;

// The window appears at once with whatever was drawn before; rows change when GUILD_PEOPLE_LIST is
// fired.
void GuildPeopleView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
  GuildController::getInstance(ctx()).request18011();
}

void GuildPeopleView::setHeader() {
  const auto& vo = GuildController::getInstance(ctx()).model.guildVo;
  TextTables& texts = textsOf(ctx());
  // Without an own guild a default GuildVo stands in, so the labels are still filled.
  const GuildVo guild = vo.value_or(GuildVo{});
  child<engine::Label>(kLevel)->setString(
      fillText(texts.label("guild_lang", "peopleContent", 1), guild.guildLv));
  child<engine::Label>(kPeople)->setString(
      fillText(texts.label("guild_lang", "peopleContent", 2), guild.guildPeopleNum, guild.guildPeopleMax));
}

// Splits the list in two and sorts only the part without posts 1 and 2, working on copies so the
// model keeps its order. Input of post 3 with fight 50, post 2, post 3 with fight 90 and post 1
// comes out as post 2, post 1, fight 90, fight 50.
std::vector<GuildPeopleVo> GuildPeopleView::sortPeopleList(const std::vector<GuildPeopleVo>& list) {
  std::vector<GuildPeopleVo> leaders, others;
  for (const GuildPeopleVo& member : list)
    (member.peoplePos == 1 || member.peoplePos == 2 ? leaders : others).push_back(member);
  // The stable sort keeps members with equal fight numbers in list order, so they do not swap
  // places between redraws of the same list.
  std::stable_sort(others.begin(), others.end(), [](const GuildPeopleVo& a, const GuildPeopleVo& b) {
    return a.peopleFightNum > b.peopleFightNum;
  });
  leaders.insert(leaders.end(), others.begin(), others.end());
  return leaders;
}

// Grows the row pool up to index i. As in any vector, the reference is good only until more rows
// are appended, so each caller's use must end before the next growth.
GuildPeopleView::Row& GuildPeopleView::rowAt(std::size_t i) {
  while (rows_.size() <= i) {
    Row row;
    row.node = loadPart(kRowLayout);
    auto panel = child<engine::Widget>(*row.node, kRowPanel);
    // Touches are not swallowed by the panel, so a drag that starts on a row can still reach the
    // scroll list.
    panel->setSwallowTouches(false);
    const std::size_t at = rows_.size();
    // The press time must survive from the Began call to the Ended call. A shared pointer gives
    // every copy of the listener the same value, while each row has its own.
    auto pressedAt = std::make_shared<double>(0);
    panel->addTouchEventListener([this, at, pressedAt](engine::Widget& widget, engine::TouchEventType type) {
      if (type == engine::TouchEventType::Began) *pressedAt = infoOf(ctx()).now_time;
      if (type != engine::TouchEventType::Ended) return;
      // A press from 12.0 to 12.1 counts as a tap; one held until 12.5 is ignored, as is a release
      // on a row that isInScroll rejects. This keeps slow drags from opening the member's actions.
      if (infoOf(ctx()).now_time - *pressedAt > kQuickTap || !UITools::isInScroll(*list_, widget)) return;
      openOperate(at);
    });
    list_->addContentChild(row.node);
    rows_.push_back(std::move(row));
  }
  return rows_[i];
}

void GuildPeopleView::setItemList() {
  // Runs ahead of the empty check, so the header is updated even when there are no members to
  // draw.
  setHeader();
  const auto& people = GuildController::getInstance(ctx()).model.peopleList;
  if (people.empty()) return;
  const std::vector<GuildPeopleVo> shown = sortPeopleList(people);
  // Five members need 400 and get the minimum of 498; eight give 640.
  const float height = std::max(kMinHeight, kRowHeight * static_cast<float>(shown.size()));
  list_->setInnerContainerSize({kWidth, height});
  const RoleVo* role = roleInPlay(ctx());
  const std::string own = role ? role->uid : "";
  TextTables& texts = textsOf(ctx());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    Row& row = rowAt(i);
    const GuildPeopleVo& member = shown[i];
    // The row keeps its own copy of the member in sorted order, so a tap opens the person
    // displayed there and not the one at that index in the model.
    row.member = member;
    // The y axis points up: with eight members the first row lies at 640 - 80 - 3 = 557, and each
    // next row 80 lower.
    row.node->setPosition(0, height - kRowHeight * static_cast<float>(i + 1) - 3);
    std::string level = member.turn > 0
                            ? std::to_string(member.turn) + "转" + std::to_string(member.turn_lv) + "级"
                            : std::to_string(member.turn_lv);
    child<engine::Label>(*row.node, kRowText[0])->setString(level);
    child<engine::Label>(*row.node, kRowText[1])->setString(member.peopleName);
    child<engine::Label>(*row.node, kRowText[2])->setString(std::to_string(member.peopleFightNum));
    child<engine::Label>(*row.node, kRowText[3])
        ->setString(std::string(texts.label("guild_lang", "content12", member.peoplePos)));
    // Only the values 0 and 1 have a text; for any other value the label is cleared, so a reused
    // row does not keep its former state.
    std::string online = member.peopleOnLine == 0 || member.peopleOnLine == 1
                             ? std::string(texts.label("guild_lang", "content11", member.peopleOnLine))
                             : std::string();
    child<engine::Label>(*row.node, kRowText[4])->setString(online);
    child<engine::Node>(*row.node, kRowSelect)
        ->setVisible(uniqueId(member.peopleId, member.server_id, member.plat_id) == own);
    row.node->setVisible(true);
  }
  // Surplus rows still hold their old member after being hidden, which is why openOperate tests
  // visibility as well as the index.
  for (std::size_t i = shown.size(); i < rows_.size(); ++i) rows_[i].node->setVisible(false);
}

void GuildPeopleView::openOperate(std::size_t i) {
  if (i >= rows_.size() || !rows_[i].node->isVisible()) return;
  if (!operate_) operate_ = std::make_unique<GuildOperateView>(ctx());
  // The member is set before the window enters, so that it opens with the right details and
  // buttons.
  operate_->setItemInfo(rows_[i].member);
  operate_->onEnter();
}

}  // namespace client

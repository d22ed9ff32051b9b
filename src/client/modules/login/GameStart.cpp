/*
 * Lets the player choose a game server and log in to it. createServerList copies the fetched list,
 * picks a server from the stored slots and draws the list, the notice and the tabs from that
 * choice. chosenId_ is the state they share: list entries and tabs change it and copy the server's
 * address into the client configuration. login looks the id up again, repeats the refusal checks,
 * saves the slots and hands over to the SDK or channel. A timer may call login by itself shortly
 * after construction.
 */
#include "client/modules/login/GameStart.h"

#include <algorithm>

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/GetServerList.h"
#include "client/common/CustomTabbar.h"
#include "client/common/ListView.h"
#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "client/core/ports/ChannelService.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/login/LoginController.h"
#include "client/sdk/sdkUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/NoticeLookup.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetContext.h"
#include "platform/settings/SettingsStore.h"

namespace client {
namespace {

// On this channel id the account box is visible, the automatic login is off, and login goes
// through the facade's login even if the SDK already reports a logged-in user.
constexpr int kDevelopmentChannel = 11111;
constexpr int kChosenColor = 12;
// Longest time in seconds between press and release that still counts as a tap on a row.
constexpr double kTapLimit = 0.2;
constexpr const char* kEnterAccountFirst = "请先输入账号！";

engine::Color3 toColor3(Color3B c) { return engine::Color3{c.r, c.g, c.b}; }

}  // namespace

GameStart::GameStart(ClientContext& ctx) : LoginPanel(ctx, kChildren) {
  LoginWidgets& widgets = LoginWidgets::of(ctx);
  addToUiGroup(loadLayout(kLayout));

  child<engine::Label>(kVersion)->setString(ServerChoice::versionText(infoOf(ctx).res_version));
  child<engine::Node>(kSwitchAccount)->setVisible(false);
  main_ = child<engine::Node>(kMain);
  list_ = child<engine::Node>(kListPanel);
  scroll_ = child<engine::ScrollView>(kScroll);
  main_->setVisible(true);
  child<engine::Node>(*main_, kNoticeStrip)->setVisible(false);
  list_->setVisible(false);

  engine::WidgetContext wc = widgets.widgetContext();
  accountBox_ = engine::EditBox::create(wc.resources, wc.metrics, {450, 50}, "Default/textBg.png");
  accountBox_->setName("accountInput");
  accountBox_->setReturnType(engine::ReturnKey::Go);
  accountBox_->setPlaceholder("测试账号入口");
  std::string remembered = widgets.settings().getText(ServerChoice::kAccountKey);
  if (!remembered.empty()) accountBox_->setText(remembered);
  accountBox_->setPosition(child<engine::Node>(*main_, kAccountPlace)->position());
  main_->addChild(accountBox_, 2);

  // Parent of the ungrouped rows, so that buildGroups can hide them all in one call.
  rowsHolder_ = engine::Node::create();
  rowsHolder_->setName("rows");
  scroll_->addContentChild(rowsHolder_);
  // Needs main_, list_, scroll_ and rowsHolder_ from above, because it fills the list, the tabs
  // and the notice strip.
  createServerList();
  wire();
  scheduleAutoPress();
}

GameStart::~GameStart() {
  // The scheduled callback captures this, so a pending one has to be cancelled before the object
  // goes. Zero means that none is pending; the callback sets it back to zero when it runs.
  if (autoPress_ != 0) root()->unschedule(autoPress_);
}

void GameStart::onEnter() {
  LoginPanel::onEnter();
  accountBox_->setVisible(buildOf(ctx()).VARNOLT_SDK_CHANNEL_ID == kDevelopmentChannel);
}

void GameStart::onExit() {
  LoginPanel::onExit();
  accountBox_->setVisible(false);
}

// The result points into servers_ and is valid only until createServerList assigns a new list. An
// unknown id gives null, and with duplicate ids the first record wins.
const ServerRecord* GameStart::find(const std::string& id) const {
  for (const auto& server : servers_) {
    if (server.server_id == id) return &server;
  }
  return nullptr;
}

std::string GameStart::entryText(const ServerRecord& server) const {
  const TextTables& texts = LoginWidgets::of(ctx()).texts();
  return server.server_name + std::string(texts.label("login_lang", "server_state", server.server_status));
}

// Tests maintenance first, then a future opening, then the address. The first two open a notice;
// an unusable address only prints to the console, keyed by server id.
bool GameStart::refuse(const ServerRecord& server) {
  LoginWidgets& widgets = LoginWidgets::of(ctx());
  if (ServerChoice::refusesMaintenance(server.server_status)) {
    std::optional<std::string> text;
    if (GetServerList* fetcher = serverListOf(ctx())) {
      std::optional<double> serverTime;
      // A server time of zero or less is passed on as absent; getNotice gets the local clock in
      // either case.
      if (infoOf(ctx()).server_time > 0) serverTime = infoOf(ctx()).server_time;
      text = getNotice(fetcher->NoticeArray, "assert", serverTime, clockSecondsOf(ctx()));
    }
    widgets.showNotice(text.value_or("服务器维护中，请稍后重试"));
    return true;
  }
  if (ServerChoice::refusesOpening(server.server_status)) {
    widgets.showNotice(fillText("%s 将于%s开启，敬请期待！", server.server_name, server.open_time));
    return true;
  }
  if (!ServerChoice::parseServerUrl(server.server_url)) {
    badAddress_.print(server.server_id,
                      "server " + server.server_id + " has no usable address, not selectable");
    return true;
  }
  return false;
}

// Leaves the previous host and port in place if the address can't be parsed. createServerList and
// selectTab come here without calling refuse first, so the address is checked here too.
void GameStart::takeAddress(const ServerRecord& server) {
  std::optional<ServerChoice::Address> address = ServerChoice::parseServerUrl(server.server_url);
  if (!address) {
    badAddress_.print(server.server_id,
                      "server " + server.server_id + " has no usable address, not selectable");
    return;
  }
  cfgOf(ctx()).host = address->host;
  cfgOf(ctx()).port = address->port;
}

void GameStart::createServerList() {
  GetServerList* fetcher = serverListOf(ctx());
  servers_ = fetcher ? fetcher->ServerList : std::vector<ServerRecord>{};
  slots_ = ServerChoice::readSlots(LoginWidgets::of(ctx()).settings());
  // Tabs count from 1 and slots from 0. A name left empty means that the slot matches no listed
  // server, and buildTabbar then hides that tab.
  tabNames_ = {{1, ""}, {2, ""}, {3, ""}};
  chooseFromSlots();

  if (servers_.size() < static_cast<std::size_t>(ServerChoice::kGroupFrom)) {
    buildRows();
  } else {
    buildGroups();
  }
  for (const auto& server : servers_) {
    if (server.server_id == chosenId_) showCurrent(server);
    for (int i = 0; i < 3; ++i) {
      if (server.server_id == slots_[i]) tabNames_[i + 1] = entryText(server);
    }
  }
  if (scroll_) scroll_->jumpToTop();
  showNotice();
  buildTabbar();
  if (const ServerRecord* chosen = find(chosenId_)) takeAddress(*chosen);
}

// The chosen server is decided before anything is drawn, so that the current-server entry and the
// chosen colour show the server a login would use, also when a new installation's slots ("0") were
// just filled from the candidates.
void GameStart::chooseFromSlots() {
  // Starts from the first slot, or from the first server if that slot is empty. If filling the
  // slots changes the first one, the choice follows it. For example, a stored "0" that is replaced
  // by "12" makes "12" the chosen server.
  chosenId_ = slots_[0].empty() && !servers_.empty() ? servers_.front().server_id : slots_[0];
  ServerChoice::Slots filled = ServerChoice::fillFromCandidates(slots_, servers_);
  if (filled[0] != slots_[0]) chosenId_ = filled[0];
  slots_ = filled;
  // Covers a stored server that is no longer listed. With an empty list the id stays unmatched,
  // and login then asks the player to choose a server.
  if (find(chosenId_) == nullptr && !servers_.empty()) chosenId_ = servers_.front().server_id;
}

void GameStart::buildRows() {
  if (groups_) groups_->setVisible(false);
  if (!scroll_ || !rowsHolder_) return;
  rowsHolder_->setVisible(true);
  // Three servers need 195, so the minimum of 348 or the taller scroll view decides; ten servers
  // need 650. Positions are taken down from this height, which puts the first of ten rows at y 585
  // and the last at 0.
  float height = std::max(
      {kMinRowsHeight, kRowSpacing * static_cast<float>(servers_.size()), scroll_->contentSize().height});
  scroll_->setInnerContainerSize({scroll_->contentSize().width, height});
  LoginWidgets& widgets = LoginWidgets::of(ctx());
  for (std::size_t i = 0; i < servers_.size(); ++i) {
    // Rows are created once and reused on later rebuilds. Each callback therefore keeps the row's
    // position rather than a server id, and looks up whichever server stands there at the time of
    // the tap.
    if (rows_.size() <= i) {
      engine::NodePtr row = loadPart(kItemLayout);
      {
        auto button = child<engine::Widget>(*row, kRowButton);
        std::size_t position = i;
        ButtonActions actions;
        actions.pressed = [this](engine::Widget& w, engine::TouchEventType) {
          pressedAt_[&w] = clockSecondsOf(ctx());
        };
        actions.released = [this, position](engine::Widget& w, engine::TouchEventType) {
          // The list may have become shorter since this row was made.
          if (position >= servers_.size()) return;
          const ServerRecord& server = servers_[position];
          bool quick = clockSecondsOf(ctx()) - pressedAt_[&w] <= kTapLimit;
          bool inside = scroll_ && UITools::isInScroll(*scroll_, w);
          // A release after 0.15 seconds inside the scroll view selects the server, while one
          // after 0.5 seconds counts as a drag or hold. The server already chosen skips both
          // tests.
          if ((quick && inside) || server.server_id == chosenId_) chooseServer(server.server_id);
        };
        widgets.tools().initButtonEvent(*button, actions);
      }
      rowsHolder_->addChild(row);
      rows_.push_back(row);
    }
    const ServerRecord& server = servers_[i];
    engine::Node& row = *rows_[i];
    row.setVisible(true);
    row.setName("server_" + server.server_id);
    row.setPosition(10, height - kRowSpacing * static_cast<float>(i + 1));
    {
      auto label = child<engine::Label>(row, kRowText);
      label->setString(entryText(server));
      int color =
          server.server_id == chosenId_ ? kChosenColor : ServerChoice::stateColor(server.server_status);
      label->setTextColor(toColor3(ColorUtils::rgb(color)));
    }
  }
  // Surplus rows from a longer list are hidden and kept for reuse. They stay in rows_, so the
  // widget addresses used as keys in pressedAt_ remain valid.
  for (std::size_t i = servers_.size(); i < rows_.size(); ++i) rows_[i]->setVisible(false);
  rowsShown_ = servers_.size();
}

void GameStart::buildGroups() {
  if (rowsHolder_) rowsHolder_->setVisible(false);
  rowsShown_ = 0;
  if (!scroll_) return;
  std::vector<ListGroup> lists;
  for (const ServerChoice::Group& group : ServerChoice::groups(servers_)) {
    ListGroup entry{group.title, {}};
    for (const ServerRecord* server : group.servers) {
      int color =
          server->server_id == chosenId_ ? kChosenColor : ServerChoice::stateColor(server->server_status);
      // The id and colour travel with the item as values, so the list view holds no pointers into
      // servers_.
      entry.values.push_back(ListItem{entryText(*server), {{"id", server->server_id}, {"color", color}}});
    }
    lists.push_back(std::move(entry));
  }
  // Fits the scroll area to the list after a group opens or closes. It does nothing until groups_
  // is assigned, which is why buildGroups calls it once more at the end.
  auto resize = [this](int openGroup) {
    if (!groups_ || !scroll_) return;
    float height = std::max(kMinGroupsHeight, groups_->getContainSize().height);
    scroll_->setInnerContainerSize({scroll_->contentSize().width, height});
    groups_->setPosition(0, height);
    if (openGroup <= 3) {
      scroll_->jumpToTop();
    } else {
      // Scrolls so that a group further down comes into view. Group 5 in a height of 1000 gives 3
      // * 58 / 1000 * 100, or 17.4 percent. The 58 has to match headerHeight below.
      scroll_->jumpToPercentVertical(static_cast<float>(openGroup - 2) * 58 / height * 100);
    }
    // Comes after the resize, the move and the jump, since the visible band depends on all three.
    showVisibleGroupItems();
  };
  if (!groups_) {
    ListViewOptions options;
    options.normalSkin = "login/res/box.png";
    options.selectedSkin = "login/res/selectbox.png";
    options.headerWidth = 420;
    options.headerHeight = 58;
    options.now = [this] { return infoOf(ctx()).now_time; };
    options.onItem = [this](const nlohmann::json& params, int) {
      // Ignores an item whose id is missing or not a string, because get would throw on another
      // type.
      if (params.contains("id") && params["id"].is_string()) chooseServer(params["id"].get<std::string>());
    };
    options.onHeader = resize;
    groups_ = ListView::create(LoginWidgets::of(ctx()).widgetContext(), LoginWidgets::of(ctx()).tools(),
                               options, lists);
    scroll_->addContentChild(groups_);
    // Set only when the list view is first created; later rebuilds refill the same view and keep
    // this listener.
    scroll_->setScrollListener([this](engine::ScrollView&) { showVisibleGroupItems(); });
  } else {
    groups_->initItems(lists);
  }
  groups_->setVisible(true);
  resize(1);
}

void GameStart::showVisibleGroupItems() {
  if (!groups_ || !groups_->isVisible() || !scroll_) return;
  const engine::RectF seen = scroll_->visibleRect();
  const float top = groups_->position().y;
  // Converts the visible part of the scroll area into the list's own coordinates. With the list at
  // y 1000 and a visible range of 560 to 1000, the band is -440 to 0.
  groups_->setVisibleBand(seen.y - top, seen.y + seen.height - top);
}

void GameStart::showCurrent(const ServerRecord& server) {
  {
    auto current = child<engine::Button>(*list_, kCurrent);
    current->setTitleText(entryText(server));
    current->setTitleColor(toColor3(ColorUtils::rgb(kChosenColor)));
  }
}

// Needs tabNames_ filled beforehand. The first call creates the bar with its callback and colours,
// and later calls only change the names.
void GameStart::buildTabbar() {
  if (!tabbar_) {
    TabbarOptions options;
    options.normalSkin = "login/res/box.png";
    options.selectedSkin = "login/res/selectbox.png";
    options.titles = {tabNames_[1], tabNames_[2], tabNames_[3]};
    options.onSelect = [this](int index) { selectTab(index); };
    options.width = 420;
    options.height = 59;
    options.gap = 10;
    options.vertical = true;
    options.bottomUp = true;
    tabbar_ = CustomTabbar::create(LoginWidgets::of(ctx()).widgetContext(), LoginWidgets::of(ctx()).tools(),
                                   options);
    tabbar_->setTabColorBySingle(1, ColorUtils::rgb(6));
    tabbar_->setTabColorBySingle(2, ColorUtils::rgb(5));
    tabbar_->setTabColorBySingle(3, ColorUtils::rgb(5));
    child<engine::Node>(*main_, kTabsPlace)->addChild(tabbar_);
  } else {
    tabbar_->setTabName(tabNames_);
  }
  // A slot that names no server (fewer than three candidates) is an empty box: it is not shown.
  for (int i = 1; i <= 3; ++i) {
    if (engine::Button* tab = tabbar_->tab(i)) tab->setVisible(!tabNames_[i].empty());
  }
}

void GameStart::showNotice() {
  engine::NodePtr strip = child<engine::Node>(*main_, kNoticeStrip);
  std::optional<std::string> text;
  if (GetServerList* fetcher = serverListOf(ctx())) {
    std::optional<double> serverTime;
    if (infoOf(ctx()).server_time > 0) serverTime = infoOf(ctx()).server_time;
    text = getNotice(fetcher->NoticeArray, "new", serverTime, clockSecondsOf(ctx()));
  }
  // Without a "new" notice the strip is hidden and its text cleared, so nothing from an earlier
  // list remains.
  strip->setVisible(text.has_value());
  child<engine::Label>(*strip, kNoticeText)->setString(text.value_or(""));
}

// Connects only the fixed buttons of the layout. Rows, groups and tabs get their callbacks where
// they are created.
void GameStart::wire() {
  UITools& tools = LoginWidgets::of(ctx()).tools();
  tools.initButtonEvent(*child<engine::Widget>(*main_, kSelectServer),
                        [this](engine::Widget&, engine::TouchEventType) { openServerList(); });
  tools.initButtonEvent(*child<engine::Widget>(*main_, kLoginButton),
                        [this](engine::Widget&, engine::TouchEventType) { login(); });
  tools.initButtonEvent(*child<engine::Widget>(*list_, kCurrent),
                        [this](engine::Widget&, engine::TouchEventType) { chooseServer(chosenId_); });
}

void GameStart::scheduleAutoPress() {
  const BuildSettings& build = buildOf(ctx());
  // Neither the "appstore" SDK type nor the development channel logs in by itself; there the
  // player presses the button.
  if (build.VARNOLT_SDK_TYPE == "appstore" || build.VARNOLT_SDK_CHANNEL_ID == kDevelopmentChannel) return;
  autoPress_ = root()->scheduleOnce(
      [this](double) {
        // Cleared first, as the timer has already fired and the destructor has nothing left to
        // cancel.
        autoPress_ = 0;
        // Set before login so that code running during the login can already see it.
        LoginController::getInstance(ctx()).first_login = true;
        login();
      },
      kAutoPressDelay);
}

void GameStart::openServerList() {
  main_->setVisible(false);
  accountBox_->setVisible(false);
  list_->setVisible(true);
}

void GameStart::chooseServer(const std::string& serverId) {
  const ServerRecord* server = find(serverId);
  // A refused server leaves the list open and the earlier choice and address untouched.
  if (server == nullptr || refuse(*server)) return;
  tabNames_[1] = entryText(*server);
  if (tabbar_) {
    tabbar_->setTabName({{1, tabNames_[1]}});
    tabbar_->changeIndex(1);
  }
  // Assigned after changeIndex on purpose: if the tab bar reports the change to selectTab, that
  // sets the choice to the server in the first slot, which login has not updated yet.
  chosenId_ = serverId;
  takeAddress(*server);
  list_->setVisible(false);
  main_->setVisible(true);
  accountBox_->setVisible(buildOf(ctx()).VARNOLT_SDK_CHANNEL_ID == kDevelopmentChannel);
}

// Tab 1 stands for slot 0. A slot without a listed server changes nothing. The server's state
// isn't checked here, so one under maintenance can be selected and is refused at login.
void GameStart::selectTab(int index) {
  if (index < 1 || index > 3) return;
  const ServerRecord* server = find(slots_[static_cast<std::size_t>(index - 1)]);
  if (server == nullptr) return;
  chosenId_ = server->server_id;
  takeAddress(*server);
}

void GameStart::login() {
  LoginWidgets& widgets = LoginWidgets::of(ctx());
  const ServerRecord* server = find(chosenId_);
  if (server == nullptr) {
    widgets.showMsg("请先选择服务器！");
    return;
  }
  // Needed even after chooseServer, because the initial choice and selectTab set chosenId_ without
  // this check.
  if (refuse(*server)) return;
  sdkUtils* facade = sdkUtilsOf(ctx());
  bool development = facade == nullptr || facade->sdk().name() == "LocalSDK";
  ServerChoice::DevAccount typed;
  if (development) {
    typed = ServerChoice::parseDevAccount(accountBox_->text());
    // Returns before the configuration, slots or settings are changed, so a failed attempt saves
    // nothing.
    if (typed.account.empty()) {  // nothing to log in with: the server would only refuse it
      widgets.showMsg(kEnterAccountFirst);
      return;
    }
  }
  takeAddress(*server);
  ClientCfg& cfg = cfgOf(ctx());
  cfg.server_id = server->server_id;
  cfg.server_name = server->server_name;

  // Updated before the tab bar moves to tab 1, so a resulting selectTab(1) reads the new first
  // slot.
  slots_ = ServerChoice::afterLogin(slots_, server->server_id);
  for (int i = 0; i < 3; ++i) {
    if (const ServerRecord* slot = find(slots_[i])) tabNames_[i + 1] = entryText(*slot);
  }
  if (tabbar_) {
    tabbar_->setTabName(tabNames_);
    tabbar_->changeIndex(1);
  }
  platform::SettingsStore& settings = widgets.settings();
  ServerChoice::writeSlots(settings, slots_);

  if (development) {
    // Has to come before the channel test below: a typed channel other than the development one
    // lets an SDK that is already logged in connect directly.
    if (typed.channel) buildOf(ctx()).VARNOLT_SDK_CHANNEL_ID = *typed.channel;
    cfg.account_id = typed.account;
    settings.setText(ServerChoice::kAccountKey, typed.account);
  }
  // One flush covers both the slots and the account, before control passes to the channel or SDK.
  settings.flush();

  // Without a facade the channel service connects directly. With one, a user already logged in on
  // a channel other than development connects at once, and the remaining cases go through the
  // facade's login.
  if (facade == nullptr) {
    channelOf(ctx()).connectGame();
  } else if (buildOf(ctx()).VARNOLT_SDK_CHANNEL_ID != kDevelopmentChannel && facade->sdk().isLogin()) {
    facade->connectGame();
  } else {
    facade->login();
  }
}

}  // namespace client

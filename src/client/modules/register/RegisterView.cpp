/*
 * Runs five account panels on one screen, with `index` naming the open one. A button checks its
 * panel's boxes, reports a problem through showMsg, and otherwise calls the App Store adapter; the
 * outcome comes back as a login event handled in onEvent. The account and password travel through
 * the client config: the actions write them there, and the stored account and the prefilled boxes
 * are taken from it. Callbacks that may run late hold a watch on life_ and do nothing once the
 * view is gone.
 */
#include "client/modules/register/RegisterView.h"

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginEventType.h"
#include "client/modules/login/LoginWidgets.h"
#include "client/modules/register/CheckRule.h"
#include "client/sdk/appstore/AppStore.h"
#include "client/sdk/appstore/LastAccount.h"
#include "client/sdk/sdkUtils.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

namespace client {
namespace {

// Marks the opening scale so that showAnimate can find and stop one still running.
constexpr int kOpenActionTag = 7301;
constexpr const char* kEmptyAccount = "账号或密码不能为空";
constexpr const char* kAgainstRule = "账号或密码不符合规范!";
constexpr const char* kIncomplete = "请输入完整信息";
constexpr const char* kRepeatDiffers = "两次输入密码不一样";
constexpr const char* kNoPhone = "请输入正确手机号码";
constexpr float kBoxWidth = 350, kCodeBoxWidth = 170, kBoxHeight = 45;

bool filled(const std::optional<std::string>& value) { return value && !value->empty(); }

}  // namespace

RegisterView::RegisterView(ClientContext& context) : ScreenBase(context, kChildren) {
  showMsg = [&context](const std::string& text) { LoginWidgets::of(context).showMsg(text); };
  addToUiGroup(loadLayout(kLayout));
  buildPanels();
  bindButtons();
  setVersionLabel();
  // Panel 1 is shown by hand: `index` already starts at 1, so showPanel(1) would return at once.
  for (int t = 1; t <= 5; ++t) panels_[t]->setVisible(t == 1);
  showEditbox(1);
  fillLastAccount();
  bindEvents();
  onEnter();
  if (buildOf(context).VARNOLT_EXAMINE) showAd();
}

RegisterView::~RegisterView() {
  // The advert hangs in the upper UI group, not under the root, so it has to be removed
  // separately.
  if (advert_) advert_->removeFromParent();
  if (root()) root()->removeFromParent();
}

void RegisterView::onEnter() {
  if (!root()->isVisible()) root()->setVisible(true);
}

void RegisterView::onExit() { root()->setVisible(false); }

UITools& RegisterView::tools() const { return LoginWidgets::of(ctx()).tools(); }

// Null without an SDK facade or when the SDK offers no such extras. Each action tests for this
// after its checks and then sends nothing.
AppStoreExtras* RegisterView::extras() const {
  sdkUtils* facade = sdkUtilsOf(ctx());
  return facade == nullptr ? nullptr : facade->sdk().appStoreExtras();
}

engine::EditBox& RegisterView::box(int panelNumber, int number) const {
  // Panels count from 1 with slot 0 unused, while boxes are stored from 0: box(4, 2) is
  // boxes_[4][1]. A number out of range throws through at().
  return *boxes_.at(static_cast<std::size_t>(panelNumber)).at(static_cast<std::size_t>(number - 1));
}

engine::Node& RegisterView::panel(int number) const { return *panels_.at(static_cast<std::size_t>(number)); }

engine::Button& RegisterView::button(int tag) const { return *child<engine::Button>(tag); }

void RegisterView::buildPanels() {
  // Must come before makeBoxes, which reads each panel's size and adds the boxes to it.
  for (int t = 1; t <= 5; ++t) panels_[static_cast<std::size_t>(t)] = child<engine::Node>(kPanels[t]);
  makeBoxes(1, "login_box", {{"请输入游戏账号", 18, false}, {"请输入游戏密码", 18, true}});
  // Every password box is masked.
  makeBoxes(2, "regi_box", {{"请输入6~12位账号", 18, false}, {"请输入6位以上密码", 18, true}});
  makeBoxes(3, "reset_box",
            {{"请输入游戏账号", 18, false},
             {"请输入旧密码", 18, true},
             {"请输入新密码", 18, true},
             {"再次输入新密码", 18, true}});
  // The order of the shapes fixes the box numbers used by the actions. Here 1 is the new password,
  // 2 the phone and 3 the code; onSmsCode relies on the phone being box 2 in both panels 4 and 5.
  makeBoxes(4, "forget_box",
            {{"请输入新密码", 18, true}, {"请输入手机号", 18, false}, {"输入验证码", 8, false}});
  makeBoxes(5, "bind_box",
            {{"请输入游戏账号", 18, false}, {"请输入手机号", 18, false}, {"输入验证码", 8, false}});
}

void RegisterView::makeBoxes(int panelNumber, const char* stem, const std::vector<BoxShape>& shapes) {
  engine::Director& director = directorOf(ctx());
  engine::Node& holder = panel(panelNumber);
  engine::Size area = holder.contentSize();
  auto& list = boxes_[static_cast<std::size_t>(panelNumber)];
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    // A maximum length of 8 is what marks a code box, which is made narrower and set 75 to the
    // left. Giving another box that length would change its shape too.
    bool code = shapes[i].maxLength == 8;
    auto box = engine::EditBox::create(director.resources(), director.metrics(),
                                       {code ? kCodeBoxWidth : kBoxWidth, kBoxHeight}, "Default/abg.png");
    box->setPlaceholder(shapes[i].placeholder);
    box->setMaxLength(shapes[i].maxLength);
    box->setPasswordMode(shapes[i].password);
    box->setReturnType(engine::ReturnKey::Go);
    box->setName(std::string(stem) + std::to_string(i + 1));
    box->setAnchorPoint({0.5f, 0.5f});
    // Boxes go down in steps of 70: in a panel 600 high the first is at 470, the second at 400 and
    // the fourth at 260.
    float y = area.height - 130 - 70 * static_cast<float>(i);
    box->setPosition(code ? area.width / 2 - 75 : area.width / 2, y);
    holder.addChild(box);
    list.push_back(box);
  }
}

void RegisterView::bindButtons() {
  // Wraps each action in a watch on the view, so a press delivered after its destruction does
  // nothing.
  auto on = [this](const ChildRef& button, std::function<void()> action) {
    support::LifetimeGuard::Watch alive = life_.watch();
    tools().initButtonEvent(*child<engine::Button>(button),
                            [alive, action](engine::Widget&, engine::TouchEventType) {
                              if (alive) action();
                            });
  };
  on(kToBind, [this] { showPanel(5); });
  on(kToChange, [this] { showPanel(3); });
  on(kToForgotten, [this] { showPanel(4); });
  on(kLogin, [this] { onLogin(); });
  on(kToRegister, [this] { showPanel(2); });
  on(kRegister, [this] { onRegister(); });
  on(kQuickRegister, [this] { onQuickRegister(); });
  on(kChangePassword, [this] { onChangePassword(); });
  on(kResetPassword, [this] { onResetPassword(); });
  on(kForgottenCode, [this] { onSmsCode(4); });
  on(kBindPhone, [this] { onBindPhone(); });
  on(kBindCode, [this] { onSmsCode(5); });
  for (const ChildRef& back : kBacks) on(back, [this] { showPanel(1); });
}

// Splits the resource version by digits: 1234 gives "Ver.1.2.34" and 7 gives "Ver.7.". The last
// part takes at most three digits, and the size checks keep substr from starting beyond the end.
void RegisterView::setVersionLabel() {
  std::string digits = std::to_string(infoOf(ctx()).res_version);
  std::string label = "Ver.";
  label += digits.substr(0, 1) + ".";
  if (digits.size() > 1) label += digits.substr(1, 1) + ".";
  if (digits.size() > 2) label += digits.substr(2, 3);
  child<engine::Label>(kVersion)->setString(label);
}

void RegisterView::bindEvents() {
  EventSystem& events = LoginController::getInstance(ctx()).eventDispatcher;
  for (const Event<>& event : {LoginEventType::ONEKEY_REGISTER, LoginEventType::REGISTER_SUCCESS,
                               LoginEventType::CHANGE_PSD, LoginEventType::BIND_SUCCESS}) {
    // The id is copied into the handler because `event` refers to a list that is gone after the
    // loop.
    bindings_ += events.bind(event, [this, id = event.id] { onEvent(id); });
  }
}

void RegisterView::fillLastAccount() {
  appstore::AppStore* store = appstore::AppStore::of(ctx());
  if (store == nullptr) return;
  std::optional<appstore::StoredAccount> account = store->lastAccount().load();
  if (!account) return;
  box(1, 1).setText(account->name);
  box(1, 2).setText(account->password);
  // The config gets the pair as well, so showPanel can prefill panels 3 and 5 before any login in
  // this session.
  cfgOf(ctx()).AccountName = account->name;
  cfgOf(ctx()).PassWord = account->password;
}

// Saves what the config holds, not what the boxes show, so the config has to be up to date before
// the call.
void RegisterView::storeLastAccount() {
  appstore::AppStore* store = appstore::AppStore::of(ctx());
  if (store == nullptr) return;
  store->lastAccount().store(cfgOf(ctx()).AccountName.value_or(""), cfgOf(ctx()).PassWord.value_or(""));
}

void RegisterView::onEvent(int eventId) {
  const std::string name = cfgOf(ctx()).AccountName.value_or("");
  const std::string password = cfgOf(ctx()).PassWord.value_or("");
  switch (eventId) {
    // Panel 2 stays open with the received account in its boxes. With both filled, the next quick
    // registration press goes through onRegister.
    case LoginEventType::ONEKEY_REGISTER.id:
      box(2, 1).setText(name);
      box(2, 2).setText(password);
      return;
    case LoginEventType::REGISTER_SUCCESS.id:
      box(2, 1).setText("");
      box(2, 2).setText("");
      showPanel(1);
      box(1, 1).setText(name);
      box(1, 2).setText(password);
      storeLastAccount();
      return;
    case LoginEventType::CHANGE_PSD.id:
      showPanel(1);
      box(1, 1).setText(name);
      box(1, 2).setText(password);
      // Only the new password boxes are cleared; showPanel(3) refills the account and old password
      // from the config.
      box(3, 3).setText("");
      box(3, 4).setText("");
      storeLastAccount();
      return;
    case LoginEventType::BIND_SUCCESS.id:
      showPanel(1);
      for (int i = 1; i <= 3; ++i) box(5, i).setText("");
      return;
    default:
      return;
  }
}

void RegisterView::showPanel(int t) {
  // Asking for the open panel does nothing, so its boxes aren't hidden and no scaling restarts.
  if (t == index || t < 1 || t > 5) return;
  const ClientCfg& cfg = cfgOf(ctx());
  if (filled(cfg.AccountName) && (t == 3 || t == 5)) box(t, 1).setText(*cfg.AccountName);
  if (filled(cfg.PassWord) && t == 3) box(3, 2).setText(*cfg.PassWord);
  // Uses the old `index`, so it must run before the assignment below. The new panel's boxes stay
  // hidden until the scaling ends.
  for (auto& shown : boxes_[static_cast<std::size_t>(index)]) shown->setVisible(false);
  index = t;
  for (int p = 1; p <= 5; ++p) panel(p).setVisible(p == t);
  showAnimate(panel(t));
}

void RegisterView::showEditbox(int t) {
  for (int p = 1; p <= 5; ++p) {
    for (auto& each : boxes_[static_cast<std::size_t>(p)]) each->setVisible(p == t);
  }
}

void RegisterView::showAnimate(engine::Node& node) {
  // A panel reopened while still scaling would otherwise have two scalings running on it. The
  // final call reads `index` when it runs, so it shows the boxes of whichever panel is open by
  // then.
  node.stopActionByTag(kOpenActionTag);
  node.setScale(0.6f);
  support::LifetimeGuard::Watch alive = life_.watch();
  engine::Action* opening =
      node.runAction(engine::sequenceOf(engine::scaleTo(0.2, 1.0f), engine::callFunc([this, alive] {
                                          if (alive) showEditbox(index);
                                        })));
  if (opening != nullptr) opening->setTag(kOpenActionTag);
}

bool RegisterView::CheckRule(const std::string& value, std::size_t minimum, std::size_t maximum) {
  if (passesAccountRule(value, minimum, maximum)) return true;
  showMsg(kAgainstRule);
  return false;
}

void RegisterView::onLogin() {
  std::string account = text(1, 1), password = text(1, 2);
  if (account.empty() || password.empty()) {
    showMsg(kEmptyAccount);
    return;
  }
  // The config is written first: storeLastAccount reads it and getTicket gets no arguments. The
  // pair is stored before the login's outcome is known.
  cfgOf(ctx()).AccountName = account;
  cfgOf(ctx()).PassWord = password;
  storeLastAccount();
  if (AppStoreExtras* service = extras()) service->getTicket();
}

void RegisterView::onRegister() {
  std::string account = text(2, 1), password = text(2, 2);
  if (account.empty() || password.empty()) {
    showMsg(kEmptyAccount);
    return;
  }
  // An account is 6 to 12 bytes and a password 6 to 18, so "abc_1" fails and "abc_12" passes. The
  // || stops at the first failure, so only one message appears.
  if (!CheckRule(account, 6, 12) || !CheckRule(password, 6, 18)) return;
  cfgOf(ctx()).AccountName = account;
  cfgOf(ctx()).PassWord = password;
  if (AppStoreExtras* service = extras()) service->registerAccount();
}

// With both boxes filled this is an ordinary registration, rule included; if either is empty, the
// adapter is asked for a one-key registration instead.
void RegisterView::onQuickRegister() {
  if (!text(2, 1).empty() && !text(2, 2).empty()) {
    onRegister();
    return;
  }
  if (AppStoreExtras* service = extras()) service->oneKeyReg();
}

void RegisterView::onChangePassword() {
  for (int i = 1; i <= 4; ++i) {
    if (text(3, i).empty()) {
      showMsg(kIncomplete);
      return;
    }
  }
  if (text(3, 3) != text(3, 4)) {
    showMsg(kRepeatDiffers);
    return;
  }
  if (AppStoreExtras* service = extras()) service->resetPsd(text(3, 1), text(3, 2), text(3, 3));
}

void RegisterView::onResetPassword() {
  for (int i = 1; i <= 3; ++i) {
    if (text(4, i).empty()) {
      showMsg(kIncomplete);
      return;
    }
  }
  // The adapter takes phone, new password, code, which isn't the order of the boxes on the panel.
  if (AppStoreExtras* service = extras()) service->getPassword(text(4, 2), text(4, 1), text(4, 3));
}

void RegisterView::onBindPhone() {
  for (int i = 1; i <= 3; ++i) {
    if (text(5, i).empty()) {
      showMsg(kIncomplete);
      return;
    }
  }
  // Again phone first: box 2, then the account from box 1 and the code.
  if (AppStoreExtras* service = extras()) service->bindTel(text(5, 2), text(5, 1), text(5, 3));
}

void RegisterView::onSmsCode(int panelNumber) {
  // A reference to the member flag of the panel, so the two panels cool down independently. The
  // delayed reset writes through it and therefore checks `alive` first.
  bool& cooling = panelNumber == 4 ? forget_click : bind_click;
  if (cooling) return;
  std::string phone = text(panelNumber, 2);
  if (phone.empty()) {
    showMsg(kNoPhone);
    return;
  }
  // Set only after the phone check, so an empty number doesn't cost the player the 60 seconds of
  // waiting.
  cooling = true;
  support::LifetimeGuard::Watch alive = life_.watch();
  root()->runAction(
      engine::sequenceOf(engine::delayTime(kSmsCooldownSeconds), engine::callFunc([alive, &cooling] {
                           if (alive) cooling = false;
                         })));
  UITools::btnShowCD(*child<engine::Button>(panelNumber == 4 ? kForgottenCode : kBindCode),
                     kSmsCooldownSeconds);
  if (AppStoreExtras* service = extras()) service->getCheckCode(phone, panelNumber == 4 ? "reset" : "bind");
}

void RegisterView::showAd() {
  if (advert_) return;
  advert_ = loadPart(kAdvertLayout);
  addToUiUpGroup(advert_, 3);
  {
    auto mask = child<engine::Widget>(*advert_, kAdvertMask);
    // The mask takes the touches, so the panels under the advert can't be pressed while it is
    // open.
    mask->setTouchEnabled(true);
    mask->setSwallowTouches(true);
  }
  child<engine::ImageView>(*advert_, kAdvertImage)->loadTexture("login/ad.jpg");
  {
    // Looked up inside the advert because tags repeat between the layouts: 99 is its close button
    // here and panel 3 on the main screen.
    auto close = child<engine::Button>(*advert_, kAdvertClose);
    support::LifetimeGuard::Watch alive = life_.watch();
    tools().initButtonEvent(*close, [this, alive](engine::Widget&, engine::TouchEventType) {
      if (!alive || !advert_) return;
      // Removed on the next pass: the button being released belongs to the advert.
      advert_->setVisible(false);
      advert_->runAction(engine::removeSelf());
      // Dropping the pointer lets showAd open a new advert and leaves the destructor nothing to
      // remove.
      advert_.reset();
    });
  }
}

}  // namespace client

#pragma once
// The account panels of the App Store edition (`RegisterView`): login,
// registration with quick registration, password change, forgotten password
// and phone binding on one screen ("login/registerView.layout", UI layer).
// Each panel checks its boxes and calls the App Store adapter's account
// operations; the adapter's account events move the panels back to login.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "support/LifetimeGuard.h"

namespace client {

class AppStoreExtras;
class UITools;

class RegisterView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "login/registerView.layout";
  static constexpr const char* kAdvertLayout = "login/adv.layout";
  static constexpr int kSmsCooldownSeconds = 60;

  // The five panels: log in, register, change password, forgotten password, bind a phone.
  static constexpr ChildRef kPanels[6] = {0, 21, 84, 99, 52, 70};
  static constexpr ChildRef kVersion{20};
  static constexpr ChildRef kToBind{19}, kToChange{96}, kToForgotten{98}, kLogin{22}, kToRegister{72},
      kRegister{88}, kQuickRegister{90}, kChangePassword{103}, kResetPassword{56}, kForgottenCode{68},
      kBindPhone{74}, kBindCode{85};
  // The back buttons of panels 2 to 5.
  static constexpr ChildRef kBacks[] = {89, 109, 62, 80};
  static constexpr ChildRef kViewChildren[] = {
      kPanels[1],     kPanels[2],      kPanels[3],     kPanels[4],     kPanels[5],  kVersion,
      kToBind,        kToChange,       kToForgotten,   kLogin,         kToRegister, kRegister,
      kQuickRegister, kChangePassword, kResetPassword, kForgottenCode, kBindPhone,  kBindCode,
      kBacks[0],      kBacks[1],       kBacks[2],      kBacks[3]};
  static constexpr ChildRef kAdvertMask{84}, kAdvertImage{106}, kAdvertClose{99};
  static constexpr ChildRef kAdvertChildren[] = {kAdvertMask, kAdvertImage, kAdvertClose};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kAdvertLayout, kAdvertChildren}};
  static constexpr ScreenChildren kChildren{"RegisterView", kLayouts};

  // Builds the screen on the UI layer with panel 1 on show and the last account filled in.
  explicit RegisterView(ClientContext& ctx);
  ~RegisterView() override;

  void onEnter() override;
  void onExit() override;

  // Opens panel `t` (1 to 5) with its opening scale; its boxes show once the scaling ended.
  void showPanel(int t);
  // Shows exactly the edit boxes of panel `t`.
  void showEditbox(int t);
  // The opening scale of a panel: 0.6 to 1 in 0.2 s, then the boxes of the panel on show.
  void showAnimate(engine::Node& panel);
  // The rule on an account or password; a failure shows "账号或密码不符合规范!".
  bool CheckRule(const std::string& text, std::size_t minimum, std::size_t maximum);
  // The advert over the panels (review mode).
  void showAd();

  // --- The buttons' actions ---
  void onLogin();
  void onRegister();
  void onQuickRegister();
  void onChangePassword();
  void onResetPassword();
  void onBindPhone();
  // Panel 4 or 5.
  void onSmsCode(int panel);

  int index = 1;
  bool forget_click = false;
  bool bind_click = false;

  // The edit box `number` (from 1) of panel `panel`.
  engine::EditBox& box(int panel, int number) const;
  engine::Node& panel(int number) const;
  engine::Button& button(int tag) const;
  engine::Node* advert() const { return advert_.get(); }

  // Where floating messages go (the login screens' queue unless replaced).
  std::function<void(const std::string&)> showMsg;

 private:
  struct BoxShape {
    const char* placeholder;
    int maxLength;
    bool password;
  };
  void buildPanels();
  void makeBoxes(int panel, const char* stem, const std::vector<BoxShape>& shapes);
  void bindButtons();
  void bindEvents();
  void fillLastAccount();
  void storeLastAccount();
  void setVersionLabel();
  void onEvent(int eventId);
  AppStoreExtras* extras() const;
  UITools& tools() const;
  std::string text(int panel, int number) const { return box(panel, number).text(); }
  std::array<engine::NodePtr, 6> panels_{};
  std::array<std::vector<std::shared_ptr<engine::EditBox>>, 6> boxes_{};
  engine::NodePtr advert_;
  EventBindings bindings_;
  support::LifetimeGuard life_;
};

}  // namespace client

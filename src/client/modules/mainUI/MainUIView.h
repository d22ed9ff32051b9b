#pragma once
// The main screen, tab 1 of the bottom menu: the role bar (name, VIP level,
// level, gold coins, diamonds, two experience bars), twelve feature buttons,
// the fight, top-up, VIP, help and role-info buttons, the double-reward mark
// with the 300-s repeat of its request, the activity icon row and the chat
// strip. Made once per run on the interface layer.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/mainUI/ActivityIconRow.h"
#include "client/modules/mainUI/ChatStrip.h"

namespace engine {
class Button;
class ImageView;
class Label;
class LoadingBar;
class Sprite;
}  // namespace engine

namespace client {

class MainUIView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "mainUI/mainUI.layout";
  static constexpr ChildRef kName{"Text_1"};
  static constexpr ChildRef kCoins{"Text_2"};
  static constexpr ChildRef kGolds{"Text_3"};
  static constexpr ChildRef kLevel{"Text_4"};
  static constexpr ChildRef kText5{"Text_5"};
  static constexpr ChildRef kExp1{"LoadingBar_1"};
  static constexpr ChildRef kExp2{"LoadingBar_2"};
  static constexpr ChildRef kRecharge{"btn_2"};
  static constexpr ChildRef kHelp{"btn_3"};
  static constexpr ChildRef kRoleInfo{"btn_4"};
  static constexpr ChildRef kVip{"btn_5"};
  static constexpr ChildRef kFight{"btn_fight"};
  static constexpr ChildRef kDouble{"Image_double"};
  static constexpr ChildRef kJob{"Image_job"};
  static constexpr ChildRef kTouchPanel{"Panel_touch"};
  static constexpr ChildRef kButton1{"Button_1"}, kButton2{"Button_2"}, kButton3{"Button_3"},
      kButton4{"Button_4"}, kButton5{"Button_5"}, kButton6{"Button_6"}, kButton7{"Button_7"},
      kButton8{"Button_8"}, kButton9{"Button_9"}, kButton10{"Button_10"}, kButton11{"Button_11"},
      kButton12{"Button_12"};
  static constexpr ChildRef kMainChildren[] = {
      kName,     kCoins,   kGolds,   kLevel,   kText5,   kExp1,       kExp2,     kRecharge, kHelp,
      kRoleInfo, kVip,     kFight,   kDouble,  kJob,     kTouchPanel, kButton1,  kButton2,  kButton3,
      kButton4,  kButton5, kButton6, kButton7, kButton8, kButton9,    kButton10, kButton11, kButton12};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kMainChildren}};
  static constexpr ScreenChildren kChildren{"MainUIView", kLayouts};

  static constexpr double kDoubleRepeatSeconds = 300;
  static constexpr double kFirstMailDelay = 60;
  static constexpr int kDoubleRepeatTag = 10530;
  static constexpr const char* kMailFlag = "newMailGift_first";

  explicit MainUIView(ClientContext& ctx);

  void onEnter() override;
  void onExit() override;

  // The icon row ( reached by other features through the controller's view).
  void addActIcon(int icon, std::optional<int> place = {}) { icons_->addActIcon(icon, place); }
  void removeActIcon(int icon) { icons_->removeActIcon(icon); }
  ActivityFlyIcon* getIcon(int icon) const { return icons_->getIcon(icon); }
  void removeAllIcons() { icons_->removeAllIcons(); }
  ActivityIconRow& iconRow() { return *icons_; }
  // The chat strip.
  void insertChat(const std::string& line) { chat_->insertChat(line); }
  ChatStrip& chatStrip() { return *chat_; }

  engine::Button& button(int n) const { return *buttons_.at(static_cast<std::size_t>(n - 1)); }
  engine::Label& coinsText() const { return *coinsText_; }
  engine::Label& goldsText() const { return *goldsText_; }
  engine::LoadingBar& expBar(int n) const { return n == 1 ? *exp1_ : *exp2_; }

 private:
  EventBindings bindings_;
  void wireButtons();
  void placeForReview();
  // True while no recorded screen was opened over this one.
  bool isOnTop() const;
  // The name plates of buttons 1 to 6 and the coins' glow on button 3, where their art is installed
  // (without it the buttons' own titles name them).
  void addNamePlates();
  void setInfo();
  void onCurrencyChange();
  void writeCurrencies(bool flash);
  void sendEntryRequests();
  void askMailAndGifts();
  void buildIconTable();
  void bindEvents();
  void checkRebirthBadge();
  void showReward(std::int64_t exp, std::int64_t gained);

  std::array<std::shared_ptr<engine::Button>, 12> buttons_;
  std::shared_ptr<engine::Label> nameText_, coinsText_, goldsText_, levelText_;
  std::shared_ptr<engine::LoadingBar> exp1_, exp2_;
  std::shared_ptr<engine::ImageView> doubleMark_, job_;
  std::shared_ptr<engine::Sprite> vipBadge_;
  std::int64_t coins = -1;
  std::int64_t golds = -1;
  std::unique_ptr<ActivityIconRow> icons_;
  std::unique_ptr<ChatStrip> chat_;
};

}  // namespace client

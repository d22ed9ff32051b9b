#pragma once
// The client's one modal dialog: a title, a plain or rich text (or a list of rich
// lines), one or two buttons, an optional countdown that confirms by itself, and an
// optional do-not-ask-again box tied to a caller's key. A new request replaces what
// the dialog shows and stops any countdown still running. The dialog hangs directly
// under the scene it is given, so it works before the main scene's layers exist.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/base/ScreenParts.h"
#include "client/core/ports/AlertService.h"
#include "client/utils/RichLabel.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetContext.h"
#include "support/LifetimeGuard.h"

namespace client {

class AudioManager;

// A text, or (rich type only) a list of rich lines.
using AlertContent = std::variant<std::string, std::vector<std::string>>;

struct AlertOptions {
  AlertContent content;
  std::optional<std::string> title;  // "提 示" when absent
  int type = 1;                      // 1 plain text, 2 rich text
  std::function<void()> confirm;     // confirm button, end of countdown, remembered key
  std::function<void()> cancel;
  int countdown = 0;  // whole seconds; above 0 starts a countdown
  std::optional<std::string> cancelTitle;
  std::optional<std::string> confirmTitle;
  bool confirmOnly = false;
  std::optional<std::string> key;  // do-not-ask-again key
};

class Alert : public AlertService {
 public:
  static constexpr int kDepth = 9;
  static constexpr float kBoxWidth = 580, kBoxHeight = 309;
  static constexpr float kInnerHeight = 143;
  static constexpr float kLineWidth = 482;
  static constexpr int kCountdownTag = 5101;
  static constexpr double kOpenFadeSeconds = 0.12;

  // The two buttons come from layouts of their own (cancel, confirm).
  static constexpr const char* kCancelLayout = "commonUI/cButton1.layout";
  static constexpr const char* kConfirmLayout = "commonUI/cButton2.layout";
  static constexpr ChildRef kButton{"cButton"};
  static constexpr ChildRef kButtonChildren[] = {kButton};
  static constexpr LayoutChildren kLayouts[] = {{kCancelLayout, kButtonChildren},
                                                {kConfirmLayout, kButtonChildren}};
  static constexpr ScreenChildren kChildren{"Alert", kLayouts};

  // Builds the hidden dialog under `scene`.
  Alert(engine::LayoutCache& layouts, engine::Node& scene, AudioManager& audio);
  ~Alert() override;

  void showAlert(AlertOptions options);
  // The core's questions: a plain text with the request's buttons.
  void showAlert(AlertRequest request) override;

  bool isShowing() const;
  int downTime() const { return downTime_; }
  // True when `key` is remembered for the rest of this login (its box says "本次登录").
  bool remembers(const std::string& key) const;
  // The login ended: every remembered key asks again.
  void forgetMarks() { show_list_.clear(); }

  // --- The nodes, for screens and tests ---
  engine::Panel& backdrop() const { return *backdrop_; }
  engine::NineSliceSprite& box() const { return *box_; }
  engine::NineSliceSprite& titlePlate() const { return *titlePlate_; }
  engine::NineSliceSprite& innerPanel() const { return *inner_; }
  engine::Label& titleText() const { return *title_; }
  engine::Label& plainText() const { return *text_; }
  engine::Button& cancelButton() const { return *cancelButton_; }
  engine::Button& confirmButton() const { return *confirmButton_; }
  engine::CheckBox& rememberBox() const { return *rememberBox_; }
  engine::Label& rememberText() const { return *rememberText_; }
  // Nullptr until the first rich text.
  RichLabel* richText() const { return richLabel_.get(); }
  const std::vector<std::shared_ptr<RichLabel>>& rich_list() const { return rich_list_; }

 private:
  void build(engine::Node& scene);
  std::shared_ptr<engine::Button> loadButton(const char* layout, engine::Vec2 position);
  void attachButton(engine::Button& button, bool confirms);
  void resetLayout();
  void showPlain(const std::string& text);
  void showRichText(const std::string& text);
  void showLines(const std::vector<std::string>& lines);
  void clearLines();
  void open();
  void close();
  void stopCountdown();
  void startCountdown(int seconds);
  void countdownTick();
  void press(bool confirms);

  ScreenParts parts_;
  engine::WidgetContext context_;
  AudioManager& audio_;
  AlertContent content_;
  int alert_type_ = 1;
  std::optional<std::string> showKey_;
  std::map<std::string, bool> show_list_;
  std::function<void()> confirmFun_, cancelFun_;
  int downTime_ = 0;

  std::shared_ptr<engine::Panel> backdrop_;
  std::shared_ptr<engine::NineSliceSprite> box_, titlePlate_, inner_;
  std::shared_ptr<engine::Label> title_, text_, rememberText_;
  std::shared_ptr<engine::Button> cancelButton_, confirmButton_;
  std::shared_ptr<engine::CheckBox> rememberBox_;
  std::shared_ptr<RichLabel> richLabel_;
  std::vector<std::shared_ptr<RichLabel>> rich_list_;
  support::LifetimeGuard life_;
};

class ClientContext;
// The context's shared dialog.
Alert& alertOf(ClientContext& ctx);
}  // namespace client

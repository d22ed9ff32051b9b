/*
 * Runs one reusable modal dialog with plain text, rich text or a list of rich lines. The nodes are
 * built once; each showAlert resets the layout, fills in the content, stores the two callbacks and
 * opens the backdrop. A button press or the end of the countdown closes the dialog first and then
 * runs a callback. Ticking the box stores the key of the current request, and later requests with
 * that key confirm at once without opening. Callbacks handed to nodes and actions watch life_, so
 * they do nothing once the dialog is gone.
 */
#include "client/common/Alert.h"

#include "client/common/AudioManager.h"
#include "client/utils/ColorUtils.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

namespace {

constexpr engine::Vec2 kTitleAt{290, 309};
constexpr engine::Vec2 kInnerAt{290, 185};
constexpr engine::Vec2 kTextAt{295, 129.5f};
// The rich text is a 475 x 200 box centred at (290, 129.5); rich labels are held by their top edge.
constexpr engine::Vec2 kRichTextAt{290, 129.5f + 100};
constexpr engine::Vec2 kCancelAt{190, 62.5f};
constexpr engine::Vec2 kConfirmAt{390, 62.5f};
// Midway between the two button places: (190 + 390) / 2 = 290.
constexpr engine::Vec2 kConfirmAloneAt{290, 62.5f};
constexpr engine::Vec2 kFirstLineAt{290, 241};
constexpr float kLineGap = 4;
constexpr int kCountdownColor = 12;
const char* const kDefaultTitle = "提 示";
const char* const kDefaultCancel = "取 消";
const char* const kDefaultConfirm = "确 认";

}  // namespace

// context_ is read from parts_, so parts_ has to be declared before it in the class.
Alert::Alert(engine::LayoutCache& layouts, engine::Node& scene, AudioManager& audio)
    : parts_(layouts, kChildren), context_(parts_.widgetContext()), audio_(audio) {
  build(scene);
}

// Ending life_ first turns the button, tick box and countdown callbacks into no-ops, even if
// something still holds their nodes. The box hangs under the backdrop, so removing the backdrop
// takes the whole dialog off the scene.
Alert::~Alert() {
  life_.end();
  backdrop_->stopAllActions();
  box_->stopAllActions();
  backdrop_->removeFromParent();
}

// The box must exist before loadButton, which adds to it, and resetLayout comes last because it
// touches the box, title, panel and confirm button.
void Alert::build(engine::Node& scene) {
  backdrop_ = engine::Panel::create();
  backdrop_->setContentSize({640, 1136});
  backdrop_->setBackgroundColor({2, 10, 16});
  backdrop_->setBackgroundColorOpacity(160);
  backdrop_->setAnchorPoint({0.5f, 0.5f});
  backdrop_->setPosition(320, 568);
  backdrop_->setTouchEnabled(true);
  backdrop_->setSwallowTouches(true);
  backdrop_->setVisible(false);
  scene.addChild(backdrop_, kDepth);

  box_ =
      engine::NineSliceSprite::create(context_.resources, "outSource/commonUI/alertBg.png", {25, 25, 25, 25});
  box_->setAnchorPoint({0.5f, 0.5f});
  box_->setPosition(320, 568);
  backdrop_->addChild(box_);

  titlePlate_ =
      engine::NineSliceSprite::create(context_.resources, "outSource/commonUI/titlebg.png", {10, 10, 10, 10});
  titlePlate_->setAnchorPoint({0.5f, 0.5f});
  box_->addChild(titlePlate_);

  inner_ = engine::NineSliceSprite::create(context_.resources, "outSource/commonUI/scrollBg.png",
                                           {10, 10, 10, 10});
  box_->addChild(inner_);

  title_ = engine::Label::create(context_.metrics, kDefaultTitle, 24);
  title_->setTextColor({255, 240, 0});
  title_->setAnchorPoint({0.5f, 0.5f});
  box_->addChild(title_, 1);

  text_ = engine::Label::create(context_.metrics, "", 22);
  text_->setDimensions({480, 200});
  text_->setAlignment(engine::TextAlign::Center,
                      engine::TextVAlign::Top);  // lines from the top stay on the inner panel
  text_->setAnchorPoint({0.5f, 0.5f});
  text_->setPosition(kTextAt);
  box_->addChild(text_, 1);

  cancelButton_ = loadButton(kCancelLayout, kCancelAt);
  confirmButton_ = loadButton(kConfirmLayout, kConfirmAt);
  attachButton(*cancelButton_, false);
  attachButton(*confirmButton_, true);

  rememberBox_ =
      engine::CheckBox::create(context_.resources, "bag/res/selectbox.png", "commonUI/res/comm_tick1.png");
  // Without a width from its picture the tick box would have no area to touch, so it gets a fixed
  // one.
  if (rememberBox_->contentSize().width <= 0) rememberBox_->setContentSize({40, 40});
  rememberBox_->setAnchorPoint({0.5f, 0.5f});
  rememberBox_->setPosition(180, 140);
  rememberBox_->setScale(0.8f);
  rememberBox_->setTouchEnabled(true);
  support::LifetimeGuard::Watch alive = life_.watch();
  // The choice is stored at the moment of the tick, whichever button is pressed afterwards.
  // Unticking stores false, which remembers() treats like no entry.
  rememberBox_->addEventListener([this, alive](engine::CheckBox&, bool selected) {
    if (!alive || !showKey_) return;
    show_list_[*showKey_] = selected;
  });
  box_->addChild(rememberBox_, 1);
  rememberText_ = engine::Label::create(context_.metrics, "勾选后本次登录不再提示", 20);
  rememberText_->setAnchorPoint({0.5f, 0.5f});
  rememberText_->setPosition(320, 140);
  box_->addChild(rememberText_, 1);
  resetLayout();
}

// Takes the button out of its own layout tree and hangs it in the box. The shared pointer keeps it
// alive between the two parents; the rest of the loaded tree is not kept by the dialog.
std::shared_ptr<engine::Button> Alert::loadButton(const char* layout, engine::Vec2 position) {
  engine::NodePtr loaded = parts_.load(layout);
  std::shared_ptr<engine::Button> button = parts_.child<engine::Button>(*loaded, kButton);
  // The dialog always needs its buttons, a stand-in too.
  button->setVisible(true);
  button->removeFromParent(false);
  button->setScale9Enabled(true);
  button->ignoreContentAdaptWithSize(false);
  button->setContentSize({134, 56});
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(position);
  box_->addChild(button, 1);
  return button;
}

void Alert::attachButton(engine::Button& button, bool confirms) {
  support::LifetimeGuard::Watch alive = life_.watch();
  button.setTouchEnabled(true);
  // Only a touch that ends on the button counts as a press. Ended and Cancelled both undo the
  // growth from Began, since the same button is used again by the next dialog.
  button.addTouchEventListener([this, alive, confirms](engine::Widget& touched, engine::TouchEventType type) {
    if (!alive) return;
    switch (type) {
      case engine::TouchEventType::Began:
        touched.setScale(1.1f);
        break;
      case engine::TouchEventType::Ended:
        audio_.playEffectAlways(AudioManager::kClickSound);
        touched.setScale(1.0f);
        press(confirms);
        break;
      case engine::TouchEventType::Cancelled:
        touched.setScale(1.0f);
        break;
      case engine::TouchEventType::Moved:
        break;
    }
  });
}

// Stopping the countdown keeps it from confirming after the press, and closing first lets the
// action open a new dialog that stays open. The action is a copy because such a showAlert replaces
// confirmFun_ and cancelFun_ while it is still running.
void Alert::press(bool confirms) {
  stopCountdown();
  close();
  std::function<void()> action = confirms ? confirmFun_ : cancelFun_;
  if (action) action();
}

// Turns the short request into a plain-text one (type 1). It sets no key of its own for the "don't
// ask again" tick.
void Alert::showAlert(AlertRequest request) {
  AlertOptions options;
  options.content = request.text;
  options.title = request.title;
  options.type = 1;
  options.confirm = std::move(request.onConfirm);
  options.cancel = std::move(request.onCancel);
  options.confirmOnly = request.confirmOnly;
  options.countdown = request.countdown;
  options.cancelTitle = std::move(request.cancelTitle);
  options.confirmTitle = std::move(request.confirmTitle);
  showAlert(std::move(options));
}

void Alert::showAlert(AlertOptions options) {
  // A remembered key leaves a dialog already on screen, its callbacks and its countdown untouched.
  if (options.key && remembers(*options.key)) {
    if (options.confirm) options.confirm();
    return;
  }
  // An earlier dialog's countdown would otherwise go on and fire the new confirm.
  stopCountdown();
  content_ = options.content;
  // Anything but 2 counts as plain text.
  alert_type_ = options.type == 2 ? 2 : 1;
  showKey_ = options.key;
  rememberBox_->setSelected(false);
  rememberBox_->setVisible(showKey_.has_value());
  rememberText_->setVisible(showKey_.has_value());
  // Must come before the content is shown, since showLines may stretch the box that this puts back
  // to its normal size.
  resetLayout();

  const std::string* text = std::get_if<std::string>(&content_);
  // A plain dialog given a list of lines shows empty text; lists are drawn only for type 2.
  if (alert_type_ == 1) {
    showPlain(text ? *text : std::string());
  } else if (text) {
    showRichText(*text);
  } else {
    showLines(std::get<std::vector<std::string>>(content_));
  }
  // Has to follow the show methods, as each of them makes the cancel button visible again.
  if (options.confirmOnly) {
    confirmButton_->setPosition(kConfirmAloneAt);
    cancelButton_->setVisible(false);
  }
  title_->setString(options.title.value_or(kDefaultTitle));
  confirmFun_ = std::move(options.confirm);
  cancelFun_ = std::move(options.cancel);
  cancelButton_->setTitleText(options.cancelTitle.value_or(kDefaultCancel));
  confirmButton_->setTitleText(options.confirmTitle.value_or(kDefaultConfirm));
  open();
  if (options.countdown > 0) startCountdown(options.countdown);
}

// Undoes what showLines and confirmOnly change, including the inner panel's anchor, which a
// stretched box moves to the bottom edge.
void Alert::resetLayout() {
  box_->setContentSize({kBoxWidth, kBoxHeight});
  titlePlate_->setContentSize({361, 84});
  titlePlate_->setPosition(kTitleAt);
  title_->setPosition(kBoxWidth / 2, kBoxHeight);
  inner_->setContentSize({506, kInnerHeight});
  inner_->setAnchorPoint({0.5f, 0.5f});
  inner_->setPosition(kInnerAt);
  confirmButton_->setPosition(kConfirmAt);
}

void Alert::showPlain(const std::string& text) {
  text_->setVisible(true);
  text_->setString(text);
  cancelButton_->setVisible(true);
  if (richLabel_) richLabel_->setVisible(false);
  clearLines();
}

// The rich label is made on first use and then kept, hidden while another kind of content shows.
void Alert::showRichText(const std::string& text) {
  cancelButton_->setVisible(true);
  clearLines();
  if (!richLabel_) {
    richLabel_ = RichLabel::create(context_, RichLabelOptions{std::nullopt, 24, {255, 255, 255}, {475, 200}});
    richLabel_->setPosition(kRichTextAt);
    box_->addChild(richLabel_, 1);
  }
  richLabel_->setVisible(true);
  richLabel_->setLabelString(text);
  text_->setVisible(false);
}

void Alert::clearLines() {
  for (auto& line : rich_list_) line->removeFromParent();
  rich_list_.clear();
}

void Alert::showLines(const std::vector<std::string>& lines) {
  text_->setVisible(false);
  if (richLabel_) richLabel_->setVisible(false);
  cancelButton_->setVisible(true);
  // Rows are reused between dialogs. If the last list had five lines and this one has three, the
  // fourth and fifth rows stay in the box with empty text.
  for (auto& line : rich_list_) line->setLabelString("");
  float sum = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i >= rich_list_.size()) {
      auto line =
          RichLabel::create(context_, RichLabelOptions{std::nullopt, 24, {255, 255, 255}, {kLineWidth, 0}});
      box_->addChild(line, 1);
      rich_list_.push_back(line);
    }
    rich_list_[i]->setLabelString(lines[i]);
    sum += rich_list_[i]->getLabelHeight();
  }
  const auto n = static_cast<float>(lines.size());
  float y = kFirstLineAt.y;
  // The box grows with the text. If 5 lines adding up to 400 are too tall, the box becomes 603
  // high and the panel 400 + 24 + 20 = 444, standing on y 109. Its top is then at 553, 10 above
  // the first line at 543.
  if (sum > kInnerHeight) {
    box_->setContentSize({kBoxWidth, sum + 203});
    titlePlate_->setPosition(kTitleAt.x, sum + 203);
    title_->setPosition(kBoxWidth / 2, sum + 203);
    inner_->setContentSize({506, sum + 24 + 4 * n});
    inner_->setAnchorPoint({0.5f, 0});
    inner_->setPosition(290, 119 - 2 * n);
    y = sum + 143;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) y -= rich_list_[i - 1]->getLabelHeight() + kLineGap;
    rich_list_[i]->setPosition(kFirstLineAt.x, y);
  }
}

// The fade has its own tag, so stopCountdown leaves it running. A fade still under way is stopped
// before the opacity restarts at 50, so that two never work on the box together.
void Alert::open() {
  backdrop_->setVisible(true);
  box_->stopActionByTag(kCountdownTag + 1);
  box_->setOpacity(50);
  auto fade = engine::fadeTo(kOpenFadeSeconds, 255);
  fade->setTag(kCountdownTag + 1);
  box_->runAction(std::move(fade));
}

void Alert::close() { backdrop_->setVisible(false); }

bool Alert::isShowing() const { return backdrop_->isVisible(); }

bool Alert::remembers(const std::string& key) const {
  auto found = show_list_.find(key);
  return found != show_list_.end() && found->second;
}

void Alert::stopCountdown() {
  box_->stopActionByTag(kCountdownTag);
  downTime_ = 0;
}

// Expects no countdown to be running, which showAlert ensures by stopping the old one; a second
// timer would count down twice as fast.
void Alert::startCountdown(int seconds) {
  downTime_ = seconds;
  support::LifetimeGuard::Watch alive = life_.watch();
  auto tick = engine::callFunc([this, alive] {
    if (alive) countdownTick();
  });
  // The tick comes before the delay, so the number appears at once. A countdown of 3 shows (3),
  // (2) and (1) at 0, 1 and 2 seconds and confirms at 3.
  auto timer = engine::repeatForever(engine::sequenceOf(std::move(tick), engine::delayTime(1)));
  timer->setTag(kCountdownTag);
  box_->runAction(std::move(timer));
}

void Alert::countdownTick() {
  if (downTime_ > 0) {
    std::string number = "(" + std::to_string(downTime_) + ")";
    // The number is added to the untouched text in content_, so it replaces the last one instead
    // of piling up. A list of lines shows no number but still counts down.
    if (const std::string* text = std::get_if<std::string>(&content_)) {
      if (alert_type_ == 1) {
        text_->setString(*text + number);
      } else if (richLabel_) {
        richLabel_->setLabelString(*text + ColorUtils::formatRichText(kCountdownColor, number));
      }
    }
    --downTime_;
    return;
  }
  // Closed before the confirm runs, so a dialog the confirm opens stays open.
  stopCountdown();
  close();
  // Copied for the same reason as in press(): the confirm may call showAlert, which overwrites
  // confirmFun_.
  std::function<void()> confirm = confirmFun_;
  if (confirm) confirm();
}

}  // namespace client

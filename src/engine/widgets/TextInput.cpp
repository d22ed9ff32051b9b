/*
 * Holds editable text and changes it one UTF-8 character at a time, so no edit splits a multi-byte
 * character. Focus lives in the director, which keeps a single focused input; focus and unfocus
 * update it there and then tell the listener. Typing also ends in an event, while the plain
 * setters only mark the node changed. The text field and edit box add sizes and a background to
 * this.
 */
#include "engine/widgets/TextInput.h"

#include "engine/scene/Director.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/TextWrap.h"

namespace engine {

// Widgets start with touch off, and without it a tap would never reach onReleased to take focus.
TextInput::TextInput(const TextMetrics& /*metrics*/) { setTouchEnabled(true); }

void TextInput::setText(const std::string& text) {
  text_ = text;
  if (maxLength_ > 0) {
    std::vector<std::string_view> chars = utf8Characters(text_);
    if (chars.size() > static_cast<std::size_t>(maxLength_)) {
      std::size_t bytes = 0;
      // Adds up the bytes of the characters kept: "añb" with a limit of 2 keeps 1 + 2 = 3 bytes,
      // "añ".
      for (int i = 0; i < maxLength_; ++i) bytes += chars[static_cast<std::size_t>(i)].size();
      text_.resize(bytes);
    }
  }
  markChanged();
}

void TextInput::setPlaceholder(const std::string& text) {
  placeholder_ = text;
  markChanged();
}

void TextInput::setPlaceholderColor(Color3 color) {
  placeholderColor_ = color;
  markChanged();
}

void TextInput::setTextColor(Color3 color) {
  textColor_ = color;
  markChanged();
}

void TextInput::setFontSize(float size) {
  fontSize_ = size;
  markChanged();
}

void TextInput::setMaxLength(int characters) {
  maxLength_ = characters < 0 ? 0 : characters;
  // Passes the stored text through setText again so that a lower limit cuts it at once.
  setText(text_);
}

void TextInput::setPasswordMode(bool on) {
  password_ = on;
  markChanged();
}

std::string TextInput::shownText() const {
  if (!password_) return text_;
  return std::string(utf8Length(text_), '*');
}

bool TextInput::hasFocus() const { return director() && director()->focusedTextInput() == this; }

void TextInput::focus() {
  if (!director() || hasFocus()) return;
  // The old input gives up focus first, so its Detach comes before this one's Attach.
  if (TextInput* other = director()->focusedTextInput()) other->unfocus();
  director()->setFocusedTextInput(this);
  tell(TextInputEvent::Attach);
}

void TextInput::unfocus() {
  if (!hasFocus()) return;
  // Cleared before the event, so a listener that asks hasFocus on Detach gets false.
  director()->setFocusedTextInput(nullptr);
  tell(TextInputEvent::Detach);
}

void TextInput::insertText(const std::string& utf8) {
  std::string accepted;
  std::size_t have = utf8Length(text_);
  for (std::string_view c : utf8Characters(utf8)) {
    if (c == "\n") continue;
    // With a limit of 5 and "abc" present, "d\nef" adds "de": the newline is skipped and "f" no
    // longer fits.
    if (maxLength_ > 0 && have >= static_cast<std::size_t>(maxLength_)) break;
    accepted += c;
    ++have;
  }
  if (accepted.empty()) return;
  text_ += accepted;
  markChanged();
  tell(TextInputEvent::Insert);
}

void TextInput::deleteBackward() {
  if (text_.empty()) return;
  std::vector<std::string_view> chars = utf8Characters(text_);
  text_.resize(text_.size() - chars.back().size());
  markChanged();
  tell(TextInputEvent::Delete);
}

void TextInput::pressReturn() {
  // Told before unfocus, so the listener hears Return while the input still has focus, and Detach
  // after it.
  tell(TextInputEvent::Return);
  unfocus();
}

// Runs only for a release inside the widget that no scroll took over, so dragging a list by this
// input does not focus it.
void TextInput::onReleased(const Touch&) { focus(); }

void TextInput::tell(TextInputEvent event) {
  if (!listener_) return;
  auto keep = shared_from_this();
  Listener listener = listener_;
  listener(*this, event);
}

void TextInput::draw(DrawContext& context) const {
  bool empty = text_.empty();
  Color3 c = empty ? placeholderColor_ : textColor_;
  // The placeholder stays readable in password mode; only real text is masked.
  std::string shown = empty ? placeholder_ : shownText();
  if (shown.empty()) return;
  DrawCommand& command = context.add(DrawKind::Text, RectF{0, 0, contentSize().width, contentSize().height},
                                     Color4{c.r, c.g, c.b, 255});
  DrawDetails& text = context.list.details(command);
  text.text = shown;
  text.fontSize = fontSize_;
  text.valign = TextVAlign::Center;
}

std::shared_ptr<TextField> TextField::create(const TextMetrics& metrics, const std::string& placeholder,
                                             float fontSize) {
  std::shared_ptr<TextField> field(new TextField(metrics));
  field->setAnchorPoint({0.5f, 0.5f});
  field->setPlaceholder(placeholder);
  field->setFontSize(fontSize);
  field->setContentSize(Size{200, metrics.lineHeight(fontSize)});
  return field;
}

std::shared_ptr<EditBox> EditBox::create(Resources& resources, const TextMetrics& metrics, Size size,
                                         const std::string& background) {
  std::shared_ptr<EditBox> box(new EditBox(metrics));
  box->setAnchorPoint({0.5f, 0.5f});
  box->setContentSize(size);
  box->background_ = background;
  box->backgroundFound_ = !background.empty() && resources.imageSize(background).has_value();
  return box;
}

void EditBox::draw(DrawContext& context) const {
  // Drawn before the text so that the text lies on top.
  drawImage(context, background_, backgroundFound_, RectF{0, 0, contentSize().width, contentSize().height},
            {}, artLookOf(*this, ArtRole::Field));
  TextInput::draw(context);
}

}  // namespace engine

#pragma once
// The editable text of text fields and edit boxes: placeholder, a maximum
// length counted in characters, password mode, and the events of typing. A
// tap focuses it; the director then routes typed text, backspace and return to it.

#include <functional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/text/TextMetrics.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class TextInputEvent { Attach, Detach, Insert, Delete, Return };

class TextInput : public Widget {
 public:
  using Listener = std::function<void(TextInput& input, TextInputEvent event)>;

  const std::string& text() const { return text_; }
  // Sets the text, cut to the maximum length; tells no listener.
  void setText(const std::string& text);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(const std::string& text);
  Color3 placeholderColor() const { return placeholderColor_; }
  void setPlaceholderColor(Color3 color);
  Color3 textColor() const { return textColor_; }
  void setTextColor(Color3 color);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  // 0 = no limit. Counted in characters, not bytes.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int characters);
  bool isPasswordMode() const { return password_; }
  void setPasswordMode(bool on);
  // What is drawn: the text, or one "*" per character in password mode.
  std::string shownText() const;
  void addEventListener(Listener listener) { listener_ = std::move(listener); }

  bool hasFocus() const;
  // Takes / gives up the keyboard (Attach / Detach events).
  void focus();
  void unfocus();

  // --- Keyboard (the director calls these on the focused input) ---
  void insertText(const std::string& utf8);
  void deleteBackward();
  void pressReturn();

  void draw(DrawContext& context) const override;

 protected:
  explicit TextInput(const TextMetrics& metrics);
  void onReleased(const Touch& touch) override;
  void tell(TextInputEvent event);

 private:
  std::string text_;
  std::string placeholder_;
  Color3 placeholderColor_{166, 166, 166};
  Color3 textColor_ = kWhite;
  float fontSize_ = 20;
  int maxLength_ = 0;
  bool password_ = false;
  Listener listener_;
};

// A plain text field.
class TextField : public TextInput {
 public:
  static std::shared_ptr<TextField> create(const TextMetrics& metrics, const std::string& placeholder = "",
                                           float fontSize = 20);

 protected:
  using TextInput::TextInput;
};

enum class ReturnKey { Default, Done, Send, Search, Go };

// An edit box: a text input with a background image and a return-key type.
class EditBox : public TextInput {
 public:
  static std::shared_ptr<EditBox> create(Resources& resources, const TextMetrics& metrics, Size size,
                                         const std::string& background = "");
  const std::string& background() const { return background_; }
  ReturnKey returnKey() const { return returnKey_; }
  void setReturnType(ReturnKey key) { returnKey_ = key; }
  void draw(DrawContext& context) const override;

 protected:
  using TextInput::TextInput;

 private:
  std::string background_;
  bool backgroundFound_ = false;
  ReturnKey returnKey_ = ReturnKey::Default;
};

}  // namespace engine

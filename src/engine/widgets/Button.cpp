/*
 * Keeps a button's images, title and state, and turns them into draw commands. Most setters store
 * a value and mark the node changed; those that touch the normal image go through
 * adoptImageSize(), which may also resize the button. At draw time currentImage() picks the
 * picture, draw() picks an art role from the same flags, and the title is added after the image.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/NineSliceSprite.h"

namespace engine {

std::shared_ptr<Button> Button::create(Resources& resources, const TextMetrics& metrics,
                                       const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
  std::shared_ptr<Button> button(new Button(resources, metrics));
  button->setAnchorPoint({0.5f, 0.5f});
  button->setTouchEnabled(true);
  button->loadTextures(normal, pressed, disabled);
  return button;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
  normal_ = normal;
  pressed_ = pressed;
  disabled_ = disabled;
  adoptImageSize();
}

void Button::loadTextureNormal(const std::string& path) {
  normal_ = path;
  adoptImageSize();
}

void Button::loadTexturePressed(const std::string& path) {
  pressed_ = path;
  markChanged();
}

void Button::loadTextureDisabled(const std::string& path) {
  disabled_ = path;
  markChanged();
}

// The size follows the normal image only while adaptSize_ is on and nine-slice is off; an image
// whose size is not found leaves the old size. The change is marked either way, as the picture
// itself may differ.
void Button::adoptImageSize() {
  if (adaptSize_ && !scale9_ && !normal_.empty()) {
    if (auto size = resources_.imageSize(normal_))
      setContentSize(Size{static_cast<float>(size->width), static_cast<float>(size->height)});
  }
  markChanged();
}

const std::string& Button::currentImage() const {
  // Disabled wins over pressed, and a state without its own image falls through to the next check,
  // ending at the normal image.
  if ((!isEnabled() || !bright_) && !disabled_.empty()) return disabled_;
  if (isHighlighted() && !pressed_.empty()) return pressed_;
  return normal_;
}

void Button::setTitleText(const std::string& text) {
  title_ = text;
  markChanged();
}

void Button::setTitleColor(Color3 color) {
  titleColor_ = color;
  markChanged();
}

void Button::setTitleFontSize(float size) {
  titleSize_ = size;
  markChanged();
}

void Button::setTitleFontName(const std::string& font) {
  titleFont_ = font;
  markChanged();
}

void Button::setScale9Enabled(bool enabled) {
  scale9_ = enabled;
  // Turning nine-slice off again does not restore adaptSize_; ignoreContentAdaptWithSize(true)
  // does.
  if (enabled) adaptSize_ = false;
  markChanged();
}

void Button::setCapInsets(CapInsets insets) {
  insets_ = insets;
  markChanged();
}

void Button::setBright(bool bright) {
  bright_ = bright;
  markChanged();
}

void Button::setEnabled(bool enabled) {
  Widget::setEnabled(enabled);
  // This overrides an earlier setBright(), so a caller wanting an enabled button with the disabled
  // look calls setBright(false) afterwards.
  bright_ = enabled;
}

void Button::draw(DrawContext& context) const {
  RectF local{0, 0, contentSize().width, contentSize().height};
  const std::string& image = currentImage();
  ArtRole state = ArtRole::Button;
  if (!isEnabled() || !bright_)
    state = ArtRole::ButtonDisabled;
  else if (isHighlighted())
    state = ArtRole::ButtonPressed;
  ArtLook look = artLookOf(*this, state);
  if (look.role == ArtRole::Button) look.role = state;  // a node that says "button" keeps its states
  drawImage(context, image, resources_.imageSize(image).has_value(), local, scale9_ ? insets_ : CapInsets{},
            look);
  if (title_.empty()) return;
  float height = metrics_.lineHeight(titleSize_);
  // The title's rectangle is one line high and centred: a button 40 high with a line height of 24
  // puts it at y 8.
  DrawCommand& command =
      context.add(DrawKind::Text, RectF{0, (local.height - height) / 2, local.width, height},
                  Color4{titleColor_.r, titleColor_.g, titleColor_.b, 255});
  DrawDetails& text = context.list.details(command);
  text.text = title_;
  text.fontSize = titleSize_;
  text.fontPath = titleFont_;
  text.align = TextAlign::Center;
  text.valign = TextVAlign::Center;
}

}  // namespace engine

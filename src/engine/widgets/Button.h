#pragma once
// A button: normal, pressed and disabled images, a title (text, colour, size,
// font) centred on it, enabled state. Touch-enabled and swallowing from the start.

#include <string>

#include "engine/resources/Resources.h"
#include "engine/text/TextMetrics.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Button : public Widget {
 public:
  static std::shared_ptr<Button> create(Resources& resources, const TextMetrics& metrics,
                                        const std::string& normal = "", const std::string& pressed = "",
                                        const std::string& disabled = "");
  // Sets the three images; empty pressed/disabled images fall back to the normal one.
  void loadTextures(const std::string& normal, const std::string& pressed = "",
                    const std::string& disabled = "");
  void loadTextureNormal(const std::string& path);
  void loadTexturePressed(const std::string& path);
  void loadTextureDisabled(const std::string& path);
  const std::string& normalImage() const { return normal_; }
  // The image shown in the current state.
  const std::string& currentImage() const;

  const std::string& titleText() const { return title_; }
  void setTitleText(const std::string& text);
  Color3 titleColor() const { return titleColor_; }
  void setTitleColor(Color3 color);
  float titleFontSize() const { return titleSize_; }
  void setTitleFontSize(float size);
  void setTitleFontName(const std::string& font);
  // Nine-slice: the button keeps the content size it is given instead of the image's.
  void setScale9Enabled(bool enabled);
  void setCapInsets(CapInsets insets);
  // Whether the size follows the normal image (default on; off once a size is set with nine-slice).
  void ignoreContentAdaptWithSize(bool ignore) { adaptSize_ = ignore; }
  // Bright = the normal look; a disabled button shows its disabled image.
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setEnabled(bool enabled) override;

  void draw(DrawContext& context) const override;

 protected:
  Button(Resources& resources, const TextMetrics& metrics) : resources_(resources), metrics_(metrics) {}

 private:
  void adoptImageSize();
  Resources& resources_;
  const TextMetrics& metrics_;
  std::string normal_, pressed_, disabled_;
  std::string title_;
  std::string titleFont_;
  Color3 titleColor_ = kWhite;
  float titleSize_ = 20;
  bool scale9_ = false;
  bool adaptSize_ = true;
  bool bright_ = true;
  CapInsets insets_;
};

}  // namespace engine

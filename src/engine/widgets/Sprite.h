#pragma once
// A picture: an image file by path, or one frame of a sprite sheet. Its
// content size is the picture's pixel size; missing art draws a placeholder
// box of the node's size.

#include <optional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"

namespace engine {

// A frame of a sheet as a sprite shows it. `found` is false for a placeholder frame.
struct SpriteFrame {
  std::string sheet;  // "effect/new.plist"
  std::string name;   // "new_01.png"
  RectF rect;         // pixels within the sheet's image
  bool found = false;
};

class Sprite : public Node {
 public:
  // An empty sprite (draws nothing until given a picture).
  static std::shared_ptr<Sprite> create(Resources& resources);
  static std::shared_ptr<Sprite> create(Resources& resources, const std::string& imagePath);

  // Shows the image at `path`, taking its size; an unknown image keeps the size and draws a placeholder.
  void setTexture(const std::string& path);
  void setSpriteFrame(const SpriteFrame& frame);
  // Looks `frameName` up in the sheet `plist`; a missing frame becomes a placeholder frame.
  void setSpriteFrame(const std::string& plist, const std::string& frameName);
  const std::string& texture() const { return image_; }
  const std::optional<SpriteFrame>& spriteFrame() const { return frame_; }
  bool hasPicture() const { return !image_.empty() || frame_.has_value(); }
  void setFlippedX(bool flip);
  void setFlippedY(bool flip);
  Resources& resources() const { return resources_; }

  void draw(DrawContext& context) const override;

 protected:
  explicit Sprite(Resources& resources) : resources_(resources) {}

 private:
  Resources& resources_;
  std::string image_;
  bool imageFound_ = false;
  std::optional<SpriteFrame> frame_;
  std::string frameImage_;  // the frame as draw commands name it: "sheet#frame"
  bool flipX_ = false, flipY_ = false;
};

}  // namespace engine

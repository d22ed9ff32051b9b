#pragma once
// An image stretched to any size with its corners kept: cap insets (in source
// pixels) mark the border that does not stretch. All insets 0 = plain stretch.

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"

namespace engine {

struct CapInsets {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class NineSliceSprite : public Node {
 public:
  // Starts at the image's own size (or 0 x 0 when it is missing).
  static std::shared_ptr<NineSliceSprite> create(Resources& resources, const std::string& imagePath,
                                                 CapInsets insets = {});
  void setImage(const std::string& path);
  const std::string& image() const { return image_; }
  void setCapInsets(CapInsets insets);
  CapInsets capInsets() const { return insets_; }
  void draw(DrawContext& context) const override;

 protected:
  explicit NineSliceSprite(Resources& resources) : resources_(resources) {}

 private:
  Resources& resources_;
  std::string image_;
  bool found_ = false;
  CapInsets insets_;
};

// The look missing art of `node` takes: the node's own role where it names one, else `byKind`; its accent
// and glyph.
ArtLook artLookOf(const Node& node, ArtRole byKind);
// Adds an image command for `image` over `local` (a placeholder drawn as `look` when `found` is false).
void drawImage(DrawContext& context, const std::string& image, bool found, RectF local, CapInsets insets = {},
               const ArtLook& look = {});

}  // namespace engine

/*
 * Fills a widget's rectangle with an optional colour and an optional image: the setters store the
 * choice and call markChanged, and draw turns it into commands over the content size.
 */
#include "engine/widgets/Panel.h"

#include "engine/widgets/NineSliceSprite.h"

namespace engine {

std::shared_ptr<Panel> Panel::create() { return std::shared_ptr<Panel>(new Panel()); }

void Panel::setBackgroundColor(Color3 color) {
  background_ = color;
  markChanged();
}

// The opacity is kept apart from the colour, so it outlasts clearBackgroundColor and applies to
// the next colour set; the image does not use it.
void Panel::setBackgroundColorOpacity(uint8_t opacity) {
  backgroundOpacity_ = opacity;
  markChanged();
}

void Panel::clearBackgroundColor() {
  background_.reset();
  markChanged();
}

void Panel::setBackgroundImage(const std::string& path, bool found) {
  backgroundImage_ = path;
  backgroundFound_ = found;
  markChanged();
}

void Panel::draw(DrawContext& context) const {
  RectF local{0, 0, contentSize().width, contentSize().height};
  if (background_)
    context.add(DrawKind::FilledRect, local,
                Color4{background_->r, background_->g, background_->b, backgroundOpacity_});
  if (!backgroundImage_.empty()) {
    DrawCommand& command = context.add(backgroundFound_ ? DrawKind::Image : DrawKind::Placeholder, local);
    context.list.setImage(command, backgroundImage_);
    context.list.setArt(command, artLookOf(*this, ArtRole::Guess));
  }
}

}  // namespace engine

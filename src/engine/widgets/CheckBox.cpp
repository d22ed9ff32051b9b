/*
 * Draws a background with a cross on top while selected, and flips the selection on release.
 * create() looks both images up once and keeps the results for draw(), which picks a real image or
 * a placeholder by them.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/widgets/NineSliceSprite.h"

namespace engine {

std::shared_ptr<CheckBox> CheckBox::create(Resources& resources, const std::string& background,
                                           const std::string& cross) {
  std::shared_ptr<CheckBox> box(new CheckBox(resources));
  box->setAnchorPoint({0.5f, 0.5f});
  box->setTouchEnabled(true);
  box->background_ = background;
  box->cross_ = cross;
  auto size = background.empty() ? std::nullopt : resources.imageSize(background);
  box->backgroundFound_ = size.has_value();
  box->crossFound_ = !cross.empty() && resources.imageSize(cross).has_value();
  if (size) box->setContentSize(Size{static_cast<float>(size->width), static_cast<float>(size->height)});
  return box;
}

void CheckBox::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  markChanged();
}

void CheckBox::onReleased(const Touch&) {
  setSelected(!selected_);
  if (!selectListener_) return;
  // The listener may drop the last outside reference to this box or replace selectListener_, so
  // the box is held and a copy is called.
  auto keep = shared_from_this();
  SelectListener listener = selectListener_;
  listener(*this, selected_);
}

void CheckBox::draw(DrawContext& context) const {
  RectF local{0, 0, contentSize().width, contentSize().height};
  drawImage(context, background_, backgroundFound_, local, {}, artLookOf(*this, ArtRole::CheckBox));
  if (selected_) drawImage(context, cross_, crossFound_, local, {}, artLookOf(*this, ArtRole::CheckMark));
}

}  // namespace engine

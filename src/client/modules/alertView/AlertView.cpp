#include "client/modules/alertView/AlertView.h"

#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

AlertView::AlertView(engine::LayoutCache& layouts, const UITools& tools, engine::Node& uiUpLayer)
    : parts_(layouts, kChildren) {
  root_ = parts_.load(kLayout);
  root_->setVisible(false);
  uiUpLayer.addChild(root_, kDepth);
  panel_ = parts_.child<engine::Node>(*root_, kPanel);
  content_ = parts_.child<engine::Node>(*panel_, kContent);
  hint_ = parts_.child<engine::Node>(*panel_, kHint);
  picture_ = parts_.child<engine::Node>(*panel_, kPicture);
  if (auto* widget = panel_->asWidget()) {
    widget->setSwallowTouches(true);
    support::LifetimeGuard::Watch alive = life_.watch();
    tools.initButtonEvent2(*widget, [this, alive](engine::Widget&, engine::TouchEventType) {
      if (alive) tapped();
    });
  }
  if (auto* widget = content_->asWidget()) {
    widget->setTouchEnabled(true);
    widget->setSwallowTouches(false);
  }
  // Taps beside the tip go on to the screen behind; the tip leaves with the first of them.
  if (auto* beside = parts_.child<engine::Node>(*root_, kBeside)->asWidget()) {
    beside->setSwallowTouches(false);
    support::LifetimeGuard::Watch alive = life_.watch();
    beside->addTouchEventListener([this, alive](engine::Widget&, engine::TouchEventType type) {
      if (alive && type == engine::TouchEventType::Ended) root_->setVisible(false);
    });
  }
}

AlertView::~AlertView() {
  life_.end();
  root_->removeFromParent();
}

void AlertView::showAlertView(const std::vector<std::string>& lines) {
  hint_->setVisible(false);
  show_ = false;
  // The panel is the tip's own box: the picture's screen places are in its space.
  const engine::Vec2 origin = panel_->position();
  picture_->setPosition(kPictureFrom - origin);
  content_->setScale(0.9f, 1);
  // The content's own image starts hidden and fades in with the opening: left hidden, the lines would
  // lie over the screen behind with nothing under them, unreadable over its buttons and cells.
  auto contentImage = parts_.child<engine::Node>(*content_, kContentImage);
  contentImage->setOpacity(0);
  contentImage->runAction(engine::fadeIn(kOpening));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i >= rich_list_.size()) {
      auto label = RichLabel::create(parts_.widgetContext(),
                                     RichLabelOptions{std::nullopt, 24, {255, 255, 255}, {330, 0}});
      label->setPosition(170, 130);
      content_->addChild(label, 1);
      rich_list_.push_back(label);
    }
    rich_list_[i]->setLabelString(lines[i]);
  }
  root_->setVisible(true);
  picture_->runAction(engine::moveTo(0.3, kPictureTo - origin));
  support::LifetimeGuard::Watch alive = life_.watch();
  content_->runAction(engine::sequenceOf(engine::scaleTo(kOpening, 1, 1), engine::delayTime(1),
                                         engine::callFunc([this, alive] {
                                           if (!alive) return;
                                           hint_->setVisible(true);
                                           show_ = true;
                                         })));
}

void AlertView::tapped() {
  if (show_) {
    root_->setVisible(false);
    return;
  }
  show_ = true;
  for (auto& label : rich_list_) label->setOpacity(255);
  hint_->setVisible(true);
}

}  // namespace client

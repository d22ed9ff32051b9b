/*
 * Shows nine property totals in a panel whose visibility is its scale: `open` fills the labels and
 * grows the panel, while `press` either asks for the totals or shrinks an open panel.
 */
#include "client/modules/turnLife/AddPropertyPanel.h"

#include <string>

#include "engine/actions/Tweens.h"
#include "engine/widgets/Label.h"

namespace client {

AddPropertyPanel::AddPropertyPanel(engine::NodePtr panel,
                                   std::array<std::shared_ptr<engine::Label>, 9> labels)
    : panel_(std::move(panel)), labels_(std::move(labels)) {
  panel_->setScale(0);
}

void AddPropertyPanel::press(const std::function<void()>& ask) {
  if (!open_) return ask();
  scaleTo(0);
  open_ = false;
}

void AddPropertyPanel::open(const PropertyRow& totals) {
  for (std::size_t k = 0; k < labels_.size(); ++k) labels_[k]->setString("+" + std::to_string(totals[k]));
  scaleTo(1);
  open_ = true;
}

void AddPropertyPanel::scaleTo(float scale) {
  // Ends a tween still running, so a quick close after an open leaves only one scale acting on the
  // node.
  panel_->stopAllActions();
  panel_->runAction(engine::scaleTo(kScaleSeconds, scale));
}

}  // namespace client

#pragma once
// The add-property panel of the soaring and soul pages: closed at scale 0; its
// button asks the page's totals, whose arrival opens it; the button closes an
// open panel.

#include <array>
#include <functional>
#include <memory>

#include "client/modules/turnLife/TurnLifeRecords.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}  // namespace engine

namespace client {

class AddPropertyPanel {
 public:
  static constexpr double kScaleSeconds = 0.2;

  AddPropertyPanel(engine::NodePtr panel, std::array<std::shared_ptr<engine::Label>, 9> labels);
  // The button's press: asks the totals through `ask` when closed, closes when open.
  void press(const std::function<void()>& ask);
  void open(const PropertyRow& totals);
  bool isOpen() const { return open_; }

 private:
  void scaleTo(float scale);
  engine::NodePtr panel_;
  std::array<std::shared_ptr<engine::Label>, 9> labels_;
  bool open_ = false;
};

}  // namespace client

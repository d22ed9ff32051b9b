#pragma once
// A check box: a background image and a cross image shown while selected; a
// tap toggles it and tells the selection listener.

#include <functional>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/widgets/Widget.h"

namespace engine {

class CheckBox : public Widget {
 public:
  using SelectListener = std::function<void(CheckBox& box, bool selected)>;
  static std::shared_ptr<CheckBox> create(Resources& resources, const std::string& background = "",
                                          const std::string& cross = "");
  bool isSelected() const { return selected_; }
  // Sets the state without telling the listener.
  void setSelected(bool selected);
  void addEventListener(SelectListener listener) { selectListener_ = std::move(listener); }
  void draw(DrawContext& context) const override;

 protected:
  // The images are looked up when drawn; `resources` is kept in the signature the screens call.
  explicit CheckBox(Resources& /*resources*/) {}
  void onReleased(const Touch& touch) override;

 private:
  std::string background_, cross_;
  bool backgroundFound_ = false, crossFound_ = false;
  bool selected_ = false;
  SelectListener selectListener_;
};

}  // namespace engine

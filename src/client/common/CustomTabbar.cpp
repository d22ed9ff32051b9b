/*
 * Builds one button per title and keeps the selected one apart by skin, title colour and art role.
 * A tap and a call from code both go through changeIndex(), which records the new index, restyles
 * the whole bar and then tells the caller. Indices are 1-based throughout, while the button vector
 * starts at 0, hence the index - 1 at each access.
 */
#include "client/common/CustomTabbar.h"

#include "engine/widgets/Label.h"

namespace client {

namespace {

engine::Color3 toEngine(Color3B c) { return engine::Color3{c.r, c.g, c.b}; }

// Without skins both tabs would draw alike: the chosen one says so in the flat theme.
void markChosen(engine::Button& button, bool chosen) {
  // A default look is set on tabs that are not chosen too, which clears the mark from the tab that
  // had it before.
  engine::ArtLook look;
  if (chosen) look.role = engine::ArtRole::ButtonSelected;
  button.setArtLook(std::move(look));
}

}  // namespace

std::shared_ptr<CustomTabbar> CustomTabbar::create(engine::WidgetContext context, const UITools& tools,
                                                   TabbarOptions options) {
  std::shared_ptr<CustomTabbar> bar(new CustomTabbar());
  bar->options_ = std::move(options);
  // Building waits until a shared_ptr owns the bar, because build() calls weak_from_this(), which
  // would give an empty pointer inside the constructor.
  bar->build(context, tools);
  return bar;
}

void CustomTabbar::build(engine::WidgetContext context, const UITools& tools) {
  const int count = static_cast<int>(options_.titles.size());
  const float w = options_.width, h = options_.height, gap = options_.gap;
  for (int i = 1; i <= count; ++i) {
    const std::string& skin = i == 1 ? options_.selectedSkin : options_.normalSkin;
    auto button = engine::Button::create(context.resources, context.metrics, skin, skin, skin);
    button->setScale9Enabled(true);
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({w, h});
    button->setTitleFontSize(kTitleFontSize);
    button->setTitleColor(toEngine(i == 1 ? selectedColor_ : normalColor_));
    markChosen(*button, i == 1);
    const std::string& title = options_.titles[static_cast<size_t>(i - 1)];
    if (options_.textOffset) {
      auto text = engine::Label::create(context.metrics, title, kTitleFontSize);
      text->setAnchorPoint({0.5f, 0.5f});
      text->setPosition(w / 2 + options_.textOffset->x, h / 2 + options_.textOffset->y);
      button->addChild(text);
    } else {
      button->setTitleText(title);
    }
    if (!options_.vertical) {
      button->setPosition(static_cast<float>(i - 1) * (w + gap), 0);
    } else {
      // Tab 1 stands farthest from y 0 and the last tab on it. With 3 tabs of height 54 and no
      // gap, tab 1 is at 108 and tab 3 at 0; bottomUp negates this, putting tab 1 at -108.
      float step = static_cast<float>(count - i) * (h + gap);
      button->setPosition(0, options_.bottomUp ? -step : step);
    }
    // Held weakly so that a button's handler neither keeps the bar alive nor touches it once it is
    // gone.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    tools.initButtonEvent(*button, [weak, i](engine::Widget&, engine::TouchEventType) {
      if (auto self = std::static_pointer_cast<CustomTabbar>(weak.lock())) self->changeIndex(i);
    });
    addChild(button);
    tab_list_.push_back(button);
  }
}

void CustomTabbar::changeIndex(int index) {
  if (index == tabtype_ || tab(index) == nullptr) return;
  // The index and the look change before the callback, so the callback sees the new selection, and
  // selecting the same tab again from inside it ends at the check above.
  tabtype_ = index;
  restyle();
  if (options_.onSelect) options_.onSelect(index);
}

void CustomTabbar::restyle() {
  for (int i = 1; i <= static_cast<int>(tab_list_.size()); ++i) {
    engine::Button& button = *tab_list_[static_cast<size_t>(i - 1)];
    const std::string& skin = i == tabtype_ ? options_.selectedSkin : options_.normalSkin;
    button.loadTextures(skin, skin, skin);
    markChosen(button, i == tabtype_);
    // A tab with a colour of its own is left out, which is what lets that colour survive selection
    // changes.
    if (tab_color_.count(i) == 0)
      button.setTitleColor(toEngine(i == tabtype_ ? selectedColor_ : normalColor_));
  }
}

void CustomTabbar::setFontColor(Color3B normal, Color3B selected) {
  normalColor_ = normal;
  selectedColor_ = selected;
}

void CustomTabbar::setTabColorBySingle(int index, Color3B color) {
  // Stored even when the tab does not exist; only the immediate repaint needs a button.
  tab_color_[index] = color;
  if (engine::Button* button = tab(index)) button->setTitleColor(toEngine(color));
}

void CustomTabbar::setTabName(const std::map<int, std::string>& titles) {
  for (const auto& [index, title] : titles) {
    if (engine::Button* button = tab(index)) button->setTitleText(title);
  }
}

engine::Button* CustomTabbar::tab(int index) const {
  if (index < 1 || index > static_cast<int>(tab_list_.size())) return nullptr;
  return tab_list_[static_cast<size_t>(index - 1)].get();
}

}  // namespace client

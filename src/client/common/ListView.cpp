/*
 * Runs an accordion in which toggle() is the centre: it restyles the headers, computes the
 * heights, has buildItems() fill the item buttons and has moveHeaders() slide everything into
 * place. Item buttons are a pool of slots, and firstItem_ ties slot 0 to an item of the open
 * group, so a button may stand for different items over time. Positions run downwards from y 0,
 * and the item block stays hidden until the headers have made room for it.
 */
#include "client/common/ListView.h"

#include <algorithm>
#include <cmath>

#include "client/utils/ColorUtils.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"

namespace client {

namespace {

constexpr int kNormalColor = 2;
constexpr int kOpenColor = 12;

engine::Color3 palette(int index) {
  Color3B c = ColorUtils::rgb(index);
  return engine::Color3{c.r, c.g, c.b};
}

}  // namespace

std::shared_ptr<ListView> ListView::create(engine::WidgetContext context, const UITools& tools,
                                           ListViewOptions options, std::vector<ListGroup> groups) {
  // With the default header of 132 by 54, items become 112 by 49.
  if (options.itemWidth <= 0) options.itemWidth = options.headerWidth - 20;
  if (options.itemHeight <= 0) options.itemHeight = options.headerHeight - 5;
  std::shared_ptr<ListView> list(new ListView(context, tools));
  list->options_ = std::move(options);
  // The block must exist before initItems(), whose closing toggle() hides and fills it.
  list->itemBlock_ = engine::Node::create();
  list->itemBlock_->setVisible(false);
  list->addChild(list->itemBlock_);
  list->initItems(std::move(groups));
  return list;
}

std::shared_ptr<engine::Button> ListView::makeButton(const std::string& skin, engine::Size size,
                                                     int paletteIndex) {
  auto button = engine::Button::create(context_.resources, context_.metrics, skin, skin, skin);
  button->setScale9Enabled(true);
  button->ignoreContentAdaptWithSize(false);
  button->setContentSize(size);
  button->setTitleFontSize(static_cast<float>(options_.fontSize));
  button->setTitleColor(palette(paletteIndex));
  // Touches are passed on, so a container beneath can still follow a drag that begins on a button.
  button->setSwallowTouches(false);
  return button;
}

void ListView::initItems(std::vector<ListGroup> groups) {
  groups_ = std::move(groups);
  const int n = static_cast<int>(groups_.size());
  const float rowStep = options_.headerHeight + kGap;
  std::weak_ptr<engine::Node> weak = weak_from_this();
  for (int i = 1; i <= n; ++i) {
    if (static_cast<int>(tab_list_.size()) < i) {
      auto header =
          makeButton(options_.normalSkin, {options_.headerWidth, options_.headerHeight}, kNormalColor);
      // Only a starting place, from which moveHeaders() slides the header to its target.
      header->setPosition(0, static_cast<float>(n - i) * rowStep);
      ButtonActions actions;
      actions.pressed = [weak](engine::Widget&, engine::TouchEventType) {
        if (auto self = std::static_pointer_cast<ListView>(weak.lock())) self->headerPressedAt_ = self->now();
      };
      actions.released = [weak, i](engine::Widget&, engine::TouchEventType) {
        auto self = std::static_pointer_cast<ListView>(weak.lock());
        // The epsilon lets a release at exactly the limit still count. Without a clock now() gives
        // 0 both times, so each release is a tap.
        if (!self || self->now() - self->headerPressedAt_ > kTapLimit + engine::kTimeEpsilon) return;
        self->toggle(i);
        // Reports the state after the toggle: 0 when the tap closed the group.
        if (self->options_.onHeader) self->options_.onHeader(self->tabtype_);
      };
      tools_.initButtonEvent(*header, std::move(actions));
      addChild(header);
      tab_list_.push_back(header);
    }
    tab_list_[static_cast<size_t>(i - 1)]->setTitleText(groups_[static_cast<size_t>(i - 1)].title);
  }
  // Surplus headers go from the end, so the index captured by each remaining header's handler
  // stays right.
  while (static_cast<int>(tab_list_.size()) > n) {
    tab_list_.back()->removeFromParent();
    tab_list_.pop_back();
  }
  if (tabtype_ > n) tabtype_ = 0;
  // Since toggle() closes the open group, a refill while group 1 is open closes it, whereas a
  // refill with group 2 open switches to group 1.
  toggle(1);
}

void ListView::toggle(int index) {
  if (index == tabtype_) index = 0;
  // The old header gets its normal look back while tabtype_ still names it.
  if (engine::Button* open = tabtype_ >= 1 && tabtype_ <= static_cast<int>(tab_list_.size())
                                 ? tab_list_[static_cast<size_t>(tabtype_ - 1)].get()
                                 : nullptr) {
    open->loadTextures(options_.normalSkin, options_.normalSkin, options_.normalSkin);
    open->setTitleColor(palette(kNormalColor));
  }
  if (index >= 1 && index <= static_cast<int>(tab_list_.size())) {
    engine::Button& header = *tab_list_[static_cast<size_t>(index - 1)];
    header.loadTextures(options_.selectedSkin, options_.selectedSkin, options_.selectedSkin);
    header.setTitleColor(palette(kOpenColor));
  }
  // Set ahead of the item work below, because itemBlockY() reads both tabtype_ and item_height_
  // when buildItems() picks its range.
  tabtype_ = index;
  itemBlock_->setVisible(false);
  list_height_ = static_cast<float>(groups_.size()) * (options_.headerHeight + kGap);
  if (index == 0 || index > static_cast<int>(groups_.size())) {
    item_height_ = 0;
  } else {
    const ListGroup& group = groups_[static_cast<size_t>(index - 1)];
    // Counts all items, with or without a button, so the reported size does not depend on the
    // visible band. Four items of height 49 give 4 * 52 = 208.
    item_height_ = static_cast<float>(group.values.size()) * (options_.itemHeight + kGap);
    buildItems(group);
  }
  moveHeaders();
}

float ListView::itemBlockY() const {
  const float rowStep = options_.headerHeight + kGap;
  // The y of the group's last item, which is the block's origin. With group 1 open and an item
  // height of 208 it is -211; with group 2 open and headers of 54 it is -268.
  return -static_cast<float>(tabtype_ - 1) * rowStep - item_height_ - kGap;
}

void ListView::setVisibleBand(float bottom, float top) {
  bandBottom_ = bottom;
  bandTop_ = top;
  // With no group open the band is just kept for the next toggle().
  if (tabtype_ >= 1 && tabtype_ <= static_cast<int>(groups_.size()))
    buildItems(groups_[static_cast<std::size_t>(tabtype_ - 1)]);
}

void ListView::buildItems(const ListGroup& group) {
  const std::size_t m = group.values.size();
  const double step = options_.itemHeight + kGap;
  // Item j (from 0) stands at blockY + (m - 1 - j) * step; a band's height more on either side.
  const double margin = static_cast<double>(bandTop_) - bandBottom_;
  // Both bounds count steps up from the last item. For 200 items in group 1, a step of 52 and the
  // default band, blockY is -10403, above is 243.75 and below about 111.73. That makes first 0 and
  // last 89, so 89 buttons serve the 200 items.
  const double above = (static_cast<double>(bandTop_) + margin - itemBlockY()) / step;
  const double below =
      (static_cast<double>(bandBottom_) - margin - options_.itemHeight - itemBlockY()) / step;
  const double count = static_cast<double>(m);
  // Clamped while still a double, as a negative value must not be converted to size_t. Using first
  // as the lower bound of last keeps last - first from wrapping, and an empty group gives 0 for
  // both.
  const auto first = static_cast<std::size_t>(std::clamp(std::floor(count - 1 - above), 0.0, count));
  const auto last =
      static_cast<std::size_t>(std::clamp(std::ceil(count - below), static_cast<double>(first), count));
  firstItem_ = first;
  std::weak_ptr<engine::Node> weak = weak_from_this();
  for (std::size_t slot = 0; slot < last - first; ++slot) {
    if (item_list_.size() <= slot) {
      auto item = makeButton(options_.normalSkin, {options_.itemWidth, options_.itemHeight}, kNormalColor);
      ButtonActions actions;
      actions.pressed = [weak](engine::Widget&, engine::TouchEventType) {
        if (auto self = std::static_pointer_cast<ListView>(weak.lock())) self->itemPressedAt_ = self->now();
      };
      // Captures the slot, not the item, because the button is reused; the item index is worked
      // out from firstItem_ at the moment of release.
      actions.released = [weak, slot](engine::Widget&, engine::TouchEventType) {
        auto self = std::static_pointer_cast<ListView>(weak.lock());
        if (!self || self->now() - self->itemPressedAt_ > kTapLimit + engine::kTimeEpsilon) return;
        if (self->tabtype_ < 1 || self->tabtype_ > static_cast<int>(self->groups_.size())) return;
        const ListGroup& open = self->groups_[static_cast<size_t>(self->tabtype_ - 1)];
        const std::size_t index = self->firstItem_ + slot;
        if (slot >= self->item_list_.size() || index >= open.values.size()) return;
        // A copy, since the action may refill the list and so destroy the group that the reference
        // points into.
        nlohmann::json params = open.values[index].params;
        if (self->options_.onItem) self->options_.onItem(params, self->tabtype_);
      };
      tools_.initButtonEvent(*item, std::move(actions));
      itemBlock_->addChild(item);
      item_list_.push_back(item);
    }
    const std::size_t j = first + slot;
    const ListItem& value = group.values[j];
    engine::Button& item = *item_list_[slot];
    // Params that are no object, or a "color" that is no integer, fall back to the normal title
    // colour.
    const nlohmann::json* color =
        value.params.is_object() && value.params.contains("color") ? &value.params.at("color") : nullptr;
    item.setTitleColor(palette(color && color->is_number_integer() ? color->get<int>() : kNormalColor));
    item.setTitleText(value.title);
    item.setPosition(0, static_cast<float>(m - 1 - j) * static_cast<float>(step));
  }
  while (item_list_.size() > last - first) {
    item_list_.back()->removeFromParent();
    item_list_.pop_back();
  }
}

void ListView::moveHeaders() {
  // Drops a reveal still pending from an earlier toggle, which would show the block at an outdated
  // height.
  itemBlock_->stopAllActions();
  const int n = static_cast<int>(tab_list_.size());
  const float rowStep = options_.headerHeight + kGap;
  const float total = list_height_ + item_height_;
  const int open = tabtype_;
  for (int i = 1; i <= n; ++i) {
    bool above = open == 0 || i <= open;
    // Headers up to the open one stack down from 0, the rest sit below the items. With 3 groups,
    // group 1 open and 208 of items, total is 379, so header 2 goes to 114 - 379 = -265 and header
    // 3 to -322.
    float target =
        above ? -static_cast<float>(i - 1) * rowStep : static_cast<float>(n - i + 1) * rowStep - total;
    engine::Button& header = *tab_list_[static_cast<size_t>(i - 1)];
    if (header.position().y == target && header.position().x == 0) continue;
    header.stopAllActions();
    // Each part first runs 10 past its target, away from the gap between them, and then settles
    // back.
    float overshoot = above ? target + kOvershoot : target - kOvershoot;
    header.runAction(engine::sequenceOf(engine::moveTo(kMoveSeconds, {0, overshoot}),
                                        engine::moveTo(kMoveSeconds, {0, target})));
  }
  if (open == 0 || item_height_ == 0) return;
  float blockY = itemBlockY();
  std::weak_ptr<engine::Node> block = itemBlock_;
  // The delay matches the first of the two header moves, so the items appear as the headers begin
  // to settle.
  itemBlock_->runAction(engine::sequenceOf(engine::delayTime(kMoveSeconds), engine::callFunc([block, blockY] {
                                             if (auto node = block.lock()) {
                                               node->setPosition(0, blockY);
                                               node->setVisible(true);
                                             }
                                           })));
}

engine::Size ListView::getContainSize() const { return {options_.headerWidth, list_height_ + item_height_}; }

}  // namespace client

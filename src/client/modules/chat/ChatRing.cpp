/*
 * Keeps a bounded set of labels in a scroll pane and places them again after each added line.
 * add() fills new slots until the capacity is reached, then overwrites the slot at `top_` and
 * moves `top_` on. layOut() then sizes the content and stacks the labels from the top or, once
 * `turn_back_` is set, from the bottom.
 */
#include "client/modules/chat/ChatRing.h"

#include <algorithm>

#include "client/utils/RichLabel.h"

namespace client {
namespace {
constexpr int kFontSize = 22;
}  // namespace

ChatRing::ChatRing(engine::WidgetContext context, engine::ScrollView& pane, int capacity, float paneHeight)
    : context_(context), pane_(pane), capacity_(capacity), paneHeight_(paneHeight) {}

// The capacity must be at least 1. With capacity 3, the fourth line overwrites slot 0 and `top_`
// becomes 1, where the oldest remaining line sits.
void ChatRing::add(const std::string& markup, bool scroll) {
  if (static_cast<int>(entries_.size()) >= capacity_) {
    Entry& oldest = entries_[static_cast<std::size_t>(top_)];
    oldest.label->setLabelString(markup);
    oldest.height = oldest.label->getLabelHeight();
    top_ = (top_ + 1) % capacity_;
  } else {
    RichLabelOptions options;
    options.fontSize = kFontSize;
    options.dimensions = {kLabelWidth, 0};
    auto label = RichLabel::create(context_, options);
    label->setLabelString(markup);
    pane_.addContentChild(label);
    entries_.push_back({label, label->getLabelHeight()});
  }
  layOut(scroll);
}

void ChatRing::clear() {
  for (Entry& entry : entries_) entry.label->removeFromParent();
  entries_.clear();
  top_ = 0;
  turn_back_ = false;
  // Set here directly because layOut() reads the last entry and so needs a ring that is not empty.
  pane_.setInnerContainerSize({kContentWidth, paneHeight_});
}

void ChatRing::layOut(bool scroll) {
  float total = 0;
  for (const Entry& entry : entries_) total += entry.height;
  const float contentHeight = std::max(total, paneHeight_);
  pane_.setInnerContainerSize({kContentWidth, contentHeight});
  if (!turn_back_) {
    // While the ring is filling, the last slot holds the newest line, so this is the height of the
    // lines before it. A pane 600 high turns once they pass 570.
    const float older = total - entries_.back().height;
    if (older > paneHeight_ - kTurnMargin) turn_back_ = true;
  }
  if (turn_back_) {
    layOutBottomUp();
  } else {
    // A label's y is its upper edge in both layouts: here it is placed before its height is
    // subtracted, in layOutBottomUp() after its height is added.
    float y = contentHeight;
    for (const Entry& entry : entries_) {
      entry.label->setPosition(kLabelCentre, y);
      y -= entry.height;
    }
  }
  if (total >= paneHeight_ && scroll) pane_.jumpToBottom();
}

void ChatRing::layOutBottomUp() {
  // Newest first: from the entry before the top back to the first, then from the last back to the top.
  const int count = static_cast<int>(entries_.size());
  float bottom = 0;
  for (int k = 0; k < count; ++k) {
    // Adding `count` keeps the left side of % from going negative. With 3 entries and `top_` 1 the
    // order is 0, 2, 1, newest to oldest; while the ring is filling `top_` is 0 and the walk
    // starts at the last slot.
    int index = (top_ - 1 - k + count) % count;
    const Entry& entry = entries_[static_cast<std::size_t>(index)];
    bottom += entry.height;
    entry.label->setPosition(kLabelCentre, bottom);
  }
}

}  // namespace client

/*
 * Scrolls by moving an inner panel behind a clipped view, and builds paging and item lists on
 * that. Jumps and drags end in setInnerPosition, which clamps and tells the listener; timed
 * scrolls run a tagged action on the inner panel, which a new touch stops. Touches arrive directly
 * or through interceptTouch from a child, and touchedDirectly_ keeps one move from being applied
 * twice. PageView snaps through onDragEnded, and ListView puts off placing its items until
 * settleLayout, so methods settle before they read sizes or positions.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Ease.h"
#include "engine/actions/Tweens.h"

namespace engine {

namespace {
// Marks the running scroll so that a new scroll or touch can stop it and leave other actions on
// the inner panel alone.
constexpr int kScrollActionTag = 0x5C011;
// A drag longer than this (design points) scrolls instead of tapping the widget it began on.
constexpr float kDragThreshold = 10;
}  // namespace

std::shared_ptr<ScrollView> ScrollView::create() {
  std::shared_ptr<ScrollView> view(new ScrollView());
  view->initInner();
  return view;
}

// Has to run once before the view is used, as the other methods rely on inner_; each create
// function calls it.
void ScrollView::initInner() {
  setTouchEnabled(true);
  setClippingEnabled(true);
  inner_ = Panel::create();
  inner_->setName("innerContainer");
  addChild(inner_, 0);
  indexContent();
}

void ScrollView::setDirection(ScrollDirection direction) {
  direction_ = direction;
  indexContent();
}

void ScrollView::indexContent() {
  // Both is indexed by vertical place, like Vertical.
  inner_->indexChildrenByPlace(direction_ == ScrollDirection::Horizontal ? PlaceAxis::Horizontal
                                                                         : PlaceAxis::Vertical);
}

void ScrollView::setContentSize(Size size) {
  Panel::setContentSize(size);
  // Passing the inner panel its own size again grows it where the view has become larger. inner_
  // is still null before initInner.
  if (inner_) setInnerContainerSize(inner_->contentSize());
}

// Raises the size to at least the view's, then scrolls to the top; the horizontal position is kept
// as far as clamp allows.
void ScrollView::setInnerContainerSize(Size size) {
  Size view = contentSize();
  size.width = std::max(size.width, view.width);
  size.height = std::max(size.height, view.height);
  inner_->setContentSize(size);
  jumpToTop();
}

void ScrollView::addContentChild(NodePtr child, int localZOrder) {
  inner_->addChild(std::move(child), localZOrder);
}

// Keeps the view covered by content. With a view 100 high and an inner panel 300 high, y runs from
// -200 (top on show) to 0 (bottom on show). The min with 0 keeps the lower bound from passing the
// upper, which std::clamp requires.
Vec2 ScrollView::clamp(Vec2 p) const {
  Size view = contentSize();
  Size inner = inner_->contentSize();
  p.x = std::clamp(p.x, std::min(0.0f, view.width - inner.width), 0.0f);
  p.y = std::clamp(p.y, std::min(0.0f, view.height - inner.height), 0.0f);
  return p;
}

void ScrollView::setInnerPosition(Vec2 position) {
  settleNow();
  inner_->setPosition(clamp(position));
  if (scrollListener_) scrollListener_(*this);
}

void ScrollView::jumpToTop() {
  // setInnerPosition settles too, but only after its argument is worked out, which would then use
  // the old inner size. The other jumps and scrolls settle first for the same reason.
  settleNow();
  setInnerPosition({inner_->position().x, contentSize().height - inner_->contentSize().height});
}
void ScrollView::jumpToBottom() {
  settleNow();
  setInnerPosition({inner_->position().x, 0});
}
void ScrollView::jumpToLeft() {
  settleNow();
  setInnerPosition({0, inner_->position().y});
}
void ScrollView::jumpToRight() {
  settleNow();
  setInnerPosition({contentSize().width - inner_->contentSize().width, inner_->position().y});
}

void ScrollView::jumpToPercentVertical(float percent) {
  settleNow();
  float range = inner_->contentSize().height - contentSize().height;
  // A view of 100 over an inner height of 300 has a range of 200, so 25 percent gives y -150.
  setInnerPosition({inner_->position().x, -range + range * std::clamp(percent, 0.0f, 100.0f) / 100});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  settleNow();
  float range = inner_->contentSize().width - contentSize().width;
  // The left edge is at x 0, so the offset grows from 0: with a range of 200, 25 percent gives x
  // -50.
  setInnerPosition({-range * std::clamp(percent, 0.0f, 100.0f) / 100, inner_->position().y});
}

void ScrollView::scrollInnerTo(Vec2 position, double seconds) {
  settleNow();
  inner_->stopActionByTag(kScrollActionTag);
  if (seconds <= 0) return setInnerPosition(position);
  // The action moves inner_ itself and does not pass through setInnerPosition, so the target is
  // clamped beforehand.
  ActionPtr move = ease(EaseKind::Out, moveTo(seconds, clamp(position)), 2.0);
  move->setTag(kScrollActionTag);
  inner_->runAction(std::move(move));
}

void ScrollView::scrollToTop(double seconds) {
  settleNow();
  scrollInnerTo({inner_->position().x, contentSize().height - inner_->contentSize().height}, seconds);
}

void ScrollView::scrollToBottom(double seconds) {
  settleNow();
  scrollInnerTo({inner_->position().x, 0}, seconds);
}

void ScrollView::scrollToPercentVertical(float percent, double seconds) {
  settleNow();
  float range = inner_->contentSize().height - contentSize().height;
  scrollInnerTo({inner_->position().x, -range + range * std::clamp(percent, 0.0f, 100.0f) / 100}, seconds);
}

RectF ScrollView::visibleRect() const {
  settleNow();
  // The inner panel moves against the view: at y -150 the part on show starts 150 above its
  // bottom.
  return RectF{-inner_->position().x, -inner_->position().y, contentSize().width, contentSize().height};
}

void ScrollView::dragBy(Vec2 delta) {
  if (direction_ == ScrollDirection::Vertical) delta.x = 0;
  if (direction_ == ScrollDirection::Horizontal) delta.y = 0;
  // A move wholly across the scroll direction stops here, so it neither counts as a drag nor calls
  // the listener.
  if (delta == Vec2{}) return;
  dragging_ = true;
  setInnerPosition(inner_->position() + delta);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
  // Items waiting to be placed are settled before the touch is judged.
  settleNow();
  if (!Widget::onTouchBegan(touch)) return false;
  inner_->stopActionByTag(kScrollActionTag);
  dragging_ = false;
  touchedDirectly_ = true;
  return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
  Widget::onTouchMoved(touch);
  // Both points are converted to the view's own space, so the content keeps to the finger when the
  // view is scaled.
  Vec2 now = convertToNodeSpace(touch.location);
  Vec2 before = convertToNodeSpace(touch.previousLocation);
  dragBy(now - before);
}

void ScrollView::onTouchEnded(const Touch& touch) {
  Widget::onTouchEnded(touch);
  // Called while dragging_ still holds its value, and also after a plain tap.
  onDragEnded();
  dragging_ = false;
  touchedDirectly_ = false;
}

void ScrollView::onTouchCancelled(const Touch& touch) {
  Widget::onTouchCancelled(touch);
  onDragEnded();
  dragging_ = false;
  touchedDirectly_ = false;
}

// Receives the touches of child widgets, so that a drag begun on one still scrolls. The content
// follows from the first move, while the child keeps the touch until it is over 10 points from its
// start on either axis: 6 across and 11 up is enough.
void ScrollView::interceptTouch(TouchEventType type, Widget& sender, const Touch& touch) {
  if (&sender != this) {
    if (type == TouchEventType::Began) {
      inner_->stopActionByTag(kScrollActionTag);
      touchedDirectly_ = false;
    }
    if (type == TouchEventType::Moved) {
      Vec2 now = convertToNodeSpace(touch.location);
      Vec2 before = convertToNodeSpace(touch.previousLocation);
      Vec2 fromStart = now - convertToNodeSpace(touch.startLocation);
      if (std::abs(fromStart.x) > kDragThreshold || std::abs(fromStart.y) > kDragThreshold)
        sender.loseTouchToScroll();
      if (!touchedDirectly_) dragBy(now - before);  // a direct touch scrolls through onTouchMoved
    }
    if (!touchedDirectly_ && (type == TouchEventType::Ended || type == TouchEventType::Cancelled)) {
      onDragEnded();
      dragging_ = false;
    }
  }
  Widget::interceptTouch(type, sender, touch);
}

// ---------------------------------------------------------------- PageView

std::shared_ptr<PageView> PageView::create() {
  std::shared_ptr<PageView> view(new PageView());
  view->initInner();
  view->setDirection(ScrollDirection::Horizontal);
  return view;
}

void PageView::addPage(std::shared_ptr<Panel> page) {
  pages_.push_back(page);
  addContentChild(std::move(page));
  layoutPages();
}

void PageView::removePageAtIndex(int index) {
  if (index < 0 || index >= pageCount()) return;
  pages_[static_cast<std::size_t>(index)]->removeFromParent();
  pages_.erase(pages_.begin() + index);
  // Removing the last page while it is on show moves to the new last one; the inner max keeps the
  // bounds valid when no page is left.
  current_ = std::clamp(current_, 0, std::max(0, pageCount() - 1));
  layoutPages();
}

void PageView::layoutPages() {
  Size view = contentSize();
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->setContentSize(view);
    pages_[i]->setPosition(view.width * static_cast<float>(i), 0);
  }
  // The size comes first because it limits the position. With three pages 320 wide the inner width
  // is 960, and page 2 shows at x -640.
  setInnerContainerSize(
      Size{view.width * static_cast<float>(std::max<std::size_t>(1, pages_.size())), view.height});
  setInnerPosition({-view.width * static_cast<float>(current_), 0});
}

void PageView::scrollToPage(int index, double seconds) {
  if (pageCount() == 0) return;
  index = std::clamp(index, 0, pageCount() - 1);
  bool changed = index != current_;
  current_ = index;
  // Scrolls even when the index is unchanged, so a page dragged part of the way returns. The
  // listener hears only of a new index, and hears it as the scroll starts.
  scrollInnerTo({-contentSize().width * static_cast<float>(index), 0}, seconds);
  if (changed && pageListener_) pageListener_(*this, current_);
}

void PageView::onDragEnded() {
  float width = contentSize().width;
  if (width <= 0 || pageCount() == 0) return;
  // At width 320, x -500 gives 1.56, which rounds to page 2.
  int nearest = static_cast<int>(std::lround(-innerPosition().x / width));
  scrollToPage(nearest, 0.3);
}

// ---------------------------------------------------------------- ListView

std::shared_ptr<ListView> ListView::create() {
  std::shared_ptr<ListView> view(new ListView());
  view->initInner();
  return view;
}

void ListView::pushBackCustomItem(NodePtr item) {
  insertCustomItem(std::move(item), static_cast<int>(items_.size() + front_.size()));
}

// The index counts across front_ and items_ together. Both ends are plain appends; a place in
// between needs one joined vector first.
void ListView::insertCustomItem(NodePtr item, int index) {
  if (!item) return;
  const int count = static_cast<int>(items_.size() + front_.size());
  index = std::clamp(index, 0, count);
  if (index == count) {
    items_.push_back(item);
  } else if (index == 0) {
    front_.push_back(item);
  } else {
    joinFront();
    items_.insert(items_.begin() + index, item);
  }
  addContentChild(std::move(item));
  placeLater();
}

void ListView::joinFront() {
  if (front_.empty()) return;
  // front_ holds the latest first item last, so it is read backwards: B then A inserted before C
  // gives A, B, C.
  items_.insert(items_.begin(), front_.rbegin(), front_.rend());
  front_.clear();
}

void ListView::removeItem(int index) {
  // The index refers to the whole list, so waiting items join before it is checked.
  joinFront();
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  items_[static_cast<std::size_t>(index)]->removeFromParent();
  items_.erase(items_.begin() + index);
  placeLater();
}

void ListView::removeAllItems() {
  joinFront();
  if (innerContainer().childCount() == items_.size()) {
    // Only items in the container: all off its end, whatever order they were inserted in.
    innerContainer().removeAllChildren();
  } else {
    // The last first: each comes off the end of the inner container's children.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) (*item)->removeFromParent();
  }
  items_.clear();
  placeLater();
}

NodePtr ListView::item(int index) const {
  // Also joins front_: an insertion there leaves placing_ set until the next refreshView, so
  // items_ is complete after this.
  settleNow();
  if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  refreshView();
}

void ListView::placeLater() {
  if (placing_) return;
  placing_ = true;
  settleLater();
}

void ListView::settleLayout() {
  if (placing_) refreshView();
}

void ListView::onEnter() {
  ScrollView::onEnter();
  if (placing_) settleLater();
}

void ListView::refreshView() {
  // Cleared before anything else: setInnerContainerSize reaches settleNow through jumpToTop, which
  // would call this again without end.
  placing_ = false;
  joinFront();
  bool vertical = direction() != ScrollDirection::Horizontal;
  float total = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Size s = items_[i]->contentSize();
    // The margin goes only between items: three of 40 with a margin of 10 make 140.
    total += (vertical ? s.height : s.width) + (i > 0 ? margin_ : 0);
  }
  Size view = contentSize();
  setInnerContainerSize(vertical ? Size{view.width, total} : Size{total, view.height});
  // Read back because it may have been raised to the view's height. With 140 of items in a view of
  // 200, the bottom edges lie at 160, 110 and 60, so a short list hangs from the top.
  float innerHeight = innerContainerSize().height;
  float at = 0;
  for (NodePtr& item : items_) {
    Size s = item->contentSize();
    Vec2 anchor = item->anchorPoint();
    if (vertical) {
      // A position places the anchor point, so the anchor's share of the size is added to the
      // item's lower-left corner.
      item->setPosition(anchor.x * s.width, innerHeight - at - s.height + anchor.y * s.height);
      at += s.height + margin_;
    } else {
      item->setPosition(at + anchor.x * s.width, anchor.y * s.height);
      at += s.width + margin_;
    }
  }
}

}  // namespace engine

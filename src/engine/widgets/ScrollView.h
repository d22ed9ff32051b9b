#pragma once
// A scroll view: a clipped window onto an inner container that can be larger.
// Its visible rectangle is (0, 0, width, height) in its own space; the inner
// container's lower-left corner sits at innerPosition(). Dragging scrolls it
// (vertical, horizontal or both), also when the drag starts on a child widget.
// The inner container keeps an index of its children's places along the
// scroll direction, so a frame draws and a touch tries only the children on
// show, however many the content holds (a child needs a size or draw bounds
// for that; one with neither is always visited).

#include <functional>

#include "engine/widgets/Panel.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal, Both };

class ScrollView : public Panel {
 public:
  static std::shared_ptr<ScrollView> create();

  ScrollDirection direction() const { return direction_; }
  void setDirection(ScrollDirection direction);
  // The node that holds the content; add children here (addChild on the view adds them here too).
  Panel& innerContainer() const { return *inner_; }
  Size innerContainerSize() const {
    settleNow();
    return inner_->contentSize();
  }
  // At least the view's size; the content starts scrolled to the top-left.
  void setInnerContainerSize(Size size);
  Vec2 innerPosition() const {
    settleNow();
    return inner_->position();
  }
  void setInnerPosition(Vec2 position);
  void setContentSize(Size size) override;
  // Adds `child` to the inner container.
  void addContentChild(NodePtr child, int localZOrder = 0);

  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  // 0 = top, 100 = bottom.
  void jumpToPercentVertical(float percent);
  // 0 = left, 100 = right.
  void jumpToPercentHorizontal(float percent);
  // The same, moving over `seconds` on the virtual clock.
  void scrollToTop(double seconds);
  void scrollToBottom(double seconds);
  void scrollToPercentVertical(float percent, double seconds);
  // The part of the inner container on show, in the inner container's space.
  RectF visibleRect() const;
  bool isDragging() const { return dragging_; }
  void setScrollListener(std::function<void(ScrollView&)> listener) { scrollListener_ = std::move(listener); }

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  ScrollView() = default;
  void initInner();
  // Settles a layout put off (a list's), so that what is read or moved next holds.
  void settleNow() const { const_cast<ScrollView*>(this)->settleLayout(); }  // NOLINT: a deferred cache
  void interceptTouch(TouchEventType type, Widget& sender, const Touch& touch) override;
  Vec2 clamp(Vec2 position) const;
  virtual void onDragEnded() {}
  void scrollInnerTo(Vec2 position, double seconds);

 private:
  void dragBy(Vec2 delta);
  void indexContent();
  std::shared_ptr<Panel> inner_;
  ScrollDirection direction_ = ScrollDirection::Vertical;
  bool dragging_ = false;
  bool touchedDirectly_ = false;  // this view took the current touch itself (not only through a child)
  std::function<void(ScrollView&)> scrollListener_;
};

// Pages side by side, one on show; a drag snaps to the nearest page when released.
class PageView : public ScrollView {
 public:
  static std::shared_ptr<PageView> create();
  // Adds a page of the view's size at the end.
  void addPage(std::shared_ptr<Panel> page);
  void removePageAtIndex(int index);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  int currentPageIndex() const { return current_; }
  void scrollToPage(int index, double seconds = 0.3);
  void setPageListener(std::function<void(PageView&, int)> listener) { pageListener_ = std::move(listener); }

 protected:
  PageView() = default;
  void onDragEnded() override;

 private:
  void layoutPages();
  std::vector<std::shared_ptr<Panel>> pages_;
  int current_ = 0;
  std::function<void(PageView&, int)> pageListener_;
};

// Items stacked top-down (vertical) or left to right (horizontal) with a gap; the inner size follows them.
// Inserting and removing items place them once, when the list is next stepped,
// drawn, tapped or asked about (item(), items(), the inner size and position,
// scrolling), so filling a list of N items costs O(N), from the back or from the front;
// refreshView() places them at once.
class ListView : public ScrollView {
 public:
  static std::shared_ptr<ListView> create();
  void pushBackCustomItem(NodePtr item);
  void insertCustomItem(NodePtr item, int index);
  void removeItem(int index);
  void removeAllItems();
  NodePtr item(int index) const;
  const std::vector<NodePtr>& items() const {
    settleNow();
    return items_;
  }
  void setItemsMargin(float margin);
  // Places the items again (after their sizes changed).
  void refreshView();
  void settleLayout() override;

 protected:
  ListView() = default;
  void onEnter() override;

 private:
  void placeLater();
  // Moves the items waiting in front_ to the head of items_.
  void joinFront();
  std::vector<NodePtr> items_;
  // Items inserted at the head since the list was last placed, the latest last: they
  // join items_ in one move, so N insertions at index 0 cost O(N) rather than O(N^2).
  std::vector<NodePtr> front_;
  float margin_ = 0;
  bool placing_ = false;  // the items wait to be placed
};

}  // namespace engine

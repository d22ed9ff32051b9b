#pragma once
// The base of the screens built from layout files. A screen declares the
// children it looks up as constants and lists them per layout (ChildRef.h),
// hands that list to this base, loads its layout with loadLayout and finds
// children with child<T>(ref):
//
//   class BagView : public ScreenBase {
//    public:
//     static constexpr const char* kLayout = "bag/bagView.layout";
//     static constexpr ChildRef kClose{"close"};
//     static constexpr ChildRef kViewChildren[] = {kClose};
//     static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
//     static constexpr ScreenChildren kChildren{"BagView", kLayouts};
//
//     explicit BagView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
//       addToUiGroup(loadLayout(kLayout));
//       child<engine::Button>(kClose)->...;
//     }
//   };
//
// Layouts load through the context's cache of parsed files; a missing layout
// or child gets a stand-in and one console line (ScreenParts.h). Every
// screen's kChildren goes in the layout integrity test's table.

#include "client/base/BaseView.h"
#include "client/base/ScreenParts.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

class ScreenBase : public BaseView {
 public:
  ScreenBase(ClientContext& ctx, const ScreenChildren& children);

 protected:
  // Loads `layout` as this screen's root (placing it on a layer is the screen's choice).
  engine::NodePtr loadLayout(const char* layout);
  // Another tree of this screen (a list row, a pop-up part); not the root.
  engine::NodePtr loadPart(const char* layout) { return parts_.load(layout); }
  // The child `ref` of the root, or its stand-in.
  template <class T>
  std::shared_ptr<T> child(const ChildRef& ref) const {
    return parts_.child<T>(*root(), ref);
  }
  // The child `ref` below `within` (the root, a part, or a node in either), or its stand-in.
  template <class T>
  std::shared_ptr<T> child(engine::Node& within, const ChildRef& ref) const {
    return parts_.child<T>(within, ref);
  }
  engine::WidgetContext widgetContext() const { return parts_.widgetContext(); }

 private:
  ScreenParts parts_;
};

}  // namespace client

/*
 * Makes the tree that parts_ loads the screen's root, which child<T>(ref) then searches; load
 * before looking up.
 */
#include "client/base/ScreenBase.h"

#include "client/ContextPlatform.h"

namespace client {

ScreenBase::ScreenBase(ClientContext& ctx, const ScreenChildren& children)
    : BaseView(ctx), parts_(layoutsOf(ctx), children) {}

engine::NodePtr ScreenBase::loadLayout(const char* layout) {
  engine::NodePtr loaded = parts_.load(layout);
  setRoot(loaded);
  return loaded;
}

}  // namespace client

#pragma once
// The base of every screen: a root node (usually loaded from a layout file)
// placed on one of the display layers. Views are created on first opening,
// hidden on closing and never destroyed.

#include "engine/scene/Node.h"

namespace client {

class ClientContext;

class BaseView {
 public:
  explicit BaseView(ClientContext& ctx) : ctx_(ctx) {}
  virtual ~BaseView();
  BaseView(const BaseView&) = delete;
  BaseView& operator=(const BaseView&) = delete;

  // Shows the view (and refreshes its content in features that do).
  virtual void onEnter();
  // Hides the view.
  virtual void onExit();

  engine::NodePtr root() const { return root_; }
  bool isShown() const { return root_ != nullptr && root_->isVisible(); }

  // Placement: adds `node` to one layer at `depth`.
  void addToUiGroup(engine::NodePtr node, int depth = 0);
  void addToMenuGroup(engine::NodePtr node, int depth = 0);
  void addToUiUpGroup(engine::NodePtr node, int depth = 0);
  void addToTopGroup(engine::NodePtr node, int depth = 0);

 protected:
  ClientContext& ctx() const { return ctx_; }
  void setRoot(engine::NodePtr root) { root_ = std::move(root); }

 private:
  ClientContext& ctx_;
  engine::NodePtr root_;
};

}  // namespace client

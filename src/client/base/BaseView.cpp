/*
 * Shows, hides and places a screen's nodes. Entering and leaving only toggle the root's
 * visibility, so its tree stays where it was placed, and both do nothing until a root is set.
 */
#include "client/base/BaseView.h"

#include "client/ClientContext.h"
#include "client/base/ModulesManager.h"
#include "client/core/display/Display.h"

namespace client {

BaseView::~BaseView() {
  // The record of open views holds raw pointers, so a dying view has to leave it.
  if (auto* modules = ctx_.modulesIfAny()) modules->forget(this);
  if (root_) root_->removeFromParent();
}

void BaseView::onEnter() {
  if (root_) root_->setVisible(true);
}

void BaseView::onExit() {
  if (root_) root_->setVisible(false);
}

void BaseView::addToUiGroup(engine::NodePtr node, int depth) {
  displayOf(ctx_).UI_GROUP().addChild(std::move(node), depth);
}

void BaseView::addToMenuGroup(engine::NodePtr node, int depth) {
  displayOf(ctx_).MENU_GROUP().addChild(std::move(node), depth);
}

void BaseView::addToUiUpGroup(engine::NodePtr node, int depth) {
  displayOf(ctx_).UI_UP_GROUP().addChild(std::move(node), depth);
}

void BaseView::addToTopGroup(engine::NodePtr node, int depth) {
  displayOf(ctx_).TOP_GROUP().addChild(std::move(node), depth);
}

}  // namespace client

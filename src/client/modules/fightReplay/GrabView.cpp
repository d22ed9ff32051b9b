/*
 * Stands the replay's avatars on the panel itself, without rest positions, and sends both ways out
 * through goBack, which hides the screen before it calls the map callback; an empty callback is
 * skipped.
 */
#include "client/modules/fightReplay/GrabView.h"

namespace client {
namespace {

FightReplayView::Placement panelPlacement() {
  FightReplayView::Placement placement;
  placement.attackers = {{{41, 828}, {44, 703}, {44, 579}}};
  placement.defensers = {{{526, 828}, {529, 703}, {529, 579}}};
  placement.onField = false;
  placement.depth = 1;
  placement.restPositions = false;
  return placement;
}

}  // namespace

GrabView::GrabView(ClientContext& ctx, std::function<void()> backToMap)
    : FightReplayView(ctx, kChildren, kLayout, panelPlacement()), backToMap_(std::move(backToMap)) {}

void GrabView::goBack() {
  leave();
  if (backToMap_) backToMap_();
}

}  // namespace client

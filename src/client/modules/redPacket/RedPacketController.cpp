/*
 * Keeps the offered red packets and links each server answer to the request before it. The opening
 * answer carries neither type nor key, so request64151 notes the type in nowRedPacketType and
 * response64151 uses it to find the packet. That packet then moves to beforeRedPacket, whose key
 * request64152 needs, so listing takers works after an opening. The popup is created at the first
 * showPacket and reused.
 */
#include "client/modules/redPacket/RedPacketController.h"

#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/modules/redPacket/RedPacketEvents.h"
#include "client/modules/redPacket/RedPacketView.h"
#include "client/utils/Message.h"

namespace client {
namespace {
constexpr int kAllTakenResult = 0;
constexpr int kDayUsedUpResult = 4;
}  // namespace

RedPacketController::RedPacketController(ClientContext& ctx) : Controller(ctx) {
  on(&RedPacketController::response64150);
  on(&RedPacketController::response64151);
  on(&RedPacketController::response64152);
  on(&RedPacketController::response64153);
}

RedPacketController::~RedPacketController() = default;

void RedPacketController::response64150(const RedPacketRecord& offer) {
  int type = offer.type;
  // A packet of a type already held stays; the new one is dropped.
  if (nowRedPacket.count(type) == 0) nowRedPacket[type] = offer;
  // The event carries the held packet, not the offer: if key 7 is held and key 9 of the same type
  // arrives, key 7 is announced again.
  globalEventsOf(ctx()).fire(GlobalEventType::NEW_REDPACKET, nowRedPacket[type]);
}

// The pointer leads into the map. Inserting other types leaves it valid, but erasing this type's
// entry, as response64151 does, ends it.
const RedPacketRecord* RedPacketController::heldPacket(int type) const {
  auto found = nowRedPacket.find(type);
  return found == nowRedPacket.end() ? nullptr : &found->second;
}

void RedPacketController::request64151(int type) {
  const RedPacketRecord* packet = heldPacket(type);
  if (packet == nullptr) return;
  nowRedPacketType = type;
  send<64151>(RedPacketKeyRequest{packet->key});
}

void RedPacketController::response64151(const RedPacketOpenAnswer& answer) {
  auto opened = nowRedPacket.find(nowRedPacketType);
  if (opened != nowRedPacket.end()) {
    // Copied before the erase, which destroys the entry. Both happen before the result is checked,
    // so the takers can be listed even when the player got nothing.
    beforeRedPacket = opened->second;
    nowRedPacket.erase(opened);
  }
  if (answer.result == kAllTakenResult) return closeWith(kAllTaken);
  if (answer.result == kDayUsedUpResult) return closeWith(kDayUsedUp);
  if (view_) view_->openRedPacket(answer.amount);
}

// The message appears even if no popup was ever made.
void RedPacketController::closeWith(const char* text) {
  if (view_) view_->onExit();
  messageOf(ctx()).showMsg(text);
}

void RedPacketController::request64152() {
  if (!beforeRedPacket) return;
  send<64152>(RedPacketKeyRequest{beforeRedPacket->key});
}

void RedPacketController::response64152(const RedPacketTakersAnswer& answer) {
  if (view_) view_->initLine(answer.total, answer.takers);
}

void RedPacketController::response64153(const RedPacketTakenRecord& taken) {
  messageOf(ctx()).showMsg(fillText(kTakenFormat, taken.name, taken.count));
}

void RedPacketController::showPacket(int type) {
  if (!view_) view_ = std::make_unique<RedPacketView>(ctx());
  view_->onEnter(type);
}

}  // namespace client

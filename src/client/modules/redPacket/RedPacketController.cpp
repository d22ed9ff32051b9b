#include "client/modules/redPacket/RedPacketController.h"

#include "client/ClientContext.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/redPacket/RedPacketView.h"
#include "client/utils/Message.h"

namespace client {
namespace {
constexpr int kAllTakenResult = 0;
constexpr int kDayUsedUpResult = 4;
}  // namespace

RedPacketController::RedPacketController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(64150, response64150);
  BIND_PROTOCAL(64151, response64151);
  BIND_PROTOCAL(64152, response64152);
  BIND_PROTOCAL(64153, response64153);
}

RedPacketController::~RedPacketController() = default;

void RedPacketController::response64150() {
  auto offer = ReadRecord<RedPacketRecord>();
  if (!offer) return;
  int type = offer->type;
  // A packet of a type already held stays; the new one is dropped.
  if (nowRedPacket.count(type) == 0) nowRedPacket[type] = *offer;
  ctx().globalEvents().FireWith(GlobalEventType::NEW_REDPACKET, type);
}

const RedPacketRecord* RedPacketController::heldPacket(int type) const {
  auto found = nowRedPacket.find(type);
  return found == nowRedPacket.end() ? nullptr : &found->second;
}

void RedPacketController::request64151(int type) {
  const RedPacketRecord* packet = heldPacket(type);
  if (packet == nullptr) return;
  nowRedPacketType = type;
  SendRecord(64151, RedPacketKeyRequest{packet->key});
}

void RedPacketController::response64151() {
  auto answer = ReadRecord<RedPacketOpenAnswer>();
  if (!answer) return;
  auto opened = nowRedPacket.find(nowRedPacketType);
  if (opened != nowRedPacket.end()) {
    beforeRedPacket = opened->second;
    nowRedPacket.erase(opened);
  }
  if (answer->result == kAllTakenResult) return closeWith(kAllTaken);
  if (answer->result == kDayUsedUpResult) return closeWith(kDayUsedUp);
  if (view_) view_->openRedPacket(answer->amount);
}

void RedPacketController::closeWith(const char* text) {
  if (view_) view_->onExit();
  if (ctx().sharedWidgetsInstalled()) ctx().message().showMsg(text);
}

void RedPacketController::request64152() {
  if (!beforeRedPacket) return;
  SendRecord(64152, RedPacketKeyRequest{beforeRedPacket->key});
}

void RedPacketController::response64152() {
  auto answer = ReadRecord<RedPacketTakersAnswer>();
  if (!answer) return;
  if (view_) view_->initLine(answer->total, answer->takers);
}

void RedPacketController::response64153() {
  auto taken = ReadRecord<RedPacketTakenRecord>();
  if (!taken) return;
  if (ctx().sharedWidgetsInstalled())
    ctx().message().showMsg(fillText(kTakenFormat, taken->name, taken->count));
}

void RedPacketController::showPacket(int type) {
  if (!view_) view_ = std::make_unique<RedPacketView>(ctx());
  view_->onEnter(type);
}

}  // namespace client

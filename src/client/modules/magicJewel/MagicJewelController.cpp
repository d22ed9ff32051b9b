/*
 * Carries the treasure's state and the player's actions between the server, the model and the
 * screen. The 37000 answer is the one place here that writes the model; it then fires the level
 * event and refills the screen if one has been built. A successful feeding or training answer
 * changes no held state itself but asks 37000 again, so the screen moves on only when the fresh
 * record comes. Any other result goes to showResult, and nothing is asked again.
 */
#include "client/modules/magicJewel/MagicJewelController.h"

#include <algorithm>

#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/magicJewel/MagicJewelEvents.h"
#include "client/modules/magicJewel/MagicJewelView.h"
#include "client/modules/role/LevelGate.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"

namespace client {
namespace {

constexpr const char* kTexts = "magicJewel_lang";
constexpr int kDone = 1;
constexpr int kCriticalRed = 5;
constexpr int kGreen = 2, kBlue = 3, kRed = 6;

}  // namespace

MagicJewelController::MagicJewelController(ClientContext& ctx) : Controller(ctx) {
  on(&MagicJewelController::response37000);
  on(&MagicJewelController::response37001);
  on(&MagicJewelController::response37002);
}

MagicJewelController::~MagicJewelController() = default;

void MagicJewelController::onEnter() {
  if (refusedBelow(ctx(), kOpenLevel, "levelContent1_3")) return;
  // A new screen enters itself at the end of its constructor, so calling onEnter on it here as
  // well would ask 37000 twice. view_ is still null during that construction: an answer handled
  // then would reach the model but not the screen.
  if (view_) return view_->onEnter();
  view_ = std::make_unique<MagicJewelView>(ctx());  // opens itself
}

void MagicJewelController::onExit() {
  if (view_) view_->onExit();
}

void MagicJewelController::onLogout() { onExit(); }

void MagicJewelController::request37000() { send(MagicJewelAskRequest{}); }

void MagicJewelController::response37000(const MagicJewelRecord& answer) {
  MagicJewelVo next = MagicJewelVo::readFmt(answer);
  // Compared before the model is overwritten: a held level 3 and an answer of 4 give true, an
  // empty model gives false.
  const bool changed = model.magicJewelVo && model.magicJewelVo->jewel_lv != next.jewel_lv;
  model.magicJewelVo = next;
  // Fired after the store, so that a listener reading jewelLevel() gets the new level.
  if (changed) globalEventsOf(ctx()).fire(GlobalEventType::MAGIC_JEWEL_CHANGE, next.jewel_lv);
  if (view_) view_->setInfo(*model.magicJewelVo);
}

void MagicJewelController::request37001(const std::vector<JewelFeedRow>& items) {
  send(JewelFeedRequest{items});
}

void MagicJewelController::response37001(const JewelFeedAnswer& answer) {
  if (answer.result != kDone) return showResult(answer.result);
  // The bag first, so that the screen's refill on the next record sees what is left.
  BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_BAG);
  messageOf(ctx()).showMsg(fillText(textsOf(ctx()).result(kTexts, "content", 3), answer.exp));
  request37000();
}

void MagicJewelController::request37002(int times) {
  // The count travels as one signed byte, so it must not exceed 127.
  send(JewelTrainRequest{static_cast<std::int8_t>(times)});
}

void MagicJewelController::response37002(const JewelTrainAnswer& answer) {
  if (answer.result != kDone) return showResult(answer.result);
  const TextTables& texts = textsOf(ctx());
  std::vector<MessageLine> lines;
  // Message plays at most its first kMostLines lines and ends a longer list in "……": one line past
  // them says so, the rest are never built.
  const std::size_t shown = std::min(answer.trainings.size(), Message::kMostLines + 1);
  lines.reserve(shown);
  for (std::size_t i = 0; i < shown; ++i) {
    const JewelTrainRow& training = answer.trainings[i];
    std::string gained = fillText(texts.result(kTexts, "content", 3), training.exp);
    // A multiple of 1 gives the plain green line. From 2 up the multiple's text goes in front of
    // the gain: 2 to 4 in blue, 5 and above in red.
    if (training.multiple > 1) {
      lines.push_back({fillText(texts.result(kTexts, "content", 2), training.multiple) + gained,
                       ColorUtils::getc4bColor(training.multiple < kCriticalRed ? kBlue : kRed),
                       {}});
    } else {
      lines.push_back({gained, ColorUtils::getc4bColor(kGreen), {}});
    }
  }
  request37000();
  messageOf(ctx()).showMsgs(std::move(lines));
}

// A refusal with a code the table does not know is told as a plain failure.
void MagicJewelController::showResult(int result) {
  std::string_view text = textsOf(ctx()).result(kTexts, "result", result);
  // When code 0 has no text either, the refusal passes without a message.
  if (text.empty()) text = textsOf(ctx()).result(kTexts, "result", 0);
  if (!text.empty()) messageOf(ctx()).showMsg(std::string(text));
}

}  // namespace client

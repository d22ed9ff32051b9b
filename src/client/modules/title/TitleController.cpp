/*
 * Keeps the player's title list and passes title messages between the server and two windows.
 * Requests go out from the windows or from onEnter; the 33000 answer rebuilds the model and then
 * has the title window redraw from it. A successful change of title is not patched in locally but
 * leads to a new 33000 request. Both windows are made on first use and kept after closing, so
 * answers can reach them while hidden.
 */
#include "client/modules/title/TitleController.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/title/CrossTitleView.h"
#include "client/modules/title/TitleEvents.h"
#include "client/modules/title/TitleView.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"

namespace client {

TitleController::TitleController(ClientContext& ctx) : Controller(ctx) {
  on(&TitleController::response33000);
  on(&TitleController::response33001);
  on(&TitleController::response33002);
  on(&TitleController::response30174);
}

// Defined here because the unique_ptr members need the complete window types, which the header
// only declares.
TitleController::~TitleController() = default;

void TitleController::onEnter() {
  if (!view_) {
    // A new window shows itself from its constructor, so onEnter is called only on an existing
    // one.
    view_ = std::make_unique<TitleView>(ctx());
  } else {
    view_->onEnter();
  }
  request33000();
  modulesOf(ctx()).addOpenList(view_.get());
}

void TitleController::onExit() {
  if (view_) view_->onExit();
}

// TitleAsk serves two messages, so the id has to be named in the call.
void TitleController::request33000() { send<33000>(TitleAsk{}); }

void TitleController::request33001(int type) { send(TitleWearRequest{static_cast<std::int8_t>(type)}); }

void TitleController::request30174() { send<30174>(TitleAsk{}); }

void TitleController::openCrossTitle() {
  if (!crossView_) crossView_ = std::make_unique<CrossTitleView>(ctx());
  crossView_->onEnter();
}

std::vector<TitleRow> TitleController::displayOrder(std::vector<TitleRow> titles) {
  std::vector<TitleRow> worn, achieved, rest;
  for (TitleRow& title : titles) {
    // Only the first worn title leads; a further one falls into the groups below by its is_open.
    // Types 5 (achieved), 3 (worn), 2 (not achieved) and 1 (achieved) come out as 3, 1, 5, 2.
    if (title.is_dress > 0 && worn.empty()) {
      worn.push_back(std::move(title));
    } else if (title.is_open == 1) {
      achieved.push_back(std::move(title));
    } else {
      rest.push_back(std::move(title));
    }
  }
  auto byType = [](const TitleRow& a, const TitleRow& b) { return a.type < b.type; };
  std::stable_sort(achieved.begin(), achieved.end(), byType);
  std::stable_sort(rest.begin(), rest.end(), byType);
  worn.insert(worn.end(), achieved.begin(), achieved.end());
  worn.insert(worn.end(), rest.begin(), rest.end());
  return worn;
}

void TitleController::response33000(const TitleListRecord& answer) {
  model.opennum = 0;
  model.closenum = 0;
  model.dress = 0;
  for (const TitleRow& title : answer.titles) {
    if (title.is_open > 0) {
      ++model.opennum;
    } else {
      ++model.closenum;
    }
    // Holds the worn flag, not the title's type; 0 means that nothing is worn.
    if (title.is_dress > 0 && model.dress == 0) model.dress = title.is_dress;
  }
  // Must be stored before fill, which reads the titles and counts from the model.
  model.titles = displayOrder(answer.titles);
  if (view_) view_->fill();
}

void TitleController::response33001(const TitleWearAnswer& answer) {
  if (answer.result == 1) {
    request33000();
    return;
  }
  messageOf(ctx()).showMsg(std::string(textsOf(ctx()).result("title_lang", "error", answer.result)));
}

void TitleController::response33002(const TitleChangeRecord& push) {
  // A lost title also clears the mark of an earlier gain.
  new_title = false;
  std::string name(textsOf(ctx()).entry("title_lang", "name", push.type).value_or(""));
  bool gained = push.gained != 0;
  if (gained) {
    // Set before the event fires, so a listener that reads the flag finds it true.
    new_title = true;
    globalEventsOf(ctx()).fire(GlobalEventType::TITLE_NEW);
  }
  std::string format(textsOf(ctx()).text("title_lang", gained ? "content9" : "content8").value_or("%s"));
  messageOf(ctx()).showMsg(fillText(format, name), 32, ColorUtils::getc4bColor(gained ? 2 : 6));
}

void TitleController::response30174(const CrossTitleListRecord& answer) {
  if (!crossView_) return;
  std::vector<CrossTitleSeat> seats = answer.seats;
  // Sorting before fill means that a list cut to kMostRows keeps the lowest title ids; seats of
  // one title keep the server's order.
  std::stable_sort(seats.begin(), seats.end(),
                   [](const CrossTitleSeat& a, const CrossTitleSeat& b) { return a.title_id < b.title_id; });
  crossView_->fill(seats);
}

}  // namespace client

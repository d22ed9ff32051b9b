/*
 * Holds the gem state of the equipment parts and keeps the gem screen in step with the server.
 * Messages 17000 to 17002 maintain model and award_model, while 41000 and 41001 maintain the
 * separate newGemModel. Opening the screen requests both states, and the answers redraw it. After
 * a successful change the state is requested again, with pass_init telling the next 17000 answer
 * not to redraw the view a second time.
 */
#include "client/modules/gem/GemController.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/gem/GemView.h"
#include "client/utils/Message.h"

namespace client {
namespace {

// Equal types keep the order the server sent: types 2, 5, 2 become 5, 2, 2.
std::vector<GemBonus> byTypeDescending(std::vector<GemBonus> list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const GemBonus& a, const GemBonus& b) { return a.type > b.type; });
  return list;
}

}  // namespace

// Null if the part or the index is unknown. The result points into this model, so it must not be
// kept across a 41000 answer, which replaces the contents.
const NewGemEntry* NewGemModel::find(int part, int index) const {
  auto found = parts.find(part);
  if (found == parts.end()) return nullptr;
  auto gem = found->second.find(index);
  return gem == found->second.end() ? nullptr : &gem->second;
}

GemController::GemController(ClientContext& ctx) : Controller(ctx), utils(ctx) {
  on(&GemController::response17000);
  // 17001 and 17002 carry the same record type, so the message number has to be spelled out.
  on<17001>(&GemController::response17001);
  on<17002>(&GemController::response17002);
  on(&GemController::response41000);
  on(&GemController::response41001);
}

// Lets the goods helpers read gem levels without holding the model. The callback captures this
// controller, which must outlive its use.
void GemController::onGameStart() {
  GoodsUtils::getInstance(ctx()).gemLevelsOf = [this](int slot) { return levelsOf(slot); };
}

// Defined here because destroying the owned view needs GemView as a complete type.
GemController::~GemController() = default;

// --- Screens ---

void GemController::onEnter() {
  if (!view_) view_ = std::make_unique<GemView>(ctx());
  view_->onEnter();
  request17000();
  request41000();
  modulesOf(ctx()).addOpenList(view_.get());
}

void GemController::onExit() {
  if (view_) view_->onExit();
}

void GemController::onLogout() {
  // Needed because 17000 answers merge into model: the last role's gems would otherwise remain. A
  // pass_init left set would likewise swallow the next role's first redraw.
  model.clear();
  award_model.clear();
  newGemModel.reset();
  pass_init = false;
  utils.reset();
}

// --- Requests ---

void GemController::request17000() { send<17000>(GemAskRequest{}); }
void GemController::request41000() { send<41000>(GemAskRequest{}); }

void GemController::request17001(int part, int index) {
  // Part and index travel as signed bytes, so callers must keep both at 127 or below.
  send<17001>(GemPlaceRequest{static_cast<std::int8_t>(part), static_cast<std::int8_t>(index)});
}

void GemController::request17002(int part, int index) {
  send<17002>(GemPlaceRequest{static_cast<std::int8_t>(part), static_cast<std::int8_t>(index)});
}

void GemController::request41001(int part, int index) {
  send<41001>(GemPlaceRequest{static_cast<std::int8_t>(part), static_cast<std::int8_t>(index)});
}

// --- Answers ---

void GemController::response17000(const GemsRecord& record) {
  // Gems are merged, so entries missing from the answer stay, while the awards are cleared and
  // rebuilt in full.
  for (const GemRow& gem : record.gems) model[gem.part][gem.index] = {gem.level, gem.exp};
  award_model.clear();
  for (const GemAwardRow& row : record.awards)
    award_model[row.part] = {byTypeDescending(row.current), row.level, byTypeDescending(row.next),
                             row.next_level};
  if (!pass_init) {
    if (view_) view_->initInfo(true);
  } else {
    pass_init = false;
  }
  // Runs even when the redraw is skipped, so the upgrade check sees the new levels.
  utils.checkGemStone(model);
}

void GemController::response17001(const GemChangeRecord& answer) { changed(answer); }
void GemController::response17002(const GemChangeRecord& answer) { changed(answer); }

void GemController::changed(const GemChangeRecord& answer) {
  // The gems are stored before the result is looked at, so a refused change also updates the
  // model.
  for (const GemOfPart& gem : answer.gems) model[answer.part][gem.index] = {gem.level, gem.exp};
  if (answer.result != 1) {
    std::string text(textsOf(ctx()).result("gem_lang", "ErrorCode", answer.result));
    if (!text.empty()) messageOf(ctx()).showMsg(text);
    return;
  }
  // Set before the request so that its answer finds the flag; the view is already redrawn below.
  pass_init = true;
  request17000();
  BagController::getInstance(ctx()).request15001(2);
  if (view_) view_->initInfo();
}

void GemController::response41000(const NewGemsRecord& record) {
  // Built aside and moved in whole, so rows absent from the answer disappear, unlike in
  // response17000.
  NewGemModel next;
  for (const NewGemRow& row : record.gems)
    next.parts[row.part][row.index] = {row.level, row.cost, row.current, row.next};
  next.left = record.left;
  next.right = record.right;
  newGemModel = std::move(next);
  if (view_) view_->refreshInfo();
}

void GemController::response41001(const NewGemUpgradeAnswer& answer) {
  // The answer changes nothing locally; the new levels and costs arrive with the 41000 it
  // triggers.
  if (answer.result == 1) return request41000();
  std::string text(textsOf(ctx()).result("gem_lang", "ErrorCode2", answer.result));
  if (!text.empty()) messageOf(ctx()).showMsg(text);
}

const PartGems* GemController::gemsOf(int part) const {
  auto found = model.find(part);
  return found == model.end() ? nullptr : &found->second;
}

// Gem indexes 1 to 3 map to places 0 to 2, and a missing gem counts as level 0. Gems at index 1
// with level 4 and index 3 with level 2 give {4, 0, 2}.
std::array<int, 3> GemController::levelsOf(int part) const {
  std::array<int, 3> levels{};
  if (const PartGems* gems = gemsOf(part)) {
    for (int index = 1; index <= 3; ++index) {
      auto gem = gems->find(index);
      if (gem != gems->end()) levels[static_cast<std::size_t>(index - 1)] = gem->second.level;
    }
  }
  return levels;
}

}  // namespace client

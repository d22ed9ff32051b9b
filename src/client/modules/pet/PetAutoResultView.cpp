/*
 * Plays back a finished run row by row and then shows the totals. setInfo() stores the run, hides
 * the old rows and starts a timer; each call of reveal() fills one more row, and the last row
 * leads to finish(), which stops the timer and shows the totals. running_ is true in between and
 * makes both buttons refuse. The second button sends the stored flags, type, count and pet again,
 * and the education dialog passes the answer back in through setInfo().
 */
#include "client/modules/pet/PetAutoResultView.h"

#include <algorithm>
#include <string>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {
constexpr ChildRef kTotalTexts[] = {PetAutoResultView::kTotal1, PetAutoResultView::kTotal2,
                                    PetAutoResultView::kTotal3, PetAutoResultView::kTotal4};
constexpr ChildRef kRowTexts[] = {PetAutoResultView::kRowText1, PetAutoResultView::kRowText2,
                                  PetAutoResultView::kRowText3, PetAutoResultView::kRowText4,
                                  PetAutoResultView::kRowText5};
// The row's change columns: strength, agility, spirit, constitution.
constexpr int kRowKinds[] = {1, 3, 2, 4};
// Colour numbers for ColorUtils::engineColor(), not amounts.
constexpr int kGain = 2, kLoss = 6, kEven = 1;
constexpr double kScrollSeconds = 0.2;

std::string petText(ClientContext& ctx, const char* key, int index) {
  return std::string(textsOf(ctx).entry("pet_lang", key, index).value_or(""));
}

void paint(engine::Label& label, const std::string& text, int color) {
  label.setString(text);
  label.setTextColor(ColorUtils::engineColor(color));
}
}  // namespace

PetAutoResultView::PetAutoResultView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  for (int n = 1; n <= 2; ++n)
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(n == 1 ? kButton1 : kButton2),
                                   [this, n](engine::Widget&, engine::TouchEventType) { btnHandler(n); });
  onEnter();
}

PetAutoResultView::~PetAutoResultView() = default;

void PetAutoResultView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
}

void PetAutoResultView::onExit() {
  // A replay can also be cut short from outside the buttons; its timer must not go on filling rows
  // of a closed view.
  stopReveal();
  running_ = false;
  askRecords();
  ScreenBase::onExit();
}

// Runs at the end of a replay and again on closing. Before the first setInfo() there is no pet to
// ask for.
void PetAutoResultView::askRecords() {
  RoleController::getInstance(ctx()).request13001();
  if (pet_) PetController::getInstance(ctx()).request22000(pet_->key());
}

void PetAutoResultView::setInfo(const PetAutoVo& run, const std::array<std::int8_t, 6>& flags, int type,
                                int times, const PetVo& pet) {
  // The run and the pet are copied: later ticks read the run, and the totals need the pet's values
  // from before it.
  run_ = run;
  flags_ = flags;
  type_ = type;
  times_ = times;
  pet_ = pet;
  // Set before reveal(), because a run of no tries or one try finishes inside that first call.
  running_ = true;
  child<engine::Node>(kTotals)->setVisible(false);
  for (const ChildRef& total : kTotalTexts) child<engine::Label>(total)->setString("");
  // Row nodes are kept for the next run and only hidden.
  for (auto& row : rows_) row->setVisible(false);
  child<engine::Button>(kButton2)->setTitleText(fillText(petText(ctx(), "educate5", 5), times));
  // timer_ is overwritten below, so a timer still ticking would lose its id and could no longer be
  // unscheduled.
  stopReveal();
  child<engine::ScrollView>(kList)->setInnerContainerSize({kListWidth, kListMinHeight});
  shown_ = 0;
  // The first row appears at once, without waiting for a tick.
  reveal();
  // The run is already over here; a timer would finish it a second time.
  if (!running_) return;
  // Ten rows take 9 x 0.4 = 3.6 s and fifty take 49 x 0.3 = 14.7 s.
  const double interval = times == 10 ? 0.4 : 0.3;
  timer_ = child<engine::Node>(kPanel)->schedule([this](double) { reveal(); }, interval);
}

void PetAutoResultView::stopReveal() {
  if (timer_) child<engine::Node>(kPanel)->unschedule(*timer_);
  timer_.reset();
}

void PetAutoResultView::reveal() {
  const std::vector<PetTryRow>& tries = run_->result_array;
  // Reached with an empty run; otherwise the last row calls finish() below.
  if (shown_ >= tries.size()) return finish();
  auto list = child<engine::ScrollView>(kList);
  const std::size_t index = shown_++;
  // Four rows need 568 and stay at the minimum of 578; five make the list 710 high.
  const float height = std::max(kListMinHeight, kRowPitch * static_cast<float>(shown_));
  list->setInnerContainerSize({kListWidth, height});
  while (rows_.size() <= index) {
    rows_.push_back(loadPart(kRowLayout));
    list->addContentChild(rows_.back());
  }
  // Positions count from the bottom, so every row moves when the list grows: with five rows the
  // first sits at 568 and the fifth at 0.
  for (std::size_t i = 0; i < shown_; ++i)
    rows_[i]->setPosition(0, height - kRowPitch * static_cast<float>(i + 1));
  fillRow(*rows_[index], tries[index], static_cast<int>(index) + 1);
  rows_[index]->setVisible(true);
  list->scrollToBottom(kScrollSeconds);
  if (shown_ >= tries.size()) finish();
}

void PetAutoResultView::fillRow(engine::Node& row, const PetTryRow& run, int number) {
  const bool kept = run.kept != 0;
  paint(*child<engine::Label>(row, kRowTexts[0]), fillText(petText(ctx(), "educate5", kept ? 3 : 4), number),
        kept ? kGain : kLoss);
  for (std::size_t column = 0; column < 4; ++column) {
    auto label = child<engine::Label>(row, kRowTexts[column + 1]);
    // Looked up by kind, as the columns run 1, 3, 2, 4. A kind without a change blanks its label,
    // which also wipes the old text of a reused row.
    auto change = std::find_if(run.changes.begin(), run.changes.end(),
                               [&](const PetChangeRow& c) { return c.index == kRowKinds[column]; });
    if (change == run.changes.end()) {
      label->setString("");
      continue;
    }
    paint(*label, (change->change > 0 ? "+" : "") + std::to_string(change->change),
          change->change > 0 ? kGain : kLoss);
  }
}

void PetAutoResultView::finish() {
  stopReveal();
  showTotals();
  running_ = false;
  askRecords();
}

void PetAutoResultView::showTotals() {
  child<engine::Node>(kTotals)->setVisible(true);
  for (int kind = 1; kind <= 4; ++kind) {
    long long change = 0;
    // A kind without a row counts as 0; of several rows the last one wins.
    for (const PetTotalRow& row : run_->final_array)
      if (row.index == kind) change = row.change;
    // The change is added to the value from before the run: 120 with a change of 15 reads "135
    // (+15)".
    const long long total = change + pet_->wash(kind).first;
    const std::string sign = change > 0 ? "+" : "";
    paint(*child<engine::Label>(kTotalTexts[kind - 1]),
          std::to_string(total) + " (" + sign + std::to_string(change) + ")",
          change > 0   ? kGain
          : change < 0 ? kLoss
                       : kEven);
  }
}

void PetAutoResultView::btnHandler(int n) {
  if (n == 1) {
    // Closing during the replay is ignored silently, while the second button answers with a
    // message.
    if (!running_) onExit();
    return;
  }
  if (running_) {
    messageOf(ctx()).showMsg(petText(ctx(), "educate5", 7));
    return;
  }
  if (std::none_of(flags_.begin(), flags_.end(), [](std::int8_t f) { return f != 0; })) {
    messageOf(ctx()).showMsg(petText(ctx(), "educate5", 6));
    return;
  }
  if (!pet_) return;
  PetController::getInstance(ctx()).request22012(PetAutoEducateRequest{
      pet_->key(), static_cast<std::int8_t>(type_), static_cast<std::int8_t>(times_), flags_});
}

std::vector<std::string> PetAutoResultView::rowTexts(std::size_t index) const {
  std::vector<std::string> texts;
  // An index past the loaded rows gives an empty list.
  if (index >= rows_.size()) return texts;
  for (const ChildRef& ref : kRowTexts) texts.push_back(child<engine::Label>(*rows_[index], ref)->text());
  return texts;
}

std::vector<std::string> PetAutoResultView::totalTexts() const {
  std::vector<std::string> texts;
  for (const ChildRef& ref : kTotalTexts) texts.push_back(child<engine::Label>(ref)->text());
  return texts;
}

}  // namespace client

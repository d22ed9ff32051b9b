/*
 * Runs the manual education dialog. setInfo stores a copy of the pet, draws its kept values on the
 * left and hands the same values to the right column as the baseline for differences. The buttons
 * switch between choosing a type and educating, and send requests through PetController; results
 * come back as events on its petDispatcher, which fill or clear the right column or refresh the
 * pet. type_ holds the ticked box, 0 when none is ticked, and educating_ decides which controls
 * show and what the first button does.
 */
#include "client/modules/pet/PetEducateView.h"

#include <string>

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/pet/PetAutoEducateView.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/pet/PetEvents.h"
#include "client/modules/pet/PetItem.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {
constexpr float kLineWidth = 300, kLinePitch = 38;
constexpr int kLineSize = 20;
constexpr int kWhite = 1, kGreen = 2, kRed = 6, kYellow = 12;
// The kinds in the order of the lines: strength, spirit, agility, constitution.
constexpr int kKinds[] = {1, 2, 3, 4};

std::string petText(ClientContext& ctx, const char* key, int index) {
  return std::string(textsOf(ctx).entry("pet_lang", key, index).value_or(""));
}
}  // namespace

PetEducateInfo::PetEducateInfo(ClientContext& ctx, engine::Node& parent)
    : ctx_(ctx), node_(engine::Node::create()) {
  parent.addChild(node_);
}

void PetEducateInfo::refresh() {
  for (auto& line : lines_) line->removeFromParent();
  lines_.clear();
}

// Rebuilds the column from scratch. The second number of a pair is read as a maximum, and only on
// lines that show no difference; on difference lines it is ignored.
void PetEducateInfo::setWashInfo(const std::map<int, std::pair<int, int>>& values) {
  refresh();
  // The baseline is matched by line position, not by kind, so both maps must hold the same kinds
  // for the differences to be right. Kind 0 gets no line and is left out on both sides.
  std::vector<int> baseline;
  for (const auto& [kind, pair] : baseline_)
    if (kind != 0) baseline.push_back(pair.first);
  std::size_t line = 0;
  for (const auto& [kind, pair] : values) {
    if (kind == 0) continue;
    const auto [a, b] = pair;
    std::string text = ColorUtils::formatRichText(kWhite, PetUtils::PetPropArr(kind)) +
                       ColorUtils::formatRichText(kGreen, " " + std::to_string(a));
    if (showChanges_ && line < baseline.size()) {
      // Against a kept value of 100, a candidate of 120 shows a green (+20), 100 a white (+0) and
      // 90 a red (-10), whose minus sign comes from the number itself.
      const long long d = static_cast<long long>(a) - baseline[line];
      text += d >= 0 ? ColorUtils::formatRichText(d > 0 ? kGreen : kWhite, " (+" + std::to_string(d) + ")")
                     : ColorUtils::formatRichText(kRed, " (" + std::to_string(d) + ")");
    } else {
      // A value of 300 with maximum 300 is marked full; 250 of 300 shows the maximum instead.
      text += ColorUtils::formatRichText(kYellow, b - a == 0 ? "(满)" : " (上限" + std::to_string(b) + ")");
    }
    auto label = RichLabel::create(widgetContextOf(ctx_),
                                   RichLabelOptions{text, kLineSize, {255, 255, 255}, {kLineWidth, 0}});
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(0, -kLinePitch * static_cast<float>(line));
    node_->addChild(label);
    lines_.push_back(label);
    ++line;
  }
}

std::vector<std::string> PetEducateInfo::lines() const {
  std::vector<std::string> texts;
  for (const auto& line : lines_) texts.push_back(line->labelString());
  return texts;
}

PetEducateView::PetEducateView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  const ChildRef* buttons[] = {&kButton1, &kButton2, &kButton3, &kButton4, &kButton5};
  for (int n = 1; n <= 5; ++n)
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(*buttons[n - 1]),
                                   [this, n](engine::Widget&, engine::TouchEventType) { btnHandler(n); });
  const ChildRef* boxes[] = {&kBox1, &kBox2, &kBox3};
  for (int box = 1; box <= 3; ++box)
    child<engine::CheckBox>(*boxes[box - 1])->addEventListener([this, box](engine::CheckBox&, bool selected) {
      tick(box, selected);
    });
  // Matches the initial type_ of 1, so the first type is already chosen when the dialog opens.
  child<engine::CheckBox>(kBox1)->setSelected(true);
  cell_ = std::make_unique<PetItem>(ctx);
  child<engine::Node>(kCell)->addChild(cell_->root());
  left_ = std::make_unique<PetEducateInfo>(ctx, *child<engine::Node>(kLeft));
  right_ = std::make_unique<PetEducateInfo>(ctx, *child<engine::Node>(kRight));
  right_->showAddNum();
  right_->node().setVisible(false);
  PetController& pets = PetController::getInstance(ctx);
  // Going back hides the right column, so new candidates must make it visible again as well as
  // fill it.
  bindings_ += pets.petDispatcher.bind(PetEventType::PET_EDUCATED,
                                       [this](const std::map<int, std::pair<int, int>>& candidates) {
                                         setEducating(true);
                                         right_->setWashInfo(candidates);
                                         right_->node().setVisible(true);
                                       });
  bindings_ += pets.petDispatcher.bind(PetEventType::PET_EDUCATED_CONFIRM, [this] { right_->refresh(); });
  // Updates for other pets are ignored. Passing false leaves the cell alone and refreshes the
  // texts, the prices, the left column and the stored baseline.
  bindings_ += pets.petDispatcher.bind(PetEventType::PET_VO_UPDATE, [this](const PetVo& pet) {
    if (!pet_ || pet.uid != pet_->uid) return;
    setInfo(pet, false);
  });
  setEducating(false);
}

PetEducateView::~PetEducateView() = default;

std::map<int, std::pair<int, int>> PetEducateView::kept(const PetVo& pet) {
  std::map<int, std::pair<int, int>> values;
  for (int kind : kKinds) values[kind] = pet.wash(kind);
  return values;
}

void PetEducateView::setInfo(const PetVo& pet, bool first) {
  pet_ = pet;
  left_->setWashInfo(kept(pet));
  // Only stores the baseline; differences already drawn on the right stay until the next
  // setWashInfo.
  right_->setConfirm(kept(pet));
  if (first) cell_->setPetInfo(pet);
  const TextTables& texts = textsOf(ctx());
  auto name = child<engine::Label>(kName);
  name->setString(fillText(texts.text("pet_lang", "txt1").value_or(""),
                           RoleUtils::formatLevelString2(pet.pet_turn, pet.pet_turn_lv), pet.pet_name));
  name->setTextColor(ColorUtils::engineColor(std::clamp(pet.pet_turn + 1, 1, 12)));
  child<engine::Label>(kMain)->setString(
      fillText(texts.text("pet_lang", "txt2").value_or(""), petText(ctx(), "jobType", pet.pet_job)));
  const ChildRef* prices[] = {&kPrice1, &kPrice2, &kPrice3};
  for (int type = 1; type <= 3; ++type)
    child<engine::Label>(*prices[type - 1])
        ->setString(fillText(petText(ctx(), "educate6", type), pet.educatePrice(type)));
}

void PetEducateView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
}

// Returns the dialog to its first state, with type 1 ticked, no candidates and the choosing
// controls shown, then requests the pet's record again.
void PetEducateView::onExit() {
  const ChildRef* boxes[] = {&kBox1, &kBox2, &kBox3};
  for (const ChildRef* box : boxes) child<engine::CheckBox>(*box)->setSelected(false);
  type_ = 1;
  child<engine::CheckBox>(kBox1)->setSelected(true);
  right_->refresh();
  setEducating(false);
  if (pet_) PetController::getInstance(ctx()).request22000(pet_->key());
  ScreenBase::onExit();
}

void PetEducateView::tick(int box, bool selected) {
  const ChildRef* boxes[] = {&kBox1, &kBox2, &kBox3};
  if (!selected) {
    // Unticking the current box leaves no type chosen. Unticking another box must not clear the
    // choice.
    if (box == type_) type_ = 0;
    return;
  }
  const RoleVo* roles = roleInPlay(ctx());
  const int vip = roles ? roles->vip_level : 0;
  // Without a role the VIP level counts as 0. At level 4, box 2 needs 5, so its tick is taken back
  // and the earlier choice stays in type_.
  if (vip < kVipGate[static_cast<std::size_t>(box)]) {
    messageOf(ctx()).showMsg(fillText(textsOf(ctx()).text("pet_lang", "educate4").value_or(""),
                                      kVipGate[static_cast<std::size_t>(box)],
                                      petText(ctx(), "educate2", box)));
    child<engine::CheckBox>(*boxes[box - 1])->setSelected(false);
    return;
  }
  // The boxes act as a radio group: the former one is unticked before type_ moves to the new one.
  if (type_ >= 1 && type_ <= 3 && type_ != box)
    child<engine::CheckBox>(*boxes[type_ - 1])->setSelected(false);
  type_ = box;
}

// Swaps the two sets of controls. The right column is not touched here, so callers clear or show
// it themselves.
void PetEducateView::setEducating(bool educating) {
  educating_ = educating;
  for (const ChildRef* ref : {&kButton2, &kBox1, &kBox2, &kBox3, &kPrice1, &kPrice2, &kPrice3})
    child<engine::Node>(*ref)->setVisible(!educating);
  child<engine::Node>(kButton3)->setVisible(!educating);
  child<engine::Node>(kButton4)->setVisible(educating);
  child<engine::Node>(kButton5)->setVisible(educating);
  child<engine::Button>(kButton1)->setTitleText(educating ? "返回" : "X");
}

void PetEducateView::openAuto() {
  // The automatic view is built once and kept; later openings enter the same object again.
  if (!autoView_) {
    autoView_ = std::make_unique<PetAutoEducateView>(ctx());
  } else {
    autoView_->onEnter();
  }
  // Must run before onExit, which resets type_ to 1 and would lose the chosen type. With no box
  // ticked, type 1 is passed.
  autoView_->setInfo(*pet_, type_ == 0 ? 1 : type_);
  onExit();
}

void PetEducateView::btnHandler(int n) {
  if (n == 1) {
    if (!educating_) return onExit();
    right_->refresh();
    right_->node().setVisible(false);
    return setEducating(false);
  }
  if (n == 2) return setEducating(true);
  // Closing, going back and switching to educating work without a pet; the actions below need its
  // key or prices.
  if (!pet_) return;
  if (n == 3) return openAuto();
  if (n == 5) return PetController::getInstance(ctx()).request22008(pet_->key());
  if (n != 4) return;
  if (type_ == 0) {
    messageOf(ctx()).showMsg(petText(ctx(), "educate5", 6));
    return;
  }
  AlertOptions ask;
  ask.content = fillText(petText(ctx(), "educate3", type_), pet_->educatePrice(type_));
  // The key differs by type, for example pet_educate1_2 for type 2, so the three questions are
  // told apart.
  ask.key = "pet_educate1_" + std::to_string(type_);
  // The key and type are copied into the callback because pet_ and type_ can change before the
  // question is answered; the request then matches the price that was shown.
  PetKey key = pet_->key();
  const int type = type_;
  ask.confirm = [this, key, type] { PetController::getInstance(ctx()).request22002(key, type); };
  alertOf(ctx()).showAlert(std::move(ask));
}

}  // namespace client

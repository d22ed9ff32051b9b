/*
 * Builds the pet screen once and repaints it from PetController's model whenever a pet event
 * arrives. showFightPet copies the fighting pets out of the model, petChangeHandler picks one of
 * the two slots, and setPetInfo stores that pet in info_ and fills the labels and skill icons.
 * Equipment takes a second step: setPetInfo only sends a request, and updateEquips fills the cells
 * on PET_EQUIP. The buttons open child screens that are created on first use, kept for reuse and
 * given the pet in info_ or the selected slot.
 */
#include "client/modules/pet/PetView.h"

#include <string>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/EquipPet.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsTips.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/pet/PetDetailInfo.h"
#include "client/modules/pet/PetEducateView.h"
#include "client/modules/pet/PetEvents.h"
#include "client/modules/pet/PetItem.h"
#include "client/modules/pet/PetSelectView.h"
#include "client/modules/pet/PetSkillIcon.h"
#include "client/modules/pet/PetSkillView.h"
#include "client/modules/pet/PetUpStartView.h"
#include "client/modules/pet/PetUpgradeView.h"
#include "client/modules/role/LevelGate.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/role/RoleUtils.h"
#include "client/modules/skill/RoleFirstIn.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {
constexpr int kHelpPage = 4;
constexpr int kValueSize = 24;
constexpr int kHpColor = 2, kPropColor = 10;
constexpr float kBadgeScale = 0.8f;
constexpr float kColumn[] = {20, 220, 420};
// Row r of the value table lies at y = 0 - 36 * r, so row 4 is at -144.
constexpr float kRowTop = 0, kRowPitch = 36, kCellPitch = 130;

std::string petText(ClientContext& ctx, const char* key) {
  return std::string(textsOf(ctx).text("pet_lang", key).value_or(""));
}
std::string contentText(ClientContext& ctx, int index) {
  return std::string(textsOf(ctx).entry("pet_lang", "content", index).value_or(""));
}
}  // namespace

// Cells, labels and icons are all created before the events are bound and showFightPet runs,
// because the repaint dereferences them without a null check.
PetView::PetView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiGroup(loadLayout(kLayout));
  const ChildRef* buttons[] = {&kButton1, &kButton2, &kButton3, &kButton4, &kButton5, &kButton6, &kButton7};
  for (int n = 1; n <= 7; ++n)
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(*buttons[n - 1]),
                                   [this, n](engine::Widget&, engine::TouchEventType) { btnHandler(n); });
  // Texts 3 and 4 get their unfilled patterns here; the showFightPet call below replaces them with
  // the level and power lines.
  const std::pair<const ChildRef*, int> texts[] = {{&kText1, 1}, {&kText3, 3}, {&kText4, 4},
                                                   {&kText5, 5}, {&kText6, 6}, {&kText7, 7}};
  for (auto [ref, index] : texts) child<engine::Label>(*ref)->setString(contentText(ctx, index));
  pet_1 = std::make_unique<PetItem>(ctx);
  pet_2 = std::make_unique<PetItem>(ctx);
  child<engine::Node>(kSlot1)->addChild(pet_1->root());
  child<engine::Node>(kSlot2)->addChild(pet_2->root());
  // Taps are not forced, so tapping a slot without a pet leaves the current selection alone.
  pet_1->setClickFun([this](bool) { petChangeHandler(1, false); });
  pet_2->setClickFun([this](bool) { petChangeHandler(2, false); });
  buildValues();
  engine::Node& equips = *child<engine::Node>(kEquips);
  engine::Node& skills = *child<engine::Node>(kSkills);
  for (int i = 1; i <= 4; ++i) {
    auto& cell = equip_list[static_cast<std::size_t>(i - 1)];
    cell = std::make_unique<GoodsItem>(ctx);
    cell->root->setPosition(kCellPitch * static_cast<float>(i - 1), 0);
    cell->setClickFun([this, i](engine::Widget&, engine::TouchEventType) { tapEquip(i); });
    equips.addChild(cell->root);
    auto& icon = skill_list[static_cast<std::size_t>(i - 1)];
    icon = std::make_unique<PetSkillIcon>(ctx);
    icon->root()->setPosition(kCellPitch * static_cast<float>(i - 1), 0);
    skills.addChild(icon->root());
    icon->setClickFun([this] { openSkillView(); });
  }
  PetController& pets = PetController::getInstance(ctx);
  bindings_ += pets.petDispatcher.bind(PetEventType::PET_LIST, [this] { showFightPet(); });
  bindings_ += pets.petDispatcher.bind(PetEventType::PET_VO_UPDATE, [this](const PetVo&) { showFightPet(); });
  // Without a pet the event is ignored, so the cells that setPetInfo emptied stay empty.
  bindings_ += pets.petDispatcher.bind(PetEventType::PET_EQUIP, [this] {
    if (info_) updateEquips();
  });
  // Paints what the model already holds; onEnter then asks for the list, and a later PET_LIST
  // event repaints.
  showFightPet();
  onEnter();
}

PetView::~PetView() = default;

// Creates a caption and a value label for each of the thirteen numbers. Only the value labels are
// kept, since setPetInfo rewrites their text and the captions never change.
void PetView::buildValues() {
  engine::Node& holder = *child<engine::Node>(kValues);
  const TextTables& texts = textsOf(ctx());
  // Label key, column, row and colour of each value, in the order of PetUtils::getPropArr.
  struct Place {
    const char* key;
    int column, row, color;
  };
  // The index into this table is also the index into values_, so reordering it would put numbers
  // beside the wrong captions. The last two entries go to row 0 and so appear at the top.
  const Place places[] = {
      {"content1", 0, 1, kPropColor},  {"content2", 0, 2, kPropColor},  {"content3", 0, 3, kPropColor},
      {"content4", 0, 4, kPropColor},  {"content5", 1, 1, kPropColor},  {"content6", 1, 2, kPropColor},
      {"content7", 1, 3, kPropColor},  {"content8", 1, 4, kPropColor},  {"content9", 2, 2, kPropColor},
      {"content10", 2, 3, kPropColor}, {"content11", 2, 4, kPropColor}, {"content14", 0, 0, kHpColor},
      {"content15", 1, 0, kHpColor}};
  const engine::TextMetrics& metrics = widgetContext().metrics;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const Place& place = places[i];
    auto caption = engine::Label::create(
        metrics, std::string(texts.text("figure_lang", place.key).value_or("")), kValueSize);
    caption->setAnchorPoint({0, 0.5f});
    caption->setTextColor(ColorUtils::engineColor(place.color));
    // "content7" has column 1 and row 3, which gives x = 220 and y = -108.
    const engine::Vec2 at{kColumn[place.column], kRowTop - kRowPitch * static_cast<float>(place.row)};
    caption->setPosition(at);
    holder.addChild(caption);
    values_[i] = engine::Label::create(metrics, "0", kValueSize);
    values_[i]->setAnchorPoint({0, 0.5f});
    values_[i]->setName("value_" + std::to_string(i + 1));
    // The value starts 4 units after the caption's measured width, so the caption needs its text
    // first. The left anchor lets longer numbers grow to the right.
    values_[i]->setPosition(at.x + caption->contentSize().width + 4, at.y);
    holder.addChild(values_[i]);
  }
}

void PetView::onEnter() {
  ScreenBase::onEnter();
  PetController::getInstance(ctx()).request22001();
  const RoleVo* roles = roleInPlay(ctx());
  // Without role data the picture of job 1 is used.
  const int job = roles ? roles->job : 1;
  child<engine::Sprite>(kJob)->setTexture("commonUI/res/role" + std::to_string(job) + ".png");
}

// Rebuilds both slots from the fight ids. An id with no pet in the controller is skipped, so if
// the first is missing the second pet moves into slot 1.
void PetView::showFightPet() {
  PetController& pets = PetController::getInstance(ctx());
  pet_show_list.clear();
  for (const std::string& uid : pets.model.pet_fightId_list)
    if (const PetVo* pet = pets.pet(uid)) pet_show_list.push_back(*pet);
  pet_1->setPetInfo(pet_show_list.empty() ? std::nullopt : std::optional<PetVo>(pet_show_list[0]));
  if (pet_show_list.size() >= 2) {
    pet_2->setPetInfo(pet_show_list[1]);
  } else {
    pet_2->setPetInfo(std::nullopt);
    // An empty second slot gets image 0 below level 100 and image -1 from level 100 on. This
    // follows setPetInfo so that the level decides the final image.
    pet_2->setPetImg(roleLevel(ctx()) < kSecondSlotLevel ? 0 : -1);
  }
  // Forced, because the selected slot may just have become empty; an unforced call would return
  // early and leave the former pet's values on screen.
  petChangeHandler(select_, true);
}

// Selects a slot and shows its pet; any slot other than 1 is treated as the second. Unless forced,
// an empty slot is refused, with a message only for the second slot below its level.
void PetView::petChangeHandler(int slot, bool forced) {
  PetItem& chosen = slot == 1 ? *pet_1 : *pet_2;
  if (!forced && !chosen.getPetInfo()) {
    if (slot == 2 && roleLevel(ctx()) < kSecondSlotLevel) messageOf(ctx()).showMsg(petText(ctx(), "tips3"));
    return;
  }
  pet_1->setSelect(slot == 1);
  pet_2->setSelect(slot == 2);
  select_ = slot;
  setPetInfo(chosen.getPetInfo());
}

// Shows the given pet, or zeros and empty cells for nullopt. info_ is assigned first because
// updateSkills reads it rather than the argument.
void PetView::setPetInfo(const std::optional<PetVo>& pet) {
  info_ = pet;
  const TextTables& texts = textsOf(ctx());
  auto level = child<engine::Label>(kText3);
  auto power = child<engine::Label>(kText4);
  std::optional<std::array<int, 13>> values = pet ? PetUtils::getPropArr(*pet) : std::nullopt;
  for (std::size_t i = 0; i < values_.size(); ++i)
    values_[i]->setString(std::to_string(values ? (*values)[i] : 0));
  // No request is sent on this path, so the equipment cells and their signs have to be cleared
  // here.
  if (!pet) {
    level->setString(fillText(contentText(ctx(), 3), 0, ""));
    power->setString(fillText(contentText(ctx(), 4), 0));
    for (auto& cell : equip_list) {
      cell->removeNewSign();
      cell->setGoodsInfo(nullptr);
    }
    for (auto& icon : skill_list) icon->setPetImg(-1);
    return;
  }
  level->setString(fillText(texts.text("pet_lang", "txt1").value_or(""),
                            RoleUtils::formatLevelString2(pet->pet_turn, pet->pet_turn_lv), pet->pet_name));
  // The colour is the turn plus one, held within 1 to 12: turn 0 gives colour 1, and turn 15 gives
  // 12.
  level->setTextColor(ColorUtils::engineColor(std::clamp(pet->pet_turn + 1, 1, 12)));
  power->setString(fillText(contentText(ctx(), 4), pet->fight_num));
  // This goes out on every repaint with a pet. The PET_EQUIP handler therefore calls updateEquips
  // and not setPetInfo, which would send the request again.
  PetController::getInstance(ctx()).request22007(pet->key());
  updateSkills();
  if (roleLevel(ctx()) >= kSkillLevel && isFirstInForRole(ctx(), kSkillBadge))
    GoodsUtils::getInstance(ctx()).addNewSign(*child<engine::Button>(kButton3), kSkillBadge, {kBadgeScale});
}

// Each icon first gets a base image, 0 within skill_box and -1 beyond it, and a skill then
// replaces it. With skill_box 3 and two skills, icons 1 and 2 show the skills, icon 3 gets 0 and
// icon 4 gets -1.
void PetView::updateSkills() {
  for (int i = 1; i <= 4; ++i) {
    PetSkillIcon& icon = *skill_list[static_cast<std::size_t>(i - 1)];
    icon.setPetImg(info_ && i <= info_->skill_box ? 0 : -1);
    if (info_ && i <= static_cast<int>(info_->skill_array.size()))
      icon.setPetImg(info_->skill_array[static_cast<std::size_t>(i - 1)].skill_id);
  }
}

// Fills the cells from the model's equipment, cell i taking the subtype at SubtypeNum[i], then
// sets the new signs for the selected slot.
void PetView::updateEquips() {
  PetController& pets = PetController::getInstance(ctx());
  for (std::size_t i = 0; i < PetUtils::SubtypeNum.size(); ++i) {
    auto found = pets.model.pet_equip_list.find(PetUtils::SubtypeNum[i]);
    equip_list[i]->setGoodsInfo(found == pets.model.pet_equip_list.end() ? nullptr : found->second);
  }
  std::optional<std::map<int, int>> better = GoodsUtils::getInstance(ctx()).getNewPetEquipPosArr(select_);
  // Without a result the signs stay as they were.
  if (!better) return;
  for (const auto& [subtype, slot] : GoodsUtils::petEquipPos) {
    auto found = better->find(subtype);
    GoodsItem& cell = *equip_list[static_cast<std::size_t>(slot - 1)];
    // A subtype mapped to 0 counts the same as a missing one: the sign is removed.
    if (found != better->end() && found->second != 0) {
      cell.addNewSign();
    } else {
      cell.removeNewSign();
    }
  }
}

// Opens the tips for one equipment cell. The pet's identity is handed to the tips before they
// open; a worn item is passed with subtype 0, an empty cell with its own subtype.
void PetView::tapEquip(int index) {
  if (!info_) return;
  BagController& bag = BagController::getInstance(ctx());
  bag.tips().setPetEquipInfo(EquipPet{info_->pet_id, info_->pet_job, info_->server_id, info_->plat_id});
  const int subtype = PetUtils::SubtypeNum[static_cast<std::size_t>(index - 1)];
  GoodsPtr worn = equip_list[static_cast<std::size_t>(index - 1)]->getGoodsInfo();
  bag.openEquipTips(worn, GlobalConfigType::LOCATION_PET, worn ? 0 : subtype);
}

// Handles buttons 1 to 7. Apart from help and the pet choice, each one needs a pet in info_ and
// does nothing without it.
void PetView::btnHandler(int n) {
  switch (n) {
    case 1:
      sharedWidgets(ctx()).helpView().initInfo(kHelpPage);
      break;
    case 2:
      if (!selectView_) selectView_ = std::make_unique<PetSelectView>(ctx());
      selectView_->onEnter();
      selectView_->setItemInfo();
      break;
    case 3:
      if (refusedBelow(ctx(), kSkillLevel)) return;
      if (!info_) return;
      // The badge goes when the skill button is used; tapping a skill icon calls openSkillView
      // directly and leaves it in place.
      GoodsUtils::getInstance(ctx()).removeNewSign(kSkillBadge);
      openSkillView();
      break;
    case 4:
      if (!info_) return;
      if (!educateView_) educateView_ = std::make_unique<PetEducateView>(ctx());
      educateView_->onEnter();
      educateView_->setInfo(*info_, true);
      break;
    case 5:
      if (!info_) return;
      // PetUpgradeView enters itself in its constructor, so only a reused one is entered here.
      // initItems follows in both cases because entering does not fill the row.
      if (!upgradeView_) {
        upgradeView_ = std::make_unique<PetUpgradeView>(ctx());
      } else {
        upgradeView_->onEnter();
      }
      upgradeView_->initItems(select_);
      break;
    case 6:
      if (!info_) return;
      if (!detailInfo_) {
        detailInfo_ = std::make_unique<PetDetailInfo>(ctx());
      } else {
        detailInfo_->onEnter();
      }
      detailInfo_->initInfo(&*info_);
      break;
    case 7:
      if (refusedBelow(ctx(), kStarLevel, "levelContent1_4") || !info_) return;
      if (!upStartView_) upStartView_ = std::make_unique<PetUpStartView>(ctx());
      // The pet is set before onEnter, so the star-up screen already holds its own copy when it is
      // entered.
      upStartView_->setPetInfo(*info_);
      upStartView_->onEnter();
      break;
    default:
      break;
  }
}

void PetView::openSkillView() {
  // Checked here too, because the skill icons call this without passing through btnHandler.
  if (!info_) return;
  if (!skillView_) {
    skillView_ = std::make_unique<PetSkillView>(ctx());
  } else {
    skillView_->onEnter();
  }
  skillView_->setInfo(*info_);
}

std::vector<std::string> PetView::valueTexts() const {
  std::vector<std::string> texts;
  for (const auto& label : values_) texts.push_back(label->text());
  return texts;
}

}  // namespace client

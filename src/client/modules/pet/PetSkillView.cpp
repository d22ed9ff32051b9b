/*
 * Draws the four skill slots of a pet and turns taps into reorder and learn requests. setInfo
 * stores the pet and gives each slot either a skill item or a placeholder, and PET_VO_UPDATE runs
 * it again with the new data. showSkill and showEmpty each remove the other's widget, so a slot
 * holds one kind at a time. Until setInfo has run, moveUp and openLearn do nothing.
 */
#include "client/modules/pet/PetSkillView.h"

#include <string>
#include <utility>
#include <vector>

#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/pet/PetEvents.h"
#include "client/modules/pet/PetSkillChange.h"
#include "client/modules/skill/RoleFirstIn.h"
#include "client/modules/skill/SkillItem.h"
#include "client/modules/skill/SkillNoneItem.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"

namespace client {
namespace {
constexpr float kBadgeScale = 0.8f;
}  // namespace

PetSkillView::PetSkillView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  auto learn = child<engine::Button>(kLearn);
  uiToolsOf(ctx).initButtonEvent(*learn, [this](engine::Widget&, engine::TouchEventType) { openLearn(); });
  if (isFirstInForRole(ctx, kLearnBadge))
    GoodsUtils::getInstance(ctx).addNewSign(*learn, kLearnBadge, {kBadgeScale});
  bindings_ += PetController::getInstance(ctx).petDispatcher.bind(PetEventType::PET_VO_UPDATE,
                                                                  [this](const PetVo& pet) { setInfo(pet); });
  onEnter();
}

PetSkillView::~PetSkillView() = default;

void PetSkillView::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
}

// With two skills and a skill_box of 3, slots 1 and 2 show skills, slot 3 is open and slot 4 is
// closed.
void PetSkillView::setInfo(const PetVo& pet) {
  pet_ = pet;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (slot <= static_cast<int>(pet.skill_array.size())) {
      showSkill(slot, pet.skill_array[static_cast<std::size_t>(slot - 1)].skill_id);
    } else {
      showEmpty(slot, slot <= pet.skill_box);
    }
  }
}

// The item is created once per slot and then just refilled. Its position depends on the slot
// alone, for example y = -316 for slot 3.
void PetSkillView::showSkill(int slot, int skillId) {
  std::unique_ptr<SkillItem>& item = items_[static_cast<std::size_t>(slot - 1)];
  if (!item) {
    item = std::make_unique<SkillItem>(ctx(), slot, SkillItem::kSlotMode, skillId);
    item->setCallBack([this](int, int index) { moveUp(index); });
    item->root()->setPosition(0, -kSlotPitch * static_cast<float>(slot - 1));
    child<engine::Node>(kSlots)->addChild(item->root());
  }
  item->setInfo(skillId);
  item->setString(1);
  std::unique_ptr<SkillNoneItem>& none = nones_[static_cast<std::size_t>(slot - 1)];
  // The placeholder's root is detached from the slots node before its owner is destroyed.
  if (none) none->root()->removeFromParent();
  none.reset();
}

void PetSkillView::showEmpty(int slot, bool open) {
  std::unique_ptr<SkillNoneItem>& none = nones_[static_cast<std::size_t>(slot - 1)];
  if (!none) {
    none = std::make_unique<SkillNoneItem>(ctx());
    none->root()->setPosition(0, -kSlotPitch * static_cast<float>(slot - 1));
    child<engine::Node>(kSlots)->addChild(none->root());
  }
  const TextTables& texts = textsOf(ctx());
  if (open) {
    // Tapping an open slot does the same as the learn button.
    none->setOpen(std::string(texts.text("pet_lang", "skillContent2").value_or("")), [this] { openLearn(); });
  } else {
    none->setClosed(std::string(texts.entry("pet_lang", "skillContent1", slot).value_or("")),
                    std::string(texts.text("pet_lang", "skillContent6").value_or("")));
  }
  std::unique_ptr<SkillItem>& item = items_[static_cast<std::size_t>(slot - 1)];
  if (item) item->root()->removeFromParent();
  item.reset();
}

// Slot 1 has nothing above it, and an empty slot has no skill to move, so both are ignored. With
// skills 7, 8, 9, moving slot 3 sends 7, 9, 8. pet_ and the screen stay as they are here; the new
// order appears when setInfo receives an updated pet.
void PetSkillView::moveUp(int slot) {
  if (!pet_ || slot < 2 || slot > static_cast<int>(pet_->skill_array.size())) return;
  std::vector<int> order;
  for (const PetSkillRow& row : pet_->skill_array) order.push_back(row.skill_id);
  std::swap(order[static_cast<std::size_t>(slot - 2)], order[static_cast<std::size_t>(slot - 1)]);
  PetController::getInstance(ctx()).request22009(pet_->key(), order);
}

void PetSkillView::openLearn() {
  if (!pet_) return;
  GoodsUtils::getInstance(ctx()).removeNewSign(kLearnBadge);
  // The PetSkillChange constructor already calls onEnter, so calling it here as well on the first
  // opening would request the books twice.
  if (!change_) {
    change_ = std::make_unique<PetSkillChange>(ctx());
  } else {
    change_->onEnter();
  }
  // The pet is passed at every opening, as it may have changed since the view was created.
  change_->setInfo(*pet_);
}

}  // namespace client

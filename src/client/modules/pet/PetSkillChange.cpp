/*
 * Lists the skill books from the controller's model and sends the learn request for the one the
 * player confirms. Opening the view requests the books, and PET_SKILL_LEARN then makes updateList
 * fit the rows to the model. A row's tap goes through learn, which builds a confirmation and
 * closes the view once the request is sent. setInfo has to supply the pet first, as learn does
 * nothing without one.
 */
#include "client/modules/pet/PetSkillChange.h"

#include <algorithm>
#include <string>

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/pet/PetEvents.h"
#include "client/modules/skill/SkillItem.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {

PetSkillChange::PetSkillChange(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  const TextTables& texts = textsOf(ctx);
  child<engine::Label>(kTitle)->setString(std::string(texts.text("pet_lang", "skillContent4").value_or("")));
  auto close = child<engine::Button>(kClose);
  close->setTitleText(std::string(texts.text("pet_lang", "skillContent3").value_or("")));
  for (const ChildRef* ref : {&kClose, &kCancel})
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(*ref),
                                   [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  bindings_ += PetController::getInstance(ctx).petDispatcher.bind(PetEventType::PET_SKILL_LEARN,
                                                                  [this] { updateList(); });
  // The constructor opens the view itself, so a caller calls onEnter just for later openings.
  onEnter();
}

PetSkillChange::~PetSkillChange() = default;

void PetSkillChange::onEnter() {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  PetController::getInstance(ctx()).request22011();
}

// Existing rows are refilled, surplus ones are dropped from the back and missing ones are created,
// so row i stands for books[i].
void PetSkillChange::updateList() {
  const std::vector<PetBookRow>& books = PetController::getInstance(ctx()).model.skill_learn;
  auto list = child<engine::ScrollView>(kList);
  // Four books need 4 * 158 = 632, which is raised to 700; five need 790. Rows are placed down
  // from this height, so with five books the first is at y = 790 and the last at 158.
  const float height = std::max(kListMinHeight, kRowPitch * static_cast<float>(books.size()));
  list->setInnerContainerSize({kListWidth, height});
  child<engine::Node>(kEmpty)->setVisible(books.empty());
  while (rows_.size() > books.size()) {
    rows_.back()->root()->removeFromParent();
    rows_.pop_back();
  }
  for (std::size_t i = 0; i < books.size(); ++i) {
    if (rows_.size() <= i) {
      rows_.push_back(std::make_unique<SkillItem>(ctx(), static_cast<int>(i) + 1, SkillItem::kBookMode,
                                                  books[i].skill_id));
      // The index is captured rather than the book, so a reused row acts on the book now at its
      // place.
      rows_.back()->setLearnCallBack([this, i] { learn(i); });
      list->addContentChild(rows_.back()->root());
    }
    SkillItem& row = *rows_[i];
    row.root()->setPosition(0, height - kRowPitch * static_cast<float>(i));
    row.setInfo(books[i].skill_id);
    row.setString(1);
  }
  list->jumpToTop();
}

std::size_t PetSkillChange::rowsShown() const { return rows_.size(); }

void PetSkillChange::learn(std::size_t index) {
  const std::vector<PetBookRow>& books = PetController::getInstance(ctx()).model.skill_learn;
  // The model's list may have become shorter since the row was drawn.
  if (!pet_ || index >= books.size()) return;
  // The book and the pet's key are copied for the confirm handler, which runs later, when the
  // model's list may have been replaced.
  const PetBookRow book = books[index];
  // A skill without a config row still gets its question, with an empty name.
  std::optional<config::Skill> skill = configOf(ctx()).Skill().find(book.skill_id);
  const TextTables& texts = textsOf(ctx());
  AlertOptions ask;
  ask.content = std::string(texts.text("pet_lang", "skillContent7").value_or("")) +
                fillText(texts.text("pet_lang", "skillContent5").value_or(""), skill ? skill->name : "");
  const PetKey pet = pet_->key();
  ask.confirm = [this, book, pet] {
    PetController::getInstance(ctx()).request22010(GoodsKey{book.id, book.server_id, book.plat_id}, pet);
    onExit();
  };
  alertOf(ctx()).showAlert(std::move(ask));
}

}  // namespace client

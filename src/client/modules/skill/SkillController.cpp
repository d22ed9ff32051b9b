/*
 * Exchanges the skill and inscription messages with the server and keeps their results in the
 * model. Requests go out from the screens; each answer updates the model and then whichever view
 * exists, since the views are created only when first opened. The id helpers pack job, level and
 * kind into one number, and the checks for learning, merging and bag listing build on them.
 */
#include "client/modules/skill/SkillController.h"

#include <algorithm>
#include <string>

#include "client/base/ModulesManager.h"
#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/default/NewPlayerSetting.h"
#include "client/modules/role/LevelGate.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/skill/SkillEvents.h"
#include "client/modules/skill/SkillLearnView.h"
#include "client/modules/skill/SkillStudyMergeView.h"
#include "client/modules/skill/SkillStudyView.h"
#include "client/modules/skill/SkillView.h"
#include "client/utils/Message.h"

namespace client {
namespace {
constexpr int kSkillGuide = 6;
constexpr int kRisenFlag = 2;
// Added to a skill id, this gives the type id of its inscription: skill 21104 has inscription
// 521104.
constexpr int kInscriptionBase = 500000;
constexpr int kDrawGrade = 2;
constexpr int kJobs = 3;
}  // namespace

SkillController::SkillController(ClientContext& ctx) : Controller(ctx) {
  on(&SkillController::response14000);
  on(&SkillController::response14001);
  on(&SkillController::response14002);
  on(&SkillController::response14003);
  on(&SkillController::response14004);
  on(&SkillController::response14005);
  on(&SkillController::response14006);
}

void SkillController::onGameStart() {
  GoodsUtils& goods = GoodsUtils::getInstance(ctx());
  // Both hooks capture this controller, so they may be called only while it lives.
  goods.inscriptionCanLearn = [this](int typeId) { return isCanLearn(typeId); };
  goods.inscriptionLearned = [this](int typeId) { return isLearned(typeId); };
}

SkillController::~SkillController() = default;

// --- Screens ---

bool SkillController::enterFromMenu() {
  // True means the level gate refused and nothing was opened; false means the page is up.
  if (refusedBelow(ctx(), kOpenLevel)) return true;
  sharedWidgets(ctx()).newPlayerSetting().firstOpenHandler(kSkillGuide);
  if (!view_) {
    view_ = std::make_unique<SkillView>(ctx());
    getInscriptionData();
  }
  view_->onEnter();
  // Both sets are asked for at each entry, whereas the inscription data above is asked for only
  // when the view is created.
  request14001(1);
  request14001(2);
  modulesOf(ctx()).addOpenList(view_.get());
  return false;
}

void SkillController::onExit() {
  if (view_) view_->onExit();
}

void SkillController::onLogout() {
  model = {};
  type = 0;
}

void SkillController::openLearnView(const GoodsVo& item) {
  const TextTables& texts = textsOf(ctx());
  // The job is checked first because isMaxLevel looks only at the kind and would judge another
  // job's item by this role's own skill.
  if (!isSameJob(item.type_id))
    return showText(std::string(texts.text("skill_lang", "content20").value_or("")));
  if (isMaxLevel(item.type_id))
    return showText(std::string(texts.text("skill_lang", "content25").value_or("")));
  if (!learnView_) learnView_ = std::make_unique<SkillLearnView>(ctx());
  learnView_->onEnter();
  learnView_->updateView(item);
}

// --- Requests ---

void SkillController::getSkillInfo() { send<14000>(SkillEmptyRequest{}); }
void SkillController::request14001(int set) { send(SkillSetRequest{static_cast<std::int8_t>(set)}); }

void SkillController::request14002(int set, const std::vector<int>& ids) {
  // Remembered for response14002, which uses it to ask for the saved set again.
  type = set;
  SaveSkillSetRequest request{static_cast<std::int8_t>(set), {}};
  for (int id : ids) request.skills.push_back({id});
  send(request);
}

void SkillController::getInscriptionData() { send<14003>(SkillEmptyRequest{}); }
void SkillController::buyInscription(int kind) { send(DrawRequest{static_cast<std::int8_t>(kind)}); }

void SkillController::mergeInscription(const std::vector<int>& ids) {
  MergeRequest request;
  for (int id : ids) request.pieces.push_back({id});
  send(request);
}

void SkillController::exchange(int skillId) { send(ExchangeRequest{skillId}); }

// --- Answers ---

void SkillController::response14000(const LearnedSkillsRecord& learned) {
  model.learnSkillList.clear();
  if (learned.flag == kRisenFlag)
    showText(std::string(textsOf(ctx()).text("skill_lang", "content28").value_or("")));
  // The last two digits are the kind, so 22104 at level 3 is stored as kind 4, level 3. Kinds
  // missing from the answer count as level 1 elsewhere.
  for (const SkillLevelRow& row : learned.skills) model.learnSkillList[row.skill_id % 100] = row.skill_level;
  if (view_ && view_->studyView()) view_->studyView()->updateViewByLearn();
}

void SkillController::response14001(const SkillSetRecord& set) {
  // Other set numbers are dropped before they can reach the model or the view.
  if (set.set != 1 && set.set != 2) return;
  model.sets[set.set] = set.skills;
  if (view_) view_->initInfo(set.set);
}

void SkillController::response14002(const SkillResultRecord& saved) {
  // The model changes only when the set asked for here arrives, not from the save itself.
  if (saved.result == 1) request14001(type);
}

void SkillController::response14003(const InscriptionDrawRecord& state) {
  model.chipCount = state.chipCount;
  model.studyInfo = state;
  if (view_ && view_->studyView()) view_->studyView()->updateView(state);
  // Fired whether or not the page exists, with true while free draws remain.
  globalEventsOf(ctx()).fire(GlobalEventType::UPDATE_SKILL_DO, state.freeCount != 0);
}

void SkillController::response14004(const DrawAnswer& draw) {
  if (DrawAnswer::refused(draw.result)) return showResult(draw.result);
  model.buyInfo = draw;
  if (view_ && view_->studyView()) view_->studyView()->upStartAction(draw);
  // The draw answer does not update the chip count or the draw state here; response14003 does,
  // once this request is answered.
  getInscriptionData();
}

void SkillController::response14005(const MergeAnswer& merge) {
  if (merge.result == 0) return showResult(0);
  // Codes 2 and 3 name the texts at places 3 and 4 of the result table.
  if (MergeAnswer::refused(merge.result)) return showResult(merge.result + 1);
  model.mergeData = merge;
  // Must come before the new count is stored, because the message shows the difference from the
  // old one: 30 held and 45 answered tells of 15.
  showChipMSG(merge.chipCount);
  model.chipCount = merge.chipCount;
  if (view_ && view_->studyView()) view_->studyView()->updateChipCount(merge.chipCount);
  BagController::getInstance(ctx()).request15001(2);
}

void SkillController::response14006(const ExchangeAnswer& answer) {
  if (answer.result == 0) return showResult(0);
  if (ExchangeAnswer::refused(answer.result))
    return showText(std::string(textsOf(ctx()).text("skill_lang", "content23").value_or("")));
  // As with a merge, the gain is told before the stored count is overwritten.
  showChipMSG(answer.chipCount);
  model.chipCount = answer.chipCount;
  if (view_ && view_->studyView()) view_->studyView()->updateChipCount(answer.chipCount);
}

void SkillController::showChipMSG(int count) {
  // An equal or lower count is stored by the callers without a message.
  if (count > model.chipCount)
    showText(fillText(textsOf(ctx()).text("skill_lang", "content24").value_or(""), count - model.chipCount));
}

void SkillController::showResult(int code) {
  showText(std::string(textsOf(ctx()).result("skill_lang", "result", code)));
}

void SkillController::showText(const std::string& text) {
  // A text missing from the tables arrives here empty and shows nothing.
  if (!text.empty()) messageOf(ctx()).showMsg(text);
}

// --- Id arithmetic ---

SkillDetail SkillController::getDetailByBaseID(int id) {
  // 22104 reads as job 2, level 3, kind 4. Higher digits are cut off by the remainder, so
  // inscription 522104 gives the same.
  return {id / 10000 % 10, id / 1000 % 10 + 1, id % 100};
}

int SkillController::skillId(int job, int level, int kind) {
  // Job 2, level 3, kind 4 gives 20000 + 2000 + 100 + 4 = 22104. Reading it back works for jobs up
  // to 9, levels 1 to 10 and kinds below 100.
  return job * 10000 + (level - 1) * 1000 + 100 + kind;
}

std::vector<int> SkillController::getInscription() {
  // Ordered by job, then kind, all at grade 2; the first id is 511101.
  std::vector<int> ring;
  for (int job = 1; job <= kJobs; ++job)
    for (int kind = 1; kind <= kKinds; ++kind)
      ring.push_back(kInscriptionBase + skillId(job, kDrawGrade, kind));
  return ring;
}

int SkillController::roleJob() const {
  const RoleVo* roles = roleInPlay(ctx());
  // Without a role the job is 0, which no id built for jobs 1 to 3 carries, so isSameJob fails for
  // those.
  return roles ? roles->job : 0;
}

// The client:: prefix is needed, as the member's own name hides the free function.
int SkillController::roleLevel() const { return client::roleLevel(ctx()); }

int SkillController::learnedLevel(int kind) const {
  auto found = model.learnSkillList.find(kind);
  return found == model.learnSkillList.end() ? 1 : found->second;
}

bool SkillController::isSameJob(int id) const { return getDetailByBaseID(id).job == roleJob(); }

bool SkillController::isLearned(int id) const {
  SkillDetail detail = getDetailByBaseID(id);
  // With level 3 learned, levels 1 to 3 count as learned, level 4 can be learned and level 5 is
  // neither.
  return isSameJob(id) && detail.level <= learnedLevel(detail.kind);
}

bool SkillController::isCanLearn(int id) const {
  SkillDetail detail = getDetailByBaseID(id);
  return isSameJob(id) && detail.level - 1 == learnedLevel(detail.kind);
}

bool SkillController::isMaxLevel(int id) const {
  return learnedLevel(getDetailByBaseID(id).kind) == kMaxLevel;
}

const std::map<int, int>& SkillController::getAllSkillIDList() {
  // try_emplace leaves known levels as they are. The returned reference is to the model's own map,
  // which response14000 clears and refills.
  for (int kind = 1; kind <= kKinds; ++kind) model.learnSkillList.try_emplace(kind, 1);
  return model.learnSkillList;
}

int SkillController::getInscriptSkillID(int id) const {
  SkillDetail detail = getDetailByBaseID(id);
  // Gives the skill at the level the role has now, not the inscription's: 522104 with level 2
  // learned becomes 21104.
  return skillId(detail.job, learnedLevel(detail.kind), detail.kind);
}

int SkillController::getNextSkill(int id) {
  SkillDetail detail = getDetailByBaseID(id);
  // Moves one level up, 21104 to 22104, without checking for a top level.
  return skillId(detail.job, detail.level + 1, detail.kind);
}

std::vector<InscriptionPiece> SkillController::getBagInscript(int grade) const {
  std::vector<InscriptionPiece> pieces;
  for (int job = 1; job <= kJobs; ++job) {
    for (int kind = 1; kind <= kKinds; ++kind) {
      const int typeId = kInscriptionBase + skillId(job, grade, kind);
      const int held = BagUtils::getBagGoodsNumByTypeId(ctx(), typeId);
      if (held <= 0) continue;
      const int bagId = BagUtils::getBagGoodsIdByTypeId(ctx(), typeId);
      // Each unit held becomes its own piece, sharing the bag id and type. The key is the place in
      // this list: three of one type and two of the next get keys 0 to 2 and 3 to 4, so keys
      // compare only between listings of the same grade and bag contents.
      for (int unit = 0; unit < held; ++unit)
        pieces.push_back({bagId, typeId, static_cast<int>(pieces.size())});
    }
  }
  return pieces;
}

std::pair<bool, bool> SkillController::compareMergeVo(int key) const {
  const SkillStudyMergeView* merge = view_ && view_->studyView() ? view_->studyView()->mergeView() : nullptr;
  // The pair is ticked, then selectable. Without a merge tab both are false; a piece already in a
  // slot stays selectable so it can be unticked, and others need a free slot.
  if (merge == nullptr) return {false, false};
  const std::vector<InscriptionPiece>& slots = merge->mergeGoodsList();
  if (std::any_of(slots.begin(), slots.end(), [key](const InscriptionPiece& p) { return p.key == key; }))
    return {true, true};
  return {false, slots.size() < static_cast<std::size_t>(SkillStudyMergeView::kSlots)};
}

std::pair<std::vector<int>, std::vector<int>> SkillController::getAllInscription(int grade) const {
  std::pair<std::vector<int>, std::vector<int>> lists;
  for (int kind = 1; kind <= kKinds; ++kind) {
    const int skill = skillId(roleJob(), grade, kind);
    // Both lists run in kind order, so the same index gives an inscription and the skill it
    // belongs to.
    lists.first.push_back(kInscriptionBase + skill);
    lists.second.push_back(skill);
  }
  return lists;
}

int SkillController::openSlots() const {
  int open = 0;
  for (int level : open_limit)
    if (level <= roleLevel()) ++open;
  return open;
}

}  // namespace client

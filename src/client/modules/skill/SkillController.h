#pragma once
// The skill controller: the learned level of each of the role's ten skill kinds,
// the two equipped sets (1 fight, 2 arena), and the inscription economy (chips,
// draws, merges, exchanges). Skill ids are job x 10000 + (level - 1) x 1000 +
// 100 + kind; an inscription's type id is 500000 + the skill id of its grade.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/skill/SkillRecords.h"

namespace client {

struct GoodsVo;
class SkillView;
class SkillLearnView;
struct SkillDetail {
  int job = 0;
  int level = 0;
  int kind = 0;
};

// One inscription piece in the bag, one entry per unit held.
struct InscriptionPiece {
  int id = 0;      // the bag item id of a stack of its type
  int baseID = 0;  // its type id
  int key = 0;     // its place in the list, from 0
};

class SkillController : public Controller<SkillController> {
 public:
  static constexpr int kOpenLevel = 5;
  static constexpr int kStudyLevel = 80;
  static constexpr int kKinds = 10;
  static constexpr int kMaxLevel = 5;
  static constexpr std::array<int, 4> open_limit{5, 40, 60, 90};

  explicit SkillController(ClientContext& ctx);
  ~SkillController() override;
  const char* className() const override { return "SkillController"; }

  // The skill tab: true (refused, after telling why) below role level 5; else the skill screen opens.
  bool enterFromMenu();
  void onEnter() override { enterFromMenu(); }
  void onExit() override;
  // Installs the inscription marks of the item cells.
  void onGameStart() override;
  void onLogout() override;
  // An inscription used from the item popup: refused for another job or a kind at level 5, else the
  // learn window shows it.
  void openLearnView(const GoodsVo& item);

  // --- Requests ---
  void getSkillInfo();
  void request14001(int set);
  void request14002(int set, const std::vector<int>& ids);
  void getInscriptionData();
  void buyInscription(int kind);
  void mergeInscription(const std::vector<int>& ids);
  void exchange(int skillId);

  // --- Answers ---
  void response14000(const LearnedSkillsRecord& learned);
  void response14001(const SkillSetRecord& set);
  void response14002(const SkillResultRecord& saved);
  void response14003(const InscriptionDrawRecord& state);
  void response14004(const DrawAnswer& draw);
  void response14005(const MergeAnswer& merge);
  void response14006(const ExchangeAnswer& exchange);

  // --- Id arithmetic ---
  static SkillDetail getDetailByBaseID(int id);
  static SkillDetail getDetailBySkillID(int id) { return getDetailByBaseID(id); }
  static int skillId(int job, int level, int kind);
  // The 30 grade-2 inscription type ids: job 1 kinds 1-10, then jobs 2 and 3.
  static std::vector<int> getInscription();

  // --- Queries over the learned levels (a kind without entry is level 1) ---
  int learnedLevel(int kind) const;
  bool isLearned(int id) const;
  bool isCanLearn(int id) const;
  bool isSameJob(int id) const;
  bool isMaxLevel(int id) const;
  // The learned levels after writing level 1 for each of the role job's kinds that lacks one.
  const std::map<int, int>& getAllSkillIDList();
  int getInscriptSkillID(int id) const;
  static int getNextSkill(int skillId);
  std::vector<InscriptionPiece> getBagInscript(int grade) const;
  // For a picker row: {selected, selectable} against the merge tab's slots; both false without the tab.
  std::pair<bool, bool> compareMergeVo(int key) const;
  // The role job's inscription type ids of `grade` (kinds 1-10) and their skill ids.
  std::pair<std::vector<int>, std::vector<int>> getAllInscription(int grade) const;
  // The number of equipped slots open at the role's level.
  int openSlots() const;
  int roleJob() const;
  int roleLevel() const;

  struct Model {
    std::map<int, std::vector<SkillLevelRow>> sets;  // by set 1 and 2
    std::map<int, int> learnSkillList;               // kind -> learned level
    int chipCount = 0;
    std::optional<InscriptionDrawRecord> studyInfo;
    std::optional<DrawAnswer> buyInfo;
    std::optional<MergeAnswer> mergeData;
  };
  Model model;
  int type = 0;  // the set of the last save

  SkillView* view() const { return view_.get(); }
  SkillLearnView* learnView() const { return learnView_.get(); }

 private:
  void showResult(int code);
  void showChipMSG(int count);
  void showText(const std::string& text);
  std::unique_ptr<SkillView> view_;
  std::unique_ptr<SkillLearnView> learnView_;
};

}  // namespace client

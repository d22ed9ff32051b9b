#pragma once
// The pets (war souls): the pet list and records, the two fighting pets, their
// equipment, education, aptitude, skills and stars. The server owns every pet
// value; the controller keeps the latest records and tells the pet screens
// through its own dispatcher.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/pet/PetRecords.h"
#include "client/modules/pet/PetVo.h"

namespace client {

class PetView;

class PetController : public Controller<PetController> {
 public:
  static constexpr int kOpenLevel = 15;

  explicit PetController(ClientContext& ctx);
  ~PetController() override;
  const char* className() const override { return "PetController"; }

  // The pet tab: true (refused, after telling why) below role level 15; else the pet screen opens.
  bool enterFromMenu();
  void onEnter() override { enterFromMenu(); }
  void onExit() override;
  // Installs the fighting pets' equipment for the better-equipment marks.
  void onGameStart() override;

  // --- Requests ---
  void request22000(const PetKey& pet);
  void request22001();
  void request22002(const PetKey& pet, int type);
  void request22003(const PetKey& pet);
  void request22004(const std::vector<PetKey>& pets);
  // Puts the bag item on pet `petId` (22005) or takes it off (22006); the item is no longer offered as
  // better equipment.
  void request22005(int petId, int id, int serverId, int platId);
  void request22006(int petId, int id, int serverId, int platId);
  void request22007(const PetKey& pet);
  void request22008(const PetKey& pet);
  void request22009(const PetKey& pet, const std::vector<int>& skills);
  void request22010(const GoodsKey& book, const PetKey& pet);
  void request22011();
  void request22012(const PetAutoEducateRequest& run);
  void request22013(const PetKey& pet);
  void request22014(const PetKey& pet, const std::vector<PetFeedRow>& items);

  // --- Answers ---
  void response22000(const PetRecord& record);
  void response22001(const PetListRecord& list);
  void response22002(const PetEducateAnswer& answer);
  void response22003(const PetResultRecord& answer);
  void response22004(const PetFightAnswer& answer);
  void response22005(const PetResultRecord& answer);
  void response22006(const PetResultRecord& answer);
  void response22007(const PetEquipListRecord& list);
  void response22008(const PetResultRecord& answer);
  void response22009(const PetResultRecord& answer);
  void response22010(const PetLearnAnswer& answer);
  void response22011(const PetBookListRecord& list);
  void response22012(const PetAutoEducateAnswer& answer);
  void response22013(const PetStarRecord& star);
  void response22014(const PetFeedAnswer& answer);

  // The change toast from `before` to `after` (nothing when the fight number did not change).
  void compareProp(const PetVo& before, const PetVo& after);
  // The pet of `uid`, or nullptr.
  const PetVo* pet(const std::string& uid) const;

  struct Model {
    std::vector<PetVo> pet_list;
    std::map<std::string, PetVo> petVoList;
    std::vector<std::string> pet_fightId_list;
    std::vector<PetVo> pet_fight_list;
    std::map<int, GoodsPtr> pet_equip_list;
    std::optional<int> pet_piece;
    std::vector<PetBookRow> skill_learn;
  };
  Model model;
  bool firstTime = true;
  EventSystem petDispatcher;

  PetView* view() const { return view_.get(); }
  // The pet list as the aptitude screen reorders it (fighting pets first).
  void sortFightingFirst();

 private:
  void showResult(int code);
  void showText(const std::string& text);
  void afterEquipChange(const PetResultRecord& answer);
  void updateBalances(const PetEducateAnswer& answer);
  std::unique_ptr<PetView> view_;
};

}  // namespace client

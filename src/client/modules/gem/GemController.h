#pragma once
// The controller of gems: the three gems of each of the ten equipment parts, the parts' stage bonuses and
// their two extra gems. Opens the gem screen and keeps the flags that say where a gem can be raised.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/gem/GemRecords.h"
#include "client/modules/gem/GemUtils.h"

namespace client {

class GemView;

// A part's stage bonus, both lists by attribute type descending.
struct GemAward {
  std::vector<GemBonus> current;
  int level = 0;
  std::vector<GemBonus> next;
  int next_level = 0;
};

// One extra gem of a part.
struct NewGemEntry {
  int level = 0;
  int cost = 0;
  std::vector<GemBonus> current;
  std::vector<GemBonus> next;
};

struct NewGemModel {
  // By part, then by index 1 or 2.
  std::map<int, std::map<int, NewGemEntry>> parts;
  // Items 70001 and 70002 owned.
  int left = 0;
  int right = 0;
  const NewGemEntry* find(int part, int index) const;
};

class GemController : public Controller<GemController> {
 public:
  explicit GemController(ClientContext& ctx);
  ~GemController() override;
  const char* className() const override { return "GemController"; }

  // Shows the gem screen (built on first use), asks the gems and the extra gems, joins the open-view list.
  void onEnter() override;
  void onExit() override;
  // This role's gems, bonuses and flags go.
  void onLogout() override;
  // Lends the item panels the gem levels of each part.
  void onGameStart() override;

  void request17000();
  void request41000();
  void request17001(int part, int index);
  void request17002(int part, int index);
  void request41001(int part, int index);

  void response17000(const GemsRecord& record);
  void response17001(const GemChangeRecord& answer);
  void response17002(const GemChangeRecord& answer);
  void response41000(const NewGemsRecord& record);
  void response41001(const NewGemUpgradeAnswer& answer);

  // The gems of `part`, or nullptr before an answer named it.
  const PartGems* gemsOf(int part) const;
  // The levels of gems 1 to 3 of `part` (0 where unknown).
  std::array<int, 3> levelsOf(int part) const;

  std::map<int, PartGems> model;
  std::map<int, GemAward> award_model;
  std::optional<NewGemModel> newGemModel;
  GemUtils utils;
  GemView* view() const { return view_.get(); }

 private:
  void changed(const GemChangeRecord& answer);
  bool pass_init = false;
  std::unique_ptr<GemView> view_;
};

}  // namespace client

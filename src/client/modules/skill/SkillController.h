#pragma once
// The skill controller: skill sets and inscriptions.

#include <vector>

#include "client/base/Controller.h"

namespace client {

class SkillController : public Controller<SkillController> {
 public:
  explicit SkillController(ClientContext& ctx);
  const char* className() const override { return "SkillController"; }

  // Written directly: kind, a 16-bit count and one 32-bit id per element.
  void request14002(int kind, const std::vector<int>& ids);
  // The inscription merge, in one format built for the call: "h" and one "i" per id.
  void request14005(const std::vector<int>& ids);

  static constexpr int kOpenLevel = 5;

  // Asks the learned skill levels (14000).
  void getSkillInfo();
  // Asks the inscription draw state (14003); the answer fires UPDATE_SKILL_DO with whether a free draw is
  // left.
  void getInscriptionData();
  void response14003();
  // The menu's skill tab: true (refused, after telling why) below role level 5.
  bool enterFromMenu();

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client

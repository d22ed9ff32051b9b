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

  struct Model {};
  Model model;

 private:
  void registerAllProtocals();
};

}  // namespace client

#pragma once
// The controller of the magic treasure. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include <optional>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/magicJewel/MagicJewelRecords.h"

namespace client {

class MagicJewelController : public Controller<MagicJewelController> {
 public:
  explicit MagicJewelController(ClientContext& ctx);
  const char* className() const override { return "MagicJewelController"; }

  // Asks the magic treasure (37000); an answer with another level fires MAGIC_JEWEL_CHANGE (int level).
  void request37000();
  void response37000(const MagicJewelRecord& answer);
  // Feeds items to the treasure; a fed answer asks the bag list, tells the experience and asks 37000.
  void request37001(const std::vector<JewelFeedRow>& items);
  void response37001(const JewelFeedAnswer& answer);
  // The own treasure's level, absent until the first answer.
  std::optional<int> jewel_lv;

  static constexpr int kOpenLevel = 80;
  // The magic-treasure screen; refused below role level 80.
  void onEnter() override;

  struct Model {};
  Model model;
};

}  // namespace client

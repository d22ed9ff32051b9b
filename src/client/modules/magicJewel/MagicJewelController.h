#pragma once
// The controller of the magic treasure: keeps the own treasure's record, opens its screen past the level
// gate, and sends the two ways of raising it: feeding bag items (37001) and training with treasure
// essence or diamonds (37002). Every answer and refusal is told to the player.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/magicJewel/MagicJewelRecords.h"
#include "client/modules/magicJewel/MagicJewelVo.h"

namespace client {

class MagicJewelView;

class MagicJewelController : public Controller<MagicJewelController> {
 public:
  static constexpr int kOpenLevel = 80;
  // Treasure essence, the item a training spends.
  static constexpr int kEssence = 64001;

  explicit MagicJewelController(ClientContext& ctx);
  ~MagicJewelController() override;
  const char* className() const override { return "MagicJewelController"; }

  // Below role level 80 tells the player the opening level; otherwise shows the screen (built on first
  // use). The screen stays out of the open-view list.
  void onEnter() override;
  void onExit() override;
  // The screen closes with the login it belongs to; the record stays for comparing the next one.
  void onLogout() override;

  // Asks the treasure. Its answer replaces the record; a level other than the held record's fires
  // MAGIC_JEWEL_CHANGE (the first record of the run fires nothing).
  void request37000();
  void response37000(const MagicJewelRecord& answer);
  // Feeds items; a fed answer asks the bag list, tells the experience and asks the treasure again.
  void request37001(const std::vector<JewelFeedRow>& items);
  void response37001(const JewelFeedAnswer& answer);
  // Trains `times` (1 or 10) times; a trained answer asks the treasure again and tells every training.
  void request37002(int times);
  void response37002(const JewelTrainAnswer& answer);

  // The own treasure's level, 0 before the first record.
  int jewelLevel() const { return model.magicJewelVo ? model.magicJewelVo->jewel_lv : 0; }
  MagicJewelView* view() const { return view_.get(); }

  struct Model {
    // Absent until the first answer of the run; kept across logouts.
    std::optional<MagicJewelVo> magicJewelVo;
  };
  Model model;

 private:
  void showResult(int result);
  std::unique_ptr<MagicJewelView> view_;
};

}  // namespace client

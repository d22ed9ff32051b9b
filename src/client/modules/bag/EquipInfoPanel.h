#pragma once
// A plain attribute panel for the strengthening screen: the item cell beside
// the title, career and score lines, then the item's attribute lines by
// kind. It reports the height its texts need, from which the screen sizes its
// scroll area.

#include <memory>
#include <optional>
#include <vector>

#include "client/modules/bag/EquipCell.h"
#include "client/modules/bag/EquipPet.h"
#include "client/modules/bag/GoodsVo.h"
#include "engine/widgets/Label.h"

namespace client {

class ClientContext;

class EquipInfoPanel {
 public:
  explicit EquipInfoPanel(ClientContext& ctx);

  void showGemProp(bool shown) { showGem_ = shown; }
  void setPetEquipInfo(std::optional<EquipPet> pet) { petInfo_ = pet; }
  void setGoodsPos(float x, float y) { cell_->getRoot()->setPosition(x, y); }
  // Redraws the panel for `item` (none empties the texts).
  void setGoodsInfo(const GoodsPtr& item);
  // The height the drawn texts need.
  float getTextHeight() const;
  engine::NodePtr getRoot() const { return root_; }
  EquipCell& cell() const { return *cell_; }
  // The texts drawn for the item, in order.
  std::vector<std::string> shownTexts() const;

 private:
  void line(const std::string& text, int color, float x);

  ClientContext& ctx_;
  engine::NodePtr root_;
  std::unique_ptr<EquipCell> cell_;
  std::vector<std::shared_ptr<engine::Label>> texts_;
  std::size_t used_ = 0;
  std::optional<EquipPet> petInfo_;
  bool showGem_ = false;
};

}  // namespace client

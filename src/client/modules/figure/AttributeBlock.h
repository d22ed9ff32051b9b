#pragma once
// The block of a role's numbers that the character screen and another
// player's popup share: the HP and MP line, then eleven attributes in three
// columns (4, 4 and 3 entries, the third on rows 2 to 4), 27 points apart.

#include <array>
#include <memory>

#include "client/modules/role/RoleVo.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace client {

class TextTables;
class ClientContext;

class AttributeBlock {
 public:
  static constexpr float kRowSpacing = 27;
  static constexpr int kEntries = 11;

  // Builds the captions and values inside `panel`, columns `columnSpacing` apart.
  AttributeBlock(ClientContext& ctx, engine::Node& panel, float columnSpacing);

  // Writes the eleven values and the maximum HP and MP of `role`.
  void setInfo(const RoleVo& role);

  engine::Label& value(int entry) const { return *values_.at(static_cast<std::size_t>(entry - 1)); }
  engine::Label& hp() const { return *hp_; }
  engine::Label& mp() const { return *mp_; }

 private:
  std::array<std::shared_ptr<engine::Label>, kEntries> values_;
  std::shared_ptr<engine::Label> hp_, mp_;
};

}  // namespace client

#pragma once
// The equipment paper doll: a role's ten slots around its picture, with its
// level text, fight score and magic-treasure badge. Own mode (type 1) follows
// the own worn list, marks slots for which the bag holds better equipment and
// lets the player act on the worn items; other-player mode (type 2) shows the
// items that came with another player's record and only lets the player look.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/bag/GoodsRecord.h"
#include "client/modules/figure/EquipSlot.h"
#include "client/modules/role/RoleVo.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class FigureEquipView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "figure/figureEquip.layout";
  static constexpr ChildRef kRole{"Sprite_role"};
  static constexpr ChildRef kLevel{"Text_name"};
  static constexpr ChildRef kScore{"Text_score"};
  static constexpr ChildRef kLeft{"left"};
  static constexpr ChildRef kRight{"right"};
  static constexpr ChildRef kShine{"shine"};
  static constexpr ChildRef kJewel{"Button_jewel"};
  static constexpr ChildRef kViewChildren[] = {kRole, kLevel, kScore, kLeft, kRight, kShine, kJewel};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"FigureEquipView", kLayouts};

  static constexpr int kOwn = 1;
  static constexpr int kOther = 2;
  // Slot (catalogue subtype) of each doll position 1 to 10, and its inverse.
  static constexpr std::array<int, 11> SubtypeNum = {0, 6, 4, 8, 7, 1, 2, 9, 10, 5, 3};
  static constexpr std::array<int, 11> SubtypeToPos = {0, 5, 6, 10, 2, 9, 1, 4, 3, 7, 8};
  static constexpr const char* SubtypeName[11] = {"",      "主 手", "副 手", "项 链", "戒 指", "手 套",
                                                  "头 盔", "胸 甲", "腰 带", "裤 子", "鞋 子"};

  FigureEquipView(ClientContext& ctx, int type = kOwn);

  void onEnter() override;
  // Own mode: the worn list, level text, score, picture and slots from the own record.
  void setInfo();
  // Other-player mode: everything from `record`, the badge included.
  void setOtherInfo(const RoleVo& record);
  // Score, level text and picture from `record`.
  void refreshScore(const RoleVo& record);
  // The badge image of treasure level `level` (0 uses level 1's).
  void setMagicJewel(int level);
  // The worn item of `subtype` (the last one in list order), or nothing.
  std::optional<GoodsRecord> getEquip(int subtype) const;
  // Own mode, after the worn list changed: the bounce, then the slots again.
  void updataEquip();
  // Own mode: the better-equipment mark of every slot.
  void isNewEquip();
  void playEffect();

  int type() const { return type_; }
  EquipSlot& slot(int position) const { return *equipItemList.at(static_cast<std::size_t>(position)); }
  engine::Label& levelText() const { return *level_; }
  engine::Label& scoreText() const { return *score_; }
  engine::Button& jewelBadge() const { return *jewel_; }
  engine::Sprite& shine() const { return *shine_; }

 private:
  EventBindings bindings_;
  void addEquipItems();
  void tapSlot(int position);
  std::vector<GoodsRecord> wornList() const;
  engine::Vec2 placement(int position) const;

  int type_;
  float scaleNum;
  std::array<std::unique_ptr<EquipSlot>, 11> equipItemList;
  std::vector<GoodsRecord> equipInfoList;
  std::shared_ptr<engine::Sprite> role_, shine_;
  std::shared_ptr<engine::Label> level_, score_;
  std::shared_ptr<engine::Button> jewel_;
};

}  // namespace client

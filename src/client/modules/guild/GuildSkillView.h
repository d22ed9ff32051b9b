#pragma once
// The guild skills: one row per skill with its next level and its learn or
// raise button, the levels of the first four, the eight attribute bonuses the
// skills give, and the skill academy's upgrade paid in guild funds.

#include <array>
#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/guild/GuildRecords.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class GuildSkillItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildSkillItem.layout";
  static constexpr ChildRef kPanel{"rowPanel"}, kName{"Text_1"}, kDes{"Text_2"}, kButton{"Button_1"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kName, kDes, kButton};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildSkillItem", kLayouts};

  explicit GuildSkillItem(ClientContext& ctx);
  void setItemInfo(const GuildSkillVo& skill);
  void askLearn();
  std::string name() const;
  std::string caption() const;

 private:
  GuildSkillVo skill_;
};

class GuildSkillView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildSkill.layout";
  static constexpr ChildRef kOwn{"Text_3"}, kAcademy{"Text_4"}, kList{"list"}, kBonus{"bonusHolder"};
  static constexpr ChildRef kSummary[4] = {{"txt_1"}, {"txt_2"}, {"txt_3"}, {"txt_4"}};
  static constexpr ChildRef kButton[4] = {{"Button_1"}, {"Button_2"}, {"Button_3"}, {"Button_4"}};
  static constexpr ChildRef kViewChildren[] = {kOwn,        kAcademy,    kList,       kBonus,
                                               kSummary[0], kSummary[1], kSummary[2], kSummary[3],
                                               kButton[0],  kButton[1],  kButton[2],  kButton[3]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildSkillView", kLayouts};
  static constexpr float kRowHeight = 152;
  static constexpr int kHelpPage = 12;
  // The attribute code of each bonus line, first column then second.
  static constexpr std::array<int, 8> kPropKey{7, 8, 13, 14, 10, 11, 9, 12};

  explicit GuildSkillView(ClientContext& ctx);
  ~GuildSkillView() override;
  void onEnter() override;
  void btnHandler(int index);

  int skillMoney() const { return skill_money; }
  std::string summary(int i) const;
  std::string bonus(int line) const;
  const std::vector<std::unique_ptr<GuildSkillItem>>& rows() const { return rows_; }

 private:
  void showHeader();
  void showList(int academyCost);
  void showBonuses();
  int skill_money = 0;
  std::shared_ptr<engine::ScrollView> list_;
  std::vector<std::unique_ptr<GuildSkillItem>> rows_;
  std::vector<std::shared_ptr<engine::Label>> values_;
  EventBindings bindings_;
};

}  // namespace client

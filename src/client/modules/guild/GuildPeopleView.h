#pragma once
// The guild's members: the header (guild level, members), one row per member
// (leader, vice leaders, then members by fight number) with the own row
// marked, and the buttons to close, leave the guild, open the settings and
// the help. A quick tap on a row opens the member's actions.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/guild/GuildRecords.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class GuildOperateView;
class GuildSettingView;

class GuildPeopleView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildPerson.layout";
  static constexpr const char* kRowLayout = "guild/guildPersionItem.layout";
  static constexpr ChildRef kList{"ScrollView_1"}, kLevel{"Text_3"}, kPeople{"Text_4"};
  static constexpr ChildRef kButton[5] = {
      {"Button_1"}, {"Button_2"}, {"Button_3"}, {"Button_4"}, {"Button_5"}};
  static constexpr ChildRef kRowPanel{"rowPanel"},
      kRowText[5] = {{"Text_1"}, {"Text_2"}, {"Text_3"}, {"Text_4"}, {"Text_5"}};
  static constexpr ChildRef kRowSelect{"rowPanel/select"};
  static constexpr ChildRef kViewChildren[] = {kList,      kLevel,     kPeople,    kButton[0],
                                               kButton[1], kButton[2], kButton[3], kButton[4]};
  static constexpr ChildRef kRowChildren[] = {kRowPanel,   kRowText[0], kRowText[1], kRowText[2],
                                              kRowText[3], kRowText[4], kRowSelect};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kRowLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"GuildPeopleView", kLayouts};

  static constexpr float kWidth = 600, kRowHeight = 80, kMinHeight = 498;
  static constexpr double kQuickTap = 0.2;
  static constexpr int kHelpPage = 7;

  explicit GuildPeopleView(ClientContext& ctx);
  ~GuildPeopleView() override;
  void onEnter() override;
  void setItemList();
  // Leader and vice leaders in list order, then the others by fight number, highest first.
  static std::vector<GuildPeopleVo> sortPeopleList(const std::vector<GuildPeopleVo>& list);

  struct Row {
    engine::NodePtr node;
    GuildPeopleVo member;
  };
  const std::vector<Row>& rows() const { return rows_; }
  GuildOperateView* operateView() const { return operate_.get(); }
  GuildSettingView* settingView() const { return settingView_.get(); }
  engine::ScrollView& list() const { return *list_; }

 private:
  void setHeader();
  Row& rowAt(std::size_t i);
  void openOperate(std::size_t i);
  std::shared_ptr<engine::ScrollView> list_;
  std::vector<Row> rows_;
  std::unique_ptr<GuildOperateView> operate_;
  std::unique_ptr<GuildSettingView> settingView_;
  EventBindings bindings_;
};

}  // namespace client

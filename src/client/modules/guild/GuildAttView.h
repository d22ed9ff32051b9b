/*
 * Declares a ranking row that only displays what it is given, and the list window that owns these
 * rows and fills them from the guild controller's model. The window refills itself on an event, so
 * callers only create, enter and exit it.
 */
#pragma once
// The divine beast's damage ranking: one row per rank with the player's name
// and share of the damage.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

class GuildAttItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildAttItem.layout";
  static constexpr ChildRef kText[3] = {{"Text_1"}, {"Text_2"}, {"Text_3"}};
  static constexpr ChildRef kViewChildren[] = {kText[0], kText[1], kText[2]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildAttItem", kLayouts};

  explicit GuildAttItem(ClientContext& ctx);
  void setItemInfo(int rank, const std::string& name, int share);
  // Reads back the shown text; `i` counts from 1 to 3, one more than the index in kText.
  std::string column(int i) const;
};

class GuildAttView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildAtt.layout";
  static constexpr ChildRef kClose{"closeBtn"}, kTitle{"title"}, kList{"list"};
  static constexpr ChildRef kViewChildren[] = {kClose, kTitle, kList};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildAttView", kLayouts};
  static constexpr float kRowHeight = 60, kWidth = 530, kMinHeight = 700;

  explicit GuildAttView(ClientContext& ctx);
  ~GuildAttView() override;
  void onEnter() override;
  void onExit() override;
  const std::vector<std::unique_ptr<GuildAttItem>>& rows() const { return rows_; }

 private:
  void fill();
  std::shared_ptr<engine::ScrollView> list_;
  // Index i holds rank i + 1. The vector can be longer than the current ranking, because spare
  // rows are hidden and kept for the next fill.
  std::vector<std::unique_ptr<GuildAttItem>> rows_;
  EventBindings bindings_;
};

}  // namespace client

/*
 * Declares a page whose labels and buttons are numbered from 1 in its methods but stored from 0 in
 * its arrays. It owns the editor it opens, and its event binding calls back into the page, so the
 * binding is held as a member.
 */
#pragma once
// The guild's management page: the entry condition and the notice, each
// changed through the small editor.

#include <memory>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"

namespace client {

// Only declared here, so the destructor is defined in the source file, where unique_ptr can see
// the complete type.
class GuildSettingContentView;

class GuildSettingView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "guild/guildSetting.layout";
  static constexpr ChildRef kText[6] = {{"Text_1"}, {"Text_2"}, {"Text_3"},
                                        {"Text_4"}, {"Text_5"}, {"Text_6"}};
  static constexpr ChildRef kButton[3] = {{"Button_1"}, {"Button_2"}, {"Button_3"}};
  static constexpr ChildRef kViewChildren[] = {kText[0], kText[1],   kText[2],   kText[3],  kText[4],
                                               kText[5], kButton[0], kButton[1], kButton[2]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"GuildSettingView", kLayouts};

  explicit GuildSettingView(ClientContext& ctx);
  ~GuildSettingView() override;
  void onEnter() override;
  void btnHandler(int index);
  // Takes 1 to 6; other values index outside kText.
  std::string text(int i) const;
  GuildSettingContentView* editor() const { return editor_.get(); }

 private:
  void showRecord();
  std::unique_ptr<GuildSettingContentView> editor_;
  EventBindings bindings_;
};

}  // namespace client

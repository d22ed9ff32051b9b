#pragma once
// The own role's card: picture, name, ID, title, job, guild, level, VIP level
// and experience, with the account-level actions (VIP privileges, titles, the
// login notice, sound settings, logout, the channel's user centre and, for
// channel 78, the customer-service page). On the open-view record.

#include <memory>

#include "client/base/ScreenBase.h"
#include "engine/widgets/Button.h"

namespace engine {
class ImageView;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class RoleInfo : public ScreenBase {
 public:
  static constexpr const char* kLayout = "figure/roleInfo.layout";
  static constexpr ChildRef kHead{"Image_head"};
  static constexpr ChildRef kName{"Text_name"};
  static constexpr ChildRef kInfo1{"Text_info1"};
  static constexpr ChildRef kInfo2{"Text_info2"};
  static constexpr ChildRef kSign{"TextField_sign"};
  static constexpr ChildRef kClose{"Button_close"};
  static constexpr ChildRef kVip{"Button_vip"};
  static constexpr ChildRef kTitle{"Button_title"};
  static constexpr ChildRef kNotice{"Button_notice"};
  static constexpr ChildRef kSetting{"Button_setting"};
  static constexpr ChildRef kFriend{"Button_friend"};
  static constexpr ChildRef kLogout{"Button_logout"};
  static constexpr ChildRef kCenter{"Button_center"};
  static constexpr ChildRef kService{"Button_service"};
  static constexpr ChildRef kRename{"Button_rename"};
  static constexpr ChildRef kViewChildren[] = {kHead,   kName,   kInfo1,  kInfo2,   kSign,
                                               kClose,  kVip,    kTitle,  kNotice,  kSetting,
                                               kFriend, kLogout, kCenter, kService, kRename};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"RoleInfo", kLayouts};
  static constexpr int kServiceChannel = 78;
  static constexpr const char* kTitleBadge = "title_new";

  // The channels whose builds show the user-centre button.
  static bool showsUserCenter(int channelId);

  explicit RoleInfo(ClientContext& ctx);

  void onEnter() override;
  // Writes the picture, badge, name and both text blocks from the own role record.
  void setInfo();

  engine::Label& block1() const { return *info1_; }
  engine::Label& block2() const { return *info2_; }
  engine::Button& button(const ChildRef& ref) { return *child<engine::Button>(ref); }

 private:
  void wireButtons();
  void openCustomerService();

  std::shared_ptr<engine::ImageView> head_;
  std::shared_ptr<engine::Sprite> vipBadge_;
  std::shared_ptr<engine::Label> name_, info1_, info2_;
};

}  // namespace client

/*
 * Shows the own role's card and sends its buttons on to other controllers and platform services.
 * The constructor fixes which buttons exist for this build and channel, wires them once and
 * enters; every entry then rewrites the card through setInfo and adds the title badge if a new
 * title is waiting. Handlers fetch their targets when tapped, and those that open the VIP, title
 * or user-centre screen close the card first.
 */
#include "client/modules/figure/RoleInfo.h"

#include <ctime>

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/core/BuildSettings.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/ChannelService.h"
#include "client/language/TextTables.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/figure/CustomerServiceLink.h"
#include "client/modules/loginNotice/LoginNoticeController.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/recharge/VipPlate.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/setting/GameSettings.h"
#include "client/modules/title/TitleController.h"
#include "client/sdk/sdkUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/WidgetContext.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/bridge/NativeBridge.h"

namespace client {

bool RoleInfo::showsUserCenter(int channelId) {
  // An explicit list rather than a range: 2003 lies between shown channels but is not one of them.
  for (int shown : {2001, 2002, 2004, 2005, 2006, 2007, 2008, 2009})
    if (channelId == shown) return true;
  return false;
}

RoleInfo::RoleInfo(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiUpGroup(root);
  UITools::alignCenter(*root);
  head_ = child<engine::ImageView>(kHead);
  name_ = child<engine::Label>(kName);
  info1_ = child<engine::Label>(kInfo1);
  info2_ = child<engine::Label>(kInfo2);
  // Has to exist before onEnter at the end of the constructor, since setInfo sets its texture
  // without a null check.
  vipBadge_ = engine::Sprite::create(widgetContext().resources);
  vipBadge_->setName("vipBadge");
  vipBadge_->setPosition(head_->position().x, head_->position().y - 60);
  head_->parent()->addChild(vipBadge_, 2);
  int channel = buildOf(ctx).VARNOLT_SDK_CHANNEL_ID;
  if (buildOf(ctx).VARNOLT_EXAMINE) child<engine::Button>(kFriend)->setVisible(false);
  child<engine::Button>(kRename)->setVisible(false);
  // Service and user centre are decided separately; channel 78 gets the service button but is not
  // in the user-centre list.
  child<engine::Button>(kService)->setVisible(channel == kServiceChannel);
  child<engine::Button>(kCenter)->setVisible(showsUserCenter(channel));
  auto sign = child<engine::TextField>(kSign);
  // The signature field only displays this placeholder; with touch off it cannot be edited.
  sign->setPlaceholder("签名功能暂未开放");
  sign->setTouchEnabled(false);
  wireButtons();
  onEnter();
}

void RoleInfo::wireButtons() {
  ClientContext& c = ctx();
  UITools& tools = uiToolsOf(c);
  auto on = [&](const ChildRef& ref, std::function<void()> action) {
    // The action is moved into the handler because the handler runs long after this method has
    // returned. The actions refer to the client context, which must therefore outlive the buttons.
    tools.initButtonEvent(
        *child<engine::Button>(ref),
        [action = std::move(action)](engine::Widget&, engine::TouchEventType) { action(); });
  };
  on(kClose, [this] { onExit(); });
  on(kVip, [this, &c] {
    onExit();
    RechargeController::getInstance(c).openVIP();
  });
  on(kTitle, [this, &c] {
    // Taking away only the badge would not last, as onEnter adds it again whenever new_title is
    // set, so the title controller is told as well.
    TitleController::getInstance(c).clearNewTitle();
    NewSigns::getInstance(c).removeNewSign(kTitleBadge);
    onExit();
    TitleController::getInstance(c).onEnter();
  });
  on(kNotice, [&c] { LoginNoticeController::getInstance(c).onEnter(); });
  on(kSetting, [&c] { sharedWidgets(c).gameSettings().onEnter(); });
  on(kFriend, [&c] {
    // Only a message is shown here; the literal stands in when the text table has no such entry.
    std::string text(textsOf(c).text("other_lang", "levelContent2").value_or("功能尚未开启"));
    messageOf(c).showMsg(text, {}, ColorUtils::getc4bColor(6));
  });
  on(kLogout, [&c] {
    AlertRequest request;
    request.text = "是否注销当前角色？";
    request.title = "提  示";
    request.confirmOnly = false;
    // Logout happens only from this callback, once the player confirms the alert.
    request.onConfirm = [&c] { channelOf(c).logout(); };
    alertsOf(c).showAlert(std::move(request));
  });
  on(kCenter, [this, &c] {
    onExit();
    // The facade may be absent, in which case the tap just closes the card.
    if (sdkUtils* facade = sdkUtilsOf(c)) facade->showCenter();
  });
  on(kService, [this] { openCustomerService(); });
}

// Collects the role and account values, turns them into a page link and hands it to the native
// side to open in a web view. Without a role record or a native bridge nothing opens.
void RoleInfo::openCustomerService() {
  const RoleVo* role = roleInPlay(ctx());
  if (role == nullptr) return;
  const RoleVo& vo = *role;
  CustomerServiceValues values;
  values.roleName = vo.name;
  values.accountId = cfgOf(ctx()).account_id;
  values.roleId = std::to_string(vo.id);
  values.serverId = cfgOf(ctx()).serverIdText();
  // Taken at each tap, so the link carries the current time.
  values.time = static_cast<long long>(std::time(nullptr));
  values.vipExp = vo.vip_exp;
  std::string link = customerServiceLink(values, CustomerServiceSettings::from(settingsStoreOf(ctx())));
  if (platform::NativeBridge* bridge = bridgeOf(ctx()))
    bridge->call(platform::bridge::kAndroidActivity, platform::bridge::kOpenWebView, {link});
}

void RoleInfo::onEnter() {
  UITools::showAnimate(*root());
  BaseView::onEnter();
  setInfo();
  if (TitleController::getInstance(ctx()).new_title) {
    NewSigns::getInstance(ctx()).addNewSign(*child<engine::Button>(kTitle), kTitleBadge, 0.8f);
  }
}

void RoleInfo::setInfo() {
  const RoleVo* role = roleInPlay(ctx());
  if (role == nullptr) return;
  const RoleVo& vo = *role;
  const TextTables& texts = textsOf(ctx());
  head_->loadTexture("icon/head/role/role" + std::to_string(vo.job) + ".png");
  // There is no check for level 0 here: the card then loads vip0.png, whereas OthersInfo hides its
  // badge.
  vipBadge_->setTexture("icon/vip/vip" + std::to_string(vo.vip_level) + ".png");
  vipBadge_->setArtLook(vipPlateLook(vo.vip_level));
  name_->setString(vo.name);
  std::string title = vo.title_type > 0
                          ? std::string(texts.entry("title_lang", "name", vo.title_type).value_or(""))
                          : std::string("暂无");
  std::string job(texts.entry("role_lang", "jobType", vo.job).value_or(""));
  // A role with turns shows turn and level within the turn, others the plain level. With turn 2
  // and turn_lv 15 the line reads "等级：2转15级"; with turn 0 and level 48 it reads "等级：48级".
  std::string level =
      vo.turn > 0 ? std::to_string(vo.turn) + "转" + std::to_string(vo.turn_lv) : std::to_string(vo.level);
  info1_->setString("我的ID：" + std::to_string(vo.id) + "\n称号：" + title + "\n职业：" + job + "\n等级：" +
                    level + "级\nVIP等级：VIP" + std::to_string(vo.vip_level) + "\n经验：" +
                    std::to_string(vo.current_exp) + " / " + std::to_string(vo.max_exp));
  // The two leading line breaks put the guild on the third line of its block.
  info2_->setString("\n\n帮派：" + (vo.guild_name.empty() ? std::string("暂无") : vo.guild_name) + "\n");
}

}  // namespace client

/*
 * Builds six rows from a table, each a caption and a check box, and carries their state between
 * the role controller's stored flags and the server. The constructor fills cb_list in table order,
 * so box index i holds flag i + 1. onEnter() then has setConfig() copy the stored flags into the
 * boxes, and save() reads the boxes back in the same order. The order of kRows is therefore the
 * order of the flags in the message.
 */
#include "client/modules/setting/FightSettings.h"

#include <cstdlib>
#include <string>

#include "client/language/TextTables.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

struct Row {
  const char* key;  // fight_lang key, or nullptr for `text`
  const char* text;
  int palette;
};

constexpr Row kRows[FightSettings::kFlags] = {{"content64", "白色装备", 1}, {"content65", "绿色装备", 2},
                                              {"content66", "蓝色装备", 3}, {"content67", "紫色装备", 4},
                                              {nullptr, "非本职业", 1},     {nullptr, "关闭聊天", 6}};
constexpr float kRowX = 88;
constexpr float kFirstRowY = 815;
constexpr float kRowStep = 70;
constexpr float kChatRowY = 415;

}  // namespace

FightSettings::FightSettings(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  for (int i = 0; i < kFlags; ++i) {
    const Row& row = kRows[i];
    engine::NodePtr item = loadPart(kItemLayout);
    // Flags count from 1 and rows from 0, hence i + 1. Rows 0 to 4 step down from 815 to 535; the
    // chat row stands apart at 415.
    const float y = i + 1 == kChatFlag ? kChatRowY : kFirstRowY - kRowStep * static_cast<float>(i);
    item->setPosition(kRowX, y);
    root->addChild(item);
    auto text = child<engine::Label>(*item, kText);
    text->setString(row.key ? std::string(textsOf(ctx).text("fight_lang", row.key).value_or(row.text))
                            : row.text);
    text->setTextColor(ColorUtils::engineColor(row.palette));
    cb_list.push_back(child<engine::CheckBox>(*item, kBox));
  }
  auto& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Widget>(kSave),
                        [this](engine::Widget&, engine::TouchEventType) { save(); });
  tools.initButtonEvent(*child<engine::Widget>(kCancel),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  // Must come after the loop, because setConfig() indexes all six entries of cb_list.
  onEnter();
}

void FightSettings::onEnter() {
  UITools::showAnimate(*root());
  root()->setVisible(true);
  setConfig();
}

void FightSettings::setConfig() {
  const RoleController* roles = RoleController::Instance(ctx());
  const std::vector<std::string>* flags =
      roles != nullptr && roles->model.fightSettings ? &*roles->model.fightSettings : nullptr;
  for (int i = 0; i < kFlags; ++i) {
    // Without stored flags, or past the end of a shorter list, the box is cleared. Text that is
    // not a number also clears it, as atoi then gives 0.
    const bool on = flags != nullptr && static_cast<std::size_t>(i) < flags->size() &&
                    std::atoi((*flags)[static_cast<std::size_t>(i)].c_str()) == 1;
    cb_list[static_cast<std::size_t>(i)]->setSelected(on);
  }
}

void FightSettings::save() {
  std::vector<std::string> flags;
  for (const auto& box : cb_list) flags.push_back(box->isSelected() ? "1" : "0");
  RoleController::getInstance(ctx()).request13011(flags);
  ChatController& chat = ChatController::getInstance(ctx());
  // The box means chat closed, so the switch gets its inverse.
  chat.setChatOpen(!box(kChatFlag).isSelected());
  if (chat.is_chat_open) chat.openChatSettings();
  onExit();
}

}  // namespace client

/*
 * Shows one piece of equipment with its four sockets and turns taps into requests. The
 * constructor, a reopening and the server's answers all pass through setInfo, which stores the
 * item and its socket codes together, so that a tap is judged by the state on display. Sending a
 * request changes nothing here; the screen waits for the item in the answer. Sockets count from 1
 * in calls and messages but from 0 in the arrays, hence the repeated minus one.
 */
#include "client/modules/rune/RuneMosaic.h"

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/rune/RuneController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr int kGold = 12;
constexpr float kCellScale = 0.9F;

// The catalogue name of `typeId` in its quality's colour.
std::string colouredName(ClientContext& ctx, int typeId) {
  // An id missing from the catalogue gives an empty name, and the question it belongs to is still
  // asked.
  const config::Goods* row = configOf(ctx).Goods().row(typeId);
  if (row == nullptr) return "";
  return ColorUtils::formatRichText(row->color + 1, row->goods_name);
}

}  // namespace

RuneMosaic::RuneMosaic(ClientContext& ctx, const GoodsPtr& equipment) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  auto background = child<engine::Widget>(kBackground);
  background->setSwallowTouches(true);
  equip_ = std::make_unique<GoodsItem>(ctx);
  equip_->getRoot().setPosition(300, 560);
  background->addChild(equip_->root, 3);
  for (std::size_t n = 0; n < cells_.size(); ++n) {
    cells_[n] = std::make_unique<GoodsItem>(ctx);
    cells_[n]->getRoot().setPosition(90 + 140 * static_cast<float>(n), 380);
    cells_[n]->getRoot().setScale(kCellScale);
    // The handler captures the socket number by value, so each cell keeps its own, 1 to 4.
    int socket = static_cast<int>(n) + 1;
    cells_[n]->setClickFun([this, socket](engine::Widget&, engine::TouchEventType) { tapSocket(socket); });
    background->addChild(cells_[n]->root, 3);
  }
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  tools.initButtonEvent(*child<engine::Button>(kTakeAll),
                        [this](engine::Widget&, engine::TouchEventType) { takeAllOff(); });
  tools.initButtonEvent(*child<engine::Button>(kAuto),
                        [this](engine::Widget&, engine::TouchEventType) { autoInlay(); });
  // Entering comes last because setInfo fills the equipment cell and the four socket cells made
  // above.
  onEnter(equipment);
}

RuneMosaic::~RuneMosaic() = default;

engine::Label& RuneMosaic::nameText(int socket) const {
  return *child<engine::Label>(kNames[static_cast<std::size_t>(socket - 1)]);
}

engine::Label& RuneMosaic::propText(int socket) const {
  return *child<engine::Label>(kProps[static_cast<std::size_t>(socket - 1)]);
}

void RuneMosaic::onEnter(const GoodsPtr& equipment) {
  UITools::showAnimate(*root());
  ScreenBase::onEnter();
  setInfo(equipment);
}

void RuneMosaic::setInfo(const GoodsPtr& equipment) {
  // A null item leaves the previous equipment and its codes on display.
  if (!equipment) return;
  info_ = equipment;
  equip_->setGoodsInfo(equipment);
  const config::GoodsTable& goods = configOf(ctx()).Goods();
  if (const config::Goods* row = goods.row(equipment->type_id)) {
    engine::Label& name = *child<engine::Label>(kName);
    name.setString(row->goods_name);
    name.setTextColor(ColorUtils::engineColor(row->color + 1));
  }
  rune_type = RuneController::socketCodes(*equipment);
  for (int socket = 1; socket <= 4; ++socket) {
    GoodsItem& cell = socketCell(socket);
    int code = rune_type[static_cast<std::size_t>(socket - 1)];
    // Only a filled socket writes a property text, so it is cleared first; otherwise the text of a
    // removed stone would stay.
    propText(socket).setString("");
    if (code == RuneController::kLocked) {
      // The cell is emptied before the lock picture is set, so the stone shown before does not
      // remain its item.
      cell.setGoodsInfo(nullptr);
      cell.setGoodsImg(kLockedIcon);
      nameText(socket).setString(RuneController::text(ctx(), "content6"));
    } else if (code == RuneController::kEmpty) {
      cell.setGoodsInfo(nullptr);
      nameText(socket).setString(RuneController::text(ctx(), "content5"));
    } else {
      // A type id as code can only come from an entry that socketCodes has read, so the index lies
      // within the rune list.
      const GoodsRune& rune = equipment->runes[static_cast<std::size_t>(socket - 1)];
      if (std::optional<config::Goods> row = goods.record(code))
        cell.setBaseGoodsInfo(BaseGoods{*row, {}, 0, 0});
      nameText(socket).setString(goods.name(code));
      // A property type without a name leaves just the value, such as "+50".
      std::string prop(GoodsUtils::GoodsPropArr(rune.type).value_or(""));
      propText(socket).setString(prop + "+" + std::to_string(rune.value));
    }
  }
}

// Sends a list of one pair through the same message that the auto inlay uses for several.
void RuneMosaic::putRuneUp(const GoodsVo& stone, int socket) {
  if (!info_) return;
  RuneController::getInstance(ctx()).request35001(
      info_->key(), {{stone.id, stone.server_id, stone.plat_id, static_cast<std::int8_t>(socket)}});
}

void RuneMosaic::ask(const std::string& markup, std::function<void()> confirm) {
  AlertOptions options;
  options.content = markup;
  options.type = 2;
  options.title = "提示";
  options.cancelTitle = "取 消";
  options.confirmTitle = "确 认";
  options.confirm = std::move(confirm);
  alertOf(ctx()).showAlert(std::move(options));
}

// The code stored by the last setInfo decides: an empty socket opens the picker at once, while a
// locked or filled one first asks for confirmation.
void RuneMosaic::tapSocket(int socket) {
  if (!info_ || socket < 1 || socket > 4) return;
  int code = rune_type[static_cast<std::size_t>(socket - 1)];
  // The key is copied now because another item may be on display by the time the player confirms;
  // the request must concern the one asked about.
  GoodsKey key = info_->key();
  RuneController& runes = RuneController::getInstance(ctx());
  if (code == RuneController::kEmpty) {
    runes.openBagView(socket);
    return;
  }
  std::string number = ColorUtils::formatRichText(kGold, std::to_string(socket));
  if (code == RuneController::kLocked) {
    // Socket 1 is priced in coins, the others in an item: socket 3 reads entry 3 - 2 = 1, item
    // 10302.
    std::string markup =
        socket == 1 ? fillText(RuneController::text(ctx(), "content9"),
                               ColorUtils::formatRichText(kGold, std::to_string(kFirstSocketCoins)), number)
                    : fillText(RuneController::text(ctx(), "content3"),
                               colouredName(ctx(), kOpenItems[static_cast<std::size_t>(socket - 2)]), number);
    // The handler holds the controller by reference and not this screen, so the controller has to
    // outlive the open question.
    ask(markup, [&runes, key, socket] { runes.request35005(key, socket); });
    return;
  }
  ask(fillText(RuneController::text(ctx(), "content4"), colouredName(ctx(), code)),
      [&runes, key, socket] { runes.request35004(key, socket); });
}

void RuneMosaic::autoInlay() {
  if (!info_) return;
  const RoleVo* role = roleInPlay(ctx());
  // Without a role in play the stone order of job 1 applies.
  int job = role ? role->job : 1;
  RuneController& runes = RuneController::getInstance(ctx());
  RuneInlayChoice choice = runes.autoInlay(rune_type, job);
  if (choice.pairs.empty()) {
    messageOf(ctx()).showMsg(choice.refusal);
    return;
  }
  // All chosen stones travel in one request, so a single answer refreshes the whole item.
  runes.request35001(info_->key(), choice.pairs);
}

void RuneMosaic::takeAllOff() {
  // Socket 0 stands for every socket; unlike a tap on one stone, this is sent without a question.
  if (info_) RuneController::getInstance(ctx()).request35004(info_->key(), 0);
}

}  // namespace client

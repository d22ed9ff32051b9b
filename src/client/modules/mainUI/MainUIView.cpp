/*
 * Builds the main screen, wires its taps and keeps its texts, badges and icons up to date. The
 * constructor loads the layout, fills it and ends with onEnter(), which later openings call alone.
 * Taps hand over to other features' controllers, while global events lead to setInfo(),
 * writeCurrencies() or a badge, with the role's data read afresh from the role controller. The
 * members coins and golds remember the amounts last written, so a currency event can tell which
 * one changed. The global LOGOUT_REQUEST_SIGN limits the entry requests to one batch until it is
 * cleared.
 */
#include "client/modules/mainUI/MainUIView.h"

#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/core/BuildSettings.h"
#include "client/core/GlobalFlags.h"
#include "client/core/display/Display.h"
#include "client/core/event/EventSystem.h"
#include "client/core/scene/MainScene.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/activenessAward/ActivenessAwardController.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/arena/ArenaController.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/dailyGift/DailyGiftController.h"
#include "client/modules/equipFire/EquipFireController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/help/HelpView.h"
#include "client/modules/mail/MailController.h"
#include "client/modules/mainUI/ButtonEffects.h"
#include "client/modules/mainUI/RoleBarFormat.h"
#include "client/modules/peakArena/PeakArenaController.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/rank/RankController.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/recharge/VipPlate.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/modules/shop/ShopController.h"
#include "client/modules/teamFight/TeamFightController.h"
#include "client/modules/tianGong/TianGongFightController.h"
#include "client/modules/title/TitleController.h"
#include "client/modules/turnLife/TurnLifeController.h"
#include "client/modules/worldBoss/WorldBossController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/render/ArtLook.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetContext.h"
#include "platform/settings/SettingsStore.h"

namespace client {
namespace {

constexpr float kBadgeScale = 0.8f;
constexpr int kHelpPage = 11;
// Marks the blink of a currency text, so that a new blink can stop the one before it without
// touching other actions.
constexpr int kFlashTag = 10531;
constexpr float kPlateHeight = 22;

// A number fired as an event value, whatever integer type the firer used.
template <class T>
void enterController(ClientContext& ctx) {
  T::getInstance(ctx).onEnter();
}

}  // namespace

// The order of the steps matters: buttons_ is filled before wireButtons() and the calls that use
// button(), vipBadge_ exists before setInfo() draws on it, and icons_ exists before bindEvents()
// and onEnter() use it.
MainUIView::MainUIView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiGroup(root);
  const ChildRef* refs[] = {&kButton1, &kButton2, &kButton3, &kButton4,  &kButton5,  &kButton6,
                            &kButton7, &kButton8, &kButton9, &kButton10, &kButton11, &kButton12};
  for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i] = child<engine::Button>(*refs[i]);
  nameText_ = child<engine::Label>(kName);
  coinsText_ = child<engine::Label>(kCoins);
  goldsText_ = child<engine::Label>(kGolds);
  levelText_ = child<engine::Label>(kLevel);
  exp1_ = child<engine::LoadingBar>(kExp1);
  exp2_ = child<engine::LoadingBar>(kExp2);
  doubleMark_ = child<engine::ImageView>(kDouble);
  engine::ArtLook doubleLook;
  doubleLook.role = engine::ArtRole::Icon;
  doubleLook.glyph = "双倍";
  doubleMark_->setArtLook(std::move(doubleLook));
  job_ = child<engine::ImageView>(kJob);
  icons_ = std::make_unique<ActivityIconRow>(ctx, *root);
  chat_ = std::make_unique<ChatStrip>(widgetContext(), *root);
  wireButtons();
  if (buildOf(ctx).VARNOLT_EXAMINE) placeForReview();
  // Created without an image; setInfo() gives it the one for the role's VIP level.
  vipBadge_ = engine::Sprite::create(widgetContext().resources);
  vipBadge_->setName("vipBadge");
  vipBadge_->setScale(0.75f);
  vipBadge_->setPosition(child<engine::Button>(kVip)->position());
  root->addChild(vipBadge_, 2);
  addNamePlates();
  addButtonEffects(
      uiToolsOf(ctx), [this](int n) -> engine::Button& { return button(n); }, *child<engine::Button>(kFight),
      [this] { return isOnTop(); });
  child<engine::Label>(kText5)->setVisible(false);
  // Runs before the events are bound, so with a main role present coins and golds already hold its
  // amounts, and the first currency event blinks only for a real change.
  setInfo();
  bindEvents();
  ActivenessAwardController::getInstance(ctx).getActiveData();
  askMailAndGifts();
  onEnter();
}

// Gives each button its action. The lambdas capture `c` by reference, which binds them to the
// context itself and not to this function's local name, so they stay valid after the return for as
// long as the context lives.
void MainUIView::wireButtons() {
  ClientContext& c = ctx();
  UITools& tools = uiToolsOf(c);
  // Adapts a plain action to the button callback. The touch type is dropped, so the action runs
  // for every touch event that the button helper passes on.
  auto tap = [](std::function<void()> action) {
    return [action = std::move(action)](engine::Widget&, engine::TouchEventType) { action(); };
  };
  // Takes the button's badge off before its action runs. The key must equal the one the badge was
  // added under in bindEvents() or checkRebirthBadge(), or the badge stays.
  auto removing = [&c](const char* key, std::function<void()> action) {
    return [&c, key, action = std::move(action)] {
      NewSigns::getInstance(c).removeNewSign(key);
      action();
    };
  };
  // The position decides the button: actions[0] belongs to button 1 and actions[11] to button 12,
  // so an entry put in the middle would shift the features of all later buttons.
  std::function<void()> actions[12] = {
      [&c] { enterController<ArenaController>(c); },
      [&c] { enterController<PurgatoryController>(c); },
      [&c] { enterController<ShopController>(c); },
      [&c] { enterController<EquipFireController>(c); },
      removing("guild_boss1", [&c] { enterController<GuildController>(c); }),
      [&c] { enterController<TeamFightController>(c); },
      removing("role_title_new", [&c] { FigureController::getInstance(c).showRoleInfo(); }),
      [&c] {
        FightController& fight = FightController::getInstance(c);
        fight.setStopFight(true);
        fight.openChat();
      },
      removing("9", [&c] { enterController<DailyGiftController>(c); }),
      [&c] { enterController<RankController>(c); },
      [&c] { enterController<RechargeController>(c); },
      removing("turn_life_100", [&c] { enterController<TurnLifeController>(c); }),
  };
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // `i` counts from 0, so this branch takes buttons 1 to 6, the same six that can get name
    // plates.
    if (i < 6) {
      tools.initButtonEvent2(*buttons_[i], tap(actions[i]));
    } else {
      tools.initButtonEvent(*buttons_[i], tap(actions[i]));
    }
  }
  tools.initButtonEvent(*child<engine::Button>(kFight), tap([&c] { enterController<FightController>(c); }));
  tools.initButtonEvent(*child<engine::Button>(kRecharge),
                        tap([&c] { enterController<RechargeController>(c); }));
  tools.initButtonEvent(*child<engine::Button>(kVip),
                        tap([&c] { RechargeController::getInstance(c).openVIP(); }));
  tools.initButtonEvent(*child<engine::Button>(kHelp),
                        tap([&c] { sharedWidgets(c).helpView().initInfo(kHelpPage); }));
  tools.initButtonEvent(*child<engine::Button>(kRoleInfo),
                        tap([&c] { FigureController::getInstance(c).showRoleInfo(); }));
}

// Dresses the buttons with whatever art exists; an empty imageSize() stands for a missing image.
// Without the plate image nothing is added at all, not even the glow on button 3.
void MainUIView::addNamePlates() {
  engine::Resources& resources = widgetContext().resources;
  const std::string plate = "mainUI/font/bg.png";
  if (!resources.imageSize(plate)) return;
  for (int i = 1; i <= 6; ++i) {
    engine::Button& shown = button(i);
    std::string name = "mainUI/font/btn" + std::to_string(i) + ".png";
    // Skipped before the title is cleared further down, so a button without its text image keeps
    // its own title and is never left nameless.
    if (!resources.imageSize(name)) continue;
    auto back = engine::Sprite::create(resources, plate);
    back->setName("namePlate");
    back->setPosition(shown.contentSize().width / 2, kPlateHeight);
    auto text = engine::Sprite::create(resources, name);
    text->setPosition(back->contentSize().width / 2, back->contentSize().height / 2);
    back->addChild(text);
    shown.addChild(back, 2);
    shown.setTitleText("");
  }
  // Checked after the plates are done, so missing glow frames cost only the glow. The glow is
  // added at order 1, below the name plate at 2.
  if (resources.sheetFrames("effect/gold_eff.plist").empty()) return;
  auto glow = uiToolsOf(ctx()).createAnimate("gold_eff", "gold_effect", 1, 6, {}, 0.2, true);
  glow->setScale(1.4f);
  glow->setPosition(button(3).contentSize().width / 2, button(3).contentSize().height / 2);
  button(3).addChild(glow, 1);
}

// A popup closed by hiding stays in the open list: the top is the last view still shown.
bool MainUIView::isOnTop() const {
  const std::vector<BaseView*>& open = modulesOf(ctx()).getAllView();
  // Walks from the newest view back. With main, A and B in the list and B hidden, it stops at A
  // and answers false; with A hidden as well it reaches this view and answers true. A list with no
  // shown view also counts as on top.
  for (auto view = open.rbegin(); view != open.rend(); ++view)
    if ((*view)->isShown()) return *view == this;
  return true;
}

// Hides button 10 and closes the gap: 11 moves to the place of 10, and 12 to the old place of 11.
// The place of 11 is read before it moves; read afterwards, it would put 12 on top of 11. Only
// positions change, so each button keeps its action.
void MainUIView::placeForReview() {
  button(10).setVisible(false);
  engine::Vec2 tenth = button(10).position();
  engine::Vec2 eleventh = button(11).position();
  button(11).setPosition(tenth);
  button(12).setPosition(eleventh);
}

// Asks for mail and daily gifts at once, except the first time for a role on these settings, when
// the requests wait 60 s. The flag is kept per role: uid "77" gives the key "newMailGift_first77",
// and without a main role the key ends in "0".
void MainUIView::askMailAndGifts() {
  RoleController& role = RoleController::getInstance(ctx());
  std::string key =
      std::string(kMailFlag) + (role.model.mainRole ? role.model.mainRole->uid : std::string("0"));
  platform::SettingsStore& settings = settingsStoreOf(ctx());
  // The pointer is copied into `ask`, which may run long after this function has returned.
  ClientContext* c = &ctx();
  auto ask = [c] {
    MailController::getInstance(*c).request19001();
    DailyGiftController::getInstance(*c).request24000();
  };
  if (settings.getBool(key, false)) {
    ask();
    return;
  }
  // Stored and flushed before the wait, so a run that ends within the 60 s still uses up the first
  // time, and the next run asks at once.
  settings.setBool(key, true);
  settings.flush();
  root()->runAction(engine::sequenceOf(engine::delayTime(kFirstMailDelay), engine::callFunc(ask)));
}

// Runs for the first opening and for each later one, so every step here has to bear repetition.
void MainUIView::onEnter() {
  mainSceneOf(ctx()).changeScene("scene2");
  BaseView::onEnter();
  if (RoleController* role = RoleController::Instance(ctx()); role && role->model.mainRole)
    job_->loadTexture("commonUI/res/role" + std::to_string(role->model.mainRole->job) + ".png");
  if (!globalConfigOf(ctx()).LOGOUT_REQUEST_SIGN) sendEntryRequests();
  // Two entries with no onExit() between them would otherwise leave two repeats running, each
  // sending its own requests.
  doubleMark_->stopActionByTag(kDoubleRepeatTag);
  ClientContext* c = &ctx();
  // The delay comes first, so the repeat sends nothing until 300 s after the entry. An earlier
  // 30030 request from this view can only come from sendEntryRequests().
  auto repeat = engine::repeatForever(
      engine::sequenceOf(engine::delayTime(kDoubleRepeatSeconds),
                         engine::callFunc([c] { ActivityController::getInstance(*c).request30030(); })));
  repeat->setTag(kDoubleRepeatTag);
  doubleMark_->runAction(std::move(repeat));
  // The table goes in first because the icons below are named by number only, and the table holds
  // the image and action for each number.
  buildIconTable();
  icons_->addActIcon(ActivityIconRow::ACTIVENESS);
  if (!buildOf(ctx()).VARNOLT_EXAMINE) icons_->addActIcon(ActivityIconRow::HALL);
}

// Sends the batch of status requests for a fresh session. The activity requests are left out in a
// VARNOLT_EXAMINE build; the four after that block go out in either build.
void MainUIView::sendEntryRequests() {
  if (!buildOf(ctx()).VARNOLT_EXAMINE) {
    ActivityController& activity = ActivityController::getInstance(ctx());
    activity.request30030();
    activity.request30070();
    activity.request30120();
    activity.request30150();
    activity.getRedateInfos();
    activity.request30000();
    activity.request30090();
  }
  WorldBossController::getInstance(ctx()).request31000();
  PeakArenaController::getInstance(ctx()).getIsOpen();
  TianGongFightController::getInstance(ctx()).getTianGongStatus();
  GuildController::getInstance(ctx()).request18004();
  // From here on onEnter() skips the batch, until MainUIController clears the flag at a logout or
  // a reconnect.
  globalConfigOf(ctx()).LOGOUT_REQUEST_SIGN = true;
}

void MainUIView::onExit() {
  mainSceneOf(ctx()).changeScene("scene1");
  // Ends the 300-s repeat, so a hidden main screen sends no 30030 requests. The next entry starts
  // a new one with a full wait.
  doubleMark_->stopAllActions();
  BaseView::onExit();
}

void MainUIView::buildIconTable() {
  ClientContext& c = ctx();
  // Makes a tap action for one activity. The id is copied into the inner lambda, because the
  // parameter is gone by the time of the tap.
  auto activity = [&c](int id) {
    return [&c, id] { ActivityController::getInstance(c).openActivityById(id); };
  };
  using Row = ActivityIconRow::TableEntry;
  // The keys are icon numbers and differ from both the activity ids and the image numbers: entry 8
  // opens activity 5 with act_6.png, and entry 10 opens activity 13 with act_13.png.
  std::map<int, Row> table;
  table[1] =
      Row{"activity/res/act_0.png", [&c] { enterController<MailController>(c); }, "mail", true, "邮件"};
  table[2] = Row{"mainUI/res/btn_4.png", [&c] { enterController<ActivenessAwardController>(c); }, "act_id_2",
                 true, "活跃度"};
  table[3] = Row{"activity/res/act_1.png", [&c] { enterController<ActivityController>(c); }, "act_all", true,
                 "精彩活动"};
  table[4] = Row{"activity/res/act_2.png", activity(0), "", false, "限时抢购"};
  table[5] = Row{"activity/res/act_4.png", activity(1), "act_2", false, "首充"};
  table[6] =
      Row{"activity/res/act_5.png", [&c] { WorldBossController::getInstance(c).enterFromActivityIcon(); }, "",
          false, "世界首领"};
  table[7] = Row{"activity/res/act_3.png", activity(99), "act_bigRoll", true, "幸运转盘"};
  table[8] = Row{"activity/res/act_6.png", activity(5), "act_id_5", true, "累计充值"};
  table[9] = Row{"activity/res/act_14.png", activity(14), "act_id_14", true, "红包返利"};
  table[10] = Row{"activity/res/act_13.png", activity(13), "act_id_13", true, "宝箱"};
  table[11] = Row{"activity/res/act_14.png", activity(15), "act_id_15", true, "每日充值"};
  table[12] = Row{"activity/res/act_80.png", [&c] { enterController<PeakArenaController>(c); }, "", false,
                  "巅峰竞技"};
  table[13] = Row{"activity/res/act_81.png", [&c] { enterController<TianGongFightController>(c); }, "", false,
                  "天宫之战"};
  table[14] = Row{"activity/res/act_82.png", activity(17), "", false, "返利转盘"};
  table[15] = Row{"activity/res/act_7.png", [&c] { ActivityController::getInstance(c).openCrossLimit(); },
                  "act_id_18", true, "跨服限购"};
  table[16] = Row{"activity/res/act_8.png", [&c] { TitleController::getInstance(c).openCrossTitle(); }, "",
                  false, "称号"};
  icons_->setTable(std::move(table));
}

// Fills the role bar at construction and again on each FIGURE_UPDATE. Without a role controller or
// a main role it leaves the widgets as they are.
void MainUIView::setInfo() {
  RoleController* role = RoleController::Instance(ctx());
  if (role == nullptr || !role->model.mainRole) return;
  const RoleVo& vo = *role->model.mainRole;
  nameText_->setString(vo.name);
  vipBadge_->setTexture("icon/vip/vip" + std::to_string(vo.vip_level) + ".png");
  vipBadge_->setArtLook(vipPlateLook(vo.vip_level));
  // Not a flash: both amounts are written even if unchanged, and neither blinks.
  writeCurrencies(false);
  RoleUtils::formatRoleLevel(*levelText_, vo.turn, vo.turn_lv, LevelWords::from(textsOf(ctx())));
  ExpBars bars = expBars(vo.current_exp, vo.max_exp);
  exp1_->setPercent(bars.bar1);
  exp2_->setPercent(bars.bar2);
  exp2_->setVisible(bars.bar2Shown);
}

// Writes both currencies. With `flash` set, an amount equal to the last written one is skipped and
// a changed one blinks; without it both are written silently.
void MainUIView::writeCurrencies(bool flash) {
  RoleController* role = RoleController::Instance(ctx());
  if (role == nullptr || !role->model.mainRole) return;
  const RoleVo& vo = *role->model.mainRole;
  // Falls back to the built-in word when the text table has no entry for it.
  std::string tenThousand(textsOf(ctx()).text("other_lang", "mainViewContent1").value_or("万"));
  // `shown` refers to the member coins or golds, so the assignment below is what the next call
  // compares with. If 500 coins and 20 diamonds are shown and the event brings 500 and 30, only
  // the diamonds are rewritten and blink.
  auto write = [&](engine::Label& text, std::int64_t& shown, std::int64_t value, std::int64_t shortFrom) {
    if (flash && shown == value) return;
    shown = value;
    text.setString(shortCurrency(value, shortFrom, tenThousand));
    if (!flash) return;
    // Stops a blink still under way, so that two tints never pull at the same text. The new one
    // lasts 0.8 s and ends on white, which also clears any red left by the stopped one.
    text.stopActionByTag(kFlashTag);
    engine::Color3 red{255, 0, 0};
    engine::Color3 white{255, 255, 255};
    auto blink = engine::sequenceOf(engine::tintTo(0.2, red), engine::tintTo(0.2, white),
                                    engine::tintTo(0.2, red), engine::tintTo(0.2, white));
    blink->setTag(kFlashTag);
    text.runAction(std::move(blink));
  };
  write(*coinsText_, coins, vo.coins, kCoinsShortFrom);
  write(*goldsText_, golds, vo.golds, kGoldsShortFrom);
}

// Puts the badge on button 12 when the role is ready. It never takes one off: a role that is not
// ready leaves the badge as it is, and the tap on the button removes it.
void MainUIView::checkRebirthBadge() {
  RoleController* role = RoleController::Instance(ctx());
  if (role == nullptr || !role->model.mainRole) return;
  const RoleVo& vo = *role->model.mainRole;
  // Turn 5 at level 100 is ready by the first test alone; turn 6 at level 100 depends on
  // isOperate(), which is asked only when the first test fails.
  bool ready = (vo.turn <= 5 && vo.turn_lv >= 100) || TurnLifeController::getInstance(ctx()).isOperate();
  if (ready) NewSigns::getInstance(ctx()).addNewSign(button(12), "turn_life_100", kBadgeScale);
}

// Binds the events that change this screen. The handlers capture `this`, and their bindings are
// held in bindings_, a member of the same view.
void MainUIView::bindEvents() {
  namespace E = GlobalEventType;
  EventSystem& events = globalEventsOf(ctx());
  bindings_ += events.bind(E::FIGURE_UPDATE, [this] { setInfo(); });
  bindings_ += events.bind(E::COIN_AND_GOLD_UPDATE, [this] {
    writeCurrencies(true);
    checkRebirthBadge();
  });
  bindings_ += events.bind(E::ROLE_UP_LEVEL, [this] { checkRebirthBadge(); });
  bindings_ += events.bind(E::GOODS_UPDATE, [this](int) { checkRebirthBadge(); });
  bindings_ += events.bind(E::TITLE_NEW, [this] {
    NewSigns::getInstance(ctx()).addNewSign(button(7), "role_title_new", kBadgeScale);
  });
  // Shared by the two guild events, so both use one key and one centred place on button 5.
  auto guildBadge = [this] {
    NewSigns::Options centred;
    centred.centred = true;
    NewSigns::getInstance(ctx()).addNewSign(button(5), "guild_boss1", centred);
  };
  // Acts only while the screen is shown: a guild event that arrives while it is hidden adds no
  // badge later either. The title and gift badges have no such condition.
  bindings_ += events.bind(E::GUILD_SIGN_NEW, [this, guildBadge] {
    if (isShown()) guildBadge();
  });
  bindings_ += events.bind(E::GUILD_BOSS_NEW, [this, guildBadge](const GuildBossVo& beast) {
    // A beast with blessTime 12 adds no badge; one with 0 or less does.
    if (isShown() && beast.blessTime <= 0) guildBadge();
  });
  bindings_ += events.bind(E::GIFTS_NEW_SIGN,
                           [this] { NewSigns::getInstance(ctx()).addNewSign(button(9), "9", kBadgeScale); });
  // Shows the mark for the first entry only: {3, 5} loads double_3.png. The empty list is handled
  // first, as front() needs an element.
  bindings_ += events.bind(E::NEW_ACTIVITY_4, [this](const std::vector<int>& doubled) {
    if (doubled.empty()) {
      doubleMark_->setVisible(false);
      return;
    }
    doubleMark_->loadTexture("activity/res/double_" + std::to_string(doubled.front()) + ".png");
    doubleMark_->setVisible(true);
  });
  bindings_ += events.bind(GlobalEventType::GET_REWARD,
                           [this](const HangUpReward& reward) { showReward(reward.exps, reward.coins); });
  icons_->bindEvents(events);
}

// The rising reward texts' outline lets the screen behind show a little.
constexpr std::uint8_t kRewardOutlineAlpha = 135;

// Floats two texts up over the interface layer. No reference to them is kept: each label removes
// itself at the end of its own actions.
void MainUIView::showReward(std::int64_t exp, std::int64_t gained) {
  engine::Node& layer = displayOf(ctx()).UI_GROUP();
  const std::pair<std::string, double> lines[] = {{"获得经验 ＋ " + std::to_string(exp), 0.0},
                                                  {"获得金币 ＋ " + std::to_string(gained), 0.3}};
  for (const auto& [text, delay] : lines) {
    auto label = engine::Label::create(widgetContext().metrics, text, 28);
    label->setName("rewardText");
    label->setTextColor(ColorUtils::engineColor(2));
    label->enableOutline(ColorUtils::engineColor(7), 2, kRewardOutlineAlpha);
    label->setPosition(320, 980);
    // The second text waits 0.3 s and stays hidden until its show(); otherwise both would lie on
    // each other at the start. By then the first, rising 100 in 1 s, is about 30 higher.
    label->setVisible(delay == 0);
    label->runAction(engine::sequenceOf(engine::delayTime(delay), engine::show(),
                                        engine::moveTo(1, engine::Vec2{320, 1080}), engine::removeSelf()));
    layer.addChild(label, 20);
  }
}

}  // namespace client

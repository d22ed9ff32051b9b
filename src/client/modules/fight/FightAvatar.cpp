/*
 * Draws one fighter from a layout chosen by side and keeps it up to date during a battle. setVo
 * loads a record into the head image, bars, level and stars, and later calls change the bars, buff
 * labels and effects on top of it. Everything hangs below one root node: movement and the kill
 * shake run on the root, while stars, buffs, flying numbers and effects are children of the
 * figure. The facing, 1 or -1, mirrors pictures and offsets. Stars and buff labels are made on
 * first need, then hidden or emptied for reuse.
 */
#include "client/modules/fight/FightAvatar.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "client/ContextPlatform.h"
#include "client/base/ScreenParts.h"
#include "client/config/Config.h"
#include "client/language/RebirthLevelText.h"
#include "client/language/TextTables.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Sprite.h"

namespace client {
namespace {

constexpr int kLabelDepth = 20;
constexpr int kEffectDepth = 10;
constexpr int kStarsPerRow = 5;

// The stand-in colour of each bitmap font (its glyphs are drawn with the system font).
engine::Color3 fontColour(const std::string& font) {
  // The first match wins, and a font name with none of these words gives red.
  if (font.find("green") != std::string::npos) return {60, 230, 60};
  if (font.find("blue") != std::string::npos) return {80, 170, 255};
  if (font.find("perple") != std::string::npos) return {200, 90, 255};
  return {255, 70, 60};
}

}  // namespace

// The result is not limited to 100: 150 of 200 gives 75, but 250 of 200 gives 125. The bar setters
// do the clamping.
double percentOf(std::int64_t value, std::int64_t max) {
  if (max <= 0) return 0;
  return static_cast<double>(value) / static_cast<double>(max) * 100.0;
}

FightAvatar::FightAvatar(ClientContext& ctx, int side, engine::Node& parent, int depth)
    : dir(side == 1 ? 1 : -1), ctx_(ctx), name_(side == 1 ? "att" : "def") {
  ScreenParts parts(layoutsOf(ctx), kChildren);
  root_ = parts.load(side == 1 ? kAttackerLayout : kDefenderLayout);
  root_->setName(name_);
  parent.addChild(root_, depth);
  // The figure has to be found first, because the other parts are looked up below it.
  role_ = parts.child<engine::Node>(*root_, kRole);
  role_->setVisible(true);  // the figure shows, a stand-in too
  img_ = parts.child<engine::ImageView>(*role_, kImage);
  lv_ = parts.child<engine::Label>(*role_, kLevel);
  nameLabel_ = parts.child<engine::Label>(*role_, kName);
  bar_ = parts.child<engine::Node>(*role_, kBar);
  hp_ = parts.child<engine::Node>(*role_, kHp);
  mp_ = parts.child<engine::Node>(*role_, kMp);
  hpBar_ = parts.child<engine::LoadingBar>(*role_, kHpBar);
  hpBar2_ = parts.child<engine::LoadingBar>(*role_, kWhiteBar);
  mpBar_ = parts.child<engine::LoadingBar>(*role_, kMpBar);
}

FightAvatar::~FightAvatar() {
  // The parent holds the root too, so without this the figure would stay in the scene after the
  // avatar is gone.
  if (root_) root_->removeFromParent();
}

const std::string& FightAvatar::nameText() const {
  // A reference is returned, so the empty fallback must outlive the call.
  static const std::string kNone;
  return nameLabel_ ? nameLabel_->text() : kNone;
}

// Resets a reused avatar for a new record. The white bar starts level with the HP bar, so nothing
// trails yet, and the death flag is cleared. With showName false the name label keeps its earlier
// text.
void FightAvatar::setVo(const FighterVo& record, bool showName) {
  vo = record;
  if (showName && nameLabel_) nameLabel_->setString(record.name);
  setBarValue(percentOf(record.hp, record.hp_max), percentOf(record.mp, record.mp_max));
  setWihteBar(percentOf(record.hp, record.hp_max));
  if (lv_) {
    lv_->setString(levelText(record.turn, record.turn_lv, rebirthWords(textsOf(ctx_))));
    lv_->setVisible(true);
  }
  root_->setVisible(true);
  const auto& config = configOf(ctx_);
  if (record.type == kFighterPlayer) {
    setTexture("icon/head/role/srole" + std::to_string(record.job) + ".png");
    // A negative x scale mirrors the picture: -1.1 for the attacker side, 1.1 for the defender
    // side.
    if (img_) img_->setScale(static_cast<float>(-1.1 * dir), 1.1f);
  } else if (record.type == kFighterMonster) {
    setTexture(config.Mon().imagePath(record.mid));
    if (img_) img_->setScale(static_cast<float>(-1.1 * dir), 1.1f);
  } else {
    // Whatever is neither player nor monster, pets included, takes a goods icon at a smaller
    // scale.
    setTexture(config.Goods().iconPath(record.mid));
    if (img_) img_->setScale(static_cast<float>(-0.88 * dir), 0.88f);
  }
  isDeath = false;
  // Only pets have stars; for others the count is 0, which hides those left from an earlier
  // record. The clamp bounds how many sprites a record can create.
  const int stars = record.type == kFighterPet ? std::clamp(record.star, 0, 100) : 0;
  for (int i = 1; i <= stars; ++i) {
    if (static_cast<int>(star_list.size()) < i) {
      auto star = engine::Sprite::create(resourcesOf(ctx_), "pet/res/start.png");
      star->setScale(0.2f);
      role_->addChild(star, kLabelDepth - 1);
      star_list.push_back(star);
    }
    // Rows hold five and go downwards. Star 7 is in column 1 of the second row: x is 20 for the
    // attacker or 50 for the defender, and y is 45 - 16 = 29.
    const int column = (i - 1) % kStarsPerRow;
    const float x = dir == 1 ? 5.0f + column * 15.0f : 65.0f - column * 15.0f;
    star_list[static_cast<std::size_t>(i - 1)]->setPosition(
        x, 45.0f - static_cast<float>((i - 1) / kStarsPerRow) * 16.0f);
    star_list[static_cast<std::size_t>(i - 1)]->setVisible(true);
  }
  for (std::size_t i = static_cast<std::size_t>(stars); i < star_list.size(); ++i)
    star_list[i]->setVisible(false);
}

void FightAvatar::setTexture(const std::string& path) {
  if (img_) img_->loadTexture(path);
}

void FightAvatar::setBarVisible(bool visible) {
  if (bar_) bar_->setVisible(visible);
  if (hp_) hp_->setVisible(visible);
  if (hpBar_) hpBar_->setVisible(visible);
  // MP shows only for players and pets, so a record must have been set first; without one it stays
  // hidden.
  const bool withMp = visible && vo && (vo->type == kFighterPlayer || vo->type == kFighterPet);
  if (mp_) mp_->setVisible(withMp);
}

void FightAvatar::setBarValue(double hpPercent, double mpPercent) {
  if (hpBar_) hpBar_->setPercent(static_cast<float>(std::clamp(hpPercent, 0.0, 100.0)));
  if (mpBar_) mpBar_->setPercent(static_cast<float>(std::clamp(mpPercent, 0.0, 100.0)));
}

void FightAvatar::setWihteBar(double percent) {
  if (hpBar2_) hpBar2_->setPercent(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
}

double FightAvatar::hpPercent() const { return hpBar_ ? hpBar_->percent() : 0; }
double FightAvatar::whitePercent() const { return hpBar2_ ? hpBar2_->percent() : 0; }
double FightAvatar::mpPercent() const { return mpBar_ ? mpBar_->percent() : 0; }

// setBarVisible(true) brings the bars back, but the level label returns only with the next setVo.
void FightAvatar::hideInfo() {
  if (hpBar_) hpBar_->setVisible(false);
  if (mp_) mp_->setVisible(false);
  if (lv_) lv_->setVisible(false);
  if (bar_) bar_->setVisible(false);
}

void FightAvatar::flyLabel(const std::string& font, const std::string& text, double duration) {
  if (text == "-0") return;
  auto label = engine::Label::create(directorOf(ctx_).metrics(), text, 26);
  label->setBitmapFont(font);
  label->setTextColor(fontColour(font));
  label->enableOutline({0, 0, 0}, 2);
  // The attacker's numbers start at x 100, the defender's at -40.
  const float x = static_cast<float>(40 * dir + (dir == 1 ? 60 : 0));
  constexpr float kLineStep = 28;
  constexpr int kLinesBeforeReuse = 3;
  // The count of labels still rising picks the line, so numbers shown together don't overlap: y is
  // 0, -28, -56, then 0 again.
  label->setPosition(x, -kLineStep * static_cast<float>(*flying_ % kLinesBeforeReuse));
  ++*flying_;
  role_->addChild(label, kLabelDepth);
  // The callback holds the counter weakly and not the avatar, so it does nothing if the counter
  // has gone by the time the label finishes.
  std::weak_ptr<int> flying = flying_;
  label->runAction(engine::sequenceOf(engine::moveBy(duration, {0, 75}), engine::callFunc([flying] {
                                        if (auto count = flying.lock()) --*count;
                                      }),
                                      engine::removeSelf()));
}

void FightAvatar::playEffect(const std::string& sheet, const std::string& prefix, int first, int last,
                             double frameSeconds, double scale, double offsetX, double y) {
  // The effect takes itself off the avatar after its last frame, else every hit of
  // an endless hang-up would leave one more sprite behind.
  auto holder = std::make_shared<std::weak_ptr<engine::Sprite>>();
  // The end callback must exist before the sprite does, so it gets a holder that is filled
  // afterwards. The holder is weak, so the callback doesn't keep its own sprite alive.
  auto effect = uiToolsOf(ctx_).createAnimate(
      sheet, prefix, first, last,
      [holder] {
        if (auto sprite = holder->lock()) sprite->removeFromParent();
      },
      frameSeconds);
  if (!effect) return;
  *holder = effect;
  effect->setScale(static_cast<float>(dir * effect_scale * scale), static_cast<float>(effect_scale * scale));
  // The offset follows the facing: the default 10 gives x 50 for the attacker and 30 for the
  // defender.
  effect->setPosition(static_cast<float>(40 + offsetX * dir), static_cast<float>(y));
  role_->addChild(effect, kEffectDepth);
}

void FightAvatar::showBuffer(const std::vector<FightBuff>& buffs) {
  std::size_t shown = 0;
  for (const FightBuff& buff : buffs) {
    if (shown == kMostBuffsShown) break;
    // A label's place depends only on its index, so it is set once, at creation. Attacker labels
    // start at x 90 and grow right, defender labels end at -20 and grow left, with y falling from
    // 60 by 25 each.
    if (shown == buff_list.size()) {
      auto label = engine::Label::create(directorOf(ctx_).metrics(), "", 20);
      label->enableOutline({0, 0, 0}, 2);
      label->setOpacity(180);
      label->setAnchorPoint({dir == 1 ? 0.0f : 1.0f, 0.5f});
      label->setPosition(static_cast<float>(35 + dir * 55), 60.0f - static_cast<float>(shown) * 25.0f);
      role_->addChild(label, kLabelDepth);
      buff_list.push_back(label);
    }
    const auto row = configOf(ctx_).Buff().find(buff.id);
    // A buff without a config row shows its id as the name: id 12 with 3 rounds left reads "[12
    // 3]", in the colour of a state that is not good.
    const std::string name = row ? row->name : std::to_string(buff.id);
    buff_list[shown]->setString("[" + name + " " + std::to_string(buff.round) + "]");
    const Color3B colour = ColorUtils::rgb(row && row->state == 1 ? 2 : 6);
    buff_list[shown]->setTextColor({colour.r, colour.g, colour.b});
    ++shown;
  }
  // Unused labels are emptied, not removed; buffTexts skips them by their empty text.
  for (std::size_t i = shown; i < buff_list.size(); ++i) buff_list[i]->setString("");
}

void FightAvatar::clearBuffers() {
  for (auto& label : buff_list) label->setString("");
}

std::vector<std::string> FightAvatar::buffTexts() const {
  std::vector<std::string> texts;
  for (const auto& label : buff_list) {
    if (!label->text().empty()) texts.push_back(label->text());
  }
  return texts;
}

int FightAvatar::visibleStars() const {
  return static_cast<int>(
      std::count_if(star_list.begin(), star_list.end(), [](const auto& s) { return s->isVisible(); }));
}

void FightAvatar::doKillAction() {
  // The shake moves to absolute points around this position and ends on it. If no default position
  // is set, the current one is used, so a call made while the avatar is displaced would settle it
  // there.
  const engine::Vec2 home = getDefaultPos();
  // Runs alongside the shake: the swelling takes 1.2 seconds, the eight moves 0.8. It ends at
  // scale 1 whatever setScale gave before.
  root_->runAction(
      engine::sequenceOf(engine::scaleTo(0.05, 1.2f), engine::delayTime(1.1), engine::scaleTo(0.05, 1.0f)));
  std::vector<engine::ActionPtr> shakes;
  for (float dx : {-12.0f, 12.0f, -20.0f, 18.0f, -12.0f, 12.0f, -8.0f, 0.0f}) {
    shakes.push_back(engine::moveTo(0.1, {home.x + dx, home.y}));
  }
  root_->runAction(engine::sequence(std::move(shakes)));
}

void FightAvatar::showParticle(bool on) {
  if (!on) {
    if (particle_) particle_->removeFromParent();
    particle_.reset();
    return;
  }
  // A second call while the flame burns adds no other. Turning it off clears the pointer, so the
  // next call makes a new one.
  if (particle_ || !img_) return;
  particle_ = uiToolsOf(ctx_).createParticle(kBossFlame);
  particle_->setPosition(30, 0);
  particle_->setScale(0.5f, 0.4f);
  img_->addChild(particle_, 1);
}

void FightAvatar::runAction(engine::ActionPtr action) { root_->runAction(std::move(action)); }

// This addresses the root, where runAction and doKillAction start their actions; flying labels run
// their rise on themselves.
void FightAvatar::stopAllActions() { root_->stopAllActions(); }

}  // namespace client

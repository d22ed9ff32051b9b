#pragma once
// The widget that stands for one fighter on every battle screen: head image,
// level and name, HP, white trailing HP and MP bars, pet stars, buff labels,
// floating numbers, effect animations and the kill shake. A screen makes a
// fixed row per side and reuses the avatars for every report.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/ChildRef.h"
#include "client/modules/fight/FightReport.h"
#include "engine/scene/Node.h"

namespace engine {
class ImageView;
class Label;
class LoadingBar;
class ParticleEmitter;
class Sprite;
}  // namespace engine

namespace client {

class ClientContext;

class FightAvatar {
 public:
  static constexpr const char* kAttackerLayout = "fight/attacker.layout";
  static constexpr const char* kDefenderLayout = "fight/defenser.layout";
  // The flame that marks a boss, on its head image.
  static constexpr const char* kBossFlame = "effect/ps/fire3.plist";
  static constexpr ChildRef kRole{"role"}, kImage{"img"}, kLevel{"lv"}, kName{"name"}, kBar{"bar"},
      kHp{"bar/hp"}, kMp{"bar/mp"}, kHpBar{"bar/hp/hpBar"}, kWhiteBar{"bar/hp/hpBar2"},
      kMpBar{"bar/mp/mpBar"};
  static constexpr ChildRef kAvatarChildren[] = {kRole, kImage, kLevel, kName,     kBar,
                                                 kHp,   kMp,    kHpBar, kWhiteBar, kMpBar};
  static constexpr LayoutChildren kLayouts[] = {{kAttackerLayout, kAvatarChildren},
                                                {kDefenderLayout, kAvatarChildren}};
  static constexpr ScreenChildren kChildren{"fight avatar", kLayouts};

  // Side 1 is the attacker row (faces right); anything else the defender row.
  FightAvatar(ClientContext& ctx, int side, engine::Node& parent, int depth = 1);
  ~FightAvatar();
  FightAvatar(const FightAvatar&) = delete;
  FightAvatar& operator=(const FightAvatar&) = delete;

  // Shows the record: bars, level, head, stars; the name only when asked.
  void setVo(const FighterVo& vo, bool showName);
  void setBarVisible(bool visible);
  void setBarValue(double hpPercent, double mpPercent);
  void setWihteBar(double percent);
  void hideInfo();
  // A rising label in `font` (a damage text "-0" is not shown).
  void flyLabel(const std::string& font, const std::string& text, double duration = 1);
  // A sheet animation of "effect/<sheet>.plist" placed along the facing, removed at its end.
  void playEffect(const std::string& sheet, const std::string& prefix, int first, int last,
                  double frameSeconds, double scale = 1, double offsetX = 10, double y = 50);
  // The buff labels that fit the avatar's height, one below the other.
  static constexpr std::size_t kMostBuffsShown = 6;
  // One label per buff: "[name rounds]", green for a good state, red otherwise; the buffs past
  // the labels that fit are not shown.
  void showBuffer(const std::vector<FightBuff>& buffs);
  void clearBuffers();
  void doKillAction();
  // The boss flame on the head image, or off.
  void showParticle(bool on);

  void setDefaultPos(engine::Vec2 point) { def_pos = point; }
  engine::Vec2 getDefaultPos() const { return def_pos.value_or(root_->position()); }
  void setVisible(bool visible) { root_->setVisible(visible); }
  bool isVisible() const { return root_->isVisible(); }
  void setPosition(engine::Vec2 point) { root_->setPosition(point); }
  void runAction(engine::ActionPtr action);
  void setScale(float scale) { root_->setScale(scale); }
  void setTexture(const std::string& path);
  void stopAllActions();
  void stopActionByTag(int tag) { root_->stopActionByTag(tag); }

  engine::Node& root() const { return *root_; }
  engine::Node& figure() const { return *role_; }
  const std::string& name() const { return name_; }
  const std::string& nameText() const;
  int dir = 1;
  std::optional<FighterVo> vo;
  bool isDeath = false;
  std::optional<engine::Vec2> def_pos;
  static constexpr double effect_scale = 0.9;

  // What the bars show, for screens and tests.
  double hpPercent() const;
  double whitePercent() const;
  double mpPercent() const;
  std::vector<std::string> buffTexts() const;
  int visibleStars() const;

 private:
  ClientContext& ctx_;
  std::string name_;
  engine::NodePtr root_;
  engine::NodePtr role_;
  std::shared_ptr<engine::ImageView> img_;
  std::shared_ptr<engine::Label> lv_;
  std::shared_ptr<engine::Label> nameLabel_;
  engine::NodePtr bar_, hp_, mp_;
  std::shared_ptr<engine::LoadingBar> hpBar_, hpBar2_, mpBar_;
  std::vector<std::shared_ptr<engine::Label>> buff_list;
  std::vector<std::shared_ptr<engine::Sprite>> star_list;
  std::shared_ptr<engine::ParticleEmitter> particle_;
};

// The percentage `value` is of `max` (0 when max is 0 or less).
double percentOf(std::int64_t value, std::int64_t max);

}  // namespace client

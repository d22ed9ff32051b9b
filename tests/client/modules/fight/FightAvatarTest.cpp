/*
 * Checks what one avatar shows for its fighter: stars, name, buffs, floating labels, bars and
 * effects. Each test takes a slot from a fresh FightStage, calls it directly and reads the result
 * back from the avatar or its nodes. Labels and effects remove themselves as stage.advance moves
 * time on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/modules/fight/FightStage.h"
#include "tools/fightreport/SampleReports.h"

namespace client::testing {
namespace {

TEST(FightAvatarTest, PetStarsStandInRowsOfFiveAndAMonsterHidesThem) {
  FightStage stage;
  FightAvatar& avatar = *stage.defense[0];
  avatar.setVo(fightreport::pet(3, 60002, "灵狐", 300, 7), true);
  EXPECT_EQ(avatar.visibleStars(), 7);
  EXPECT_EQ(avatar.nameText(), "灵狐");
  // The slot is reused for another fighter, so the pet's seven stars must go.
  avatar.setVo(fightreport::monster(1, 11000, "山贼", 400), false);
  EXPECT_EQ(avatar.visibleStars(), 0);
  EXPECT_EQ(avatar.nameText(), "灵狐");  // the name keeps what it showed when not asked
}

TEST(FightAvatarTest, AShorterBuffListEmptiesTheLabelsBeyondIt) {
  FightStage stage;
  FightAvatar& avatar = *stage.attack[0];
  // Each pair is a buff id and the number printed after its name: {1003, 1} reads "[眩晕 1]".
  avatar.showBuffer({{1003, 2}, {1017, 1}, {1001, 3}, {1008, 1}});
  EXPECT_EQ(avatar.buffTexts().size(), 4u);
  avatar.showBuffer({{1003, 1}, {1017, 2}});
  EXPECT_EQ(avatar.buffTexts(), (std::vector<std::string>{"[眩晕 1]", "[眩晕盾 2]"}));
  avatar.showBuffer({});
  EXPECT_TRUE(avatar.buffTexts().empty());
}

TEST(FightAvatarTest, ADamageOfZeroFloatsNothingButAGainOfZeroDoes) {
  FightStage stage;
  FightAvatar& avatar = *stage.attack[0];
  // The sign decides: "-0" is dropped, while "+0" floats.
  avatar.flyLabel("fnt/redfont.fnt", "-0");
  avatar.flyLabel("fnt/greenfont.fnt", "+0");
  EXPECT_EQ(FightStage::floating(avatar), std::vector<std::string>{"+0"});
}

// A status word and a hit of the same moment rise a line apart, not one over the other.
TEST(FightAvatarTest, WordsOfOneMomentRiseOnLinesOfTheirOwn) {
  FightStage stage;
  FightAvatar& avatar = *stage.attack[0];
  avatar.flyLabel("fnt/perplefont.fnt", "眩晕");
  avatar.flyLabel("fnt/redfont.fnt", "-42");
  std::vector<float> heights;
  for (const auto& child : avatar.figure().children()) {
    auto label = std::dynamic_pointer_cast<engine::Label>(child);
    // Only the floating labels among the figure's children are wanted here, and a bitmap font
    // tells them apart.
    if (label && !label->bitmapFont().empty()) heights.push_back(label->position().y);
  }
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_GE(std::abs(heights[0] - heights[1]), 24.0f);
  stage.advance(1.1);  // both gone: the next one starts on the first line again
  avatar.flyLabel("fnt/redfont.fnt", "-7");
  EXPECT_EQ(FightStage::floating(avatar), std::vector<std::string>{"-7"});
}

TEST(FightAvatarTest, AMonstersBarsNeverShowMpAndABarOfZeroMaximumIsEmpty) {
  FightStage stage;
  FightAvatar& avatar = *stage.defense[0];
  // The last argument is the hp, so the maximum is 0 and the percentage must come out as 0 without
  // dividing by it.
  FighterVo boss = fightreport::monster(1, 11009, "守关BOSS", 0);
  avatar.setVo(boss, false);
  avatar.setBarVisible(true);
  EXPECT_FALSE(avatar.root().findByPath("role/bar/mp")->isVisible());
  EXPECT_TRUE(avatar.root().findByPath("role/bar/hp")->isVisible());
  EXPECT_EQ(avatar.hpPercent(), 0);
  // The same slot then takes a player, so the mp bar hidden for the boss has to come back.
  avatar.setVo(fightreport::player(735, "张三", 100), false);
  avatar.setBarVisible(true);
  EXPECT_TRUE(avatar.root().findByPath("role/bar/mp")->isVisible());
}

TEST(FightAvatarTest, AnEffectLeavesTheAvatarWhenItsLastFrameHasShown) {
  FightStage stage;
  FightAvatar& avatar = *stage.attack[0];
  // The figure has children of its own, so only the difference counts.
  const std::size_t before = avatar.figure().children().size();
  for (int hit = 0; hit < 3; ++hit)
    avatar.playEffect("attackeffect", "normalattack_0", 1, 4, 0.12, 1.4, 0, 35);
  EXPECT_EQ(avatar.figure().children().size(), before + 3);
  // Four frames of 0.12 s last 0.48 s, and 0.05 s more passes the end. The three effects overlap,
  // and each must remove its own node.
  stage.advance(4 * 0.12 + 0.05);
  EXPECT_EQ(avatar.figure().children().size(), before);
}

}  // namespace
}  // namespace client::testing

// Particle files, the emitter's motion and drawing, its seeded randomness and
// when it stands still.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/FirePreset.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleFile.h"
#include "engine/particles/ParticleLibrary.h"
#include "engine/testing/EngineFixture.h"
#include "support/Console.h"

namespace engine {
namespace {

// Wraps key and value pairs in the skeleton of a property list with one dict, so a case writes
// only the entries it is about.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
         "</dict>\n</plist>\n";
}

// Half a second of life and no emission rate, so rate() has to work it out: 12 / 0.5 = 24 a
// second. The comment, the dict within a dict and the escaped ampersand are there to be passed
// over or decoded without upsetting the entries after them.
const std::string kSmallFire = plist(
    "<key>maxParticles</key><integer>12</integer>\n"
    "<!-- a comment between entries -->\n"
    "<key>duration</key><real>-1</real>\n"
    "<key>emitterType</key><integer>0</integer>\n"
    "<key>particleLifespan</key><real>0.5</real>\n"
    "<key>angle</key><real>90</real>\n"
    "<key>speed</key><real>40</real>\n"
    "<key>gravityy</key><real>-10.5</real>\n"
    "<key>startColorRed</key><real>1</real>\n"
    "<key>finishColorAlpha</key><real>0</real>\n"
    "<key>startParticleSize</key><real>20</real>\n"
    "<key>blendFuncDestination</key><integer>1</integer>\n"
    "<key>frames</key><dict><key>inner</key><dict><key>x</key><real>1</real></dict></dict>\n"
    "<key>textureFileName</key><string>spark&amp;glow.png</string>\n");

TEST(ParticleFileTest, ReadsTheKeysOfAPropertyListAndSkipsTheRest) {
  ParticleFileResult read = parseParticleFile(kSmallFire);
  // An assertion, not an expectation, because the next line dereferences the optional; the
  // parser's reason is printed when it is empty.
  ASSERT_TRUE(read.description) << read.error;
  const ParticleDescription& d = *read.description;
  EXPECT_EQ(d.maxParticles, 12);
  EXPECT_EQ(d.mode, EmitterMode::Gravity);
  EXPECT_EQ(d.blend, ParticleBlend::Additive);
  EXPECT_FLOAT_EQ(d.duration, -1);
  EXPECT_FLOAT_EQ(d.speed, 40);
  EXPECT_FLOAT_EQ(d.gravityY, -10.5f);
  EXPECT_FLOAT_EQ(d.finishColor.a, 0);
  EXPECT_FLOAT_EQ(d.rate(), 24);  // no emission rate: the count over the life
  EXPECT_EQ(d.texture, "spark&glow.png");

  // A hundred million particles are asked for and the count comes back as kMostParticles, so a
  // file cannot set the size of the pool beyond that. Emitter type 1 selects the radius mode.
  ParticleFileResult many = parseParticleFile(
      plist("<key>maxParticles</key><integer>100000000</integer><key>particleLifespan</key><real>1</real>"
            "<key>emitterType</key><integer>1</integer>"));
  ASSERT_TRUE(many.description);
  EXPECT_EQ(many.description->maxParticles, kMostParticles);
  EXPECT_EQ(many.description->mode, EmitterMode::Radius);
}

TEST(ParticleFileTest, AFileThatIsNotAParticleFileGivesNothingAndAReason) {
  const std::string life = "<key>particleLifespan</key><real>1</real>";
  const std::string count = "<key>maxParticles</key><integer>5</integer>";
  // A count and a life are the least a file needs, so most cases give both and add one fault; the
  // two that leave one out show that neither has a default the parser accepts.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"not a property list", "maxParticles = 5"},
      {"cut short", kSmallFire.substr(0, kSmallFire.size() / 2)},
      {"an unclosed key", plist("<key>maxParticles")},
      {"a key without a value", plist(count + life + "<key>angle</key>")},
      {"a word for a number", plist(count + life + "<key>speed</key><real>fast</real>")},
      {"not a finite number", plist(count + life + "<key>speed</key><real>nan</real>")},
      {"a string for a number", plist(count + life + "<key>angle</key><string>90</string>")},
      {"no particle count", plist(life)},
      {"no life", plist(count)},
      {"an unknown emitter type", plist(count + life + "<key>emitterType</key><integer>3</integer>")},
  };
  for (const auto& c : cases) {
    ParticleFileResult read = parseParticleFile(c.text);
    // Both halves of the result are checked: no description, and a reason to report.
    EXPECT_FALSE(read.description) << c.what;
    EXPECT_FALSE(read.error.empty()) << c.what;
  }
}

using ParticleEmitterTest = testing::EngineFixture;

// Mode and duration keep their defaults, which the tests below rely on: particles move by speed
// and gravity, and emission goes on until stopSystem.
ParticleDescription steadyFountain() {
  ParticleDescription d;
  d.maxParticles = 40;
  d.life = 0.5f;
  d.speed = 60;
  d.speedVariance = 20;
  d.angleVariance = 30;
  d.startSize = 10;
  return d;
}

// Copies the commands out, because the next render writes over the list. Their image ids still
// belong to the list they came from, so a name must be looked up there.
std::vector<DrawCommand> particleCommands(const DrawList& list) {
  std::vector<DrawCommand> kept;
  for (const DrawCommand& c : list)
    if (c.art.role == ArtRole::Dot) kept.push_back(c);
  return kept;
}

TEST_F(ParticleEmitterTest, AMissingOrMalformedFileIsToldOnceAndItsEmitterDrawsNothing) {
  resources.addFile("effect/ps/bad.plist", "<plist><dict><key>maxParticles</key>");
  // Capturing starts before the library exists, so whatever it reports while loading is counted.
  console::Capture capture;
  ParticleLibrary library(resources);
  for (const char* path : {"effect/ps/none.plist", "effect/ps/bad.plist"}) {
    // Three emitters share each path, so a report made per emitter would give a count of 3, not 1.
    for (int i = 0; i < 3; ++i) {
      auto emitter = library.emitter(path, static_cast<uint32_t>(i + 1));
      scene->addChild(emitter);
    }
  }
  advance(kFrameInterval, 20);
  EXPECT_EQ(capture.count("effect/ps/none.plist"), 1);
  EXPECT_EQ(capture.count("effect/ps/bad.plist"), 1);
  EXPECT_TRUE(particleCommands(director.render()).empty());
}

TEST_F(ParticleEmitterTest, EmitsUpToItsCountStopsAndRemovesItselfWhenDone) {
  auto emitter = ParticleEmitter::create(steadyFountain(), 7);
  emitter->setAutoRemoveOnFinish(true);
  emitter->setPosition(320, 500);
  scene->addChild(emitter);
  advance(kFrameInterval, 50);
  EXPECT_GT(emitter->particleCount(), 30u);
  EXPECT_LE(emitter->particleCount(), 40u);
  // Each particle is one soft dot, a flat round dot where its picture is missing.
  const DrawList& list = director.render();
  std::vector<DrawCommand> drawn = particleCommands(list);
  EXPECT_EQ(drawn.size(), emitter->particleCount());
  EXPECT_EQ(list.image(drawn.front()), ParticleEmitter::kSoftDot);
  // Stopping ends only the emission. The living particles finish their half second first, and the
  // emitter leaves its parent when the last has gone; the local pointer keeps the node alive to be
  // asked.
  emitter->stopSystem();
  advance(kFrameInterval, 40);
  EXPECT_EQ(emitter->particleCount(), 0u);
  EXPECT_EQ(emitter->parent(), nullptr);
}

TEST_F(ParticleEmitterTest, TheSameSeedDrawsTheSameFramesAndAnotherSeedOthers) {
  auto frames = [this](uint32_t seed) {
    auto emitter = ParticleEmitter::create(steadyFountain(), seed);
    emitter->setPosition(320, 500);
    scene->addChild(emitter);
    advance(kFrameInterval, 30);
    std::vector<DrawCommand> drawn = particleCommands(director.render());
    // Taken out again so that the next run has only its own dots in the frame; otherwise the
    // second list could not equal the first.
    emitter->removeFromParent();
    return drawn;
  };
  std::vector<DrawCommand> first = frames(3);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(frames(3), first);
  EXPECT_NE(frames(4), first);
}

TEST_F(ParticleEmitterTest, GravityPullsAndRadiusModeCirclesBetweenItsRadii) {
  ParticleDescription falling = steadyFountain();
  // With no speed of their own the particles move by gravity alone: x stays at 0 and y can only
  // fall from 0.
  falling.speed = falling.speedVariance = 0;
  falling.gravityY = -200;
  auto drop = ParticleEmitter::create(falling, 1);
  drop->setPosition(200, 600);
  scene->addChild(drop);

  ParticleDescription ring = steadyFountain();
  ring.mode = EmitterMode::Radius;
  // A variance of 180 degrees either way spreads the particles round the full circle.
  ring.angleVariance = 180;
  ring.startRadius = 60;
  ring.endRadius = 40;
  ring.rotatePerSecond = 90;
  auto circle = ParticleEmitter::create(ring, 1);
  circle->setPosition(400, 600);
  scene->addChild(circle);
  advance(kFrameInterval, 30);

  for (const DrawCommand& c : particleCommands(director.render())) {
    // The centre of the dot's box, measured from its emitter, because the emitter's place is in
    // the command's transform.
    const float x = c.local.x + c.local.width / 2, y = c.local.y + c.local.height / 2;
    // The translation tells the emitters apart: the drop stands at x 200, the ring at 400.
    if (c.transform.tx == 200) {
      EXPECT_LE(y, 0.0f);
      EXPECT_FLOAT_EQ(x, 0);
    } else {
      const float radius = std::hypot(x, y);
      // The radius shrinks from 60 to 40 over a life; one unit of slack at each end allows for
      // rounding.
      EXPECT_GE(radius, 39.0f);
      EXPECT_LE(radius, 61.0f);
    }
  }
}

TEST_F(ParticleEmitterTest, StandsStillWhileHiddenCoveredOrFarOffTheScreen) {
  auto holder = Node::create();
  scene->addChild(holder);
  bool onTop = true;
  auto hidden = ParticleEmitter::create(steadyFountain(), 1);
  hidden->setPosition(100, 100);
  holder->addChild(hidden);
  // The parent is hidden, not the emitter, so visibility has to be judged along the chain of
  // parents.
  holder->setVisible(false);
  auto covered = ParticleEmitter::create(steadyFountain(), 1);
  covered->setPosition(300, 300);
  // The flag is captured by reference, so changing it later changes what the emitter is told.
  covered->setShownTest([&onTop] { return onTop; });
  scene->addChild(covered);
  auto away = ParticleEmitter::create(steadyFountain(), 1);
  away->setPosition(-900, 300);
  scene->addChild(away);

  advance(kFrameInterval, 10);
  EXPECT_EQ(hidden->particleCount(), 0u);
  EXPECT_EQ(away->particleCount(), 0u);
  // Without living particles here, the check that their number stays the same would prove nothing.
  ASSERT_GT(covered->particleCount(), 0u);
  onTop = false;
  const std::size_t before = covered->particleCount();
  // Draws once after the flag changes, so that needsRedraw() afterwards answers only for the ten
  // steps that follow.
  director.render();
  advance(kFrameInterval, 10);
  EXPECT_FALSE(director.needsRedraw());  // nothing steps, nothing asks for a frame
  // The particles are frozen, not dropped: the count holds although none of them is drawn.
  EXPECT_EQ(covered->particleCount(), before);
  EXPECT_TRUE(particleCommands(director.render()).empty());
  holder->setVisible(true);
  advance(kFrameInterval, 10);
  EXPECT_GT(hidden->particleCount(), 0u);
}

TEST_F(ParticleEmitterTest, TheBuiltInFireKeepsItsCountAlight) {
  auto fire = ParticleEmitter::create(fireDescription(23), 5);
  fire->setPosition(320, 230);
  scene->addChild(fire);
  std::size_t most = 0;
  for (int i = 0; i < 200; ++i) {
    advance(kFrameInterval);
    // Sampled after every single step, so the highest count must both reach 23 and never pass it.
    // The last check allows for particles that have just died and are not yet replaced.
    most = std::max(most, fire->particleCount());
  }
  EXPECT_EQ(most, 23u);
  EXPECT_GE(fire->particleCount(), 15u);
}

}  // namespace
}  // namespace engine

// Particles as the offscreen renderer draws them: soft round dots (lighter in
// the middle than at the rim, nothing at the box's corners), and a renderer
// that redraws only what changed keeps the pixels of one that draws every
// frame whole while the particles move over other art.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/particles/FirePreset.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Stage.h"
#include "engine/widgets/Panel.h"

namespace engine {
namespace {

using testing::Stage;

int brightness(Color4 c) { return c.r + c.g + c.b; }

TEST(ParticleDrawTest, AStillParticleIsASoftRoundDot) {
  Stage stage{false};
  ParticleDescription still;
  still.maxParticles = 1;
  still.emissionRate = 100;
  still.life = 10;
  still.startSize = 60;
  still.startColor = {1, 0.5f, 0.1f, 1};
  still.finishColor = still.startColor;
  auto dot = ParticleEmitter::create(still, 1);
  dot->setPosition(320, 568);
  stage.scene->addChild(dot);
  stage.director.step(0.1);
  auto renderer = stage.makeSdlRenderer(false);
  renderer->draw(stage.director.render());
  PixelImage shot = Stage::shoot(*renderer, "dot.png");
  const int ground = brightness(shot.atDesign(20, 20));
  const int centre = brightness(shot.atDesign(320, 568));
  const int rim = brightness(shot.atDesign(320 + 20, 568));
  EXPECT_GT(rim, ground + 50);
  EXPECT_GT(centre, rim + 100);
  EXPECT_EQ(brightness(shot.atDesign(320 + 28, 568 + 28)), ground);  // round: the box's corner stays bare
  EXPECT_EQ(brightness(shot.atDesign(320 + 40, 568)), ground);
}

TEST(ParticleDrawTest, MovingParticlesLeaveThePixelsOfAWholeRedraw) {
  Stage stage{false};
  auto back = Panel::create();
  back->setContentSize({300, 200});
  back->setPosition(170, 450);
  back->setBackgroundColor({40, 90, 200});
  back->setBackgroundColorOpacity(160);
  stage.scene->addChild(back);
  auto fire = ParticleEmitter::create(fireDescription(23), 9);
  fire->setPosition(320, 500);
  stage.scene->addChild(fire);
  auto changes = stage.makeSdlRenderer(true), whole = stage.makeSdlRenderer(false);
  for (int frame = 0; frame < 30; ++frame) {
    stage.director.step(kFrameInterval);
    if (frame % 3 != 2) continue;  // the canvas kept across several frames, compared now and then
    const DrawList& list = stage.director.render();
    changes->draw(list);
    whole->draw(list);
    PixelImage kept = Stage::shoot(*changes, "changes.png"), drawn = Stage::shoot(*whole, "whole.png");
    ASSERT_EQ(kept.rgba, drawn.rgba) << "frame " << frame;
  }
}

}  // namespace
}  // namespace engine

#pragma once
// A running director with a design-size scene, fake resources and fixed text metrics.

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/testing/FakeResources.h"
#include "engine/widgets/WidgetContext.h"

namespace engine::testing {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() : director(resources, metrics), scene(Scene::create()) { director.runWithScene(scene); }

  // Steps the clock `count` times by `dt`.
  void advance(double dt, int count = 1) {
    for (int i = 0; i < count; ++i) director.step(dt);
  }
  WidgetContext widgets() { return WidgetContext{resources, metrics}; }

  FakeResources resources;
  FixedTextMetrics metrics;
  Director director;
  std::shared_ptr<Scene> scene;
};

}  // namespace engine::testing

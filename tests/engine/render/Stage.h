#pragma once
// A running director over the test data and res/ folders, with a renderer
// (offscreen SDL, or none) and an automation driver, for render and
// automation tests.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/automation/AutomationDriver.h"
#include "engine/render/NoneRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderer.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/FreeTypeTextMetrics.h"
#include "engine/text/TtfFontCache.h"

namespace engine::testing {

struct Stage {
  explicit Stage(bool offscreen) : renderer(makeRenderer(offscreen)) { director.runWithScene(scene); }

  std::unique_ptr<Renderer> makeRenderer(bool offscreen) {
    if (!offscreen) return std::make_unique<NoneRenderer>();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlRendererOptions options;
    options.window = false;
    return SdlRenderer::create(resources, fonts, *metrics, options);
  }

  // A second offscreen renderer over this stage's resources; `changesOnly` redraws only what
  // changed and keeps missing art as textures, as the client does.
  std::unique_ptr<SdlRenderer> makeSdlRenderer(bool changesOnly) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlRendererOptions options;
    options.window = false;
    options.redrawChanges = changesOnly;
    options.keepFlatArt = changesOnly;
    return SdlRenderer::create(resources, fonts, *metrics, options);
  }

  // The renderer's canvas as pixels, through a screenshot file.
  static PixelImage shoot(SdlRenderer& renderer, const std::string& name) {
    const std::string file = tempFile(name);
    EXPECT_TRUE(renderer.screenshot(file));
    return loadPixelImage(file).value_or(PixelImage{});
  }

  // A fresh file in the test's temporary folder.
  static std::string tempFile(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("engine_tests_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
  }

  FileResources resources{{TEST_DATA_DIR, CLIENT_SOURCE_RES_DIR}};
  TtfFontCache fonts{kDefaultFontPath};
  std::unique_ptr<TextMetrics> metrics = makeTextMetrics(fonts.systemFont());
  Director director{resources, *metrics};
  std::shared_ptr<Scene> scene = Scene::create();
  std::unique_ptr<Renderer> renderer;  // never null: a test fails at once when SDL cannot start
  AutomationDriver driver{director, *renderer};
};

}  // namespace engine::testing

#include <gtest/gtest.h>

#include <future>

#include "client/config/Config.h"
#include "client/core/TablesLoading.h"
#include "client/language/TextTables.h"
#include "engine/resources/FileResources.h"
#include "platform/tasks/ThreadTasks.h"

namespace client {
namespace {

// On a worker thread the load fills the tables as a load in place does; a load still
// queued behind other work when cancelled never begins, so its tables may go at once.
TEST(TablesLoadingTest, AWorkerFillsTheTablesAndACancelledLoadNeverBegins) {
  engine::FileResources resources({CLIENT_SOURCE_RES_DIR});
  config::Config inPlaceConfig;
  TextTables inPlaceTexts;
  loadEveryTable(inPlaceConfig, inPlaceTexts, resources);
  platform::ThreadTasks tasks;
  {
    config::Config config;
    TextTables texts;
    TablesLoading::start(tasks, config, texts, resources)->wait();
    for (std::string_view unit : config::Config::unitNames()) EXPECT_TRUE(config.isLoaded(unit)) << unit;
    EXPECT_EQ(config.Names().NameCommon(), inPlaceConfig.Names().NameCommon());
    ASSERT_TRUE(texts.text("login_lang", "content1"));
    EXPECT_EQ(texts.text("login_lang", "content1"), inPlaceTexts.text("login_lang", "content1"));
  }

  std::promise<void> release;
  std::shared_future<void> held = release.get_future().share();
  tasks.post([held] { held.wait(); }, [] {});
  auto config = std::make_unique<config::Config>();
  auto texts = std::make_unique<TextTables>();
  TablesLoading::start(tasks, *config, *texts, resources)->cancel();
  config.reset();
  texts.reset();
  release.set_value();
  std::promise<void> drained;
  tasks.post([&drained] { drained.set_value(); }, [] {});
  drained.get_future().wait();
}

}  // namespace
}  // namespace client

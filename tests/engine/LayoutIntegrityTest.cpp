// Every layout under res/ loads, and every child that code looks up in a
// layout exists there. Add a row to kLookups whenever code finds a child by name or tag.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/layout/LayoutLoader.h"
#include "engine/testing/FakeResources.h"

namespace engine {
namespace {

struct LayoutLookups {
  std::string layout;
  std::vector<std::string> childPaths;
};

const std::vector<LayoutLookups> kLookups = {
    {"test/sample.layout",
     {"title", "okBtn", "#12", "list", "list/innerContainer/row", "list/innerContainer/#3", "bar"}},
};

std::vector<std::string> allLayouts() {
  std::vector<std::string> paths;
  std::filesystem::path root(CLIENT_SOURCE_RES_DIR);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".layout")
      paths.push_back(std::filesystem::relative(entry.path(), root).generic_string());
  return paths;
}

TEST(LayoutIntegrity, EveryLayoutUnderResLoads) {
  testing::FakeResources resources;
  FixedTextMetrics metrics;
  LayoutLoader loader({resources, metrics});
  std::vector<std::string> layouts = allLayouts();
  EXPECT_FALSE(layouts.empty());
  for (const std::string& path : layouts) {
    LayoutResult result = loader.load(path);
    EXPECT_TRUE(result) << result.error;
  }
}

TEST(LayoutIntegrity, EveryChildThatCodeLooksUpExists) {
  testing::FakeResources resources;
  FixedTextMetrics metrics;
  LayoutLoader loader({resources, metrics});
  for (const LayoutLookups& entry : kLookups) {
    LayoutResult result = loader.load(entry.layout);
    ASSERT_TRUE(result) << result.error;
    for (const std::string& child : entry.childPaths)
      EXPECT_NE(result.root->findByPath(child), nullptr) << entry.layout << ": no child " << child;
  }
}

}  // namespace
}  // namespace engine

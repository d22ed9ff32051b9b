// Every layout under res/ loads, every screen's declared children stand in its
// layouts, and each first step of a look-up names one node only (so the
// nearest-first rule never has to choose). The build lists every screen whose
// class declares its kChildren; a screen adds nothing here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "client/base/ScreenParts.h"
#include "engine/layout/LayoutCache.h"
#include "engine/scene/Geometry.h"
#include "engine/testing/FakeResources.h"
#include "engine/widgets/ScrollView.h"

// Every screen under src/client that declares its children (made by the build).
#include "AllScreens.h"

namespace client {
namespace {

using testing::kListedScreens;
using testing::ListedScreen;

// Layouts of the engine's own tests, which no screen loads.
constexpr const char* kTestFolder = "test/";

std::vector<std::string> layoutsUnderRes() {
  std::vector<std::string> paths;
  std::filesystem::path root(CLIENT_SOURCE_RES_DIR);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".layout")
      paths.push_back(std::filesystem::relative(entry.path(), root).generic_string());
  return paths;
}

// How many nodes below `root` the first step of `ref` names.
int countFirstStep(const engine::Node& root, const ChildRef& ref) {
  std::string step = ref.tag != ChildRef::kNoTag ? "#" + std::to_string(ref.tag)
                                                 : std::string(ref.path.substr(0, ref.path.find('/')));
  std::function<int(const engine::Node&)> count = [&](const engine::Node& node) {
    int n = 0;
    for (const auto& child : node.children()) {
      bool match = step.starts_with('#') ? "#" + std::to_string(child->tag()) == step : child->name() == step;
      n += (match ? 1 : 0) + count(*child);
    }
    return n;
  };
  return count(root);
}

// The design size every screen is laid out in.
constexpr float kDesignWidth = 640, kDesignHeight = 1136;

// Boxes that say neither where they stand nor how they hang, below `json` (a layout's node object, whose
// parent's size is `parentSize`): a nine-slice without either is centred on its parent's corner, half
// outside; a panel without either lies on the corner, which is right only when it covers its parent.
void unplacedBoxes(const nlohmann::json& json, const std::string& where, const nlohmann::json* parentSize,
                   std::vector<std::string>& found) {
  const std::string kind = json.value("kind", "Node");
  const bool placed = json.contains("position") || json.contains("anchor");
  const bool coversParent = parentSize != nullptr && json.contains("size") && json["size"] == *parentSize;
  if (parentSize != nullptr && !placed && (kind == "NineSlice" || (kind == "Panel" && !coversParent)))
    found.push_back(where + "/" + json.value("name", "?"));
  static const nlohmann::json kNoSize = nlohmann::json::array({0, 0});
  const nlohmann::json& size = json.contains("size") ? json["size"] : kNoSize;
  if (json.contains("children"))
    for (const auto& child : json["children"])
      unplacedBoxes(child, where + "/" + json.value("name", "?"), &size, found);
}

// Nodes shown from the start that draw a box leaving the design size, below `node` (the content of scroll
// and list views moves, so it is left out; plain nodes only hold others).
void nodesPastTheEdge(const engine::Node& node, std::vector<std::string>& found) {
  for (const auto& child : node.children()) {
    if (!child->isVisible()) continue;
    if (typeid(*child) == typeid(engine::Node)) {
      nodesPastTheEdge(*child, found);
      continue;
    }
    const engine::RectF box =
        engine::applyToRect(child->nodeToWorldTransform(),
                            engine::RectF{0, 0, child->contentSize().width, child->contentSize().height});
    constexpr float kSlack = 0.5f;
    if (box.x < -kSlack || box.y < -kSlack || box.x + box.width > kDesignWidth + kSlack ||
        box.y + box.height > kDesignHeight + kSlack)
      found.push_back(child->name() + " at " + std::to_string(box.x) + "," + std::to_string(box.y) +
                      " size " + std::to_string(box.width) + "x" + std::to_string(box.height));
    if (dynamic_cast<const engine::ScrollView*>(child.get()) == nullptr) nodesPastTheEdge(*child, found);
  }
}

class LayoutIntegrity : public ::testing::Test {
 protected:
  engine::testing::FakeResources resources;
  engine::FixedTextMetrics metrics;
  engine::LayoutCache cache{{resources, metrics}};
};

TEST_F(LayoutIntegrity, EveryLayoutUnderResLoadsAndSomeScreenDeclaresIt) {
  std::set<std::string> declared;
  for (const ListedScreen& screen : kListedScreens)
    for (const LayoutChildren& layout : screen.children->layouts) declared.insert(layout.layout);
  std::vector<std::string> layouts = layoutsUnderRes();
  EXPECT_FALSE(layouts.empty());
  for (const std::string& path : layouts) {
    engine::LayoutResult result = cache.load(path);
    EXPECT_TRUE(result) << result.error;
    if (!path.starts_with(kTestFolder)) {
      EXPECT_TRUE(declared.contains(path)) << path << " is declared by no screen's kChildren";
    }
  }
}

TEST_F(LayoutIntegrity, EveryBoxSaysWhereItStands) {
  for (const std::string& path : layoutsUnderRes()) {
    std::ifstream in(std::filesystem::path(CLIENT_SOURCE_RES_DIR) / path);
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << path;
    std::vector<std::string> found;
    unplacedBoxes(json, path, nullptr, found);
    for (const std::string& box : found) ADD_FAILURE() << box << " has neither a position nor an anchor";
  }
}

TEST_F(LayoutIntegrity, NothingShownReachesPastTheDesignSize) {
  for (const std::string& path : layoutsUnderRes()) {
    engine::LayoutResult result = cache.load(path);
    ASSERT_TRUE(result) << result.error;
    // Screens place their root themselves (centred, or at the origin): its box stands at the origin here.
    // Only whole screens: cells and parts are placed by their screen, their children may hang out of them.
    engine::Node& root = *result.root;
    if (root.contentSize().width < kDesignWidth || root.contentSize().height < kDesignHeight) continue;
    root.setPosition(root.anchorPoint().x * root.contentSize().width,
                     root.anchorPoint().y * root.contentSize().height);
    std::vector<std::string> found;
    nodesPastTheEdge(root, found);
    for (const std::string& node : found) ADD_FAILURE() << path << ": " << node << " reaches past the screen";
  }
}

TEST_F(LayoutIntegrity, EveryDeclaredChildStandsOnceInItsLayout) {
  for (const ListedScreen& listed : kListedScreens) {
    const ScreenChildren* screen = listed.children;
    for (const LayoutChildren& layout : screen->layouts) {
      engine::LayoutResult result = cache.load(layout.layout);
      ASSERT_TRUE(result) << screen->screen << ": " << result.error;
      for (const ChildRef& ref : layout.children) {
        std::string where = std::string(screen->screen) + ": " + layout.layout + " " + ref.describe();
        EXPECT_NE(findChild(*result.root, ref), nullptr) << where;
        EXPECT_EQ(countFirstStep(*result.root, ref), 1) << where << " names more than one node";
      }
    }
  }
}

// A header that gained its first kChildren after the build last listed the screens.
TEST(ScreenListTest, EveryHeaderThatDeclaresChildrenIsListed) {
  const std::filesystem::path root = std::filesystem::path(CLIENT_SOURCE_RES_DIR).parent_path();
  std::set<std::string> listed;
  for (const ListedScreen& screen : kListedScreens) listed.insert(screen.header);
  int declaring = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src" / "client")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find("\n  static constexpr ScreenChildren kChildren") == std::string::npos) continue;
    ++declaring;
    const std::string header = std::filesystem::relative(entry.path(), root).generic_string();
    EXPECT_TRUE(listed.contains(header))
        << header << " declares children the build has not listed: run cmake again";
  }
  EXPECT_GT(declaring, 10);
}

}  // namespace
}  // namespace client

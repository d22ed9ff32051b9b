/*
 * Checks the two layers through which a screen reaches the nodes of a layout: findChild, which
 * resolves a name, tag or path in a tree, and ScreenParts, which adds declared children, a check
 * of the widget kind and hidden replacements for what is absent. Both are run on the same small
 * tree. The ScreenParts tests also compare console lines, because a missing child is reported
 * there while the screen carries on with a usable node.
 */
#include <gtest/gtest.h>

#include "client/base/ScreenParts.h"
#include "engine/layout/LayoutCache.h"
#include "engine/testing/FakeResources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "support/Console.h"

namespace client {
namespace {

// Two nodes are called "b", at different depths, and one node under "c" has neither name nor tag.
// They give the nearest-first, empty-name and untagged cases something to get wrong.
constexpr const char* kPanel = R"({"name": "top", "children": [
  {"name": "a", "tag": 1, "children": [{"name": "deep", "tag": 9, "kind": "Label"}, {"name": "b"}]},
  {"name": "b", "kind": "Button"},
  {"name": "c", "children": [{"name": "d"}, {}]}]})";

// Only the first step searches the whole subtree; later steps look at direct children. So "b"
// gives top/b, one level down, rather than a/b, two levels down, and "a/d" finds nothing although
// "d" stands under "c".
TEST(ChildLookUp, FirstStepAnywhereNearestFirstThenDirectChildren) {
  engine::testing::FakeResources resources;
  engine::FixedTextMetrics metrics;
  engine::LayoutResult tree = engine::LayoutLoader({resources, metrics}).parse(kPanel, "t.layout");
  ASSERT_TRUE(tree) << tree.error;
  struct Case {
    ChildRef ref;
    const char* found;  // its parent's name and its own, or "" when none
  };
  const Case cases[] = {
      {"a", "top/a"},
      {9, "a/deep"},
      {"deep", "a/deep"},
      {"b", "top/b"} /* nearest of two */,
      {"a/b", "a/b"},
      {"#1/deep", "a/deep"},
      {"c/d", "c/d"},
      {"d", "c/d"},
      {"a/d", ""},
      {"top", ""} /* the node looked in is not its own child */,
      {"", ""} /* never the first unnamed node */,
      {"#-1", ""} /* nor the first untagged one */,
      {"a/", ""},
      {"x", ""},
      {7, ""},
  };
  for (const Case& c : cases) {
    engine::NodePtr found = findChild(*tree.root, c.ref);
    std::string where = found ? found->parent()->name() + "/" + found->name() : "";
    EXPECT_EQ(where, c.found) << c.ref.describe();
  }
}

class ScreenPartsTest : public ::testing::Test {
 protected:
  // The last three match nothing in kPanel: "a" exists, but has no child tagged 5.
  static constexpr ChildRef kA{"a"}, kDeep{9}, kButton{"b"}, kMissing{"nothing"}, kMissingTag{44},
      kInA{"a/#5"};
  static constexpr ChildRef kPanelChildren[] = {kA, kDeep, kButton, kMissing, kMissingTag, kInA};
  // The second layout is declared but its file is not added to the resources, which makes it the
  // missing-layout case.
  static constexpr LayoutChildren kLayouts[] = {{"panel.layout", kPanelChildren},
                                                {"absent.layout", kPanelChildren}};
  static constexpr ScreenChildren kChildren{"PanelScreen", kLayouts};

  ScreenPartsTest() { resources.addFile("panel.layout", kPanel); }

  // The order of these members matters: the cache is built from the resources and metrics, and
  // parts from the cache.
  engine::testing::FakeResources resources;
  engine::FixedTextMetrics metrics;
  engine::LayoutCache cache{{resources, metrics}};
  ScreenParts parts{cache, kChildren};
  console::Capture capture;
};

TEST_F(ScreenPartsTest, FindsDeclaredChildrenOfTheAskedKind) {
  engine::NodePtr root = parts.load("panel.layout");
  EXPECT_EQ(parts.child<engine::Label>(*root, kDeep)->name(), "deep");
  EXPECT_EQ(parts.child<engine::Button>(*root, kButton)->name(), "b");
  engine::NodePtr a = parts.child<engine::Node>(*root, kA);
  EXPECT_EQ(parts.child<engine::Node>(*a, kButton)->parent(), a.get()) << "looked up below the node given";
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ScreenPartsTest, LookingUpAnUndeclaredChildFailsLoudly) {
  engine::NodePtr root = parts.load("panel.layout");
  // The node "c" does stand in the layout but is not in kPanelChildren, so it is the missing
  // declaration that fails. In builds with NDEBUG, EXPECT_DEBUG_DEATH just runs the statement and
  // expects no death.
  EXPECT_DEBUG_DEATH(parts.child<engine::Node>(*root, ChildRef{"c"}), "declare every child");
}

TEST_F(ScreenPartsTest, AMissingChildGetsOneHiddenStandInAndOneLine) {
  engine::NodePtr root = parts.load("panel.layout");
  struct Case {
    ChildRef ref;
    engine::Node* within;
    const char* line;
  };
  // Fetched before the cases run, because the last of them asks for "a" as a Button and adds a
  // hidden replacement for it under the root.
  engine::NodePtr a = parts.child<engine::Node>(*root, kA);
  const Case cases[] = {
      {kMissing, root.get(), "PanelScreen: missing child nothing in panel.layout"},
      {kMissingTag, root.get(), "PanelScreen: missing child #44 in panel.layout"},
      {kInA, a.get(), "PanelScreen: missing child a/#5 in panel.layout"},
      {kA, root.get(), "PanelScreen: child a in panel.layout is of another kind"},
  };
  for (const Case& c : cases) {
    capture.clear();
    auto standIn = parts.child<engine::Button>(*c.within, c.ref);
    ASSERT_NE(standIn, nullptr);
    EXPECT_FALSE(standIn->isVisible());
    // The replacement hangs below the node that was searched, not below the layout's root.
    EXPECT_EQ(standIn->parent(), c.within);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{c.line});
  }
  capture.clear();
  // The hidden node carries the missing child's name, so an ordinary look-up finds it now and
  // nothing more is printed.
  auto again = parts.child<engine::Button>(*root, kMissing);
  EXPECT_EQ(again->name(), "nothing");
  EXPECT_TRUE(capture.lines().empty()) << "the stand-in is found the next time";
}

// All three rows go through one ScreenParts, which must report the miss once for the layout while
// still giving each row a hidden label.
TEST_F(ScreenPartsTest, RowsOfOneLayoutTellAMissingChildOnce) {
  for (int row = 0; row < 3; ++row) {
    engine::NodePtr tree = parts.load("panel.layout");
    EXPECT_FALSE(parts.child<engine::Label>(*tree, kMissing)->isVisible());
  }
  EXPECT_EQ(capture.count("missing child nothing"), 1);
}

// The failed load still returns a root to look in. Its children are absent for a reason already
// printed, so they add no lines of their own.
TEST_F(ScreenPartsTest, AMissingLayoutIsOneLineAndItsChildrenStandInQuietly) {
  engine::NodePtr root = parts.load("absent.layout");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"PanelScreen: absent.layout: file not found"});
  capture.clear();
  EXPECT_NE(parts.child<engine::Label>(*root, kDeep), nullptr);
  EXPECT_NE(parts.child<engine::Widget>(*root, kButton), nullptr);
  EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
}  // namespace client

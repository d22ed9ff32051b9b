/*
 * Checks that a layout cache keeps the parsed form of a file, not the tree built from it, and
 * keeps nothing for a file that failed. The tests swap a file's content between loads: the old
 * name shows that the cached form was used, the new one that the file was read again.
 */
#include <gtest/gtest.h>

#include "engine/layout/LayoutCache.h"
#include "engine/testing/FakeResources.h"

namespace engine {
namespace {

TEST(LayoutCache, ParsesAFileOnceAndBuildsAFreshTreeEachTime) {
  // The cache sees files added after its construction, so it works on this object; declared first,
  // it is destroyed after the cache.
  testing::FakeResources resources;
  FixedTextMetrics metrics;
  LayoutCache cache({resources, metrics});
  resources.addFile("row.layout", R"({"name": "first"})");
  LayoutResult one = cache.load("row.layout");
  ASSERT_TRUE(one) << one.error;
  resources.addFile("row.layout", R"({"name": "changed"})");
  LayoutResult two = cache.load("row.layout");
  ASSERT_TRUE(two);
  EXPECT_NE(one.root, two.root) << "each load is a tree of its own";
  EXPECT_EQ(two.root->name(), "first") << "the file was not read again";
  cache.clear();
  EXPECT_EQ(cache.load("row.layout").root->name(), "changed");
}

TEST(LayoutCache, AFileThatFailsIsTriedAgain) {
  testing::FakeResources resources;
  FixedTextMetrics metrics;
  LayoutCache cache({resources, metrics});
  const std::pair<const char*, const char*> failures[] = {
      {"absent.layout", "absent.layout: file not found"},
      {"broken.layout", "broken.layout: not valid JSON"},
      {"typo.layout", "unknown key 'nmae'"},
  };
  // absent.layout is deliberately not added, so its first load finds no file.
  resources.addFile("broken.layout", "{");
  resources.addFile("typo.layout", R"({"nmae": "x"})");
  for (const auto& [path, error] : failures) {
    LayoutResult failed = cache.load(path);
    EXPECT_FALSE(failed) << path;
    EXPECT_NE(failed.error.find(error), std::string::npos) << failed.error;
    // No clear() comes before the second load, so a remembered failure would surface here instead
    // of the new name.
    resources.addFile(path, R"({"name": "mended"})");
    LayoutResult mended = cache.load(path);
    ASSERT_TRUE(mended) << mended.error;
    EXPECT_EQ(mended.root->name(), "mended");
  }
}

}  // namespace
}  // namespace engine

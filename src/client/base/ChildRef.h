#pragma once
// How screens name the children they look up in their layouts. Each screen
// declares those children once, as constants, and lists them per layout, so
// the layout integrity test can check every one against the files:
//
//   static constexpr ChildRef kClose{"close"};        // by name
//   static constexpr ChildRef kVersion{20};           // by tag
//   static constexpr ChildRef kScroll{"Panel_1/ScrollView_2"};  // by path
//
// The first step of a ref (a name, or "#tag" in a path) is found anywhere
// below the node looked in, the nearest first; each further step is a direct
// child of the one before.

#include <span>
#include <string>
#include <string_view>

namespace client {

struct ChildRef {
  static constexpr int kNoTag = -1;

  constexpr ChildRef(const char* byPath) : path(byPath) {}  // NOLINT(google-explicit-constructor)
  constexpr ChildRef(int byTag) : tag(byTag) {}             // NOLINT(google-explicit-constructor)

  // "#20" for a tag, the path itself otherwise.
  std::string describe() const { return tag != kNoTag ? "#" + std::to_string(tag) : std::string(path); }
  constexpr bool operator==(const ChildRef& other) const { return tag == other.tag && path == other.path; }

  std::string_view path;
  int tag = kNoTag;
};

// One layout a screen loads and every child it looks up in it.
struct LayoutChildren {
  const char* layout;
  std::span<const ChildRef> children;
};

// A screen's layouts with their children; `screen` starts its console lines.
struct ScreenChildren {
  const char* screen;
  std::span<const LayoutChildren> layouts;
};

}  // namespace client

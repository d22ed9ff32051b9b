// A frame's list is written over the one before and tells whether anything
// differs from it: its commands, the names they point at, their details.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// A null name leaves that part of the command unset, so {5} is a bare image command with no
// picture.
struct Piece {
  float x = 0;
  const char* image = nullptr;
  const char* text = nullptr;
};
using Frame = std::vector<Piece>;

// Clearing first and then refilling starts a new frame in the same list, which is what lets
// changed() compare with the frame before.
void write(DrawList& list, const Frame& frame) {
  list.clear();
  for (const Piece& piece : frame) {
    DrawCommand& command = list.add();
    // A piece with both names becomes a text command that carries an image as well.
    command.kind = piece.text ? DrawKind::Text : DrawKind::Image;
    command.local = RectF{piece.x, 0, 10, 10};
    if (piece.image) list.setImage(command, piece.image);
    if (piece.text) list.details(command).text = piece.text;
  }
}

TEST(DrawListTest, AFrameWrittenOverTheLastTellsWhetherItDiffers) {
  const Frame base = {{0, "a.png"}, {1, nullptr, "hello"}, {2, "b.png"}, {3, "a.png"}};
  struct Case {
    const char* what;
    Frame next;
    bool changed;
  };
  // In the renamed case c.png takes the place of b.png, so the ids in the commands are all as
  // before and only the text behind one of them differs; comparing commands alone would miss it.
  const std::vector<Case> cases = {
      {"the same frame", base, false},
      {"an image renamed, every index the same",
       {{0, "a.png"}, {1, nullptr, "hello"}, {2, "c.png"}, {3, "a.png"}},
       true},
      {"a text changed", {{0, "a.png"}, {1, nullptr, "hullo"}, {2, "b.png"}, {3, "a.png"}}, true},
      {"the last command moved", {{0, "a.png"}, {1, nullptr, "hello"}, {2, "b.png"}, {4, "a.png"}}, true},
      {"one command fewer", {{0, "a.png"}, {1, nullptr, "hello"}, {2, "b.png"}}, true},
      {"one command more", {{0, "a.png"}, {1, nullptr, "hello"}, {2, "b.png"}, {3, "a.png"}, {5}}, true},
      {"an image dropped", {{0, "a.png"}, {1, nullptr, "hello"}, {2}, {3, "a.png"}}, true},
      {"the text on another command", {{0, "a.png", "hello"}, {1}, {2, "b.png"}, {3, "a.png"}}, true},
      {"nothing", {}, true},
  };
  for (const Case& c : cases) {
    // The list sees base, base, next, base. Each answer concerns only the frame just before, so
    // going back to base counts as a change exactly when leaving it did.
    DrawList list;
    write(list, base);
    EXPECT_TRUE(list.changed()) << c.what << ": a new list differs from nothing";
    write(list, base);
    EXPECT_FALSE(list.changed()) << c.what;
    write(list, c.next);
    EXPECT_EQ(list.changed(), c.changed) << c.what;
    write(list, base);
    EXPECT_EQ(list.changed(), c.changed) << c.what << ", and back";
  }
}

TEST(DrawListTest, NamesAreKeptOnceAFrameAndCompareByTheirText) {
  DrawList one, other;
  write(one, {{0, "a.png"}, {1, "b.png"}, {2, "a.png"}, {3, "b.png"}, {4, "c.png"}});
  // Equal names share an id within a frame, so the list's five commands need three names.
  EXPECT_EQ(one[0].image, one[2].image);
  EXPECT_EQ(one[1].image, one[3].image);
  EXPECT_NE(one[0].image, one[1].image);
  EXPECT_EQ(one.image(one[4]), "c.png");
  // Id 0 stands for no name and reads back as an empty string.
  EXPECT_EQ(one[0].glyph, 0u);
  EXPECT_EQ(one.glyph(one[0]), "");
  // The same commands whose names were first met in another order.
  write(other, {{-1, "c.png"}, {0, "a.png"}, {1, "b.png"}, {2, "a.png"}, {3, "b.png"}, {4, "c.png"}});
  EXPECT_NE(one[0].image, other[1].image);
  EXPECT_TRUE(DrawList::same(one, one[0], other, other[1]));
  EXPECT_TRUE(DrawList::same(one, one[4], other, other[5]));
  EXPECT_FALSE(DrawList::same(one, one[0], other, other[2]));
  EXPECT_EQ(one.nameHash(one[4].image), other.nameHash(other[0].image));
  // A command copied from another list brings its names and details along.
  DrawList copied;
  DrawList texts;
  write(texts, {{7, "d.png", "words"}});
  copied.add(texts, texts[0]);
  EXPECT_EQ(copied.image(copied[0]), "d.png");
  EXPECT_EQ(copied.details(copied[0]).text, "words");
  EXPECT_TRUE(DrawList::same(copied, copied[0], texts, texts[0]));
}

TEST(DrawListTest, ManyNamesInOneFrameEachKeepTheirOwnId) {
  DrawList list;
  std::vector<std::string> names;
  for (int i = 0; i < 500; ++i) names.push_back("icon/" + std::to_string(i) + ".png");
  for (int round = 0; round < 2; ++round) {
    list.clear();
    for (const std::string& name : names) list.setImage(list.add(), name);
    // The second pass must find the ids of the first, so command i and command i + 500 share one.
    for (const std::string& name : names) list.setImage(list.add(), name);
    // The first round differs from an empty list; the second repeats it exactly.
    EXPECT_EQ(list.changed(), round == 0);
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(list.image(list[i]), names[i]);
    EXPECT_EQ(list[i].image, list[i + names.size()].image);
  }
}

}  // namespace
}  // namespace engine

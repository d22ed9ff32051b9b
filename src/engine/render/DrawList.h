#pragma once
// What a frame draws: the scene walk turns the visible node tree into a flat
// list of commands in back-to-front order, and a renderer consumes the list.
// Coordinates are design space (640 x 1136, origin bottom-left, y up).
//
// A command is a compact record of what every command needs. Names (image
// paths, the icon names of missing art) are indices into the list's table of
// this frame's names, each name once; what only text, nine-slice and
// part-of-an-image commands need lies in a details record beside the list.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ArtLook.h"

namespace engine {

struct Color4 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color4&, const Color4&) = default;
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  friend bool operator==(const Affine&, const Affine&) = default;
};

struct RectF {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const RectF&, const RectF&) = default;
};

enum class DrawKind : uint8_t {
  FilledRect,   // `local` filled with `color`
  Image,        // the image named `image` (a resource path or a sheet frame name), the details'
                // `source` within it, drawn to `local`
  Placeholder,  // missing art: `local` drawn in the flat theme as what `art` says it is
  Text,         // the details' `text` laid out in `local` (width 0 = one line), `fontSize`, outline
  PushClip,     // clip following commands to `local` (transformed) until the matching PopClip
  PopClip,
};

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Center, Bottom };

// An ArtLook as a command carries it; the icon name is the command's `glyph`.
struct ArtMark {
  ArtRole role = ArtRole::Guess;
  uint8_t accentAlpha = 0;
  uint8_t accentR = 0, accentG = 0, accentB = 0;
  friend bool operator==(const ArtMark&, const ArtMark&) = default;
};

// What only some commands need. A command without a details record reads these defaults.
struct DrawDetails {
  RectF source;  // Image: pixel rectangle within the image; width 0 = whole image
  // Nine-slice insets in source pixels (Image only); all 0 = plain stretch.
  float capLeft = 0, capRight = 0, capTop = 0, capBottom = 0;
  std::string text;  // Text: UTF-8
  float fontSize = 20;
  std::string fontPath;  // Text: empty = the system font
  Color4 outlineColor;
  float outlineWidth = 0;  // 0 = no outline
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  bool nineSliced() const { return capLeft > 0 || capRight > 0 || capTop > 0 || capBottom > 0; }
  friend bool operator==(const DrawDetails&, const DrawDetails&) = default;
};

using NameId = uint32_t;  // an index into a list's names; 0 is the empty name

struct DrawCommand {
  Affine transform;  // node space -> design space
  RectF local;       // rectangle in node space
  Color4 color;      // tint (images) or fill / text colour; alpha already includes opacity
  DrawKind kind = DrawKind::FilledRect;
  bool flipX = false, flipY = false;  // Image
  ArtMark art;                        // Placeholder, and Image (drawn so when the file does not load)
  NameId image = 0;                   // Image: resource path, or "sheet.plist#frame" for a sheet frame
  NameId glyph = 0;                   // art: the icon name its character is taken from
  uint32_t details = 0;               // 1 + the index of its details record; 0 = none
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};
static_assert(sizeof(DrawCommand) <= 64, "a command fits a cache line");

// The commands of one frame. A frame is written over the last one in place:
// clear() starts it, and every command, name and details record is compared
// with the one it replaces as it is written (a command once the next is
// added), so a steady scene allocates nothing, touches no fresh page, and
// knows whether it changed (changed()) without a second list.
class DrawList {
 public:
  using const_iterator = std::vector<DrawCommand>::const_iterator;

  DrawList();

  // --- Writing a frame ---
  // Starts the next frame; the one it replaces is what changed() compares with.
  void clear();
  // A command with every field at its default, at the end of the list.
  DrawCommand& add();
  // Appends `command` of `from`, with its names and details.
  DrawCommand& add(const DrawList& from, const DrawCommand& command);
  // The id of `name` in this frame's names (the same id for the same text).
  NameId intern(std::string_view name);
  void setImage(DrawCommand& command, std::string_view path) { command.image = intern(path); }
  void setArt(DrawCommand& command, const ArtLook& look);
  // The command's details record, made at the defaults on first asking.
  DrawDetails& details(DrawCommand& command);

  // --- Reading ---
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const DrawCommand& operator[](std::size_t i) const { return slots_[i]; }
  DrawCommand& operator[](std::size_t i) { return slots_[i]; }
  const DrawCommand& front() const { return slots_.front(); }
  const DrawCommand& back() const { return slots_[size_ - 1]; }
  DrawCommand& back() { return slots_[size_ - 1]; }
  const DrawCommand* data() const { return slots_.data(); }
  const_iterator begin() const { return slots_.begin(); }
  const_iterator end() const { return slots_.begin() + static_cast<std::ptrdiff_t>(size_); }

  const std::string& name(NameId id) const { return names_[id]; }
  // A hash of the name's text, the same in every list.
  uint64_t nameHash(NameId id) const { return nameHashes_[id]; }
  const std::string& image(const DrawCommand& command) const { return names_[command.image]; }
  const std::string& glyph(const DrawCommand& command) const { return names_[command.glyph]; }
  const DrawDetails& details(const DrawCommand& command) const;

  // True when this frame differs from the one it was written over (its size, a
  // command, a name or a details record).
  bool changed() const;
  // True when command `a` of list `l` draws what command `b` of list `r` draws.
  static bool same(const DrawList& l, const DrawCommand& a, const DrawList& r, const DrawCommand& b);
  friend bool operator==(const DrawList& l, const DrawList& r);

 private:
  // Compares the command and details written last with what they replaced.
  void settle();
  bool lastDiffers() const;
  void rehashNames(std::size_t least);

  std::vector<DrawCommand> slots_;
  std::size_t size_ = 0, previousSize_ = 0;
  std::vector<std::string> names_;  // [0] is the empty name
  std::vector<uint64_t> nameHashes_;
  std::size_t nameCount_ = 1, previousNameCount_ = 1;
  std::vector<uint32_t> nameSlots_;  // open addressing over this frame's names; 0 = free
  NameId lastName_ = 0;
  std::vector<DrawDetails> details_;
  std::size_t detailsCount_ = 0, previousDetailsCount_ = 0;
  bool differs_ = true;
  // What the command (and details record) written last replaced, while it is compared.
  bool comparing_ = false, comparingDetails_ = false;
  DrawCommand replaced_;
  DrawDetails replacedDetails_;
  std::size_t detailsAt_ = 0;
};

}  // namespace engine

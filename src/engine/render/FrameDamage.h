#pragma once
// What changed on the canvas between two frames. Each drawing command of a
// frame is a piece: the command, the clip it is drawn under and the canvas
// pixels it may touch. A piece of the new frame equal to one of the frame
// before (same command, same clip), in the same order relative to the other
// equal pieces, draws the same pixels again; every other piece, of either
// frame, marks its pixels as damaged. Only the damaged boxes need drawing
// again, and under them every piece that touches them, back to front.

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// A box of canvas pixels, [x0, x1) x [y0, y1), origin top-left.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

PixelBox intersect(const PixelBox& a, const PixelBox& b);
// The smallest box holding both; an empty box adds nothing.
PixelBox unite(const PixelBox& a, const PixelBox& b);
bool overlaps(const PixelBox& a, const PixelBox& b);

struct FramePiece {
  const DrawCommand* command = nullptr;
  PixelBox clip;       // the canvas box it is cut to (the whole canvas when not clipped)
  PixelBox bounds;     // the pixels it may touch, within `clip`; valid when `known`
  uint64_t hash = 0;   // of the command and the clip
  bool known = false;  // bounds taken from the frame before
  // Drawn as a stretched image copy, which a clip cutting through it shifts by a
  // pixel: it is drawn again whole or not at all.
  bool whole = false;
};

// The hash of a piece, over the fields of its command of `list` that matter most and its clip.
uint64_t pieceHash(const DrawList& list, const DrawCommand& command, const PixelBox& clip);

class FrameDamage {
 public:
  // Compares `pieces` (the new frame, commands of `list`, back to front, hashes
  // filled) with the frame kept: the pieces matched take their bounds from it and
  // become `known`. Returns the bounds of the kept frame's pieces that are gone.
  // With no frame kept (the first, or after forget()) nothing matches.
  std::vector<PixelBox> compare(const DrawList& list, std::vector<FramePiece>& pieces);
  // Keeps `pieces` (commands of `list`, every bounds filled) as the frame to compare the next with.
  void keep(const DrawList& list, const std::vector<FramePiece>& pieces);
  // The next frame is compared with nothing.
  void forget() {
    kept_.clear();
    hasFrame_ = false;
  }
  bool hasFrame() const { return hasFrame_; }

 private:
  struct Kept {
    std::size_t command = 0;  // in keptList_
    PixelBox clip, bounds;
    uint64_t hash = 0;
    bool whole = false;
  };
  bool same(const Kept& kept, const DrawList& list, const FramePiece& piece) const {
    return kept.hash == piece.hash && kept.clip == piece.clip &&
           DrawList::same(keptList_, keptList_[kept.command], list, *piece.command);
  }
  DrawList keptList_;  // a copy of the frame kept
  std::vector<Kept> kept_;
  std::vector<std::pair<uint64_t, uint32_t>> byHash_;  // scratch, storage kept across frames
  std::vector<uint8_t> matched_;                       // scratch
  bool hasFrame_ = false;
};

// Grows the boxes until each piece drawn only whole that one touches lies inside it
// (merging boxes that come to overlap); false when that did not settle.
bool holdWholePieces(std::vector<PixelBox>& boxes, const std::vector<FramePiece>& pieces);

// Joins damaged boxes into a few to draw: boxes that touch or lie close are
// merged while the merge adds little area; more than `most` left become one.
std::vector<PixelBox> mergeDamage(std::vector<PixelBox> boxes, std::size_t most = 16);

}  // namespace engine

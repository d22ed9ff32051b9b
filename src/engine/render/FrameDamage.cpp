/*
 * Works out which canvas pixels must be drawn again by comparing a new frame's pieces with the
 * frame kept before. Pieces need their pieceHash before compare, which hands known bounds to the
 * unchanged ones and returns the boxes of those that vanished. mergeDamage and holdWholePieces
 * then shape damaged boxes into a few that can be redrawn. keep replaces the remembered frame, so
 * it belongs after compare and once all bounds are filled.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <string_view>

namespace engine {

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
  // Boxes that lie apart give a reversed box, not a zero one, so test the result with empty().
  return PixelBox{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
  // Without these checks a default box would pull the union to the canvas origin.
  if (a.empty()) return b;
  if (b.empty()) return a;
  return PixelBox{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The ends are exclusive, so [0, 10) and [10, 20) touch without overlapping.
bool overlaps(const PixelBox& a, const PixelBox& b) { return !intersect(a, b).empty(); }

namespace {

// Each value is mixed into the last result, so the order of the calls counts. Floats go in by
// their bits: 0 and -0 hash differently, which at worst redraws an unchanged piece.
struct Hasher {
  uint64_t value = 1469598103934665603ull;
  void add(uint64_t v) { value = (value ^ v) * 1099511628211ull + (value >> 29); }
  void add(float v) { add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
  void add(const std::string& text) { add(static_cast<uint64_t>(std::hash<std::string_view>{}(text))); }
  void add(Color4 c) { add(static_cast<uint64_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a); }
  void add(const RectF& r) { add(r.x), add(r.y), add(r.width), add(r.height); }
};

}  // namespace

// Leaves out flips, art, insets and alignment, so an equal hash is only a hint; FrameDamage::same
// compares the commands themselves afterwards.
uint64_t pieceHash(const DrawList& list, const DrawCommand& c, const PixelBox& clip) {
  const DrawDetails& details = list.details(c);
  Hasher h;
  h.add(static_cast<uint64_t>(c.kind));
  h.add(c.transform.a), h.add(c.transform.b), h.add(c.transform.c), h.add(c.transform.d);
  h.add(c.transform.tx), h.add(c.transform.ty);
  h.add(c.local);
  h.add(c.color);
  // The hash of the text, not the id, because ids belong to one frame's name table.
  h.add(list.nameHash(c.image));
  h.add(details.text);
  h.add(details.fontSize);
  h.add(static_cast<uint64_t>(clip.x0) << 48 ^ static_cast<uint64_t>(clip.y0) << 32 ^
        static_cast<uint64_t>(clip.x1) << 16 ^ static_cast<uint64_t>(clip.y1));
  return h.value;
}

std::vector<PixelBox> FrameDamage::compare(const DrawList& list, std::vector<FramePiece>& pieces) {
  std::vector<PixelBox> gone;
  for (FramePiece& piece : pieces) piece.known = false;
  // Nothing is known and nothing is gone, so the caller has to treat the whole canvas as new.
  if (!hasFrame_) return gone;
  const std::size_t oldCount = kept_.size(), newCount = pieces.size();
  matched_.assign(oldCount, 0);
  auto match = [&](std::size_t old, FramePiece& piece) {
    matched_[old] = 1;
    piece.known = true;
    piece.bounds = kept_[old].bounds;
    piece.whole = kept_[old].whole;
  };
  // The usual frame changes a few pieces in the middle: equal heads and tails match at once.
  std::size_t head = 0;
  while (head < oldCount && head < newCount && same(kept_[head], list, pieces[head]))
    match(head, pieces[head]), ++head;
  std::size_t tail = 0;
  // Counting only what the head left over keeps a piece from matching twice: going from A A A to A
  // A, the head takes two, the tail none, and the third A is gone.
  while (tail < oldCount - head && tail < newCount - head &&
         same(kept_[oldCount - 1 - tail], list, pieces[newCount - 1 - tail])) {
    match(oldCount - 1 - tail, pieces[newCount - 1 - tail]);
    ++tail;
  }
  // In between, each new piece matches the first equal kept piece behind the last
  // match, so the matched pieces keep their order in both frames.
  byHash_.clear();
  for (std::size_t old = head; old < oldCount - tail; ++old)
    byHash_.emplace_back(kept_[old].hash, static_cast<uint32_t>(old));
  // Sorted by hash, then by index, so the search below can start at the first equal hash not
  // before `next`.
  std::sort(byHash_.begin(), byHash_.end());
  std::size_t next = head;  // the first kept index a match may take
  for (std::size_t index = head; index < newCount - tail; ++index) {
    FramePiece& piece = pieces[index];
    auto at = std::lower_bound(byHash_.begin(), byHash_.end(),
                               std::make_pair(piece.hash, static_cast<uint32_t>(next)));
    for (; at != byHash_.end() && at->first == piece.hash; ++at) {
      if (same(kept_[at->second], list, piece)) {
        match(at->second, piece);
        // Kept pieces up to this one are closed to later matches, since a changed order can change
        // what covers what. From A B C to C A B, C matches, while A and B count as gone and new.
        next = at->second + 1;
        break;
      }
    }
  }
  for (std::size_t old = 0; old < oldCount; ++old) {
    if (!matched_[old] && !kept_[old].bounds.empty()) gone.push_back(kept_[old].bounds);
  }
  return gone;
}

void FrameDamage::keep(const DrawList& list, const std::vector<FramePiece>& pieces) {
  // A copy, because the caller's list is written over in place by the next frame.
  keptList_ = list;
  kept_.resize(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Kept& kept = kept_[i];
    // Stored as an index, which holds in the copy as well; each piece's command must therefore
    // point into `list`.
    kept.command = static_cast<std::size_t>(pieces[i].command - list.data());
    kept.clip = pieces[i].clip;
    kept.bounds = pieces[i].bounds;
    kept.hash = pieces[i].hash;
    kept.whole = pieces[i].whole;
  }
  hasFrame_ = true;
}

std::vector<PixelBox> mergeDamage(std::vector<PixelBox> boxes, std::size_t most) {
  std::erase_if(boxes, [](const PixelBox& box) { return box.empty(); });
  constexpr std::size_t kMostToPair = 64;  // beyond this many, pairing costs more than it saves
  constexpr long long kSlack = 32 * 32;    // a merge may add this much area besides the boxes' own
  // Boxes are grouped by the cell of their top left corner, so a group's union may reach beyond
  // its cell.
  if (boxes.size() > kMostToPair) {        // many small boxes (particles): those of one grid cell first
    constexpr int kCell = 128;
    std::map<std::pair<int, int>, PixelBox> cells;
    for (const PixelBox& box : boxes)
      cells[{box.x0 / kCell, box.y0 / kCell}] = unite(cells[{box.x0 / kCell, box.y0 / kCell}], box);
    boxes.clear();
    for (const auto& [cell, box] : cells) boxes.push_back(box);
  }
  if (boxes.size() > kMostToPair) {
    PixelBox all;
    for (const PixelBox& box : boxes) all = unite(all, box);
    return {all};
  }
  // Starts over after each merge, as the grown box may now meet one already passed.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const PixelBox joined = unite(boxes[i], boxes[j]);
        // Two 10 x 10 boxes 20 pixels apart join (400 against 200 + 1024); two of 100 x 100 do not
        // (22000 against 20000 + 1024).
        if (overlaps(boxes[i], boxes[j]) || joined.area() <= boxes[i].area() + boxes[j].area() + kSlack) {
          boxes[i] = joined;
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
  if (boxes.size() > most) {
    PixelBox all;
    for (const PixelBox& box : boxes) all = unite(all, box);
    return {all};
  }
  return boxes;
}

bool holdWholePieces(std::vector<PixelBox>& boxes, const std::vector<FramePiece>& pieces) {
  constexpr int kMostRounds = 8;
  for (int round = 0; round < kMostRounds; ++round) {
    bool grown = false;
    for (const FramePiece& piece : pieces) {
      if (!piece.whole || piece.bounds.empty()) continue;
      for (PixelBox& box : boxes) {
        // A union equal to the box means the piece already lies inside, so nothing grows.
        if (overlaps(box, piece.bounds) && !(unite(box, piece.bounds) == box)) {
          box = unite(box, piece.bounds);
          grown = true;
        }
      }
    }
    if (!grown) return true;
    // Grown boxes may overlap, and merged ones may cut through further whole pieces, hence another
    // round.
    boxes = mergeDamage(std::move(boxes));
  }
  // The boxes have been changed by now, yet may still cut through a whole piece.
  return false;
}

}  // namespace engine

/*
 * Records a frame's draw commands and finds out, while recording, whether they differ from the
 * frame before. clear() keeps the old records in place and only resets the counts, so each new
 * command, name and details record is compared with the one it overwrites. A command is filled in
 * by the caller after add() returns, so its comparison waits in `replaced_` until settle() runs.
 * Once `differs_` is set, the copying and comparing stop until the next clear().
 */
#include "engine/render/DrawList.h"

#include <functional>

namespace engine {

namespace {

// Stands in for commands without details, so the const details() can return a reference.
const DrawDetails kNoDetails{};

uint64_t hashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

// Every field but the indices into the list's own tables.
bool sameRecord(const DrawCommand& a, const DrawCommand& b) {
  return a.kind == b.kind && a.transform == b.transform && a.local == b.local && a.color == b.color &&
         a.flipX == b.flipX && a.flipY == b.flipY && a.art == b.art;
}

}  // namespace

// Id 0 is the empty name from the start; real names begin at 1, which lets 0 mark a free slot in
// the hash table.
DrawList::DrawList() : names_(1), nameHashes_(1, hashOf({})) {}

void DrawList::clear() {
  // Must come before the counts are reset, since settle() finds the last command through `size_`.
  settle();
  previousSize_ = size_;
  previousNameCount_ = nameCount_;
  previousDetailsCount_ = detailsCount_;
  size_ = 0;
  nameCount_ = 1;
  detailsCount_ = 0;
  lastName_ = 0;
  // Ids are handed out afresh each frame, so the old table is emptied; the strings stay for
  // comparison.
  std::fill(nameSlots_.begin(), nameSlots_.end(), 0);
  differs_ = false;
}

DrawCommand& DrawList::add() {
  settle();
  if (size_ == slots_.size()) slots_.emplace_back();
  DrawCommand& slot = slots_[size_];
  if (!differs_ && size_ < previousSize_) {
    // Saves the old record before it is wiped.
    replaced_ = slot;
    comparing_ = true;
  } else {
    differs_ = true;
  }
  slot = DrawCommand{};
  ++size_;
  return slot;
}

DrawCommand& DrawList::add(const DrawList& from, const DrawCommand& command) {
  const DrawCommand record = command;  // `command` may lie in this list's storage
  // Ids hold only within their own list, so names are carried over as text and interned here.
  const NameId image = intern(from.image(record));
  const NameId glyph = intern(from.glyph(record));
  DrawCommand& copy = add();
  copy = record;
  copy.image = image;
  copy.glyph = glyph;
  // Zero makes details() below create a record in this list instead of following the other list's
  // index.
  copy.details = 0;
  if (record.details != 0) {
    DrawDetails extra = from.details(record);  // a copy: making the record may move `from`'s
    details(copy) = std::move(extra);
  }
  return copy;
}

NameId DrawList::intern(std::string_view name) {
  if (name.empty()) return 0;
  if (lastName_ != 0 && names_[lastName_] == name) return lastName_;  // a run of the same image
  // Keeps the table at most half full, so a probe always meets a free slot. With 16 slots it grows
  // to 32 once `nameCount_` reaches 8.
  if (nameSlots_.size() < 2 * (nameCount_ + 1)) rehashNames(std::max<std::size_t>(16, 4 * nameCount_));
  const uint64_t hash = hashOf(name);
  const std::size_t mask = nameSlots_.size() - 1;
  std::size_t at = hash & mask;
  for (; nameSlots_[at] != 0; at = (at + 1) & mask) {
    const NameId id = nameSlots_[at];
    if (nameHashes_[id] == hash && names_[id] == name) return lastName_ = id;
  }
  const auto id = static_cast<NameId>(nameCount_++);
  if (id == names_.size()) {
    names_.emplace_back();
    nameHashes_.push_back(0);
  }
  std::string& slot = names_[id];
  // The old text has to be compared before assign() overwrites it.
  if (!differs_ && (id >= previousNameCount_ || slot != name)) differs_ = true;
  slot.assign(name);
  nameHashes_[id] = hash;
  nameSlots_[at] = id;
  return lastName_ = id;
}

// The size stays a power of two because the hash is reduced with a mask; stored hashes spare
// hashing the names again.
void DrawList::rehashNames(std::size_t least) {
  std::size_t slots = 16;
  while (slots < least) slots *= 2;
  nameSlots_.assign(slots, 0);
  const std::size_t mask = slots - 1;
  for (NameId id = 1; id < nameCount_; ++id) {
    std::size_t at = nameHashes_[id] & mask;
    while (nameSlots_[at] != 0) at = (at + 1) & mask;
    nameSlots_[at] = id;
  }
}

void DrawList::setArt(DrawCommand& command, const ArtLook& look) {
  command.art = ArtMark{look.role, look.accentAlpha, look.accentR, look.accentG, look.accentB};
  command.glyph = intern(look.glyph);
}

DrawDetails& DrawList::details(DrawCommand& command) {
  if (command.details != 0) return details_[command.details - 1];
  if (comparingDetails_) {  // the command itself may still be being written: only its details settle
    comparingDetails_ = false;
    if (!(details_[detailsAt_] == replacedDetails_)) differs_ = true;
  }
  const std::size_t at = detailsCount_++;
  if (at == details_.size()) details_.emplace_back();
  DrawDetails& record = details_[at];
  if (!differs_ && at < previousDetailsCount_) {
    replacedDetails_ = record;
    comparingDetails_ = true;
    detailsAt_ = at;
  } else {
    differs_ = true;
  }
  record = DrawDetails{};  // move-assigning a fresh record keeps the strings' buffers
  // Stored one higher than the index, so 0 can mean none: the first record gets 1.
  command.details = static_cast<uint32_t>(at + 1);
  return record;
}

const DrawDetails& DrawList::details(const DrawCommand& command) const {
  return command.details != 0 ? details_[command.details - 1] : kNoDetails;
}

void DrawList::settle() {
  if (comparing_) {
    comparing_ = false;
    if (!(slots_[size_ - 1] == replaced_)) differs_ = true;
  }
  if (comparingDetails_) {
    comparingDetails_ = false;
    if (!(details_[detailsAt_] == replacedDetails_)) differs_ = true;
  }
}

// Checks the pending records without settling them, as the caller may still be writing to them.
bool DrawList::lastDiffers() const {
  return (comparing_ && !(slots_[size_ - 1] == replaced_)) ||
         (comparingDetails_ && !(details_[detailsAt_] == replacedDetails_));
}

bool DrawList::changed() const {
  // The counts catch a frame that merely stopped short of the previous one.
  return differs_ || size_ != previousSize_ || nameCount_ != previousNameCount_ ||
         detailsCount_ != previousDetailsCount_ || lastDiffers();
}

// Two lists may number the same name differently, so names are compared by hash and then text,
// never by id.
bool DrawList::same(const DrawList& l, const DrawCommand& a, const DrawList& r, const DrawCommand& b) {
  auto sameName = [&](NameId x, NameId y) {
    return l.nameHashes_[x] == r.nameHashes_[y] && l.names_[x] == r.names_[y];
  };
  return sameRecord(a, b) && sameName(a.image, b.image) && sameName(a.glyph, b.glyph) &&
         l.details(a) == r.details(b);
}

bool operator==(const DrawList& l, const DrawList& r) {
  if (l.size_ != r.size_) return false;
  for (std::size_t i = 0; i < l.size_; ++i) {
    if (!DrawList::same(l, l.slots_[i], r, r.slots_[i])) return false;
  }
  return true;
}

}  // namespace engine

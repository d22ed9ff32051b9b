#pragma once
// The player lists of the arena screens: rows of one height from the top of a
// scroll view's inner area, which grows to hold them all, so that no row of a
// long list falls below the area where it could not be scrolled to.

#include <cstddef>

namespace engine {
class ScrollView;
}  // namespace engine

namespace client {

// Makes the inner area tall enough for `count` rows (at least the view's height), jumps to its top,
// and returns the top edge of the first row.
float layRows(engine::ScrollView& scroll, std::size_t count, float rowHeight);

}  // namespace client

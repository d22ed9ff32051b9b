/*
 * Sizes a scroll view's inner area for equal rows and returns its height: 3 rows of 158 in a 400
 * view give 474.
 */
#include "client/modules/arena/ArenaRows.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"

namespace client {

float layRows(engine::ScrollView& scroll, std::size_t count, float rowHeight) {
  const engine::Size view = scroll.contentSize();
  const float height = std::max(view.height, rowHeight * static_cast<float>(count));
  scroll.setInnerContainerSize({view.width, height});
  scroll.jumpToTop();
  return height;
}

}  // namespace client

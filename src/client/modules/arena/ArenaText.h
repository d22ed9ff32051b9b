#pragma once
// Rich-text pieces of the arena screens: a coloured segment whose text (names,
// guild names, server texts) is escaped, so it shows as written, and the level
// segment of a role.

#include <optional>
#include <string>
#include <string_view>

namespace client {

// `text` escaped, in palette colour `colour`, at `fontSize` when given.
std::string arenaSegment(int colour, std::string_view text, std::optional<int> fontSize = {});
// "<turn>转<level>级" in palette colour turn + 1 (at most 12) after a rebirth, else "Lv.<level>" in colour 1.
std::string levelSegment(int turn, int level, std::optional<int> fontSize = {});
// The level text alone.
std::string levelText(int turn, int level);

}  // namespace client

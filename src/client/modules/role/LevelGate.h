#pragma once
// The level gates of the features: below the level the player is told why
// ("功能%s级开启" or the feature's own text, filled with the level) and the
// feature does not open.

#include <string_view>

namespace client {

class ClientContext;

// The own role's level, 0 before the first role record.
int roleLevel(ClientContext& ctx);

// True (after the floating message `key` of other_lang filled with `level`) when the role is
// below `level`.
bool refusedBelow(ClientContext& ctx, int level, std::string_view key = "levelContent1");

// Tells the player a feature is not open yet ("功能尚未开启"); always true, for the tab and button
// entries of features whose screens this build does not have.
bool refuseNotOpen(ClientContext& ctx);

}  // namespace client

#pragma once
// What both wash screens share: the score difference of a result against the
// item (the text, its colour and which arrow shows), the question asked before
// an action, and the lists asked again when a wash screen closes.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace client {

class ClientContext;

struct WashDifference {
  // The result scores higher than the item.
  bool up = false;
  bool down = false;
};

// Writes the difference of `score` against `itemScore` into `text` ("洗炼后" in green when equal, the gain
// in green, the loss in red) and shows the matching arrow (either may be null).
WashDifference showWashDifference(ClientContext& ctx, int score, int itemScore, engine::Label& text,
                                  engine::Node* upArrow, engine::Node* downArrow);
// "洗炼后" in green, both arrows hidden.
void resetWashDifference(ClientContext& ctx, engine::Label& text, engine::Node* upArrow,
                         engine::Node* downArrow);
// With `ask`, the confirmation dialog with text `key` of other_lang, `then` on confirming; otherwise `then`.
void askBeforeWash(ClientContext& ctx, bool ask, std::string_view key, std::function<void()> then);
// The worn list and then the bag list, asked again when a wash screen closes.
void askWornAndBagLists(ClientContext& ctx);

}  // namespace client

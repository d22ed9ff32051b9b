#pragma once
// The floating messages the activity, shop, top-up, daily-gift and activeness
// screens show: a text, or the entry of a result code in a text table (an
// empty message for a code without one).

#include <string>
#include <string_view>

namespace client {

class ClientContext;

// Shows `text` as a floating message (nothing before the shared widgets exist).
void showFloating(ClientContext& ctx, const std::string& text);
// The entry `code` of the list `key` of text table `table`, "" when there is none.
std::string tableEntry(ClientContext& ctx, std::string_view table, std::string_view key, int code);
// Shows that entry as a floating message.
void showResultText(ClientContext& ctx, std::string_view table, std::string_view key, int code);
// "功能尚未开启": what an opener of a screen that is not there yet tells the player.
void showNotOpenYet(ClientContext& ctx);

}  // namespace client

/*
 * Turns texts and result codes into floating messages: showResultText finds its text through
 * tableEntry, and it and showNotOpenYet both end in showFloating.
 */
#include "client/modules/activity/FloatingText.h"

#include "client/language/TextTables.h"
#include "client/utils/Message.h"

namespace client {

void showFloating(ClientContext& ctx, const std::string& text) { messageOf(ctx).showMsg(text); }

std::string tableEntry(ClientContext& ctx, std::string_view table, std::string_view key, int code) {
  return std::string(textsOf(ctx).entry(table, key, code).value_or(""));
}

void showResultText(ClientContext& ctx, std::string_view table, std::string_view key, int code) {
  showFloating(ctx, tableEntry(ctx, table, key, code));
}

void showNotOpenYet(ClientContext& ctx) {
  // The literal serves only when the text table lacks the entry.
  showFloating(ctx, std::string(textsOf(ctx).text("other_lang", "levelContent2").value_or("功能尚未开启")));
}

}  // namespace client

#pragma once
// The guild screens' rich-text segments: words of a colour and size, with
// server and player text escaped so it can never open or close a tag.

#include <string>
#include <string_view>

#include "client/utils/RichTextMarkup.h"

namespace client {

// "[fontColor=<hex> fontSize=<size>]<text>[/fontColor]" with `text` shown exactly as written.
inline std::string guildSegment(std::string_view hex, std::string_view text, int size) {
  return "[fontColor=" + std::string(hex) + " fontSize=" + std::to_string(size) + "]" + escapeMarkup(text) +
         "[/fontColor]";
}

}  // namespace client

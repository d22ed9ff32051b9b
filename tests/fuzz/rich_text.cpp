// Rich-text markup from the server and the text tables: any bytes must parse into
// segments that lie inside the input, and every element must be drawable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/utils/RichTextMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  client::RichDefaults defaults;
  for (const client::RichSegment& segment : client::parseRichText(text, defaults.color)) {
    if (segment.text && segment.text->size() > size) std::abort();
    client::RichElement element = client::richElementFor(segment, defaults);
    if (element.kind == client::RichElement::Kind::Image && !client::isSafeResourcePath(element.text)) {
      std::abort();
    }
    if (element.kind == client::RichElement::Kind::Text &&
        (element.fontSize < 1 || element.fontSize > client::kRichTextMaxFontSize)) {
      std::abort();
    }
  }
  std::string safe = client::escapeMarkup(text);
  std::string embedded = "[fontColor=ffffff]" + safe + "[/fontColor]";
  auto segments = client::parseRichText(embedded, defaults.color);
  if (segments.size() != 1 || !segments[0].text || *segments[0].text != text) std::abort();
  return 0;
}

#pragma once
// Content pages of the text tables (help sections, first-open guides) turned into
// rich-text lines: each segment through formatRichText, a line's segments joined.

#include <functional>
#include <string>
#include <vector>

#include "client/language/TextValue.h"

namespace client {

// One markup text per line; `rewrite` (when given) changes each segment's text first.
// No page gives no lines.
std::vector<std::string> contentRichLines(const ContentPage* page,
                                          const std::function<std::string(const std::string&)>& rewrite = {});

}  // namespace client

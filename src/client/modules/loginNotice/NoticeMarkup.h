#pragma once
// The login notice's own markup: "[n]" ends a line, "[a18]".."[a30]" pairs
// give sizes, "[c1]".."[c10]" pairs enclose coloured text. Each line becomes
// one rich text of colour segments; text outside the colour pairs is not shown.

#include <string>
#include <vector>

namespace client {

// The pieces of `text` that end at a match of `pattern`, in order; nothing for an empty text.
std::vector<std::string> splict(const std::string& text, const std::string& pattern);

// The rich texts of the kept lines, in order. Texts inside the colour pairs are
// shown as text (markup they carry cannot open segments of its own). A marker
// without a partner in its line is ignored.
std::vector<std::string> noticeLines(const std::string& text);

}  // namespace client

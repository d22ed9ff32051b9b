#pragma once
// Text helpers used all over the client: splitting and joining lists,
// form encoding for the account service, and quoting of extra data.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// Pieces of `text` between occurrences of the literal `separator`. Empty pieces at
// the start and between two separators stay; one empty piece at the end is dropped,
// so "" gives no piece and "," gives one empty piece. An empty separator gives the
// whole text as one piece (nothing for the empty text).
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// The elements with `separator` between each two; the empty text for an empty list.
std::string Join(const std::vector<std::string>& list, std::string_view separator);

// Form encoding: "\n" becomes "\r\n", every byte but ASCII letters, digits, blank,
// "_" and "-" becomes "%XX" (upper case), then blanks become "+". Nothing for nothing.
std::optional<std::string> urlencode(const std::optional<std::string>& text);

// Every double quote becomes "&quot;", and the whole is wrapped in double quotes.
std::string toQuot(std::string_view text);

}  // namespace client

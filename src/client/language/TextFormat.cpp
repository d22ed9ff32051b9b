/*
 * Fills the placeholders of a text in one pass from left to right. Each "%s" or "%d" takes the
 * next filler, converted by the TextArg itself, while "%%" uses none. Placeholders that stay empty
 * are only counted on the way and reported together at the end.
 */
#include "client/language/TextFormat.h"

#include "support/Console.h"

namespace client {

namespace {

// The text filled in for one placeholder, or nothing when its filler is missing or unfit.
std::optional<std::string> fillerFor(char kind, const TextArg* arg) {
  if (arg == nullptr) return std::nullopt;
  if (kind == 's') return arg->asText();
  auto whole = arg->asWhole();
  if (!whole) return std::nullopt;
  return std::to_string(*whole);
}

void reportEmptyPlaceholders(std::string_view format, int emptied, std::size_t given) {
  console::print("text format: " + std::to_string(emptied) + " placeholder(s) left empty (" +
                 std::to_string(given) + " filler(s) given) in \"" + std::string(format) + "\"");
}

}  // namespace

std::string formatText(std::string_view format, std::span<const TextArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::size_t next = 0;
  int emptied = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // '\0' matches no kind, so a "%" that ends the text is copied as it is.
    char kind = i + 1 < format.size() ? format[i + 1] : '\0';
    if (c != '%' || (kind != 's' && kind != 'd' && kind != '%')) {
      out += c;
      continue;
    }
    ++i;
    if (kind == '%') {
      out += '%';
      continue;
    }
    const TextArg* arg = next < args.size() ? &args[next] : nullptr;
    // Moves on even when the filler is unfit: "%d/%s" with "abc" and 7 gives "/7".
    ++next;
    if (auto filler = fillerFor(kind, arg)) {
      out += *filler;
    } else {
      ++emptied;
    }
  }
  if (emptied > 0) reportEmptyPlaceholders(format, emptied, args.size());
  return out;
}

}  // namespace client

#pragma once
// Filling the placeholders of a text-table text. "%s" takes a text or a number
// (in its shortest form), "%d" a whole number, "%%" is a percent sign; fillers
// are taken in order. No table text ever reaches a printf-family function: any
// other "%" stands for itself, a placeholder without a filler (or with a
// filler "%d" cannot use) stays empty and is reported in one console line per
// text, and fillers left over are ignored.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "client/language/TextArg.h"

namespace client {

// `format` with its placeholders filled from `args` by position.
std::string formatText(std::string_view format, std::span<const TextArg> args);

// formatText with the fillers written out: fillText("获得：%sx%s", name, 3).
template <typename... Args>
std::string fillText(std::string_view format, const Args&... args) {
  const std::array<TextArg, sizeof...(Args)> list{TextArg(args)...};
  return formatText(format, list);
}

}  // namespace client

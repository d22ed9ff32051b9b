#pragma once
// The forms a text-table value takes. Texts may hold "%s"/"%d"/"%%" placeholders
// (filled with formatText) or rich-text markup; lists are indexed by a number
// that the feature defines (a result byte from 0, a job 1-3, a guide id, ...).

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace client {

// One segment of a content line: shown as formatRichText(color, text, fontSize).
struct ContentSegment {
  std::string text;
  int fontSize = 0;
  int color = 1;  // palette index 1-12
  bool operator==(const ContentSegment&) const = default;
};
// One line of a content page: its segments side by side.
using ContentLine = std::vector<ContentSegment>;
// A page of lines, one rich label each (a help section, a first-open guide).
using ContentPage = std::vector<ContentLine>;

// Result lists, label lists, lists of format texts and of rich texts.
using IndexedTexts = std::map<int, std::string>;
// Lists of texts per index (the job pairs {description, speciality}).
using IndexedTextGroups = std::map<int, std::vector<std::string>>;
// Lists of numbers (filter codes).
using IndexedNumbers = std::map<int, long long>;
// Content lists: one page per index.
using IndexedPages = std::map<int, ContentPage>;

using TextValue = std::variant<std::string, IndexedTexts, IndexedTextGroups, IndexedNumbers, IndexedPages>;

}  // namespace client

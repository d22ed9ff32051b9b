/*
 * Converts automation scripts between text and lists of steps. parseScript() cuts the text into
 * lines, drops blanks and comments, and hands each remaining line to parseLine(), which takes
 * words off its front to fill one step. The first bad line ends the parse with an error and an
 * empty list. formatStep() goes the other way and writes the same words in the same order.
 */
#include "engine/automation/Script.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr double kWaitForSeconds = 30;

// Returns a view into the caller's text, so that text must outlive it. Dropping "\r" at the end
// lets files with CRLF line ends parse like any other.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The line without a trailing comment: " #" followed by a blank or the end of the line.
std::string_view withoutComment(std::string_view line) {
  // In "tap a/#12 # press" the first "#" follows a slash and is passed over; the second has blanks
  // on both sides and ends the line, leaving "tap a/#12".
  for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1)) {
    bool afterBlank = at > 0 && (line[at - 1] == ' ' || line[at - 1] == '\t');
    bool beforeBlank = at + 1 == line.size() || line[at + 1] == ' ' || line[at + 1] == '\t';
    if (afterBlank && beforeBlank) return trim(line.substr(0, at));
  }
  return line;
}

// Splits off the first blank-separated word of `rest`.
std::string_view takeWord(std::string_view& rest) {
  // Gives an empty word when nothing is left, which callers use to notice a missing argument.
  rest = trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  return word;
}

std::optional<double> number(std::string_view word) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be a number, so "1.5s" is refused. The isfinite() test is needed because
  // from_chars() also accepts "inf" and "nan".
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string formatNumber(double value) {
  char buffer[32];
  // Rounds to thousandths, then strips zeros from the end: 1.5 goes from "1.500" to "1.5", and 100
  // from "100.000" to "100", where the point keeps the zeros before it from being eaten. A value
  // such as -0.0001 ends up as "-0" and is written as "0".
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// One non-comment line; an error text when it is not a step.
std::optional<std::string> parseLine(std::string_view line, ScriptStep& step) {
  std::string_view rest = line;
  std::string_view command = takeWord(rest);
  // Takes the next word off `rest`, so it has to run before any later argument is read.
  auto needsPath = [&]() -> std::optional<std::string> {
    step.path = std::string(takeWord(rest));
    if (step.path.empty()) return "missing node path";
    return std::nullopt;
  };
  if (command == "wait") {
    step.kind = StepKind::Wait;
    auto seconds = number(takeWord(rest));
    if (!seconds || *seconds < 0) return "wait needs a number of seconds";
    step.seconds = *seconds;
  } else if (command == "waitfor") {
    step.kind = StepKind::WaitFor;
    if (auto error = needsPath()) return error;
    std::string_view limit = takeWord(rest);
    // A missing limit means the default, but a word that is not a number is an error and does not
    // fall back to it.
    auto seconds = limit.empty() ? std::optional<double>(kWaitForSeconds) : number(limit);
    if (!seconds || *seconds < 0) return "waitfor needs a path and at most a number of seconds";
    step.seconds = *seconds;
  } else if (command == "tap") {
    step.kind = StepKind::Tap;
    if (auto error = needsPath()) return error;
  } else if (command == "drag") {
    step.kind = StepKind::Drag;
    if (auto error = needsPath()) return error;
    // The two declarators are evaluated from left to right, so dx gets the first word and dy the
    // second. As arguments of one function call they would have no fixed order.
    auto dx = number(takeWord(rest)), dy = number(takeWord(rest));
    if (!dx || !dy) return "drag needs a path and two distances";
    step.dx = static_cast<float>(*dx);
    step.dy = static_cast<float>(*dy);
  } else if (command == "type") {
    step.kind = StepKind::Type;
    if (auto error = needsPath()) return error;
    // Blanks inside the text are kept and those around it are dropped. Empty text is allowed and
    // just clears the box.
    step.text = std::string(trim(rest));
    // The text has used up the line; without this the check at the end would report it as
    // unexpected.
    rest = {};
  } else if (command == "screenshot" || command == "dump") {
    step.kind = command == "dump" ? StepKind::Dump : StepKind::Screenshot;
    step.text = std::string(trim(rest));
    rest = {};
    if (step.text.empty()) return std::string(command) + " needs a file name";
  } else if (command == "quit") {
    step.kind = StepKind::Quit;
  } else {
    return "unknown step \"" + std::string(command) + "\"";
  }
  // Leftover words make the line an error instead of being ignored: "tap a b" fails with
  // unexpected "b".
  if (!trim(rest).empty()) return "unexpected \"" + std::string(trim(rest)) + "\"";
  return std::nullopt;
}

}  // namespace

ParsedScript parseScript(std::string_view text) {
  ParsedScript parsed;
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the numbers in messages match the
    // script as written.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    // Comments at the start of a line were handled above, because this function wants a blank
    // before the "#". What it leaves is therefore never empty.
    line = withoutComment(line);
    ScriptStep step;
    step.line = lineNumber;
    if (auto error = parseLine(line, step)) {
      // Steps already read are dropped, so no part of a broken script is run.
      parsed.steps.clear();
      parsed.error = "line " + std::to_string(lineNumber) + ": " + *error;
      return parsed;
    }
    parsed.steps.push_back(std::move(step));
  }
  return parsed;
}

std::string formatStep(const ScriptStep& step) {
  switch (step.kind) {
    case StepKind::Wait:
      return "wait " + formatNumber(step.seconds);
    case StepKind::WaitFor:
      return "waitfor " + step.path + " " + formatNumber(step.seconds);
    case StepKind::Tap:
      return "tap " + step.path;
    case StepKind::Drag:
      return "drag " + step.path + " " + formatNumber(step.dx) + " " + formatNumber(step.dy);
    case StepKind::Type:
      return "type " + step.path + " " + step.text;
    case StepKind::Screenshot:
      return "screenshot " + step.text;
    case StepKind::Dump:
      return "dump " + step.text;
    case StepKind::Quit:
      return "quit";
  }
  return "quit";
}

}  // namespace engine

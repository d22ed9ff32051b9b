#pragma once
// Automation scripts: plain text, one step a line.
//   wait SECONDS          let SECONDS of game time pass
//   waitfor PATH [SECONDS] let game time pass until the node is on show; the script
//                         fails when it is not within SECONDS (default 30)
//   tap PATH              press and release at the centre of the node
//   drag PATH DX DY       press at its centre, move by (DX, DY) design points, release
//   type PATH TEXT        focus the edit box, replace its text with TEXT (the rest of the line)
//   screenshot FILE.png   write the current frame
//   dump FILE.json        write the visible node tree
//   quit                  end the run
// PATH is names or "#tag" steps from the scene down, separated by "/".
// Blank lines and lines starting with "#" are comments; so is the rest of a
// line from a "#" that follows a blank and is followed by a blank or the
// line's end ("tap login/enter   # press it"); "#12" in a path is a tag.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class StepKind { Wait, WaitFor, Tap, Drag, Type, Screenshot, Dump, Quit };

struct ScriptStep {
  StepKind kind = StepKind::Quit;
  int line = 0;          // 1-based line in the script text
  double seconds = 0;    // Wait, WaitFor (the longest wait)
  std::string path;      // WaitFor, Tap, Drag, Type
  float dx = 0, dy = 0;  // Drag
  std::string text;      // Type: the text; Screenshot, Dump: the file
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::optional<std::string> error;  // "line N: ..." for the first bad line; no steps then
};

// Parses a whole script; a script with a bad line has no steps.
ParsedScript parseScript(std::string_view text);
// The step as a script line (without the newline); parseScript reads it back as the same step.
std::string formatStep(const ScriptStep& step);

}  // namespace engine

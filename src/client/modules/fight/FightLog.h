#pragma once
// The hang-up screen's text log: at most 18 rich-text lines in a 420-point
// panel. Lines flow down from the top until the lines above the newest take
// more than 390 points; from then on the log stacks upward from the bottom and
// the oldest line's label takes each new text (a ring).

#include <memory>
#include <string>
#include <vector>

#include "client/language/TextTables.h"
#include "engine/scene/Node.h"

namespace client {

class ClientContext;
class RichLabel;

class FightLog {
 public:
  static constexpr int show_label_num = 18;
  static constexpr float all_label_height = 420;
  static constexpr float label_width = 530;

  FightLog(ClientContext& ctx, engine::NodePtr panel) : ctx_(ctx), panel_(std::move(panel)) {}

  void addFightText(const std::string& text);
  // Replaces the newest line's text (neither measured nor laid out again).
  void setLastText(const std::string& text);
  // Removes every line and returns to the first state.
  void clear();

  // The lines, oldest first.
  std::vector<std::string> texts() const;
  int top_label_index() const { return top_label_index_; }
  bool turn_back() const { return turn_back_; }
  // The label objects in ring order (for tests of reuse).
  const RichLabel* labelAt(int index) const;
  float yOf(int index) const;

 private:
  struct Line {
    std::shared_ptr<RichLabel> label;
    float height = 0;
  };
  void formatLabel();
  int newestIndex() const;

  ClientContext& ctx_;
  engine::NodePtr panel_;
  std::vector<Line> label_list;
  int top_label_index_ = 1;
  bool turn_back_ = false;
};

}  // namespace client

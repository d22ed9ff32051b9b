/*
 * Keeps a bounded list of text lines in a panel and places them by measured height. addFightText
 * adds a label or reuses the oldest, then formatLabel positions the result. Ring indexes count
 * from 1, so each access to label_list subtracts 1; top_label_index_ names the oldest line once
 * the list is full.
 */
#include "client/modules/fight/FightLog.h"

#include "client/language/TextTables.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"

namespace client {

void FightLog::addFightText(const std::string& text) {
  if (!panel_) return;
  if (static_cast<int>(label_list.size()) < show_label_num) {
    RichLabelOptions options;
    options.text = text;
    options.fontSize = 20;
    options.dimensions = {label_width, 0};
    Line line{uiToolsOf(ctx_).createRichLabel(options), 0};
    line.height = line.label->getLabelHeight();
    panel_->addChild(line.label);
    label_list.push_back(line);
  } else {
    // The list is full: the oldest label takes the new text and the next one becomes the oldest.
    // With 18 lines, index 4 moves on to 5, and 18 wraps round to 1.
    Line& oldest = label_list[static_cast<std::size_t>(top_label_index_ - 1)];
    oldest.label->setLabelString(text);
    oldest.height = oldest.label->getLabelHeight();
    top_label_index_ = top_label_index_ % show_label_num + 1;
  }
  formatLabel();
}

// Returns 0 for an empty list, so callers must check for that before subtracting 1. In a full ring
// the newest line is just before the oldest: oldest 5 gives 4, oldest 1 gives 18.
int FightLog::newestIndex() const {
  if (static_cast<int>(label_list.size()) < show_label_num) return static_cast<int>(label_list.size());
  return top_label_index_ == 1 ? show_label_num : top_label_index_ - 1;
}

void FightLog::formatLabel() {
  const float x = 20 + label_width / 2;
  if (!turn_back_) {
    float above = 0;
    for (std::size_t i = 0; i + 1 < label_list.size(); ++i) above += label_list[i].height;
    if (above <= all_label_height - 30) {
      label_list.back().label->setPosition(x, all_label_height - above);
      return;
    }
    turn_back_ = true;
  }
  // Bottom-up: newest at the bottom, older lines stacked above it.
  float running = 0;
  const int count = static_cast<int>(label_list.size());
  int index = newestIndex();
  for (int visited = 0; visited < count; ++visited) {
    Line& line = label_list[static_cast<std::size_t>(index - 1)];
    running += line.height;
    line.label->setPosition(x, running);
    index = index == 1 ? count : index - 1;
  }
}

void FightLog::setLastText(const std::string& text) {
  if (label_list.empty()) return;
  label_list[static_cast<std::size_t>(newestIndex() - 1)].label->setLabelString(text);
}

void FightLog::clear() {
  for (Line& line : label_list) line.label->removeFromParent();
  label_list.clear();
  top_label_index_ = 1;
  turn_back_ = false;
}

std::vector<std::string> FightLog::texts() const {
  std::vector<std::string> lines;
  const int count = static_cast<int>(label_list.size());
  if (count == 0) return lines;
  int index = count < show_label_num ? 1 : top_label_index_;
  for (int visited = 0; visited < count; ++visited) {
    lines.push_back(label_list[static_cast<std::size_t>(index - 1)].label->labelString());
    index = index % count + 1;
  }
  return lines;
}

const RichLabel* FightLog::labelAt(int index) const {
  if (index < 1 || index > static_cast<int>(label_list.size())) return nullptr;
  return label_list[static_cast<std::size_t>(index - 1)].label.get();
}

float FightLog::yOf(int index) const {
  const RichLabel* label = labelAt(index);
  return label ? label->position().y : 0;
}

}  // namespace client

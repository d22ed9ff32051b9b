#pragma once
// A pane of chat lines: a ring of at most `capacity` reused rich-text labels.
// A full ring gives its oldest label to the newest line. Lines stack from the
// top until those before the newest pass the pane's height less 30 points;
// from then on (until cleared) they stack from the bottom, newest lowest.

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

class RichLabel;

class ChatRing {
 public:
  static constexpr float kLabelWidth = 530;
  static constexpr float kContentWidth = 580;
  static constexpr float kLabelCentre = 285;
  static constexpr float kTurnMargin = 30;

  struct Entry {
    std::shared_ptr<RichLabel> label;
    float height = 0;
  };

  ChatRing(engine::WidgetContext context, engine::ScrollView& pane, int capacity, float paneHeight);

  // Adds a line; with `scroll` a pane taller than its view jumps to its bottom.
  void add(const std::string& markup, bool scroll);
  // Removes every label: the ring is empty, its top back to the first entry, top-down again.
  void clear();

  const std::vector<Entry>& entries() const { return entries_; }
  // Index (from 0) of the oldest entry once the ring is full.
  int top() const { return top_; }
  bool turnedBack() const { return turn_back_; }
  engine::ScrollView& pane() const { return pane_; }

 private:
  void layOut(bool scroll);
  void layOutBottomUp();

  engine::WidgetContext context_;
  engine::ScrollView& pane_;
  int capacity_;
  float paneHeight_;
  std::vector<Entry> entries_;
  int top_ = 0;
  bool turn_back_ = false;
};

}  // namespace client

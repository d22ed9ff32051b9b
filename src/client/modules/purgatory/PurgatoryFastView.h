#pragma once
// The sweep list: one entry per swept floor (its experience, gold coins and
// items), added a second apart, the confirm button lit a second after the
// last. Made for one sweep answer and destroyed when closed.

#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/purgatory/PurgatoryRecords.h"

namespace client {

class RichLabel;

class PurgatoryFastView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "purgatory/layout/cleanView.layout";
  static constexpr ChildRef kScroll{"scroll"}, kClose{"closeBtn"}, kSure{"sureBtn"};
  static constexpr ChildRef kViewChildren[] = {kScroll, kClose, kSure};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"purgatory sweep list", kLayouts};
  static constexpr float PurgatoryRowGap = 40;
  static constexpr float kEntryHeight = 152;
  static constexpr float kLabelWidth = 580;

  explicit PurgatoryFastView(ClientContext& ctx);

  // Fills the list once; a window that shows a list already ignores further lists.
  void updateView(const std::vector<SweepEntryRow>& entries);

  // What the list shows, for tests: the texts of every label added so far.
  std::vector<std::string> lines() const;
  bool confirmEnabled() const;

 private:
  void addEntry(const SweepEntryRow& entry);
  std::shared_ptr<RichLabel> addLine(const std::string& text);

  std::vector<SweepEntryRow> entries_;
  bool filled_ = false;
  std::size_t next_ = 0;
  float stacked_ = 0;
  engine::NodePtr content_;
  std::vector<std::shared_ptr<RichLabel>> labels_;
};

}  // namespace client

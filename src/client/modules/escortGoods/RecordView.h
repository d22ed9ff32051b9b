#pragma once
// The escort record list: one rich-text line per record (time, the record
// type's texts around the server's content), top to bottom in answer order.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/escortGoods/EscortGoodsRecords.h"

namespace client {

class RichLabel;

class RecordView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "escort/recordView.layout";
  static constexpr ChildRef kClose{"closeBtn"};
  static constexpr ChildRef kScroll{"scroll"};
  static constexpr ChildRef kViewChildren[] = {kClose, kScroll};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"RecordView", kLayouts};

  static constexpr float kWidth = 480;
  static constexpr float kMinHeight = 340;
  static constexpr int kFontSize = 20;

  // Made hidden.
  explicit RecordView(ClientContext& ctx);

  void onEnter() override;
  // Lays out the records.
  void setInfo(const std::vector<EscortRecordVo>& records);

  // The rich text of one record.
  static std::string recordText(const EscortRecordVo& record);
  const std::vector<std::shared_ptr<RichLabel>>& labels() const { return label_list_; }

 private:
  std::vector<std::shared_ptr<RichLabel>> label_list_;
};

}  // namespace client

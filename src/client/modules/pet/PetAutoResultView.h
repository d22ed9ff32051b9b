#pragma once
// The replay of an automatic education: one row per try, revealed one a tick
// (0.4 s for a run of 10, 0.3 s for 20 and 50), then the totals; only a
// finished replay can be closed or run again.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/pet/PetVo.h"
#include "engine/scene/Node.h"

namespace client {

class PetAutoResultView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "pet/petAutoWashResult.layout";
  static constexpr const char* kRowLayout = "pet/petAutoWashItem.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kTotals{"Panel_1/Panel_total"},
      kTotal1{"Panel_1/Panel_total/Text_1"}, kTotal2{"Panel_1/Panel_total/Text_2"},
      kTotal3{"Panel_1/Panel_total/Text_3"}, kTotal4{"Panel_1/Panel_total/Text_4"},
      kList{"Panel_1/ScrollView_2"}, kButton1{"Panel_1/Button_1"}, kButton2{"Panel_1/Button_2"};
  static constexpr ChildRef kRowText1{"Image_2/Text_1"}, kRowText2{"Image_2/Text_2"},
      kRowText3{"Image_2/Text_3"}, kRowText4{"Image_2/Text_4"}, kRowText5{"Image_2/Text_5"};
  static constexpr ChildRef kViewChildren[] = {kPanel,  kTotals, kTotal1,  kTotal2, kTotal3,
                                               kTotal4, kList,   kButton1, kButton2};
  static constexpr ChildRef kRowChildren[] = {kRowText1, kRowText2, kRowText3, kRowText4, kRowText5};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kRowLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"PetAutoResultView", kLayouts};

  static constexpr float kRowPitch = 142;
  static constexpr float kListWidth = 606;
  static constexpr float kListMinHeight = 578;

  explicit PetAutoResultView(ClientContext& ctx);
  ~PetAutoResultView() override;

  // Starts the replay of `run`, made with `flags`, `type` and `times` tries, for `pet` as it was.
  void setInfo(const PetAutoVo& run, const std::array<std::int8_t, 6>& flags, int type, int times,
               const PetVo& pet);
  void onEnter() override;
  void onExit() override;
  void btnHandler(int n);

  bool running() const { return running_; }
  std::size_t rowsShown() const { return shown_; }
  // The texts of row `index` (from 0), Text_1 to Text_5.
  std::vector<std::string> rowTexts(std::size_t index) const;
  std::vector<std::string> totalTexts() const;

 private:
  void stopReveal();
  void reveal();
  void finish();
  void fillRow(engine::Node& row, const PetTryRow& run, int number);
  void showTotals();
  void askRecords();

  std::optional<PetAutoVo> run_;
  std::array<std::int8_t, 6> flags_{};
  int type_ = 1;
  int times_ = 10;
  std::optional<PetVo> pet_;
  bool running_ = false;
  std::size_t shown_ = 0;
  std::vector<engine::NodePtr> rows_;
  std::optional<engine::ScheduleId> timer_;
};

}  // namespace client

/*
 * Holds the choices of the dialog between the buttons and the request: a copy of the pet, the
 * type, the run length as an index and the flags last sent. The owner calls setInfo() after
 * construction. The dialog in turn owns the result view, which is created at the first answer and
 * reused afterwards.
 */
#pragma once
// The automatic education dialog: one education type run 10, 20 or 50 times on
// the server, which keeps a try only when it meets the ticked conditions; the
// answer opens the replay of the run.

#include <array>
#include <memory>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/pet/PetVo.h"

namespace client {

// The forward declaration is enough for the unique_ptr as long as the destructor stays defined in
// the .cpp, where the type is complete.
class PetAutoResultView;

class PetAutoEducateView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "pet/petAutoWashView.layout";
  static constexpr ChildRef kTypeName{"Panel_1/Text_type"}, kCount{"Panel_1/Text_count"},
      kCost{"Panel_1/Text_cost"}, kCurrency{"Panel_1/Image_currency"}, kBox1{"Panel_1/CheckBox_1"},
      kBox2{"Panel_1/CheckBox_2"}, kBox3{"Panel_1/CheckBox_3"}, kBox4{"Panel_1/CheckBox_4"},
      kBox5{"Panel_1/CheckBox_5"}, kBox6{"Panel_1/CheckBox_6"}, kButton1{"Panel_1/Button_1"},
      kButton2{"Panel_1/Button_2"}, kButton3{"Panel_1/Button_3"}, kButton4{"Panel_1/Button_4"},
      kButton5{"Panel_1/Button_5"}, kButton6{"Panel_1/Button_6"};
  static constexpr ChildRef kViewChildren[] = {kTypeName, kCount,   kCost,    kCurrency, kBox1,    kBox2,
                                               kBox3,     kBox4,    kBox5,    kBox6,     kButton1, kButton2,
                                               kButton3,  kButton4, kButton5, kButton6};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PetAutoEducateView", kLayouts};

  // The count is sent as an int8, so no entry may exceed 127.
  static constexpr std::array<int, 3> kTimes{10, 20, 50};
  static constexpr int kConditions = 6;

  explicit PetAutoEducateView(ClientContext& ctx);
  ~PetAutoEducateView() override;

  void setInfo(const PetVo& pet, int type);
  void onEnter() override;
  void onExit() override;
  void btnHandler(int n);

  int type() const { return type_; }
  // countIndex_ counts from 1: 2 gives 20.
  int times() const { return kTimes[static_cast<std::size_t>(countIndex_ - 1)]; }
  std::string costText() const;
  PetAutoResultView* resultView() const { return result_.get(); }

 private:
  void refresh();
  void showResult(const PetAutoVo& run);
  std::array<std::int8_t, kConditions> tickedFlags() const;

  // Empty until setInfo().
  std::optional<PetVo> pet_;
  int type_ = 1;
  int countIndex_ = 1;
  std::array<std::int8_t, kConditions> sentFlags_{};
  std::unique_ptr<PetAutoResultView> result_;
  // Declared last and so destroyed first, before the members its handlers use.
  EventBindings bindings_;
};

}  // namespace client

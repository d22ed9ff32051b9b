/*
 * Declares the dialog and the column class it uses twice. Both columns draw the same kind of map;
 * showAddNum and setConfirm turn the right one into a comparison with the kept values. The dialog
 * owns its columns, its pet cell and the automatic view, and works on its own copy of the pet.
 * setInfo has to supply that pet before the requests or the automatic view can be used.
 */
#pragma once
// The manual education dialog: the pet's four educated values with their
// maxima (left), the type boxes with their prices, and, once educated, the
// candidates against the kept values (right), to keep or to drop.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/pet/PetVo.h"

namespace client {

class PetAutoEducateView;
class PetItem;
class RichLabel;

// A column of the four property lines.
class PetEducateInfo {
 public:
  PetEducateInfo(ClientContext& ctx, engine::Node& parent);
  // Clears the lines and shows the pairs {value, maximum} (or {value, flag}) by kind.
  void setWashInfo(const std::map<int, std::pair<int, int>>& values);
  // Takes effect at the next setWashInfo; lines already drawn do not change.
  void setConfirm(const std::map<int, std::pair<int, int>>& values) { baseline_ = values; }
  // There is no way back: once set, the column shows differences wherever a baseline value exists.
  void showAddNum() { showChanges_ = true; }
  void refresh();
  std::vector<std::string> lines() const;
  engine::Node& node() const { return *node_; }

 private:
  ClientContext& ctx_;
  engine::NodePtr node_;
  // Kept so that refresh can take each label off the node before dropping it.
  std::vector<std::shared_ptr<RichLabel>> lines_;
  std::map<int, std::pair<int, int>> baseline_;
  bool showChanges_ = false;
};

class PetEducateView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "pet/petWashView.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kBox1{"Panel_1/CheckBox_1"}, kBox2{"Panel_1/CheckBox_2"},
      kBox3{"Panel_1/CheckBox_3"}, kPrice1{"Panel_1/Text_price1"}, kPrice2{"Panel_1/Text_price2"},
      kPrice3{"Panel_1/Text_price3"}, kButton1{"Panel_1/Button_1"}, kButton2{"Panel_1/Button_2"},
      kButton3{"Panel_1/Button_3"}, kButton4{"Panel_1/Button_4"}, kButton5{"Panel_1/Button_5"},
      kName{"Panel_1/Text_name"}, kMain{"Panel_1/Text_main"}, kCell{"Panel_1/cell"}, kLeft{"Panel_1/left"},
      kRight{"Panel_1/right"};
  static constexpr ChildRef kViewChildren[] = {kPanel,  kBox1,    kBox2,    kBox3,    kPrice1,  kPrice2,
                                               kPrice3, kButton1, kButton2, kButton3, kButton4, kButton5,
                                               kName,   kMain,    kCell,    kLeft,    kRight};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PetEducateView", kLayouts};

  // The lowest VIP level for each type, indexed by the box number from 1; entry 0 is a filler.
  // Types 1, 2 and 3 need levels 0, 5 and 8.
  static constexpr std::array<int, 4> kVipGate{0, 0, 5, 8};

  explicit PetEducateView(ClientContext& ctx);
  ~PetEducateView() override;

  // Pass first as true when showing a pet anew, since only then is the cell redrawn.
  void setInfo(const PetVo& pet, bool first);
  void onEnter() override;
  void onExit() override;
  void btnHandler(int n);

  int type() const { return type_; }
  bool educating() const { return educating_; }
  PetEducateInfo& left() const { return *left_; }
  PetEducateInfo& right() const { return *right_; }
  PetAutoEducateView* autoView() const { return autoView_.get(); }

 private:
  void tick(int box, bool selected);
  void setEducating(bool educating);
  void openAuto();
  static std::map<int, std::pair<int, int>> kept(const PetVo& pet);

  std::optional<PetVo> pet_;
  // The chosen type, 1 to 3, or 0 when no box is ticked.
  int type_ = 1;
  bool educating_ = false;
  std::unique_ptr<PetItem> cell_;
  std::unique_ptr<PetEducateInfo> left_, right_;
  // Null until the automatic view is first opened.
  std::unique_ptr<PetAutoEducateView> autoView_;
  // Declared last, so it is destroyed before the columns and the cell that the event handlers use.
  EventBindings bindings_;
};

}  // namespace client

#pragma once
// One row of the equipment lists: the item's cell, slot name, title, career
// and score lines and its attribute sections, sized to its text, with either a
// wear button or a tick box. The change list and the equipment picker stack
// these rows by their panel height.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenParts.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/EquipPet.h"
#include "client/modules/bag/EquipTexts.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsVo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace client {

class BaseView;
class ClientContext;

class EquipChangeItem {
 public:
  static constexpr const char* kLayout = "bag/equipChangeItem.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kBackground{"Image_1"};
  static constexpr ChildRef kButton{"Button_1"};
  static constexpr ChildRef kCheckBox{"CheckBox_1"};
  static constexpr ChildRef kRowChildren[] = {kPanel, kBackground, kButton, kCheckBox};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"EquipChangeItem", kLayouts};

  static constexpr float kPanelHeight = 148;
  static constexpr float kBackgroundHeight = 114;
  static constexpr float kStartY = -52;
  static constexpr float kLineHeight = 24;
  static constexpr float kTextX = 154;
  static constexpr float kEntryX = 174;

  // What a tick box reports: the box, ticked or not, and the row's item.
  using TickFun = std::function<void(engine::CheckBox& box, bool ticked, const GoodsPtr& item)>;

  // `parent` is closed by the wear button, which only reacts to touches begun inside `scroll`;
  // either may be absent (a row without a scroll view keeps its button hidden).
  EquipChangeItem(ClientContext& ctx, BaseView* parent, engine::ScrollView* scroll);

  // Fills and sizes the row for `item` (nothing for none).
  void setItemInfo(const GoodsPtr& item);
  // The pet whose career colours the career line and who wears the item; before setItemInfo.
  void setPetEquipInfo(std::optional<EquipPet> pet) { petInfo = pet; }
  void setNew(bool shown);
  void showCheckBox(TickFun onTick);
  void setBtnVisible(bool shown);
  void setHaveVisible(bool shown);
  void setPetHaveVisible(bool shown);

  const GoodsPtr& getInfo() const { return goodsInfo; }
  engine::Panel& getPanel() const { return *panel_; }
  engine::CheckBox& getCheckBox() const { return *checkBox_; }
  engine::Button& getButton() const { return *button_; }
  engine::ImageView& background() const { return *background_; }
  engine::NodePtr getRoot() const { return root_; }
  GoodsItem& cell() const { return *cell_; }
  void onEnter() { root_->setVisible(true); }
  void onExit() { root_->setVisible(false); }

  // The text lines in creation order (empty ones included), for tests and screenshots.
  const std::vector<std::shared_ptr<engine::Label>>& texts() const { return textList; }
  const engine::Label& slotName() const { return *slotName_; }
  bool hasNewMark() const { return newMark_ && newMark_->isVisible(); }
  int sectionLines() const { return itemLen; }

 private:
  void wear(engine::Widget& button);
  engine::Label& nextText(float fontSize);
  void placeLine(const EquipTextLine& line, float x, float y, float fontSize);
  void addSections(const GoodsVo& item);
  void resize();
  std::shared_ptr<engine::Sprite> stamp(std::shared_ptr<engine::Sprite>& sprite, const char* image);

  ClientContext& ctx_;
  ScreenParts parts_;
  BaseView* parent;
  engine::ScrollView* scroll;
  GoodsPtr goodsInfo;
  std::optional<EquipPet> petInfo;
  engine::NodePtr root_;
  std::shared_ptr<engine::Panel> panel_;
  std::shared_ptr<engine::ImageView> background_;
  std::shared_ptr<engine::Button> button_;
  std::shared_ptr<engine::CheckBox> checkBox_;
  std::unique_ptr<GoodsItem> cell_;
  std::shared_ptr<engine::Label> slotName_;
  std::vector<std::shared_ptr<engine::Label>> textList;
  std::size_t usedTexts_ = 0;
  float startY = kStartY;
  int itemLen = 0;
  std::shared_ptr<engine::Sprite> newMark_, haveStamp_, petHaveStamp_;
  TickFun onTick_;
};

}  // namespace client

namespace client {

// Stacks the visible rows of `rows` from the top of `list`'s scrolled area at x 9, each `kRowGap` below
// the one before; the area becomes the list's width by the larger of the rows' total and `minHeight`.
inline constexpr float kRowGap = 5;
void stackRows(const std::vector<std::unique_ptr<EquipChangeItem>>& rows, engine::ScrollView& list,
               float minHeight);

}  // namespace client

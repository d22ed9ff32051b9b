#pragma once
// The square cell that shows one item wherever the client shows items: an
// owned record (icon, quality frame, count, equipment level, strengthening,
// rune dots, refine star, god animations, inscription marks) or a catalogue
// row with a count. It decides nothing about the item: it draws it and hands
// taps to the owning screen. Its origin is the centre of the icon.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/ChildRef.h"
#include "client/base/ScreenParts.h"
#include "client/config/Goods.h"
#include "client/modules/bag/GoodsVo.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

namespace client {

class ClientContext;

// A catalogue row as a cell shows it, with what the caller adds to it.
struct BaseGoods {
  config::Goods row;
  std::optional<int> num;
  int god_equip = 0;
  int god_type = 0;
};

class GoodsItem {
 public:
  static constexpr const char* kLayout = "bag/goodsItem.layout";
  static constexpr ChildRef kCtrl{"Image_1"}, kImg{"Image_2"}, kColor{"Image_3"}, kBg{"Image_4"},
      kNum{"Text_num"}, kLv{"Text_3"}, kStrength{"Text_4"}, kName{"Text_5"}, kLeftLv{46}, kLeftUp{45},
      kRefineStar{"refine_star"}, kRefineLevel{"refine_star/level"};
  static constexpr ChildRef kCellChildren[] = {kCtrl,     kImg,  kColor,  kBg,     kNum,        kLv,
                                               kStrength, kName, kLeftLv, kLeftUp, kRefineStar, kRefineLevel};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kCellChildren}};
  static constexpr ScreenChildren kChildren{"GoodsItem", kLayouts};

  static constexpr const char* kEmptySlot = "bag/res/selectBg.png";
  static constexpr const char* kNewImage = "bag/res/new.png";
  static constexpr int kRefineStarLevel = 160;
  static constexpr float kRuneStep = 18;
  static constexpr float kRuneY = -34;

  using TouchFun = std::function<void(engine::Widget& panel, engine::TouchEventType type)>;

  explicit GoodsItem(ClientContext& ctx, GoodsPtr record = nullptr, int location = 2);
  GoodsItem(const GoodsItem&) = delete;
  GoodsItem& operator=(const GoodsItem&) = delete;

  // Makes the cell visible when hidden.
  void onEnter();
  // Stores the tap and the touch-down callbacks (a later call replaces both).
  void setClickFun(TouchFun click, TouchFun began = {});

  // Draws an owned record; nullptr makes the cell an empty slot.
  void setGoodsInfo(const GoodsPtr& record, bool showName = false);
  // The same with the record's catalogue row already looked up (nullptr: it has none).
  void setGoodsInfo(const GoodsPtr& record, bool showName, const config::Goods* row);
  // Draws a catalogue record; nothing makes the cell an empty slot.
  void setBaseGoodsInfo(const std::optional<BaseGoods>& record, bool glow = false);
  // -1 the empty-slot image, else the catalogue icon `iconId`.
  void setGoodsImg(int iconId);
  // The quality frame of `color` (hidden for 0 and below).
  void setGoodsColor(int color);
  // "" for no count or 1, else "x" and the count.
  void setGoodsNum(std::optional<int> num);
  void showRuneStone(const GoodsVo* record);
  void showRefineInfo(const GoodsVo* record, const config::Goods* row);
  // Adds or removes the god-equipment animations.
  void effHandler(int godEquip, int godType);

  void addNewSign();
  void removeNewSign();
  // The "new" mark when the held owned equipment beats what the role wears in its slot.
  void setNewSign();
  bool hasNewSign() const { return newN; }

  engine::Node& getRoot() const { return *root; }
  engine::ImageView& getGoodsImg() const { return *goodsimg; }
  const GoodsPtr& getGoodsInfo() const { return goodsInfo; }
  const std::optional<BaseGoods>& getBaseGoodsInfo() const { return baseInfo; }
  // Removes the cell from its parent.
  void deleteAll();

  // The frame image of quality `color`.
  static std::string frameImage(int color);
  // Rune dots on show (for tests and the attribute panel's checks).
  int runeDotsShown() const;
  bool hasGodAnimation() const { return godEffect_ != nullptr; }
  bool hasEdgeAnimation() const { return edgeEffect_ != nullptr; }

  // Children other screens read and write.
  engine::NodePtr root;
  std::shared_ptr<engine::Label> goodLv;
  std::shared_ptr<engine::Label> name;
  std::shared_ptr<engine::ImageView> left_lv;
  std::shared_ptr<engine::ImageView> goodsimg;
  std::shared_ptr<engine::ImageView> goodsColor;
  std::shared_ptr<engine::Label> goodNumTxt;
  std::shared_ptr<engine::Label> strengthLv;
  std::shared_ptr<engine::ImageView> left_up;
  std::shared_ptr<engine::ImageView> img_refine_star;
  std::shared_ptr<engine::Label> refineLevel;
  std::shared_ptr<engine::Widget> goodsCtrl;
  int location = 2;
  bool newN = false;

 private:
  void initView();
  void clearToEmpty();
  void showInscriptionMarks(int typeId, const config::Goods* row);
  // The "can learn" mark and the level mark (`levelImage`, "" for none).
  void showMarks(bool canLearn, std::string levelImage);
  void setGlow(bool on);
  // The flat theme's look of the icon (its name) and of the frame (its quality colour).
  void setLooks(const std::string& itemName, int color);
  std::shared_ptr<engine::Sprite> loopAnimation(const char* sheet, const char* prefix, int last,
                                                double seconds, float scale, engine::Vec2 at);

  ClientContext& ctx_;
  ScreenParts parts_;
  GoodsPtr goodsInfo;
  std::optional<BaseGoods> baseInfo;
  TouchFun clickFun;
  TouchFun beganFun;
  // A rune dot and the stone icon on it.
  struct RuneDot {
    std::shared_ptr<engine::ImageView> dot;
    std::shared_ptr<engine::ImageView> icon;
  };
  std::vector<RuneDot> runeDots_;
  // What the marks show now (the layout's start: all hidden).
  struct Shown {
    std::vector<int> stones;  // the stone of each rune dot on show
    int refineLevel = 0;      // 0: no refine star
    bool canLearn = false;
    std::string levelImage;  // "": no level mark
  };
  Shown shown_;
  std::shared_ptr<engine::Sprite> godEffect_;
  std::shared_ptr<engine::Sprite> edgeEffect_;
  std::shared_ptr<engine::Sprite> glowEffect_;
  std::shared_ptr<engine::Sprite> newImage_;
  std::shared_ptr<engine::Sprite> newAnimation_;
};

}  // namespace client

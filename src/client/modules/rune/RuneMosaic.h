#pragma once
// The rune inlay screen: one piece of equipment and its four sockets. Locked sockets open after a
// confirmation, empty ones take a stone, full ones give theirs back after a confirmation; the auto inlay
// fills every empty socket at once. It shows the server's view: every change comes back as the item.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "client/base/ScreenBase.h"
#include "client/modules/bag/GoodsItem.h"

namespace engine {
class Label;
}  // namespace engine

namespace client {

class RuneMosaic : public ScreenBase {
 public:
  static constexpr const char* kLayout = "rune/RuneMosaic.layout";
  static constexpr ChildRef kBackground{104}, kClose{106}, kTakeAll{112}, kAuto{113}, kName{288};
  static constexpr ChildRef kProps[] = {"prop1", "prop2", "prop3", "prop4"};
  static constexpr ChildRef kNames[] = {"name1", "name2", "name3", "name4"};
  static constexpr ChildRef kViewChildren[] = {kBackground, kClose,    kTakeAll,  kAuto,     kName,
                                               kProps[0],   kProps[1], kProps[2], kProps[3], kNames[0],
                                               kNames[1],   kNames[2], kNames[3]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"RuneMosaic", kLayouts};
  // Socket 1's price in coins, and the item each later socket costs.
  static constexpr int kFirstSocketCoins = 10000;
  static constexpr std::array<int, 3> kOpenItems = {10301, 10302, 10303};
  static constexpr int kLockedIcon = 888;

  RuneMosaic(ClientContext& ctx, const GoodsPtr& equipment);
  ~RuneMosaic() override;

  void onEnter(const GoodsPtr& equipment);
  using ScreenBase::onEnter;
  void setInfo(const GoodsPtr& equipment);
  void putRuneUp(const GoodsVo& stone, int socket);
  // A tap on the cell of socket 1 to 4.
  void tapSocket(int socket);
  void autoInlay();
  void takeAllOff();

  const GoodsPtr& info() const { return info_; }
  const std::array<int, 4>& runeType() const { return rune_type; }
  engine::Label& nameText(int socket) const;
  engine::Label& propText(int socket) const;
  GoodsItem& socketCell(int socket) const { return *cells_[static_cast<std::size_t>(socket - 1)]; }

 private:
  void ask(const std::string& markup, std::function<void()> confirm);

  std::unique_ptr<GoodsItem> equip_;
  std::array<std::unique_ptr<GoodsItem>, 4> cells_;
  GoodsPtr info_;
  std::array<int, 4> rune_type{-2, -2, -2, -2};
};

}  // namespace client

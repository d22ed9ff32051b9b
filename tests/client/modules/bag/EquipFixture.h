#pragma once
// A client in play whose bag and worn lists a test delivers, with the
// equipment screens opened by name as the item popups open them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/modules/SharedWidgets.h"
#include "client/modules/alertView/AlertView.h"
#include "client/modules/bag/EquipScreens.h"
#include "client/modules/bag/EquipViews.h"
#include "tests/client/modules/bag/BagFixture.h"

namespace client::testing {

// Career-1 main hands of levels 40, 60 and 80, a career-2 one, and a career-1 helmet (all blue).
inline constexpr int kBlade40 = 2011022;
inline constexpr int kBlade60 = 2011032;
inline constexpr int kBlade80 = 2011042;
inline constexpr int kStaff60 = 2012032;
inline constexpr int kHelmet40 = 2061022;

inline GoodsRecord equipOf(int id, int typeId, int fight, int location = 2) {
  GoodsRecord record = item(id, typeId, fight, location);
  record.color = 2;
  return record;
}

// A property entry of `kind` (1 main, 2 second, 3 wash, 4 god, 5 god light).
inline GoodsPropRow propOf(int kind, int type, int value, int a = 0, int b = 0) {
  return {static_cast<std::int8_t>(kind), static_cast<std::int8_t>(type), value, static_cast<std::int8_t>(a),
          static_cast<std::int8_t>(b)};
}

class EquipFixture : public BagFixture {
 protected:
  void SetUp() override {
    BagFixture::SetUp();
    // The new player's slide-in tip of the first entry covers the screen until tapped away.
    for (int i = 0; i < 3 && client::sharedWidgets(ctx()).alertView().isOpen(); ++i) {
      client_.director().touchBegan({320, 60});
      client_.frame();
      client_.director().touchEnded({320, 60});
      client_.advance(1.5);
    }
    ASSERT_FALSE(client::sharedWidgets(ctx()).alertView().isOpen());
  }
  EquipScreens& screens() { return EquipScreens::getInstance(ctx()); }
  GoodsPtr held(int id) { return bag().goodsById(id); }
  void deliverWorn(std::vector<GoodsRecord> goods) { deliverList(1, std::move(goods)); }
  void open(const char* name, const GoodsPtr& shown, int location = 2) {
    EquipViewRequest request;
    request.item = shown;
    request.location = location;
    ASSERT_TRUE(openEquipView(ctx(), name, request));
  }
  // The newest floating message once the queue has played, "" before any.
  std::string lastFloating() {
    client_.advance(0.2);
    const auto& texts = client_.floatingTexts();
    return texts.empty() ? std::string() : texts.back();
  }
  // Presses and releases `node` over two frames, as a finger does.
  void press(const engine::Node& node) { client_.tap(node); }
};

}  // namespace client::testing

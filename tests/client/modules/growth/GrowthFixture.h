#pragma once
// A client in play for the growth features (skills, pets, rebirth): the role
// fixture with the records the tests read back from what the client sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/base/BaseView.h"
#include "client/base/ChildRef.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/alertView/AlertView.h"
#include "client/modules/fight/FightController.h"
#include "platform/net/Record.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {

class GrowthFixture : public RoleFixture {
 protected:
  void play(int level, int job = 1, int turn = 0) {
    RoleRecord record = roleRecord(level);
    record.job = static_cast<std::int8_t>(job);
    record.turn = static_cast<std::int8_t>(turn);
    startPlay(record);
    dismissTip();
    client_.clearFloatingTexts();
  }
  template <class T>
  void deliver(const T& record) {
    ASSERT_TRUE(client_.deliver(platform::recordMessage(record)));
  }
  template <int Id, class T>
  void deliver(const T& record) {
    ASSERT_TRUE(client_.deliver(platform::recordMessage<Id>(record)));
  }
  // The last message `id` the client sent, read as `T`.
  template <class T>
  T lastSent(int id) {
    auto all = client_.sent(id);
    EXPECT_FALSE(all.empty()) << "nothing sent as " << id;
    T record{};
    if (all.empty()) return record;
    platform::MessageReader reader = all.back().reader();
    EXPECT_TRUE(platform::readRecord(reader, record));
    return record;
  }
  // The child `ref` of a screen's root, as `T`.
  template <class T>
  T& childOf(BaseView& view, const ChildRef& ref) {
    auto node = std::dynamic_pointer_cast<T>(view.root()->findByPath(ref.path));
    EXPECT_NE(node, nullptr) << ref.path;
    return *node;
  }
  void confirmAlert() { EXPECT_TRUE(client_.tap("alertDialog/box/confirm")); }
  std::size_t sentOf(int id) { return client_.sent(id).size(); }
  // True once `text` floated up (floating messages show one after another: up to 3 s are let pass).
  bool shown(const std::string& text) {
    for (int frame = 0; frame < 150; ++frame) {
      const auto& texts = client_.floatingTexts();
      if (std::find(texts.begin(), texts.end(), text) != texts.end()) return true;
      client_.frame();
    }
    return false;
  }
  // Closes the first-open tip a screen may show.
  void dismissTip() {
    for (int tap = 0; tap < 3 && sharedWidgets(ctx()).alertView().isOpen(); ++tap)
      client_.tap(*sharedWidgets(ctx()).alertView().panel());
  }
};

}  // namespace client::testing

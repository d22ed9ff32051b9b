#pragma once
// A client in play on the main screen (its first-open tip dismissed), with
// helpers to deliver a record as its message and to read what was sent.

#include <string>
#include <vector>

#include "client/core/event/EventBinding.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/alertView/AlertView.h"
#include "engine/widgets/ImageView.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {

class CommerceFixture : public RoleFixture {
 protected:
  void SetUp() override {
    startPlay();
    if (sharedWidgets(ctx()).alertView().isOpen()) client_.tap(*sharedWidgets(ctx()).alertView().panel());
    client_.clearFloatingTexts();
  }
  template <class Record>
  void deliver(int id, const Record& record) {
    ASSERT_TRUE(client_.deliver(platform::recordMessage(id, record)));
  }
  std::size_t sentOf(int id) { return client_.sent(id).size(); }
  // True when `text` floated (the floating messages are read off the screen as frames pass).
  bool floated(const std::string& text) {
    for (int wait = 0; wait < 80; ++wait) {
      const auto& shown = client_.floatingTexts();
      if (std::find(shown.begin(), shown.end(), text) != shown.end()) return true;
      client_.advance(0.1);
    }
    return false;
  }
};

}  // namespace client::testing

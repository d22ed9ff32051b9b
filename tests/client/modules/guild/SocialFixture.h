#pragma once
// A client in play for the guild, chat and mail tests: the main screen's
// first-open tip is dismissed, so the first tap of a test reaches its screen.

#include <string>

#include "client/modules/SharedWidgets.h"
#include "client/modules/alertView/AlertView.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {

class SocialFixture : public RoleFixture {
 protected:
  void enterPlay(const RoleRecord& record = roleRecord()) {
    startPlay(record);
    AlertView& tip = sharedWidgets(ctx()).alertView();
    if (tip.isOpen()) client_.tap(*tip.panel());
  }
  // The newest floating message, waiting (at most 3 s) for one to show after those shown already.
  std::string lastFloating() {
    const std::size_t before = client_.floatingTexts().size();
    for (int frame = 0; frame < 150 && client_.floatingTexts().size() == before; ++frame) client_.frame();
    const auto& shown = client_.floatingTexts();
    return shown.empty() ? std::string() : shown.back();
  }
};

}  // namespace client::testing

#pragma once
// The window of the offline and quick-fight summary: time, map, fights won
// and lost, experience and level, coins, equipment dropped and sold by
// quality, chests found and opened. Made on the first summary of the run,
// then shown and hidden; a second summary while it is open replaces its lines.

#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/fight/FightResultRecord.h"

namespace client {

class RichLabel;

class FightResult : public ScreenBase {
 public:
  static constexpr const char* kLayout = "fight/fightResult.layout";
  static constexpr ChildRef kTitle{"title"}, kScroll{"scroll"}, kClose{"close"};
  static constexpr ChildRef kViewChildren[] = {kTitle, kScroll, kClose};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"fight summary", kLayouts};

  explicit FightResult(ClientContext& ctx);
  void onEnter() override;
  // Hides the window and removes every line.
  void onExit() override;
  void initReport(const FightResultRecord& record);

  std::string title() const;
  // The lines' markup, top first.
  std::vector<std::string> lines() const;
  float contentHeight() const;

  // The summary's lines as markup (exposed for the tests of their wording).
  static std::vector<std::string> linesOf(const FightResultRecord& record, ClientContext& ctx);

 private:
  std::vector<std::shared_ptr<RichLabel>> label_list;
};

}  // namespace client

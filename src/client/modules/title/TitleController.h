#pragma once
// The title controller: the player's title list, wearing or taking off a
// title, the title gained or lost, and the holders of the cross-server titles.
// Its windows are the title list (from the role-info card) and the holders
// (from the main screen's icon row).

#include <memory>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/title/TitleRecords.h"

namespace client {

class TitleView;
class CrossTitleView;

class TitleController : public Controller<TitleController> {
 public:
  explicit TitleController(ClientContext& ctx);
  ~TitleController() override;
  const char* className() const override { return "TitleController"; }

  // The title window (made on first use, else shown again), then 33000; recorded as open.
  void onEnter() override;
  // Hides the title window.
  void onExit() override;
  void request33000();
  void request33001(int type);
  void request30174();
  // The holders window (made on first use), which asks 30174; not recorded as open.
  void openCrossTitle();

  void response33000(const TitleListRecord& answer);
  void response33001(const TitleWearAnswer& answer);
  void response33002(const TitleChangeRecord& push);
  void response30174(const CrossTitleListRecord& answer);

  // Worn first, then achieved, then the rest; each group by type.
  static std::vector<TitleRow> displayOrder(std::vector<TitleRow> titles);

  struct Model {
    std::vector<TitleRow> titles;
    int opennum = 0;
    int closenum = 0;
    int dress = 0;
  };
  Model model;
  // True from a gained-title push until the role-info card opens the title window.
  bool new_title = false;
  // The gained title was seen (the role-info popup opened the title window): its badge goes.
  void clearNewTitle() { new_title = false; }

  TitleView* view() const { return view_.get(); }
  CrossTitleView* crossView() const { return crossView_.get(); }

 private:
  std::unique_ptr<TitleView> view_;
  std::unique_ptr<CrossTitleView> crossView_;
};

}  // namespace client

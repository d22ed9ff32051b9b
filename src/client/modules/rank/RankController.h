#pragma once
// The rankings: the leader of each of the seven kinds (23001) and the full
// rankings (23002 to 23005), each kept as the last answer and announced on
// the rankings' own dispatcher.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/rank/RankRecords.h"

namespace client {

class RankMainView;
class RankMoreView;

class RankController : public Controller<RankController> {
 public:
  explicit RankController(ClientContext& ctx);
  ~RankController() override;
  const char* className() const override { return "RankController"; }

  // Opens the ranking screen (made on the first call) and records it as the one open screen.
  void onEnter() override;
  void onExit() override;
  // The full ranking of the leader row's kind (made on the first call); asks that kind's list.
  void initMoreView(const RankAllVo& leader);

  void request23001();
  void request23002(int job);
  void request23003();
  void request23004();
  void request23005();
  void response23001(const RankAllListRecord& answer);
  void response23002(const RankFightNumListRecord& answer);
  void response23003(const RankGameListRecord& answer);
  void response23004(const RankGuildListRecord& answer);
  void response23005(const RankExpListRecord& answer);

  struct Model {
    std::optional<std::vector<RankAllVo>> rankAllList;
    std::optional<std::vector<RankFightNumVo>> rankFightNumList;
    std::optional<std::vector<RankGameVo>> rankGameList;
    std::optional<std::vector<RankGuildVo>> rankGuildList;
    std::optional<std::vector<RankExpVo>> rankExpList;
  };
  Model model;
  EventSystem rankDispatcher;

  RankMainView* view() const { return view_.get(); }
  RankMoreView* rankMoreView() const { return rankMoreView_.get(); }

 private:
  std::unique_ptr<RankMainView> view_;
  std::unique_ptr<RankMoreView> rankMoreView_;
};

}  // namespace client

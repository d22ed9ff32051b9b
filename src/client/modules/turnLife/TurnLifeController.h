#pragma once
// The rebirth controller: rebirth (gold coins, counted by the role's rebirth
// count), soaring (points activated one after another past five rebirths),
// the soul ring of nine nodes with its cool-down, and destiny attempts that
// fill a luck bar. It keeps the last soaring and soul states and what their
// next steps cost (`isOperate`, the main screen's badge), and owns the rebirth
// window, which closing destroys.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/turnLife/TurnLifeRecords.h"

namespace engine {
class Node;
}  // namespace engine

namespace client {

class TurnLifeMain;

struct TurnLifeConsume {
  std::optional<long long> goldConsume;
  std::optional<long long> expConsume;
  std::vector<std::pair<int, int>> goodsConsume;  // item type id, count
};

class TurnLifeController : public Controller<TurnLifeController> {
 public:
  static constexpr int kSoulKey = 1, kSoaringKey = 2;
  static constexpr int kSoulItem = 90001;
  static constexpr int kRingNodes = 9;

  explicit TurnLifeController(ClientContext& ctx);
  ~TurnLifeController() override;
  const char* className() const override { return "TurnLifeController"; }

  // Opens the rebirth window (built anew after each closing).
  void onEnter() override;
  void onExit() override;
  // Called by the window as it closes: it is destroyed once the current frame's work is done.
  void windowClosed();
  bool isOperate() const;
  void updateConsume(const TurnLifeConsume& record, int key);
  std::string dealConsume(const SoaringRecord& record) const;
  static std::string dealProperty(const SoaringRecord& record);
  static const std::vector<std::string>& getPropertyMap();

  void request32000();
  void request55001();
  void request55002();
  void request55003(int point);
  void request55101();
  void request55102(int node);
  void request55103();
  void request55104();
  void request55301();
  void request55302();

  void response32000(const TurnLifeResultRecord& answer);
  void response55001(const SoaringRecord& record);
  void response55002(const PropertyTotalsRecord& totals);
  void response55003(const TurnLifeResultRecord& answer);
  void response55101(const SoulStateRecord& state);
  void response55102(const SoulUpgradeAnswer& answer);
  void response55103(const TurnLifeResultRecord& answer);
  void response55104(const PropertyTotalsRecord& totals);
  void response55301(const DestinyRecord& record);
  void response55302(const TurnLifeResultRecord& answer);

  TurnLifeMain* view() const { return view_.get(); }
  std::map<int, TurnLifeConsume> consumeData;
  std::optional<SoaringRecord> nowSoaringData;
  std::optional<bool> isSoaring;
  std::optional<SoulStateRecord> soulInfo;

 private:
  void storeSoulConsume();
  void showText(const std::string& text);
  std::unique_ptr<TurnLifeMain> view_;
  std::unique_ptr<TurnLifeMain> closed_;
  engine::Node* timerNode_ = nullptr;
};

}  // namespace client

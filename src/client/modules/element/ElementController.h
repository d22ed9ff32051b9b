#pragma once
// The controller of the elements: the own role's four elements (fire, earth, wind, water) with their
// steps, the shards held of each, and the studies that bring shards. It owns the element messages
// (40001-40004), the element model and the element screen, and hands the four steps to the character
// screen. Every outcome is the server's; refusals are told as floating messages.

#include <memory>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/element/ElementRecords.h"
#include "client/utils/Message.h"

namespace client {

class ElementView;

// What the element answers last said.
struct ElementModel {
  // The element records in the order of the answer.
  std::vector<ElementRow> elementVoList;
  int chipHuo = 0;
  int chipTu = 0;
  int chipFeng = 0;
  int chipShui = 0;
  int freeCount = 0;
  int freeStudyCount = 0;
  // The diamonds the premium study costs.
  int gold = 0;
  // False until the first 40001 answer.
  bool loaded = false;

  // The record of element `type` (the first the answer listed), or nullptr.
  const ElementRow* elementOf(int type) const;
  // The shards held of element `type` (0 for another type).
  int chipOf(int type) const;
  void setChips(const ElementChips& chips);
};

class ElementController : public Controller<ElementController> {
 public:
  explicit ElementController(ClientContext& ctx);
  ~ElementController() override;
  const char* className() const override { return "ElementController"; }

  static constexpr int kOpenLevel = 100;
  static constexpr int kFreeStudy = 1;
  static constexpr int kPremiumStudy = 2;

  // Opens the element screen (built on first use) and asks the elements; below role level 100 only
  // tells the player.
  void onEnter() override;
  // Hides the screen.
  void onExit() override;
  // The elements go with the role.
  void onLogout() override;

  // Asks the element state (40001).
  void requestElementInfo();
  // 40002: kind 1 the free study, 2 the premium study.
  void study(int kind);
  // 40003: shards of element `from` turned into shards of `to`.
  void exchange(int from, int to);
  // 40004: raises the step of element `type`.
  void upgrade(int type);
  // One floating message of several lines.
  void showMsgs(std::vector<MessageLine> lines);

  void response40001(const ElementStateRecord& answer);
  void response40002(const ElementStudyAnswer& answer);
  void response40003(const ElementExchangeAnswer& answer);
  void response40004(const ElementUpgradeAnswer& answer);

  ElementModel model;
  ElementView* mainView() const { return mainView_.get(); }

 private:
  // The result text of a refusal.
  void refused(int result);
  void refreshView();
  std::unique_ptr<ElementView> mainView_;
};

}  // namespace client

#pragma once
// Daily gifts and gift codes: the gift list (24000), claims (24001), the
// server's push that a gift waits (24002) and gift-card codes (27000). The
// window is not one of the module manager's open views.

#include <memory>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/dailyGift/DailyGiftRecords.h"

namespace client {

class DailyGiftView;

class DailyGiftController : public Controller<DailyGiftController> {
 public:
  explicit DailyGiftController(ClientContext& ctx);
  ~DailyGiftController() override;
  const char* className() const override { return "DailyGiftController"; }

  // Opens the gift window (made on the first call); every showing asks the list.
  void onEnter() override;
  void onExit() override;

  void request24000() { send<24000>(DailyGiftRequest{}); }
  void request24001(int gift_type) { send(DailyGiftClaimRequest{static_cast<std::int8_t>(gift_type)}); }
  void request27000(const std::string& code) { send(GiftCodeRequest{code}); }

  void response24000(const DailyGiftListRecord& answer);
  void response24001(const DailyGiftResult& answer);
  void response24002(const DailyGiftRequest& push);
  void response27000(const DailyGiftResult& answer);

  struct Model {
    // Claimable gifts first.
    std::vector<DailyGiftVo> giftList;
  };
  Model model;
  EventSystem dailyGiftDispatcher;
  DailyGiftView* view() const { return view_.get(); }

 private:
  std::unique_ptr<DailyGiftView> view_;
};

}  // namespace client

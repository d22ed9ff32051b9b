#pragma once
// The Android channel of builds whose distribution type is "android": logs in
// to the game server with 10101 (uid, sid, cid), pays through `buy`, and
// reports the role and the login answer back to the channel.

#include <string>

#include "client/sdk/channels/AndroidChannelSDK.h"

namespace client {

class SingleSDK : public AndroidChannelSDK {
 public:
  // `notifyUrl`: the payment-callback address handed to every purchase.
  SingleSDK(ClientContext& ctx, std::string notifyUrl);

  // The activity's logout; its outcome comes back through the logout callback.
  void logout() override;
  // `buy` with the role, the server, the offer's names, count and amount (offer type unused).
  void charge(double price, int offerId, std::optional<int> offerType) override;
  // The nine values to the activity's uploadUserInfo, in their order.
  void uploadUserInfo(const UserInfoReport& report) override;
  // Hands the login answer to the channel unchanged.
  void loginRsp(const std::string& json) override;

  const std::string NOTIFY_URL;

 protected:
  bool holdsLoginValues() const override;
  void sendLoginMessage() override;
};

}  // namespace client

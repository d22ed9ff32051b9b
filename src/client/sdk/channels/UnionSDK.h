#pragma once
// The Android channel of builds whose distribution type is "fanti" or "rura":
// logs in to the game server with 10120 (sid, channel id) and pays through
// `charge`. It reports nothing back to the channel.

#include "client/sdk/channels/AndroidChannelSDK.h"

namespace client {

class UnionSDK : public AndroidChannelSDK {
 public:
  explicit UnionSDK(ClientContext& ctx);

  // No bridge call: the game logout, the session dropped, `first_login` set, then login.
  void logout() override;
  // `charge` with the role, the server, the offer's names and the access token (offer type unused).
  void charge(double price, int offerId, std::optional<int> offerType) override;
  void uploadUserInfo(const UserInfoReport&) override {}
  void loginRsp(const std::string&) override {}

 protected:
  bool holdsLoginValues() const override;
  void sendLoginMessage() override;
  // Shows the payload's `msg`.
  void onLoginFailed(const platform::Json& payload) override;
};

}  // namespace client

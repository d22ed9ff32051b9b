#pragma once
// Codes shared by every feature: where an item lies, and the per-login flag
// of the main screen's status requests.

namespace client {

struct GlobalConfigType {
  static constexpr int LOCATION_FIGURE = 1;      // worn by the role
  static constexpr int LOCATION_BAG = 2;         // in the bag
  static constexpr int LOCATION_PET = 3;         // worn by pets
  static constexpr int LOCATION_OTHER_ROLE = 4;  // another player's item; never sent to the server

  // False until the main screen has sent its once-per-login status requests;
  // logout and a successful reconnect clear it. One per running client.
  bool LOGOUT_REQUEST_SIGN = false;
};

}  // namespace client

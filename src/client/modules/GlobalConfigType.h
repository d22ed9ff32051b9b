#pragma once
// Codes shared by every feature: where an item lies. (The per-login flag of
// the main screen's status requests is the context's: client/core/GlobalFlags.h.)

namespace client {

struct GlobalConfigType {
  static constexpr int LOCATION_FIGURE = 1;      // worn by the role
  static constexpr int LOCATION_BAG = 2;         // in the bag
  static constexpr int LOCATION_PET = 3;         // worn by pets
  static constexpr int LOCATION_OTHER_ROLE = 4;  // another player's item; never sent to the server
};

}  // namespace client

#pragma once
// The controller of the guild. Registers its message handlers when made; their
// behaviour is added by the feature itself.

#include <optional>
#include <string>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"

namespace client {

class GuildController : public Controller<GuildController> {
 public:
  explicit GuildController(ClientContext& ctx);
  const char* className() const override { return "GuildController"; }

  struct Model {
    // The own guild's name once its record has arrived.
    std::optional<std::string> guildName;
  };
  Model model;
  // The own guild's name, once its record has arrived.
  const std::optional<std::string>& guildName() const { return model.guildName; }
  // Private dispatcher of this feature's own event ids.
  EventSystem eventDispatcher;

 private:
  void registerAllProtocals();
};

}  // namespace client

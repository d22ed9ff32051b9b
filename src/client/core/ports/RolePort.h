#pragma once
// What the channel adapters and the store purchases read of the role in play.
// The role feature installs its own at start; until then there is no role.

#include <optional>
#include <string>

namespace client {

// The role a payment is made for.
struct PayingRole {
  long long id = 0;
  std::string name;
  int level = 0;
};

class RolePort {
 public:
  virtual ~RolePort() = default;
  // The role in play, or nothing before its first record.
  virtual std::optional<PayingRole> payingRole() const = 0;
};

class NoRole : public RolePort {
 public:
  std::optional<PayingRole> payingRole() const override { return std::nullopt; }
};

class ClientContext;
// The role in play as the context's channel adapters reach it.
RolePort& rolePortOf(ClientContext& ctx);
}  // namespace client

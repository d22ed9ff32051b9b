#pragma once
// The publisher's account, order, receipt-notify and statistics services of
// the demo world (App Store edition). Every sign is checked with the keys the
// client is built with; every request is recorded.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace peers {
class HttpServices;
}

namespace devserver {

// What one request to these services carried, as the services understood it.
struct AccountRequestLog {
  std::string path;
  bool signValid = true;  // true where the request carries no sign
  std::string answer;     // the body sent back
};

class AccountWorld;

// Serves the services on `http` and returns the world (its records); the world lives as long as the handlers.
std::shared_ptr<AccountWorld> serveAccounts(peers::HttpServices& http);

// The records of every request so far, oldest first.
std::vector<AccountRequestLog> accountRequests(const AccountWorld& world);

// The user a ticket of these services was given to (the game server's ticket logins, 10100 and 10195,
// look it up); nothing for a ticket never given.
std::optional<std::string> userOfTicket(const std::string& ticket);

}  // namespace devserver

#pragma once
// The game server's knowledge of messages, one entry per message id: its name,
// the format of its fields (for printing) and an optional answer. Every
// message handed to it prints one console line: the id, the name and the
// fields, or the id and the byte length when the fields are unknown or
// secret (login and account messages 10000 to 10199 never show their values).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/peers/game/ReceivedMessage.h"

namespace peers {

class GameServer;

class MessageTable {
 public:
  // Answers one message: may send on `server`, typically on message.connection.
  using Answer = std::function<void(GameServer& server, const ReceivedMessage& message)>;

  // Teaches the table message `messageId`; a later entry for the same id replaces it.
  void teach(int messageId, std::string name, std::string format, Answer answer = {});
  bool knows(int messageId) const { return entries_.count(messageId) > 0; }
  // The ids taught again after their first entry, in the order it happened.
  const std::vector<int>& retaught() const { return retaught_; }
  // Prints the message's line and runs its answer, if any.
  void handle(GameServer& server, const ReceivedMessage& message) const;
  // The console line for `message`.
  std::string describe(const ReceivedMessage& message) const;

 private:
  struct Entry {
    std::string name;
    std::string format;
    Answer answer;
  };
  std::map<int, Entry> entries_;
  std::vector<int> retaught_;
};

}  // namespace peers

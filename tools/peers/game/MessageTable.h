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

#include "platform/net/Record.h"
#include "tools/peers/game/ReceivedMessage.h"

namespace peers {

class GameServer;

class MessageTable {
 public:
  // Answers one message: may send on `server`, typically on message.connection.
  using Answer = std::function<void(GameServer& server, const ReceivedMessage& message)>;

  // Answers one request read whole as its record; not called when the body is
  // shorter than the record (the console line says so).
  template <class Request>
  using RecordAnswer = std::function<void(GameServer& server, int connection, const Request& request)>;

  // Teaches the table message `messageId`; a later entry for the same id replaces it.
  void teach(int messageId, std::string name, std::string format, Answer answer = {});
  // Teaches the request whose body is record `Request` (`teach<Request, Id>` for a
  // record of several messages): its line prints the record's fields, and the
  // answer receives the whole record.
  template <platform::MessageRecord Request, int Id = Request::ids.first()>
  requires platform::RecordOfMessage<Request, Id>
  void teach(std::string name, RecordAnswer<Request> answer = {}) {
    Entry entry;
    entry.name = std::move(name);
    entry.format = platform::recordLetters<Request>();
    entry.readRecord = [answer = std::move(answer)](const ReceivedMessage& message,
                                                    const Described& described, GameServer* server) {
      Request request{};
      platform::MessageReader reader = message.reader();
      reader.quiet();
      const bool whole = platform::readRecord(reader, request);
      described(FieldsLine{platform::recordFields(request), whole, reader.remaining()});
      if (server != nullptr && whole && answer) answer(*server, message.connection, request);
    };
    add(Id, std::move(entry));
  }
  bool knows(int messageId) const { return entries_.count(messageId) > 0; }
  // The ids taught again after their first entry, in the order it happened.
  const std::vector<int>& retaught() const { return retaught_; }
  // Prints the message's line and runs its answer, if any.
  void handle(GameServer& server, const ReceivedMessage& message) const;
  // The console line for `message`.
  std::string describe(const ReceivedMessage& message) const;

 private:
  struct FieldsLine {
    platform::Fields fields;
    bool whole = true;
    std::size_t left = 0;
  };
  using Described = std::function<void(const FieldsLine&)>;
  struct Entry {
    std::string name;
    std::string format;
    Answer answer;
    // Records only: reads the body once as the entry's record, gives what was read for the console
    // line, then, when a server is given and the body held the whole record, runs the answer with it.
    std::function<void(const ReceivedMessage&, const Described&, GameServer*)> readRecord;
  };
  // The console line of `message` for `entry`, with the fields read by the record when there is one.
  std::string line(const Entry& entry, const ReceivedMessage& message, const FieldsLine* read) const;
  void add(int messageId, Entry entry);
  std::map<int, Entry> entries_;
  std::vector<int> retaught_;
};

}  // namespace peers

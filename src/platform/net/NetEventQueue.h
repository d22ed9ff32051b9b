#pragma once
// What a socket manager owes its listener: events queued as they happen and
// handed over from Pump(), only those queued before that pump began (what the
// callbacks cause waits for the next pump). Connections are kept by the owner
// in a map from id to a record with a `closedByClient` flag; a connect's end
// and a close are reported for every connection and forget it, a connect's
// success and arrivals only while the client has not dropped the connection.

#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "platform/net/FrameDecoder.h"
#include "platform/net/MessageAdapter.h"
#include "platform/net/NetListener.h"

namespace platform {

class NetEventQueue {
 public:
  void connected(int connectionId) { events_.push_back({Kind::Connected, connectionId}); }
  void connectFailed(int connectionId, int errorCode) {
    events_.push_back({Kind::ConnectFailed, connectionId, errorCode});
  }
  void arrived(int connectionId, Frame frame) {
    queuedBytes_ += frame.body.size();
    events_.push_back({Kind::Arrived, connectionId, 0, std::move(frame)});
  }
  void closed(int connectionId) { events_.push_back({Kind::Closed, connectionId}); }
  // Body bytes of the arrivals not yet reported.
  std::size_t queuedBytes() const { return queuedBytes_; }

  // Reports the events due now to `listener`, arrivals through `adapter`;
  // `receiving(connection)` says whether an arrival still counts on a
  // connection the client kept.
  template <typename Connection, typename Receiving>
  void deliverDue(NetListener& listener, MessageAdapter& adapter, std::map<int, Connection>& connections,
                  Receiving receiving) {
    for (std::size_t due = events_.size(); due > 0 && !events_.empty(); --due) {
      Event event = std::move(events_.front());
      events_.pop_front();
      queuedBytes_ -= event.frame.body.size();
      deliver(event, listener, adapter, connections, receiving);
    }
  }

 private:
  enum class Kind { Connected, ConnectFailed, Arrived, Closed };
  struct Event {
    Kind kind;
    int connectionId;
    int errorCode = 0;
    Frame frame;
  };

  template <typename Connection, typename Receiving>
  static void deliver(Event& event, NetListener& listener, MessageAdapter& adapter,
                      std::map<int, Connection>& connections, Receiving& receiving) {
    auto found = connections.find(event.connectionId);
    const bool dropped = found == connections.end() || found->second.closedByClient;
    switch (event.kind) {
      case Kind::Connected:
        if (!dropped) listener.OnNetAsyncConnected(true, 0, event.connectionId);
        return;
      case Kind::ConnectFailed:
        if (found != connections.end()) connections.erase(found);
        listener.OnNetAsyncConnected(false, event.errorCode, event.connectionId);
        return;
      case Kind::Arrived:
        if (dropped || !receiving(std::as_const(found->second))) return;
        adapter.deliver(event.frame.messageId, event.frame.body,
                        [&] { listener.OnNetRecv(event.frame.messageId, event.connectionId); });
        return;
      case Kind::Closed:
        if (found != connections.end()) connections.erase(found);
        listener.OnNetDisconnect(event.connectionId);
        return;
    }
  }

  std::deque<Event> events_;
  std::size_t queuedBytes_ = 0;
};

}  // namespace platform

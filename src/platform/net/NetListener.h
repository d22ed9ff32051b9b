#pragma once
// What the socket manager reports to the client, always from inside Pump() on
// the pumping thread.

namespace platform {

class NetListener {
 public:
  virtual ~NetListener() = default;
  // A connect started by Connect() ended: `success`, the system error code
  // (0 on success, ETIMEDOUT after the time-out), and the connection id.
  virtual void OnNetAsyncConnected(bool success, int errorCode, int connectionId) = 0;
  // A message arrived; its fields can be read from the message adapter during this call only.
  virtual void OnNetRecv(int messageId, int connectionId) = 0;
  // A connected connection closed, by either side; reported once per connection.
  virtual void OnNetDisconnect(int connectionId) = 0;
};

}  // namespace platform

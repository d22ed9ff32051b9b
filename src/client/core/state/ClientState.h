#pragma once
// One state of the client's state machine (Connect, Login, Game). Each state
// is one object for the whole run; entering it again resets its fields.

#include <string>

namespace client {

class ClientState {
 public:
  virtual ~ClientState() = default;
  virtual const char* name() const = 0;
  // Entered by GameContrl::createState: resets the fields and runs the entry.
  virtual void create() = 0;
  // Login: the socket is up on a fresh login. Game: a loading step with `percent`.
  virtual void onRun(int percent = 0) = 0;
  // Login: the enter-game answer succeeded. Others: nothing.
  virtual void onFinish() {}
  // Logout: the state is left.
  virtual void onStop() {}
};

}  // namespace client

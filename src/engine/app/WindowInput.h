#pragma once
// A person's input in the window, passed to the director in design space:
// the left mouse button and its motion as the touch, SDL text input,
// backspace and return to the focused edit box. Window close asks to quit;
// an exposed or resized window is shown again. With a recorder, presses and
// releases are also written down.

#include <functional>

namespace engine {

class Director;
class SdlRenderer;
class SessionRecorder;

class WindowInput {
 public:
  WindowInput(Director& director, SdlRenderer& renderer, SessionRecorder* recorder)
      : director_(director), renderer_(renderer), recorder_(recorder) {}

  // Handles every pending event; false once the window was closed.
  bool poll(const std::function<void()>& redraw);

 private:
  Director& director_;
  SdlRenderer& renderer_;
  SessionRecorder* recorder_;
  bool pressed_ = false;
};

}  // namespace engine

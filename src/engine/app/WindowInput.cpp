/*
 * Empties the SDL event queue on each poll and turns mouse, keyboard and window events into
 * director calls, with mouse positions mapped to design points first. pressed_ remembers the left
 * button between events and between polls, so motion and release count only after a press. A
 * recorder, if given, gets the same points, stamped with the director's clock.
 */
#include "engine/app/WindowInput.h"

#include "engine/automation/SessionRecorder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlLibrary.h"

namespace engine {

bool WindowInput::poll(const std::function<void()>& redraw) {
  SDL_Event event;
  bool open = true;
  while (sdl().PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        // Does not leave the loop: events queued behind the close are still handled before false
        // is returned.
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          Vec2 point = renderer_.windowToDesign(event.button.x, event.button.y);
          pressed_ = true;
          // Recorded before the director hears of the touch, so the path is looked up in the tree
          // as it stood at the press.
          if (recorder_ != nullptr && director_.runningScene() != nullptr) {
            recorder_->press(*director_.runningScene(), point, director_.now());
          }
          director_.touchBegan(point);
        }
        break;
      case SDL_MOUSEMOTION:
        if (pressed_) director_.touchMoved(renderer_.windowToDesign(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && pressed_) {
          Vec2 point = renderer_.windowToDesign(event.button.x, event.button.y);
          pressed_ = false;
          if (recorder_ != nullptr) recorder_->release(point, director_.now());
          director_.touchEnded(point);
        }
        break;
      case SDL_TEXTINPUT:
        director_.typeText(event.text.text);
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) director_.pressBackspace();
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
          director_.pressReturn();
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          renderer_.present();
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        renderer_.forgetFrame();  // the canvas is lost: the next frame is drawn whole
        redraw();
        break;
      default:
        break;
    }
  }
  return open;
}

}  // namespace engine

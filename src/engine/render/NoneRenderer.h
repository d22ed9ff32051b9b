#pragma once
// The headless renderer: draws nothing and takes no screenshots. It counts
// the frames it was given, so tests can see when the loop redrew.

#include "engine/render/Renderer.h"

namespace engine {

class NoneRenderer final : public Renderer {
 public:
  void draw(const DrawList& list) override {
    ++frames_;
    lastCommandCount_ = list.size();
  }
  bool screenshot(const std::string&) override { return false; }
  bool drawsPixels() const override { return false; }
  bool hasWindow() const override { return false; }

  int framesDrawn() const { return frames_; }
  std::size_t lastCommandCount() const { return lastCommandCount_; }

 private:
  int frames_ = 0;
  std::size_t lastCommandCount_ = 0;
};

}  // namespace engine

#pragma once
// The on-screen frame statistics of a debug build: frames a second and the
// mean frame time over the last half second, top left above every layer.
// The chat's two debug commands switch it on and off.

#include <memory>
#include <string>

#include "client/core/RunObject.h"

namespace engine {
class Label;
}  // namespace engine

namespace client {

class ClientContext;

class FrameStats : public RunObject {
 public:
  static constexpr double kPeriod = 0.5;

  explicit FrameStats(ClientContext& ctx);
  ~FrameStats() override;
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;

  void setShown(bool shown);
  bool shown() const { return shown_; }
  std::string text() const;
  void Update(double now_time, double elapse_time) override;

 private:
  ClientContext& ctx_;
  std::shared_ptr<engine::Label> label_;
  bool shown_ = false;
  int frames_ = 0;
  double elapsed_ = 0;
};

}  // namespace client

/*
 * Averages frame times over short periods and writes the result to an on-screen label. setShown
 * puts the object on the runner, whose Update calls do the counting, and takes it off again.
 */
#include "client/modules/chat/FrameStats.h"

#include <cstdio>

#include "client/ContextPlatform.h"
#include "client/core/Runner.h"
#include "client/core/display/Display.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {
constexpr float kX = 8, kY = 1128;
constexpr int kFontSize = 20;
}  // namespace

FrameStats::FrameStats(ClientContext& ctx) : ctx_(ctx) {}

FrameStats::~FrameStats() {
  runnerOf(ctx_).RemoveRunObj(this);
  if (label_) label_->removeFromParent();
}

void FrameStats::setShown(bool shown) {
  // A repeated call must not add the object to the runner a second time.
  if (shown == shown_) return;
  shown_ = shown;
  if (!shown) {
    runnerOf(ctx_).RemoveRunObj(this);
    if (label_) label_->setVisible(false);
    return;
  }
  if (!label_) {
    label_ = engine::Label::create(directorOf(ctx_).metrics(), "FPS --", kFontSize);
    label_->setAnchorPoint({0, 1});
    label_->setPosition(kX, kY);
    label_->setTextColor({0, 255, 0});
    displayOf(ctx_).TOP_GROUP().addChild(label_);
  }
  label_->setVisible(true);
  // Counts left over from a period cut short by hiding would distort the first new reading.
  frames_ = 0;
  elapsed_ = 0;
  runnerOf(ctx_).AddRunObj(this);
}

std::string FrameStats::text() const { return label_ ? label_->text() : std::string(); }

void FrameStats::Update(double, double elapse_time) {
  ++frames_;
  elapsed_ += elapse_time;
  if (elapsed_ < kPeriod) return;
  char line[64];
  // 30 frames in 0.5 s give FPS 60.0 and 16.7 ms. Both divisors are above zero here: elapsed_ has
  // reached kPeriod and frames_ was just raised.
  std::snprintf(line, sizeof line, "FPS %.1f  %.1f ms", frames_ / elapsed_, 1000.0 * elapsed_ / frames_);
  if (label_) label_->setString(line);
  frames_ = 0;
  elapsed_ = 0;
}

}  // namespace client

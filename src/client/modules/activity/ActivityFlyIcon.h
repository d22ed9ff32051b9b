#pragma once
// One icon of the main screen's row of activity icons: a tappable picture that
// swallows its touch, with an optional caption 40 points below it that can
// count down to the end of an event and then take the icon away. The row that
// owns the icon places it, gives it its picture and tap action and removes it.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine

namespace client {

class ClientContext;

class ActivityFlyIcon : public engine::Node {
 public:
  static constexpr const char* kDefaultPicture = "commonUI/res/rbtn2.png";
  static constexpr float kCaptionOffset = 40;
  static constexpr int kCaptionFontSize = 18;
  static constexpr float kCaptionWidth = 76;
  static constexpr int kCaptionColor = 2;
  static constexpr int kCountdownTag = 11030;
  static constexpr int kPeakArenaIcon = 12;

  // What the row shows for an icon: the picture and the tap action.
  struct Entry {
    std::string pic;
    std::function<void()> fun;
    // What the icon stands for; where the picture is missing its first character is drawn.
    std::string name;
  };
  // Asked when a countdown reaches 0 (the row removes the icon).
  using TimeUp = std::function<void(ActivityFlyIcon& icon)>;

  static std::shared_ptr<ActivityFlyIcon> create(ClientContext& ctx, int act_index, int index);

  // Stops a running countdown and keeps `entry`; without an entry the picture and action stay.
  void setItemInfo(const std::optional<Entry>& entry);
  void setClickFun(std::function<void()> fun) { clickFun = std::move(fun); }
  // The caption: entry n of content3 of activity_lang ("" when there is none).
  void setTitle(int n);
  // A caption counting the seconds down each second behind entry k of content2 of activity_lang;
  // at 0 the row is asked to remove the icon and, for icon 12, the peak arena's state is asked again.
  void setTimeString(double seconds, int k = 1);
  // The same countdown without the peak-arena question.
  void setTimeString2(double seconds, int k = 1);
  // Stops the countdown and takes the node off its parent.
  void onRemove();
  void showIcon() { setVisible(true); }
  void hideIcon();

  int act_index = 0;
  int index = 0;
  std::shared_ptr<engine::ImageView> img;
  std::shared_ptr<engine::Label> times_txt;
  std::optional<Entry> info;
  std::function<void()> clickFun;
  TimeUp onTimeUp;
  // The seconds the caption shows now (countdowns only).
  double seconds() const { return seconds_; }

 private:
  explicit ActivityFlyIcon(ClientContext& ctx) : ctx_(ctx) {}
  void makeCaption();
  void startCountdown(double seconds, int k, bool askPeakArena);
  void countDown(bool askPeakArena);

  ClientContext& ctx_;
  double seconds_ = 0;
  std::string suffix_;
};

}  // namespace client

#pragma once
// The free functions of every screen: button feedback, taps inside scroll views,
// the opening fade, centring, sprite-sheet effects, button countdowns and the
// visibility test. First-time flags per role live in FirstInFlags.

#include <functional>
#include <memory>
#include <string>

#include "client/utils/RichLabel.h"
#include "engine/particles/ParticleLibrary.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

class AudioManager;

// What a button action receives: the touched widget and the kind of touch event.
using ButtonAction = std::function<void(engine::Widget& widget, engine::TouchEventType type)>;

struct ButtonActions {
  ButtonAction released, pressed, moved, cancelled;
};

class UITools {
 public:
  static constexpr float kPressScale = 1.1f;
  static constexpr double kOpenFadeSeconds = 0.12;
  static constexpr int kOpenDepth = 3;

  UITools(engine::WidgetContext context, AudioManager& audio)
      : context_(context), audio_(audio), particles_(context.resources) {}

  // Shared feedback: press grows by 1.1 and tints grey, release on the node restores it, clicks
  // (unless effects are off) and runs `released`; a release outside restores it and runs `cancelled`.
  void initButtonEvent(engine::Widget& widget, ButtonActions actions = {}) const;
  void initButtonEvent(engine::Widget& widget, ButtonAction released) const {
    initButtonEvent(widget, ButtonActions{std::move(released), {}, {}, {}});
  }
  // The same without the scaling.
  void initButtonEvent2(engine::Widget& widget, ButtonActions actions = {}) const;
  void initButtonEvent2(engine::Widget& widget, ButtonAction released) const {
    initButtonEvent2(widget, ButtonActions{std::move(released), {}, {}, {}});
  }

  // True when the touch of `widget` began inside the visible rectangle of `scroll`.
  static bool isInScroll(const engine::ScrollView& scroll, const engine::Widget& widget);

  std::shared_ptr<RichLabel> createRichLabel(const RichLabelOptions& options) const {
    return RichLabel::create(context_, options);
  }

  // A sprite playing the frames "<prefix><nn>.png" of "effect/<sheet>.plist", `first` to `last`,
  // then `onEnd`; with `loop` the pair repeats for ever.
  std::shared_ptr<engine::Sprite> createAnimate(const std::string& sheet, const std::string& prefix,
                                                int first, int last, std::function<void()> onEnd = {},
                                                double frameSeconds = 0.1, bool loop = false) const;

  // An emitter of the particle file at `path` (read once a run); it emits nothing when the file is
  // missing or malformed.
  std::shared_ptr<engine::ParticleEmitter> createParticle(const std::string& path, uint32_t seed = 1) {
    return particles_.emitter(path, seed);
  }

  // Re-attaches `node` to its parent at depth 3 (actions kept) and fades it in from 50 over 0.12 s.
  static void showAnimate(engine::Node& node);
  // Anchor (0.5, 0.5) at the centre of the design screen.
  static void alignCenter(engine::Node& node);
  // The button's title followed by seconds counting down to 1 each second, then its title again.
  static void btnShowCD(engine::Button& button, int seconds);
  // True when the node and all its ancestors are visible.
  static bool isVisible(const engine::Node& node) { return node.isVisibleInTree(); }

 private:
  void attach(engine::Widget& widget, ButtonActions actions, bool scales) const;
  engine::WidgetContext context_;
  AudioManager& audio_;
  engine::ParticleLibrary particles_;
};

class ClientContext;
// The context's UI tools.
UITools& uiToolsOf(ClientContext& ctx);
}  // namespace client

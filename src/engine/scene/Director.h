#pragma once
// The director owns the running scene and the one virtual clock. Each step it
// delivers queued input, then advances the global scheduler and every running
// node's schedules and actions by exactly the step's time. Tests step it by
// hand (e.g. 0.05 s); the app steps it in real time at the frame interval.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ClipWalk.h"
#include "engine/scene/InputEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/text/TextMetrics.h"

namespace engine {

class TextInput;

inline constexpr double kFrameInterval = 0.02;

class Director {
 public:
  Director(Resources& resources, const TextMetrics& metrics);
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  Resources& resources() const { return resources_; }
  const TextMetrics& metrics() const { return metrics_; }

  // Makes `scene` the running scene, replacing (and detaching) any earlier one.
  void runWithScene(std::shared_ptr<Scene> scene);
  Scene* runningScene() const { return scene_.get(); }
  std::shared_ptr<Scene> runningSceneShared() const { return scene_; }
  // Detaches the running scene; the app loop ends when this was called.
  void end();
  bool ended() const { return ended_; }

  // Seconds on the virtual clock since the director was made.
  double now() const { return now_; }
  // One frame: input, then schedules and actions advanced by `dt`.
  void step(double dt);
  Scheduler& scheduler() { return scheduler_; }

  // --- Input (queued; a press and a release in one frame are delivered over two frames) ---
  void queueInput(InputEvent event);
  void touchBegan(Vec2 point) { queueInput({InputKind::TouchBegan, point, {}}); }
  void touchMoved(Vec2 point) { queueInput({InputKind::TouchMoved, point, {}}); }
  void touchEnded(Vec2 point) { queueInput({InputKind::TouchEnded, point, {}}); }
  void typeText(std::string text) { queueInput({InputKind::Text, {}, std::move(text)}); }
  void pressBackspace() { queueInput({InputKind::Backspace, {}, {}}); }
  void pressReturn() { queueInput({InputKind::Return, {}, {}}); }
  bool hasQueuedInput() const { return !input_.empty(); }
  // The text box that receives typed text; nullptr when none has focus.
  TextInput* focusedTextInput() const;
  void setFocusedTextInput(TextInput* input);

  // --- Frames ---
  // The running scene's draw commands, back to front; clears the change flag. The
  // list is the director's own, written over by the next render() (its storage is
  // kept across frames, so a steady scene allocates nothing to draw).
  const DrawList& render();
  // True when something visible changed since the last render().
  bool needsRedraw() const;
  // False when the last render() gave the very commands of the one before: a
  // change that shows nothing (a node moving under a hidden parent, a label set
  // to the text it had) needs no drawing.
  bool lastRenderDiffers() const { return lastDiffers_; }

  // --- Deferred layout ---
  // Nodes whose layout waits (Node::settleLater) are settled at the start of the
  // next step, before the next draw, or when this is called (before a tap).
  void settleLater(Node& node);
  void settleLayouts();

  // --- Ticking nodes (Node calls these) ---
  void track(Node& node);
  // Takes a node leaving the tree off the list of ticking nodes (a pass in
  // progress lets go of the ones it has not reached yet itself).
  void untrack(Node& node);
  // Keeps a node taken out of the tree alive until the pass or draw walk in
  // progress ends: both hold plain pointers to the nodes they visit.
  void keepUntilWalkEnds(NodePtr node);
  bool walking() const { return inPass_ || rendering_; }
  // The number of the pass in progress; 0 outside a pass.
  uint64_t passInProgress() const { return inPass_ ? pass_ : 0; }

 private:
  void deliverInput();
  void deliver(const InputEvent& event);
  void tickNodes(double dt);
  // Puts `node` in slot `kept` (and counts it) while it has work; otherwise lets it go.
  void keepTicking(Node& node, std::size_t& kept);
  // Lets go of retired_ once nothing walks the tree.
  void releaseRetired();
  // What a node of the walk inherits from its parent.
  struct Inherited {
    Affine transform;
    uint8_t opacity = 255;
    Color3 tint = kWhite;
    ClipWalk clip;  // the clips above: what lies wholly outside is skipped
  };
  void renderNode(Node& node, const Inherited& parent);

  Resources& resources_;
  const TextMetrics& metrics_;
  std::shared_ptr<Scene> scene_;
  Scheduler scheduler_;
  TouchDispatcher touches_;
  std::deque<InputEvent> input_;
  std::weak_ptr<Node> focused_;
  // The nodes with actions or schedules, in the order they became busy; an empty
  // slot is a node that left the tree, closed up by the next pass.
  std::vector<Node*> ticking_;
  std::size_t tickAt_ = 0;  // the slot the pass in progress has reached
  // Nodes taken out of the tree during the pass or walk in progress.
  std::vector<NodePtr> retired_;
  std::vector<std::weak_ptr<Node>> unsettled_;
  DrawList drawList_;  // each render is written over the last, which it is compared with as it goes
  bool lastDiffers_ = true;
  // The children of every node on the walk's path, back to back (a draw that
  // removes one leaves it alive in retired_ until the walk ends).
  std::vector<Node*> walkChildren_;
  double now_ = 0;
  uint64_t pass_ = 0;
  bool inPass_ = false;
  bool rendering_ = false;
  bool ended_ = false;
  bool sceneReplaced_ = true;
};

}  // namespace engine

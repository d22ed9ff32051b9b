/*
 * Finds nodes by path in the running scene, feeds touches and keys to the director, and steps
 * frames until that input is used up or a frame limit is reached. The input calls share
 * visibleNode() for the target and settle() for delivery, and frame() advances the clock and draws
 * only on change. Pictures and dumps show the state as it stands, without stepping the director.
 */
#include "engine/automation/AutomationDriver.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/automation/NodePath.h"
#include "engine/automation/TreeDump.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TextWrap.h"
#include "support/Console.h"

namespace engine {
namespace {

constexpr int kDragFrames = 5;
// Bounds settle(), which would otherwise not return if frames kept queueing new input.
constexpr int kMaxSettleFrames = 10;

// Creates the folder `file` goes into; false (and a console line) when it cannot be made.
bool makeFolderFor(const std::string& file, const char* step) {
  std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A bare name such as "shot.png" has no parent folder, so there is nothing to create.
  if (folder.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The error code is tested rather than the return value, since create_directories() also returns
  // false when the folder already exists.
  if (!error) return true;
  console::print(std::string("automation: ") + step + ": cannot create the folder " + folder.string() + ": " +
                 error.message());
  return false;
}

}  // namespace

Vec2 worldCentre(const Node& node) {
  return node.convertToWorldSpace(Vec2{node.contentSize().width / 2, node.contentSize().height / 2});
}

Node* AutomationDriver::visibleNode(const std::string& path, const char* step) const {
  Scene* scene = director_.runningScene();
  NodePtr node = scene != nullptr ? nodeAtPath(*scene, path) : nullptr;
  if (node == nullptr) {
    console::print(std::string("automation: ") + step + ": no node at " + path);
    return nullptr;
  }
  if (!node->isVisibleInTree()) {
    console::print(std::string("automation: ") + step + ": node " + path + " is hidden");
    return nullptr;
  }
  // The scene tree, not this pointer, keeps the node alive. A frame may remove it, so callers take
  // what they need before they settle, or watch it with a weak pointer as type() does.
  return node.get();
}

bool AutomationDriver::shows(const std::string& path) const {
  Scene* scene = director_.runningScene();
  NodePtr node = scene != nullptr ? nodeAtPath(*scene, path) : nullptr;
  return node != nullptr && node->isVisibleInTree();
}

void AutomationDriver::frame() {
  director_.step(kFrameInterval);
  if (!director_.needsRedraw()) return;
  // Must come before lastRenderDiffers(), which tells about the render just made.
  const DrawList& list = director_.render();
  if (director_.lastRenderDiffers()) renderer_.draw(list);
}

void AutomationDriver::redraw() { renderer_.draw(director_.render()); }

void AutomationDriver::settle() {
  // Runs no frame at all when nothing is queued.
  for (int i = 0; i < kMaxSettleFrames && director_.hasQueuedInput(); ++i) frame();
}

bool AutomationDriver::tap(const std::string& path) {
  // Pending layout changes are applied first, so the centre is where the node will really be when
  // touched.
  director_.settleLayouts();
  Node* node = visibleNode(path, "tap");
  if (node == nullptr) return false;
  Vec2 centre = worldCentre(*node);
  director_.touchBegan(centre);
  director_.touchEnded(centre);
  settle();
  return true;
}

bool AutomationDriver::drag(const std::string& path, float dx, float dy) {
  Node* node = visibleNode(path, "drag");
  if (node == nullptr) return false;
  Vec2 start = worldCentre(*node);
  director_.touchBegan(start);
  // Delivers the press on its own before the first move is sent.
  settle();
  for (int i = 1; i <= kDragFrames; ++i) {
    // With dx = 100 the moves land at 20, 40, 60, 80 and 100 points from the start, each settled
    // before the next; the release then repeats the last position.
    float f = static_cast<float>(i) / kDragFrames;
    director_.touchMoved(start + Vec2{dx * f, dy * f});
    settle();
  }
  director_.touchEnded(start + Vec2{dx, dy});
  settle();
  return true;
}

bool AutomationDriver::type(const std::string& path, const std::string& text) {
  Node* node = visibleNode(path, "type");
  if (node == nullptr) return false;
  auto* input = dynamic_cast<TextInput*>(node);
  if (input == nullptr) {
    console::print("automation: type: node " + path + " is not a text box");
    return false;
  }
  // The tap below runs frames, which may destroy the box. The weak pointer tells whether `input`
  // may still be used, and expired() has to be asked before hasFocus().
  std::weak_ptr<Node> alive = input->weak_from_this();
  if (!tap(path)) return false;
  if (alive.expired() || !input->hasFocus()) {
    console::print("automation: type: text box " + path + " did not take the keyboard");
    return false;
  }
  // The length is read once, before the loop, so the number of backspaces is right whether they
  // take effect at once or in a later frame.
  for (std::size_t i = utf8Length(input->text()); i > 0; --i) director_.pressBackspace();
  if (!text.empty()) director_.typeText(text);
  settle();
  return true;
}

void AutomationDriver::wait(double seconds) {
  // Written as a negation so that NaN is turned away together with zero and negative values.
  if (!(seconds > 0)) return;
  // The small addition keeps a division that ends a hair under a whole number from losing a frame:
  // 59.9999999999 still counts as 60.
  auto frames = static_cast<long long>(std::floor(seconds / kFrameInterval + 1e-9));
  for (long long i = 0; i < frames && !director_.ended(); ++i) frame();
  // The part of a frame left over is stepped on its own, so the clock moves by the full time. With
  // an interval of 0.02, waiting 0.05 gives two frames and a rest of 0.01. The rest can be
  // slightly negative after the rounding above, and the threshold below skips it.
  double rest = seconds - static_cast<double>(frames) * kFrameInterval;
  if (rest > 1e-9 && !director_.ended()) {
    director_.step(rest);
    if (director_.needsRedraw()) renderer_.draw(director_.render());
  }
}

bool AutomationDriver::screenshot(const std::string& file) {
  if (!renderer_.drawsPixels()) {
    console::print("automation: screenshot: " + file +
                   " not written: headless runs draw nothing (use a window or --offscreen)");
    return false;
  }
  if (!makeFolderFor(file, "screenshot")) return false;
  redraw();
  if (!renderer_.screenshot(file)) {
    console::print("automation: screenshot: cannot write " + file);
    return false;
  }
  return true;
}

nlohmann::json AutomationDriver::tree() const {
  Scene* scene = director_.runningScene();
  return scene != nullptr ? dumpTree(*scene) : nlohmann::json::object();
}

bool AutomationDriver::dump(const std::string& file) {
  if (!makeFolderFor(file, "dump")) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // Node texts come from peers and may hold invalid UTF-8: replaced, never thrown.
  out << tree().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Catches a failed open as well, since the stream keeps its error state through the write.
  if (!out) {
    console::print("automation: dump: cannot write " + file);
    return false;
  }
  return true;
}

void AutomationDriver::quit() { director_.end(); }

}  // namespace engine

/*
 * Walks a node tree depth first and turns each node into a JSON object. dumpTree asks the small
 * helpers for the kind, text, percent and lines of one node, then calls itself for the children.
 * The helpers find out what a node is with dynamic_cast, and an empty optional from them means
 * that the key is left out of the object.
 */
#include "engine/automation/TreeDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"

namespace engine {

std::string nodeKind(const Node& node) {
  const char* mangled = typeid(node).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. On a non-zero
  // status the mangled name is used as it is.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  std::string kind = status == 0 && demangled ? demangled.get() : mangled;
  // Keeps what follows the last "::", so "engine::Label" becomes "Label".
  if (std::size_t colon = kind.rfind("::"); colon != std::string::npos) kind = kind.substr(colon + 2);
  return kind;
}

std::string nodeText(const Node& node) {
  if (auto* label = dynamic_cast<const Label*>(&node)) return label->text();
  if (auto* input = dynamic_cast<const TextInput*>(&node)) return input->shownText();
  if (auto* button = dynamic_cast<const Button*>(&node)) return button->titleText();
  if (auto* rich = dynamic_cast<const RichText*>(&node)) {
    std::string text;
    for (const RichElement& e : rich->elements()) {
      if (e.kind == RichElement::Kind::Text) text += e.text;
      if (e.kind == RichElement::Kind::Image) text += "[image " + e.image + "]";
      if (e.kind == RichElement::Kind::NewLine) text += "\n";
    }
    return text;
  }
  return {};
}

namespace {

// The lines a label or rich text shows, as laid out (a rich text's image counts as no text).
std::optional<std::vector<std::string>> nodeLines(const Node& node) {
  if (auto* label = dynamic_cast<const Label*>(&node)) return label->lines();
  auto* rich = dynamic_cast<const RichText*>(&node);
  if (rich == nullptr) return std::nullopt;
  std::vector<std::string> lines;
  std::optional<float> bottom;  // the runs of one line share its bottom
  for (const RichRun& run : rich->runs()) {
    // A new line starts when the run's y differs from the one before: runs at y 40, 40 and 20 give
    // two lines. This relies on the runs coming line by line.
    if (!bottom || run.rect.y != *bottom) lines.emplace_back();
    bottom = run.rect.y;
    lines.back() += run.text;
  }
  return lines;
}

std::optional<float> nodePercent(const Node& node) {
  if (auto* bar = dynamic_cast<const LoadingBar*>(&node)) return bar->percent();
  if (auto* slider = dynamic_cast<const Slider*>(&node)) return static_cast<float>(slider->percent());
  return std::nullopt;
}

}  // namespace

nlohmann::json dumpTree(const Node& root) {
  // The node's own box, from (0, 0) to its content size, carried through the world transform, so
  // the scale and position of its ancestors are included.
  RectF world = applyToRect(root.nodeToWorldTransform(),
                            RectF{0, 0, root.contentSize().width, root.contentSize().height});
  nlohmann::json out = {
      {"kind", nodeKind(root)},
      {"name", root.name()},
      {"tag", root.tag()},
      {"text", nodeText(root)},
      {"visible", root.isVisible()},
      {"rect", {{"x", world.x}, {"y", world.y}, {"width", world.width}, {"height", world.height}}},
  };
  if (auto percent = nodePercent(root)) out["percent"] = *percent;
  if (auto lines = nodeLines(root)) out["lines"] = *lines;
  // Created as an array up front, so a hidden or childless node gets [] and not null.
  nlohmann::json children = nlohmann::json::array();
  if (root.isVisible()) {
    for (const NodePtr& child : root.children()) children.push_back(dumpTree(*child));
  }
  out["children"] = std::move(children);
  return out;
}

}  // namespace engine

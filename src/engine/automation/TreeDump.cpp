#include "engine/automation/TreeDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"

namespace engine {

std::string nodeKind(const Node& node) {
  const char* mangled = typeid(node).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  std::string kind = status == 0 && demangled ? demangled.get() : mangled;
  if (std::size_t colon = kind.rfind("::"); colon != std::string::npos) kind = kind.substr(colon + 2);
  return kind;
}

std::string nodeText(const Node& node) {
  if (auto* label = dynamic_cast<const Label*>(&node)) return label->text();
  if (auto* input = dynamic_cast<const TextInput*>(&node)) return input->shownText();
  if (auto* button = dynamic_cast<const Button*>(&node)) return button->titleText();
  return {};
}

nlohmann::json dumpTree(const Node& root) {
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
  nlohmann::json children = nlohmann::json::array();
  if (root.isVisible()) {
    for (const NodePtr& child : root.children()) children.push_back(dumpTree(*child));
  }
  out["children"] = std::move(children);
  return out;
}

}  // namespace engine

#pragma once
// The node tree as JSON, for scripts and tests: every node under the root
// with its kind (class name), name, tag, text, world rectangle (design space,
// origin bottom-left) and visibility; a loading bar or slider also has its
// "percent"; a label or rich text its laid-out "lines". A hidden node is listed
// without its children.
//   {"kind":"Label","name":"title","tag":-1,"text":"...","visible":true,
//    "rect":{"x":0,"y":0,"width":0,"height":0},"children":[...]}

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Node;

nlohmann::json dumpTree(const Node& root);
// The class name of `node` without namespaces ("Label", "Button", "Scene").
std::string nodeKind(const Node& node);
// The text a node shows: a label's text, an input's text, a button's title, a rich text's text elements
// (an image element as "[image PATH]", a line break as "\n"); empty otherwise.
std::string nodeText(const Node& node);

}  // namespace engine

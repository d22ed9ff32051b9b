/*
 * Turns layout text into a node tree in two stages. The text is first screened by a fast parser
 * and then parsed into a LayoutDocument, which holds the JSON and the name used in errors. A
 * NodeReader then walks that JSON, creating each node, applying the shared keys, then the keys of
 * its kind, then its children. Readers of single values record a problem and return an empty
 * optional, so control goes on until the next check of failed(); the first message wins and no
 * tree is returned. A document is never changed by a build, so it can serve many.
 */
#include "engine/layout/LayoutLoader.h"

#include <simdjson.h>

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "support/KeptScratch.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The root has depth 0, so a node at depth 64 is still read and one at 65 is refused. This bounds
// the recursion of NodeReader::read.
constexpr int kMaxDepth = 64;
// Counted over the whole tree, not per parent: node 20000 passes and the next one fails the
// layout.
constexpr int kMaxNodes = 20000;
// Numbers are cut to this size, so that every conversion to float or int is defined.
constexpr double kLargest = 1e9;

// Reads one node object; the first problem found is kept in `error` with where it is.
class NodeReader {
 public:
  NodeReader(WidgetContext context, std::string origin) : context_(context), origin_(std::move(origin)) {}

  // Reads a node and, by recursion, everything below it. A null result means that error_ is set
  // and the whole tree is given up, since each caller passes the null on. `where` grows with each
  // level, as in "root/children[2]/children[0]", so a message points at the exact node.
  NodePtr read(const Json& object, const std::string& where, int depth) {
    if (!object.is_object()) return fail(where, "a node must be an object");
    if (depth > kMaxDepth) return fail(where, "nodes nest too deep");
    if (++count_ > kMaxNodes) return fail(where, "too many nodes");
    // A misspelt key fails the load instead of being ignored. Keys starting with "_" are let
    // through unread, which leaves room for notes in a layout.
    for (const auto& [key, value] : object.items()) {
      if (!key.starts_with("_") && !known().contains(key)) return fail(where, "unknown key '" + key + "'");
    }
    std::string kind = text(object, "kind", where).value_or("Node");
    NodePtr node = make(kind, object, where);
    // make() can return a node although one of its texts had the wrong type, because it falls back
    // to an empty string; failed() catches that case.
    if (!node || failed()) return nullptr;
    // The shared keys come first: readButton relies on the content size being set already when
    // specific() runs.
    if (!common(*node, object, where)) return nullptr;
    if (!specific(*node, object, where)) return nullptr;
    if (object.contains("children")) {
      const Json& children = object["children"];
      if (!children.is_array()) return fail(where, "'children' must be a list");
      for (std::size_t i = 0; i < children.size(); ++i) {
        NodePtr child = read(children[i], where + "/children[" + std::to_string(i) + "]", depth + 1);
        if (!child) return nullptr;
        // The child's own read has already stored its "z", so it is taken from the child and
        // handed on to the call that attaches it.
        int z = child->localZOrder();
        // Children of a scroll view go to its content through addContentChild, not directly under
        // the view itself.
        if (auto* scroll = dynamic_cast<ScrollView*>(node.get())) {
          scroll->addContentChild(child, z);
        } else {
          node->addChild(child, z);
        }
      }
    }
    return node;
  }

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  // One list serves all kinds: a known key that the node's kind has no use for is accepted and not
  // read. A new key must be added here too, or read() refuses every layout that uses it.
  static const std::set<std::string, std::less<>>& known() {
    static const std::set<std::string, std::less<>> keys = {
        "kind",       "name",       "tag",        "position",
        "size",       "anchor",     "scale",      "rotation",
        "opacity",    "color",      "visible",    "z",
        "children",   "image",      "capInsets",  "scale9",
        "normal",     "pressed",    "disabled",   "title",
        "titleColor", "titleSize",  "text",       "fontSize",
        "textColor",  "dimensions", "align",      "valign",
        "outline",    "overflow",   "background", "backgroundOpacity",
        "clip",       "touch",      "swallow",    "enabled",
        "cross",      "selected",   "bar",        "progress",
        "ball",       "percent",    "direction",  "placeholder",
        "maxLength",  "password",   "innerSize",  "margin",
        "width",      "flipX",      "flipY",      "font",
        "skew"};
    return keys;
  }

  // Later problems are dropped, as they may only follow from the first. The nullptr_t result lets
  // a function that returns a NodePtr fail in one statement.
  std::nullptr_t fail(const std::string& where, const std::string& what) {
    if (error_.empty()) error_ = origin_ + ": " + where + ": " + what;
    return nullptr;
  }

  std::optional<std::string> text(const Json& o, const char* key, const std::string& where) {
    // The const operator[] of the JSON library must not be given a missing key, so contains() is
    // asked first, here and in the readers below.
    if (!o.contains(key)) return std::nullopt;
    // The comma expression records the error and then yields nullopt. To the caller a wrong type
    // therefore looks like a missing key, and only failed() tells the two apart.
    if (!o[key].is_string()) return fail(where, std::string("'") + key + "' must be a text"), std::nullopt;
    return o[key].get<std::string>();
  }

  std::optional<double> number(const Json& o, const char* key, const std::string& where) {
    if (!o.contains(key)) return std::nullopt;
    if (!o[key].is_number()) return fail(where, std::string("'") + key + "' must be a number"), std::nullopt;
    // For example, 1e12 becomes 1e9, which still fits a 32-bit int.
    return std::clamp(o[key].get<double>(), -kLargest, kLargest);
  }

  // A number cut to [low, high] before it becomes an int (a cast of a far-off value is undefined).
  std::optional<int> whole(const Json& o, const char* key, const std::string& where, double low = -1e9,
                           double high = 1e9) {
    auto value = number(o, key, where);
    if (!value) return std::nullopt;
    // The cast drops the fraction: a percent of 33.9 gives 33, and 250 with limits 0 and 100 gives
    // 100.
    return static_cast<int>(std::clamp(*value, low, high));
  }

  std::optional<bool> flag(const Json& o, const char* key, const std::string& where) {
    if (!o.contains(key)) return std::nullopt;
    if (!o[key].is_boolean())
      return fail(where, std::string("'") + key + "' must be true or false"), std::nullopt;
    return o[key].get<bool>();
  }

  // Takes a list of exactly `count` numbers. Callers index the result without checking its size,
  // so they must ask for at least as many as they use.
  std::optional<std::vector<float>> numbers(const Json& o, const char* key, std::size_t count,
                                            const std::string& where) {
    if (!o.contains(key)) return std::nullopt;
    const Json& v = o[key];
    bool ok = v.is_array() && v.size() == count;
    // `ok` is tested before each access, so a value that is not a list, or a list of the wrong
    // length, is never indexed.
    for (std::size_t i = 0; ok && i < count; ++i) ok = v[i].is_number();
    if (!ok)
      return fail(where,
                  std::string("'") + key + "' must be a list of " + std::to_string(count) + " numbers"),
             std::nullopt;
    std::vector<float> out;
    for (const Json& n : v)
      out.push_back(static_cast<float>(std::clamp(n.get<double>(), -kLargest, kLargest)));
    return out;
  }

  // Reads a colour such as "FF8000" as red 255, green 128, blue 0. A leading "#" is refused
  // because it is not a hexadecimal digit.
  std::optional<Color3> color(const Json& o, const char* key, const std::string& where) {
    auto hex = text(o, key, where);
    if (!hex) return std::nullopt;
    bool ok = hex->size() == 6 && hex->find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    if (!ok) return fail(where, std::string("'") + key + "' must be six hexadecimal digits"), std::nullopt;
    // The digits were checked above, so stoi cannot throw here, and two of them give at most 255.
    auto pair = [&](std::size_t at) {
      return static_cast<uint8_t>(std::stoi(hex->substr(at, 2), nullptr, 16));
    };
    return Color3{pair(0), pair(2), pair(4)};
  }

  // Creates a bare node of the given kind. Only what the create functions need is read here; the
  // remaining keys are left to common() and specific(). A new kind needs a line here, and any keys
  // of its own need reading in specific().
  NodePtr make(const std::string& kind, const Json& o, const std::string& where) {
    Resources& res = context_.resources;
    const TextMetrics& metrics = context_.metrics;
    std::string image = text(o, "image", where).value_or("");
    if (kind == "Node") return Node::create();
    if (kind == "Panel") return Panel::create();
    if (kind == "Sprite") return Sprite::create(res, image);
    if (kind == "Image") return ImageView::create(res, image);
    if (kind == "NineSlice") return NineSliceSprite::create(res, image);
    // The empty text and the size 20 are starting values; readLabel replaces them when the layout
    // has "text" or "fontSize".
    if (kind == "Label") return Label::create(metrics, "", 20);
    if (kind == "Button") return Button::create(res, metrics);
    if (kind == "CheckBox")
      return CheckBox::create(res, text(o, "background", where).value_or(""),
                              text(o, "cross", where).value_or(""));
    if (kind == "Slider")
      return Slider::create(res, text(o, "bar", where).value_or(""), text(o, "progress", where).value_or(""),
                            text(o, "ball", where).value_or(""));
    if (kind == "LoadingBar") return LoadingBar::create(res, image);
    if (kind == "TextField") return TextField::create(metrics);
    // The 200 by 40 size is a default; common() overrides it when the layout has a "size".
    if (kind == "EditBox")
      return EditBox::create(res, metrics, Size{200, 40}, text(o, "background", where).value_or(""));
    if (kind == "ScrollView") return ScrollView::create();
    if (kind == "PageView") return PageView::create();
    if (kind == "ListView") return ListView::create();
    if (kind == "RichText") return RichText::create(res, metrics);
    return fail(where, "unknown kind '" + kind + "'");
  }

  // Applies the keys shared by all kinds. A missing key leaves what the node was created with.
  // Reading goes on after a bad value, and the one check at the end reports it.
  bool common(Node& node, const Json& o, const std::string& where) {
    if (auto name = text(o, "name", where)) node.setName(*name);
    if (auto tag = whole(o, "tag", where)) node.setTag(*tag);
    if (auto z = whole(o, "z", where)) node.setLocalZOrder(*z);
    if (auto anchor = numbers(o, "anchor", 2, where)) node.setAnchorPoint({(*anchor)[0], (*anchor)[1]});
    if (auto size = numbers(o, "size", 2, where)) node.setContentSize({(*size)[0], (*size)[1]});
    if (auto p = numbers(o, "position", 2, where)) node.setPosition((*p)[0], (*p)[1]);
    // Either one number for both axes or a list of two. The type is tested first because number()
    // would record an error for a list.
    if (o.contains("scale")) {
      if (o["scale"].is_number()) {
        // Dereferencing is fine here: the key is present and is a number, so number() cannot come
        // back empty.
        node.setScale(static_cast<float>(*number(o, "scale", where)));
      } else if (auto s = numbers(o, "scale", 2, where)) {
        node.setScale((*s)[0], (*s)[1]);
      }
    }
    if (auto r = number(o, "rotation", where)) node.setRotation(static_cast<float>(*r));
    if (auto skew = numbers(o, "skew", 2, where)) {
      node.setSkewX((*skew)[0]);
      node.setSkewY((*skew)[1]);
    }
    // Cut to 0 to 255 before the cast, so 300 gives 255 instead of a value that does not fit a
    // byte.
    if (auto opacity = number(o, "opacity", where))
      node.setOpacity(static_cast<uint8_t>(std::clamp(*opacity, 0.0, 255.0)));
    if (auto c = color(o, "color", where)) node.setColor(*c);
    if (auto visible = flag(o, "visible", where)) node.setVisible(*visible);
    // The touch keys apply to widgets only; on other nodes they are not even checked for type.
    if (Widget* widget = node.asWidget()) {
      if (auto touch = flag(o, "touch", where)) widget->setTouchEnabled(*touch);
      if (auto swallow = flag(o, "swallow", where)) widget->setSwallowTouches(*swallow);
      if (auto enabled = flag(o, "enabled", where)) widget->setEnabled(*enabled);
    }
    return !failed();
  }

  // Tries each type in turn without an else, so a node that matches several of them gets the keys
  // of each. That is how a class derived from another one also receives the keys of its base.
  bool specific(Node& node, const Json& o, const std::string& where) {
    std::optional<CapInsets> insets;
    // Read once for all kinds, so a malformed "capInsets" fails the layout even on a node that has
    // no use for it.
    if (auto c = numbers(o, "capInsets", 4, where)) insets = CapInsets{(*c)[0], (*c)[1], (*c)[2], (*c)[3]};
    if (auto* label = dynamic_cast<Label*>(&node)) readLabel(*label, o, where);
    if (auto* button = dynamic_cast<Button*>(&node)) readButton(*button, o, where, insets);
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
      if (auto f = flag(o, "flipX", where)) sprite->setFlippedX(*f);
      if (auto f = flag(o, "flipY", where)) sprite->setFlippedY(*f);
    }
    if (auto* image = dynamic_cast<ImageView*>(&node)) {
      if (flag(o, "scale9", where).value_or(false)) image->setScale9Enabled(true);
      if (insets) image->setCapInsets(*insets);
    }
    if (auto* nine = dynamic_cast<NineSliceSprite*>(&node); nine && insets) nine->setCapInsets(*insets);
    if (auto* panel = dynamic_cast<Panel*>(&node)) readPanel(*panel, o, where);
    // Unlike most keys, "selected" and the percents below are set even when missing, to false and
    // 0.
    if (auto* box = dynamic_cast<CheckBox*>(&node))
      box->setSelected(flag(o, "selected", where).value_or(false));
    if (auto* slider = dynamic_cast<Slider*>(&node))
      slider->setPercent(whole(o, "percent", where, 0, 100).value_or(0));
    if (auto* bar = dynamic_cast<LoadingBar*>(&node)) {
      bar->setPercent(static_cast<float>(number(o, "percent", where).value_or(0)));
      if (text(o, "direction", where).value_or("left") == "right") bar->setDirection(BarDirection::Right);
    }
    if (auto* input = dynamic_cast<TextInput*>(&node)) readInput(*input, o, where);
    if (auto* rich = dynamic_cast<RichText*>(&node)) {
      if (auto w = number(o, "width", where)) rich->setFixedWidth(static_cast<float>(*w));
    }
    return !failed();
  }

  // The (void) returns leave the label half set up. That does not matter, because the error makes
  // specific() return false and the tree is dropped.
  void readLabel(Label& label, const Json& o, const std::string& where) {
    if (auto size = number(o, "fontSize", where)) label.setFontSize(static_cast<float>(*size));
    if (auto font = text(o, "font", where)) label.setFontPath(*font);
    if (auto d = numbers(o, "dimensions", 2, where)) label.setDimensions({(*d)[0], (*d)[1]});
    if (auto c = color(o, "textColor", where)) label.setTextColor(*c);
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    std::string a = text(o, "align", where).value_or("left");
    std::string v = text(o, "valign", where).value_or("top");
    if (a == "center") align = TextAlign::Center;
    if (a == "right") align = TextAlign::Right;
    if (v == "center") valign = TextVAlign::Center;
    if (v == "bottom") valign = TextVAlign::Bottom;
    // Called once with both values, so a layout that gives only "align" gets the top default for
    // the other, whatever the label had before.
    label.setAlignment(align, valign);
    std::string overflow = text(o, "overflow", where).value_or("wrap");
    if (overflow != "wrap" && overflow != "shrink")
      return (void)fail(where, "'overflow' must be \"wrap\" or \"shrink\"");
    if (overflow == "shrink") label.setOverflow(LabelOverflow::Shrink);
    if (o.contains("outline")) {
      const Json& outline = o["outline"];
      if (!outline.is_object()) return (void)fail(where, "'outline' must be an object");
      // The outline is an object of its own, so its keys are not checked against known(). An empty
      // one gives a black, opaque outline of width 1.
      double alpha = std::clamp(number(outline, "alpha", where).value_or(255), 0.0, 255.0);
      label.enableOutline(color(outline, "color", where).value_or(Color3{0, 0, 0}),
                          static_cast<float>(number(outline, "width", where).value_or(1)),
                          static_cast<uint8_t>(alpha));
    }
    if (auto t = text(o, "text", where)) label.setString(*t);
  }

  // Sets up the textures before the title. The order around the size matters, since the content
  // size from the layout has to hold after the textures are loaded.
  void readButton(Button& button, const Json& o, const std::string& where, std::optional<CapInsets> insets) {
    bool scale9 = flag(o, "scale9", where).value_or(false);
    // At this point the size is the one common() set, if the layout has a "size". It is remembered
    // before the scale9, inset and texture calls, so that it can be put back after them.
    Size given = button.contentSize();
    if (scale9) button.setScale9Enabled(true);
    if (insets) button.setCapInsets(*insets);
    button.loadTextures(text(o, "normal", where).value_or(""), text(o, "pressed", where).value_or(""),
                        text(o, "disabled", where).value_or(""));
    // With a "size" the remembered one is applied again. With scale9 alone, the size the button
    // has after loading is set explicitly. With neither, the size is left to the button.
    if (scale9 || o.contains("size"))
      button.setContentSize(o.contains("size") ? given : button.contentSize());
    if (auto title = text(o, "title", where)) button.setTitleText(*title);
    if (auto c = color(o, "titleColor", where)) button.setTitleColor(*c);
    if (auto s = number(o, "titleSize", where)) button.setTitleFontSize(static_cast<float>(*s));
  }

  // Handles plain panels and the scrolling ones. The scroll and list keys are nested, so "margin"
  // is looked at only on a ListView and "innerSize" only on a ScrollView.
  void readPanel(Panel& panel, const Json& o, const std::string& where) {
    if (auto c = color(o, "background", where)) panel.setBackgroundColor(*c);
    if (auto a = number(o, "backgroundOpacity", where))
      panel.setBackgroundColorOpacity(static_cast<uint8_t>(std::clamp(*a, 0.0, 255.0)));
    if (auto clip = flag(o, "clip", where)) panel.setClippingEnabled(*clip);
    if (auto* scroll = dynamic_cast<ScrollView*>(&panel)) {
      // A missing direction matches none of the cases below, and the view keeps the one it was
      // created with.
      std::string d = text(o, "direction", where).value_or("");
      if (d == "vertical") scroll->setDirection(ScrollDirection::Vertical);
      if (d == "horizontal") scroll->setDirection(ScrollDirection::Horizontal);
      if (d == "both") scroll->setDirection(ScrollDirection::Both);
      if (auto inner = numbers(o, "innerSize", 2, where))
        scroll->setInnerContainerSize({(*inner)[0], (*inner)[1]});
      if (auto* list = dynamic_cast<ListView*>(&panel)) {
        if (auto m = number(o, "margin", where)) list->setItemsMargin(static_cast<float>(*m));
      }
    }
  }

  void readInput(TextInput& input, const Json& o, const std::string& where) {
    if (auto p = text(o, "placeholder", where)) input.setPlaceholder(*p);
    if (auto size = number(o, "fontSize", where)) input.setFontSize(static_cast<float>(*size));
    // Negative lengths become 0 and the largest is one million.
    if (auto m = whole(o, "maxLength", where, 0, 1e6)) input.setMaxLength(*m);
    if (auto p = flag(o, "password", where)) input.setPasswordMode(*p);
    if (auto c = color(o, "textColor", where)) input.setTextColor(*c);
    // The text goes in after the length limit and the password mode, so the input already has both
    // when it receives the text.
    if (auto t = text(o, "text", where)) input.setText(*t);
  }

  WidgetContext context_;
  std::string origin_;
  std::string error_;
  // Both error_ and this counter belong to one tree, which is why build() makes a new reader each
  // time.
  int count_ = 0;
};

}  // namespace

// Defined here and only declared in the header, which keeps the JSON library out of the files that
// include it. Both members are const, so several builds can share one document.
class LayoutDocument {
 public:
  LayoutDocument(Json parsed, std::string file) : json(std::move(parsed)), origin(std::move(file)) {}
  const Json json;
  const std::string origin;
};

namespace {

struct LayoutChecker;  // names the quick check's kept parser

// The tree reader builds a whole error message and exception object for every text it
// turns away, even when asked not to throw. Layouts can come in resource updates, so a
// fast validating pass turns plainly broken text away first. It is only trusted to say
// "broken" for faults both readers refuse; whatever it refuses for its own limits (a
// number too large, nesting too deep) goes to the tree reader, which also skips a leading
// byte-order mark and stops at a zero byte.
bool plainlyNotJson(const std::string& text) {
  // Only the view is trimmed, without copying; parseDocument still hands the untouched text to the
  // tree reader.
  std::string_view body(text);
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  body = body.substr(0, body.find('\0'));  // the tree reader ends its input at a zero byte
  // A kept checker holds buffers sized to the largest text it read: keep one for usual
  // layouts only, so one huge file leaves nothing behind.
  constexpr std::size_t kKeptCheckerBytes = 64 * 1024;
  support::KeptScratch<simdjson::dom::parser, LayoutChecker> scratch(body.size() <= kKeptCheckerBytes);
  simdjson::dom::parser& checker = scratch.get();
  simdjson::dom::element root;
  // The view has no spare bytes after its end, which simdjson needs; the last argument lets it
  // work on a padded copy.
  switch (checker.parse(body.data(), body.size(), /*realloc_if_needed=*/true).get(root)) {
    case simdjson::TAPE_ERROR:
    case simdjson::STRING_ERROR:
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR:
    case simdjson::UTF8_ERROR:
    case simdjson::UNCLOSED_STRING:
    case simdjson::UNESCAPED_CHARS:
    case simdjson::EMPTY:
      return true;
    // Covers success as well as the faults not listed, such as a number error, so the answer here
    // means "let the tree reader decide", not "valid".
    default:
      return false;
  }
}

// Returns null with `error` set when either parser refuses the text. Valid JSON of the wrong
// shape, such as a bare number, passes here and is refused later by NodeReader.
LayoutDocumentPtr parseDocument(const std::string& text, const std::string& origin, std::string& error) {
  if (plainlyNotJson(text)) {
    error = origin + ": not valid JSON";
    return nullptr;
  }
  // Without exceptions a failure comes back as a discarded value, which has to be checked before
  // the JSON is used.
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    error = origin + ": not valid JSON";
    return nullptr;
  }
  return std::make_shared<const LayoutDocument>(std::move(json), origin);
}

}  // namespace

LayoutResult LayoutLoader::load(const std::string& path) const {
  std::string error;
  LayoutDocumentPtr document = read(path, error);
  if (!document) return LayoutResult{nullptr, error};
  return build(*document);
}

LayoutResult LayoutLoader::parse(const std::string& text, const std::string& origin) const {
  std::string error;
  LayoutDocumentPtr document = parseDocument(text, origin, error);
  if (!document) return LayoutResult{nullptr, error};
  return build(*document);
}

// The path doubles as the origin, so messages from a later build still name the file.
LayoutDocumentPtr LayoutLoader::read(const std::string& path, std::string& error) const {
  std::optional<std::string> text = context_.resources.readFile(path);
  if (!text) {
    error = path + ": file not found";
    return nullptr;
  }
  return parseDocument(*text, path, error);
}

// Can be called repeatedly on one document, and each call creates new nodes. Messages start at
// "root", for example "menu.json: root/children[1]: unknown key 'colour'".
LayoutResult LayoutLoader::build(const LayoutDocument& document) const {
  NodeReader reader(context_, document.origin);
  NodePtr root = reader.read(document.json, "root", 0);
  if (!root || reader.failed()) return LayoutResult{nullptr, reader.error()};
  return LayoutResult{root, {}};
}

}  // namespace engine

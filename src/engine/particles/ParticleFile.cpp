/*
 * Turns the text of an XML property list into a particle description. PlistReader walks the top
 * dictionary once and hands over a map from key to element name and text; parseParticleFile then
 * looks up the keys it knows in that map, converts them with numberOf and bounded, and fills the
 * description. The first problem ends the parse with a reason in `error` and no description.
 * loadParticleFile wraps this with reading through Resources, prints the reason on failure, and
 * settles which picture the texture name means.
 */
#include "engine/particles/ParticleFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "engine/resources/Resources.h"
#include "support/Console.h"

namespace engine {
namespace {

// The plain values of a property list's top dictionary: key -> (element name, text).
using Entries = std::map<std::string, std::pair<std::string, std::string>, std::less<>>;

// A forward scanner over the text, holding one position, `at_`. The helpers that recognise
// something move `at_` past it, so the order of the calls in read() is the grammar: space, key,
// space, value, until the closing tag. It holds a view of the text, which has to outlive the
// reader.
class PlistReader {
 public:
  // Copies no text: the strings handed out by read() are built from pieces of this view.
  explicit PlistReader(std::string_view xml) : xml_(xml) {}

  // The top dictionary's plain entries; nested dictionaries and arrays are skipped.
  std::optional<Entries> read(std::string& error) {
    // Whatever stands before the first dictionary (XML declaration, doctype, plist tag) is passed
    // over unchecked, and what follows its closing tag is not looked at.
    std::size_t start = xml_.find("<dict>");
    if (start == std::string_view::npos) return fail(error, "no dictionary");
    // 6 is the length of "<dict>", so `at_` lands on the first character inside the dictionary.
    at_ = start + 6;
    Entries entries;
    while (true) {
      skipSpaceAndComments();
      if (take("</dict>")) return entries;
      // A text that ends early also comes out here: at the end neither tag can be taken, so the
      // loop ends with an error instead of running on.
      if (!take("<key>")) return fail(error, "a key is expected at byte " + std::to_string(at_));
      std::size_t end = xml_.find("</key>", at_);
      if (end == std::string_view::npos) return fail(error, "an unclosed key");
      // The key is kept exactly as written: neither trimmed nor unescaped, so " speed" would not
      // match "speed".
      std::string key(xml_.substr(at_, end - at_));
      at_ = end + 6;
      skipSpaceAndComments();
      std::optional<std::pair<std::string, std::string>> value = readValue();
      if (!value) return fail(error, "the value of " + key + " cannot be read");
      // A skipped container has an empty element name and is not stored. A key given twice keeps
      // its later plain value.
      if (!value->first.empty()) entries[key] = std::move(*value);
    }
  }

 private:
  // Sets the reason and returns the empty result in one go, so each failing branch of read() is a
  // single return.
  static std::optional<Entries> fail(std::string& error, std::string why) {
    error = std::move(why);
    return std::nullopt;
  }

  // Moves on only when the text at `at_` matches, so callers can try one tag after another from
  // the same place. substr shortens the piece near the end of the text, which then simply does not
  // match; `at_` must never exceed the text's size, or substr throws.
  bool take(std::string_view text) {
    if (xml_.substr(at_, text.size()) != text) return false;
    at_ += text.size();
    return true;
  }

  void skipSpaceAndComments() {
    // Loops because space and comments may alternate; it returns at the first thing that is
    // neither.
    while (true) {
      while (at_ < xml_.size() && std::isspace(static_cast<unsigned char>(xml_[at_]))) ++at_;
      if (!take("<!--")) return;
      std::size_t end = xml_.find("-->", at_);
      // An unclosed comment swallows the rest of the text, so the caller's next take() fails.
      at_ = end == std::string_view::npos ? xml_.size() : end + 3;
    }
  }

  // One value: (element name, text); an empty name for a skipped container.
  std::optional<std::pair<std::string, std::string>> readValue() {
    // Booleans carry their value in the element name and leave the text empty, so numberOf refuses
    // them.
    if (take("<true/>")) return std::pair<std::string, std::string>{"true", ""};
    if (take("<false/>")) return std::pair<std::string, std::string>{"false", ""};
    // The tag is matched whole, without attributes. An element of a kind not tried here, such as
    // <date>, ends in nullopt and makes read() fail, even under a key nobody asks for.
    for (std::string_view name : {"real", "integer", "string"}) {
      std::string empty = "<" + std::string(name) + "/>";
      if (take(empty)) return std::pair<std::string, std::string>{std::string(name), ""};
      std::string open = "<" + std::string(name) + ">", close = "</" + std::string(name) + ">";
      if (!take(open)) continue;
      std::size_t end = xml_.find(close, at_);
      if (end == std::string_view::npos) return std::nullopt;
      std::string text = unescape(xml_.substr(at_, end - at_));
      at_ = end + close.size();
      return std::pair<std::string, std::string>{std::string(name), std::move(text)};
    }
    // An empty pair tells read() that a container was passed over, as opposed to nullopt for a
    // value that cannot be read.
    if (skipContainer("dict") || skipContainer("array")) return std::pair<std::string, std::string>{};
    return std::nullopt;
  }

  // Skips a nested <name>...</name> (with its own nesting); false when there is none or it never closes.
  bool skipContainer(std::string_view name) {
    // Counts only tags of its own name; an array inside a dict is passed over as plain text. For
    // <dict><dict></dict></dict> the depth goes 1, 2, 1, 0. An inner <dict/> matches neither
    // search string and leaves the depth alone.
    const std::string open = "<" + std::string(name) + ">", close = "</" + std::string(name) + ">";
    if (take("<" + std::string(name) + "/>")) return true;
    if (!take(open)) return false;
    int depth = 1;
    while (depth > 0) {
      std::size_t nextOpen = xml_.find(open, at_), nextClose = xml_.find(close, at_);
      if (nextClose == std::string_view::npos) return false;
      // With no further opening tag nextOpen is npos, the largest value, so the closing tag wins
      // the comparison.
      if (nextOpen < nextClose) {
        ++depth;
        at_ = nextOpen + open.size();
      } else {
        --depth;
        at_ = nextClose + close.size();
      }
    }
    return true;
  }

  // Decodes in a single pass, so decoded output is not decoded again: "&amp;lt;" becomes "&lt;",
  // not "<". An ampersand that begins none of the five entities is copied as it stands, numeric
  // references included.
  static std::string unescape(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      bool replaced = false;
      if (text[i] == '&') {
        for (auto [entity, c] : kEntities) {
          if (text.substr(i, entity.size()) == entity) {
            out += c;
            // The loop's own ++i steps over the entity's last character, hence the minus one.
            i += entity.size() - 1;
            replaced = true;
            break;
          }
        }
      }
      if (!replaced) out += text[i];
    }
    return out;
  }

  std::string_view xml_;
  std::size_t at_ = 0;
};

using Field = std::function<float&(ParticleDescription&)>;

// The numeric keys of a particle file and where each goes.
const std::vector<std::pair<std::string_view, Field>>& numericFields() {
  using D = ParticleDescription;
  // Each entry pairs a key with a function returning a reference into the description it is given,
  // so one loop can fill them all. A new plain float setting needs just a line here; keys needing
  // a conversion or check of their own are handled in parseParticleFile. maxRadius and minRadius
  // go to the start and end radius.
  static const std::vector<std::pair<std::string_view, Field>> kFields = {
      {"duration", [](D& d) -> float& { return d.duration; }},
      {"emissionRate", [](D& d) -> float& { return d.emissionRate; }},
      {"particleLifespan", [](D& d) -> float& { return d.life; }},
      {"particleLifespanVariance", [](D& d) -> float& { return d.lifeVariance; }},
      {"angle", [](D& d) -> float& { return d.angle; }},
      {"angleVariance", [](D& d) -> float& { return d.angleVariance; }},
      {"sourcePositionVariancex", [](D& d) -> float& { return d.sourceVarianceX; }},
      {"sourcePositionVariancey", [](D& d) -> float& { return d.sourceVarianceY; }},
      {"startParticleSize", [](D& d) -> float& { return d.startSize; }},
      {"startParticleSizeVariance", [](D& d) -> float& { return d.startSizeVariance; }},
      {"finishParticleSize", [](D& d) -> float& { return d.finishSize; }},
      {"finishParticleSizeVariance", [](D& d) -> float& { return d.finishSizeVariance; }},
      {"startColorRed", [](D& d) -> float& { return d.startColor.r; }},
      {"startColorGreen", [](D& d) -> float& { return d.startColor.g; }},
      {"startColorBlue", [](D& d) -> float& { return d.startColor.b; }},
      {"startColorAlpha", [](D& d) -> float& { return d.startColor.a; }},
      {"startColorVarianceRed", [](D& d) -> float& { return d.startColorVariance.r; }},
      {"startColorVarianceGreen", [](D& d) -> float& { return d.startColorVariance.g; }},
      {"startColorVarianceBlue", [](D& d) -> float& { return d.startColorVariance.b; }},
      {"startColorVarianceAlpha", [](D& d) -> float& { return d.startColorVariance.a; }},
      {"finishColorRed", [](D& d) -> float& { return d.finishColor.r; }},
      {"finishColorGreen", [](D& d) -> float& { return d.finishColor.g; }},
      {"finishColorBlue", [](D& d) -> float& { return d.finishColor.b; }},
      {"finishColorAlpha", [](D& d) -> float& { return d.finishColor.a; }},
      {"finishColorVarianceRed", [](D& d) -> float& { return d.finishColorVariance.r; }},
      {"finishColorVarianceGreen", [](D& d) -> float& { return d.finishColorVariance.g; }},
      {"finishColorVarianceBlue", [](D& d) -> float& { return d.finishColorVariance.b; }},
      {"finishColorVarianceAlpha", [](D& d) -> float& { return d.finishColorVariance.a; }},
      {"rotationStart", [](D& d) -> float& { return d.rotationStart; }},
      {"rotationStartVariance", [](D& d) -> float& { return d.rotationStartVariance; }},
      {"rotationEnd", [](D& d) -> float& { return d.rotationEnd; }},
      {"rotationEndVariance", [](D& d) -> float& { return d.rotationEndVariance; }},
      {"speed", [](D& d) -> float& { return d.speed; }},
      {"speedVariance", [](D& d) -> float& { return d.speedVariance; }},
      {"gravityx", [](D& d) -> float& { return d.gravityX; }},
      {"gravityy", [](D& d) -> float& { return d.gravityY; }},
      {"radialAcceleration", [](D& d) -> float& { return d.radialAcceleration; }},
      {"radialAccelVariance", [](D& d) -> float& { return d.radialAccelerationVariance; }},
      {"tangentialAcceleration", [](D& d) -> float& { return d.tangentialAcceleration; }},
      {"tangentialAccelVariance", [](D& d) -> float& { return d.tangentialAccelerationVariance; }},
      {"maxRadius", [](D& d) -> float& { return d.startRadius; }},
      {"maxRadiusVariance", [](D& d) -> float& { return d.startRadiusVariance; }},
      {"minRadius", [](D& d) -> float& { return d.endRadius; }},
      {"minRadiusVariance", [](D& d) -> float& { return d.endRadiusVariance; }},
      {"rotatePerSecond", [](D& d) -> float& { return d.rotatePerSecond; }},
      {"rotatePerSecondVariance", [](D& d) -> float& { return d.rotatePerSecondVariance; }},
  };
  return kFields;
}

// The element must be a real or an integer, and its whole text, less surrounding space, must be
// one finite number: " 12.5 " gives 12.5, while "12px" and an empty text give nullopt.
std::optional<double> numberOf(const std::pair<std::string, std::string>& value) {
  if (value.first != "real" && value.first != "integer") return std::nullopt;
  std::string_view text = value.second;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops quietly at the first character it cannot use, so `end` has to be checked too.
  // It also accepts "inf" and "nan", which isfinite turns away; a NaN would pass through
  // std::clamp unchanged.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// A file's number held within what a float carries and an emitter can use.
float bounded(double number) { return static_cast<float>(std::clamp(number, -1e6, 1e6)); }

}  // namespace

// `description` is set only at the very end, so every early return leaves it empty with `error`
// filled in.
ParticleFileResult parseParticleFile(std::string_view xml) {
  ParticleFileResult result;
  std::optional<Entries> entries = PlistReader(xml).read(result.error);
  if (!entries) return result;
  ParticleDescription d;
  for (const auto& [key, field] : numericFields()) {
    auto found = entries->find(key);
    // A key the file leaves out keeps the description's default.
    if (found == entries->end()) continue;
    std::optional<double> number = numberOf(found->second);
    if (!number) {
      result.error = std::string(key) + " is not a number";
      return result;
    }
    // Held to a million either way: 1e9 is stored as 1e6.
    field(d) = bounded(*number);
  }
  auto count = entries->find("maxParticles");
  // A missing count and one that is not a number get the same reason.
  std::optional<double> particles = count == entries->end() ? std::nullopt : numberOf(count->second);
  if (!particles) {
    result.error = "no particle count";
    return result;
  }
  // Only presence is checked here; a life that is not a number has already failed in the loop
  // above.
  if (!entries->contains("particleLifespan")) {
    result.error = "no particle life";
    return result;
  }
  // Clamped while still a double, so the cast cannot overflow; the cast then drops the fraction.
  // 2000 becomes 500, -3 becomes 0, 12.7 becomes 12.
  d.maxParticles = static_cast<int>(std::clamp(*particles, 0.0, static_cast<double>(kMostParticles)));
  if (auto type = entries->find("emitterType"); type != entries->end()) {
    std::optional<double> mode = numberOf(type->second);
    // Without the key the default mode stays, but a value other than 0 or 1 rejects the file.
    if (!mode || (*mode != 0 && *mode != 1)) {
      result.error = "an unknown emitter type";
      return result;
    }
    d.mode = *mode == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
  }
  if (auto destination = entries->find("blendFuncDestination"); destination != entries->end()) {
    std::optional<double> factor = numberOf(destination->second);
    // Any other factor, even an unreadable one, keeps the default blend rather than failing the
    // file.
    if (factor && *factor == 1) d.blend = ParticleBlend::Additive;  // "one": adds the source
  }
  if (auto texture = entries->find("textureFileName"); texture != entries->end())
    d.texture = texture->second.second;
  result.description = std::move(d);
  return result;
}

// The parser stores the texture name as the file gives it; here it becomes a path that Resources
// knows, or is emptied.
std::optional<ParticleDescription> loadParticleFile(Resources& resources, const std::string& path) {
  std::optional<std::string> text = resources.readFile(path);
  if (!text) {
    console::print("particles: " + path + " is missing; the effect is not shown");
    return std::nullopt;
  }
  ParticleFileResult read = parseParticleFile(*text);
  if (!read.description) {
    console::print("particles: " + path + " cannot be read (" + read.error + "); the effect is not shown");
    return std::nullopt;
  }
  ParticleDescription& d = *read.description;
  if (!d.texture.empty()) {
    std::size_t slash = path.rfind('/');
    // For "effect/fire.plist" and "dot.png" the slash is at 6, so the first 7 characters are kept
    // and the result is "effect/dot.png".
    std::string beside = slash == std::string::npos ? d.texture : path.substr(0, slash + 1) + d.texture;
    if (resources.imageSize(beside)) {
      d.texture = beside;
    } else if (!resources.imageSize(d.texture)) {
      d.texture.clear();
    }
  }
  // A member of a local is not moved implicitly on return; without std::move the description would
  // be copied.
  return std::move(read.description);
}

}  // namespace engine

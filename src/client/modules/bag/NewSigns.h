#pragma once
// The keyed "new" badges any screen puts on its buttons and icons: one badge
// per key, raised by one screen and cleared by another through the same key.
// The badge is a child of the node it was put on; this only remembers it.

#include <map>
#include <memory>
#include <string>

#include "client/base/Controller.h"
#include "engine/widgets/Sprite.h"

namespace client {

class NewSigns : public Controller<NewSigns> {
 public:
  static constexpr const char* kImage = "bag/res/new.png";
  static constexpr const char* kUpImage = "bag/res/up.png";
  static constexpr float kPlaceholderSize = 36;

  explicit NewSigns(ClientContext& ctx) : Controller(ctx) {}
  const char* className() const override { return "NewSigns"; }

  struct Options {
    float scale = 1;
    int mode = 0;                // 0 animated badge, 1 plain badge; other modes do nothing
    std::string image = kImage;  // the badge picture
    bool centred = false;        // on the node's centre instead of its top-right corner
  };
  // Puts the badge of `key` on `node` unless the key shows one already (wherever it is).
  void addNewSign(engine::Node& node, const std::string& key, const Options& options);
  void addNewSign(engine::Node& node, const std::string& key, float scale = 1) {
    addNewSign(node, key, Options{scale});
  }
  // Takes the badges of `key` off their nodes and forgets them; an unknown key is ignored.
  void removeNewSign(const std::string& key);

  // The animated badge of `key`, or nullptr.
  engine::Sprite* badge(const std::string& key) const;
  bool has(const std::string& key) const { return badge(key) != nullptr || plain_.count(key) != 0; }

 private:
  std::shared_ptr<engine::Sprite> makeBadge(const std::string& image, float scale) const;
  struct Animated {
    std::shared_ptr<engine::Sprite> badge;
    std::shared_ptr<engine::Sprite> animation;
  };
  std::map<std::string, Animated> animated_;
  std::map<std::string, std::shared_ptr<engine::Sprite>> plain_;
};

}  // namespace client

#pragma once
// The root of a displayed tree: a node of the design size (640 x 1136 unless given).

#include "engine/scene/Node.h"

namespace engine {

inline constexpr Size kDesignSize{640, 1136};

class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create(Size size = kDesignSize);

 protected:
  Scene() = default;
};

}  // namespace engine

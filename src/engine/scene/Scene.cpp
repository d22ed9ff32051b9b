/*
 * Creates scenes already sized; plain new reaches the protected constructor, which
 * std::make_shared could not.
 */
#include "engine/scene/Scene.h"

namespace engine {

std::shared_ptr<Scene> Scene::create(Size size) {
  std::shared_ptr<Scene> scene(new Scene());
  scene->setContentSize(size);
  return scene;
}

}  // namespace engine

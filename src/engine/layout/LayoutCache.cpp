/*
 * Looks the path up first and builds from the kept document; a new document is kept only once its
 * first build has succeeded, not merely its parse.
 */
#include "engine/layout/LayoutCache.h"

namespace engine {

LayoutResult LayoutCache::load(const std::string& path) {
  auto found = documents_.find(path);
  if (found != documents_.end()) return loader_.build(*found->second);
  std::string error;
  LayoutDocumentPtr document = loader_.read(path, error);
  if (!document) return LayoutResult{nullptr, error};
  LayoutResult result = loader_.build(*document);
  if (result) documents_.emplace(path, std::move(document));
  return result;
}

}  // namespace engine

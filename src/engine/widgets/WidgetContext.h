#pragma once
// What widgets need from the engine: files and image sizes, and text widths.
// The director offers both; tests pass fakes.

#include "engine/resources/Resources.h"
#include "engine/text/TextMetrics.h"

namespace engine {

struct WidgetContext {
  Resources& resources;
  const TextMetrics& metrics;
};

}  // namespace engine

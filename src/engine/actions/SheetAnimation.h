#pragma once
// Sprite-sheet animation: shows frames of a sheet on a Sprite one after the
// other, `secondsPerFrame` each. When the sheet is missing, the frames are
// placeholders with the requested names (drawn as boxes of the sprite's size).

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/resources/Resources.h"

namespace engine {

struct SheetAnimationOptions {
  bool loop = false;         // repeat for ever
  bool removeAtEnd = false;  // remove the sprite after the last frame (ignored with loop)
};

// Frame names "<prefix><nn>.png" for nn from `first` to `last`, numbers below 10 written with a leading 0.
std::vector<std::string> sheetFrameNames(const std::string& prefix, int first, int last);

// An animation of `frameNames` from the sheet `plist` (e.g. "effect/new.plist"); the target must be a Sprite.
ActionPtr animateSheet(Resources& resources, const std::string& plist,
                       const std::vector<std::string>& frameNames, double secondsPerFrame,
                       SheetAnimationOptions options = {});

}  // namespace engine

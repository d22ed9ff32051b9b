#pragma once
// Reads the frames of our sprite sheets: an XML property list whose top
// dictionary holds "frames", a dictionary of frame name -> dictionary with
// "frame" = "{{x,y},{w,h}}" (pixels within the sheet's image). Other keys are
// ignored. Broken or truncated text gives the frames read so far.

#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {

// Frames listed in the plist text `xml`, in file order; empty when it has none.
std::vector<SheetFrame> parseSheetPlist(std::string_view xml);

}  // namespace engine

#pragma once
// The VIP level plate (icon/vip/vip<level>.png) carries its words: where the
// art is missing it is drawn as a caption plate reading "VIP<level>", never as
// an icon tile showing only its first letter.

#include <string>

#include "engine/render/ArtLook.h"

namespace client {

inline engine::ArtLook vipPlateLook(int level) { return engine::captionLook("VIP" + std::to_string(level)); }

}  // namespace client

#pragma once
// What a node needs to add its own draw commands: the list being built, its
// node-to-design transform and the opacity and tint cascaded from its parents.

#include "engine/render/DrawList.h"
#include "engine/scene/Geometry.h"

namespace engine {

struct DrawContext {
  DrawList& list;
  Affine transform;
  uint8_t opacity = 255;  // cascaded: the node's own opacity times its parents'
  Color3 color = kWhite;  // cascaded tint

  // The cascaded tint and opacity applied to `base` (a fill, text or image colour).
  Color4 tinted(Color4 base = {}) const {
    return Color4{static_cast<uint8_t>(base.r * color.r / 255), static_cast<uint8_t>(base.g * color.g / 255),
                  static_cast<uint8_t>(base.b * color.b / 255), static_cast<uint8_t>(base.a * opacity / 255)};
  }
  // A command of `kind` over `local`, with this context's transform and tint.
  DrawCommand& add(DrawKind kind, RectF local, Color4 base = {}) {
    DrawCommand& command = list.add();
    command.kind = kind;
    command.transform = transform;
    command.local = local;
    command.color = tinted(base);
    return command;
  }
};

}  // namespace engine

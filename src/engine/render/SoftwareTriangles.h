#pragma once
// Opaque colour-blended triangles written straight into a 32-bit ARGB surface,
// pixel for pixel as SDL's software renderer writes them without blending (its
// vertex rounding, half-pixel sample points, top-left rule and colour
// arithmetic), but walking only the span of each row that lies inside and
// stepping the colours along it instead of dividing at every pixel of the
// triangle's box. For the offscreen canvas, where the flat theme's fans are
// most of a first frame.

#include <SDL.h>

#include "engine/render/FrameDamage.h"

namespace engine {

// Writes the triangles `indices[0..count)` (three a triangle) of `vertices`, every one of full alpha,
// into `target` (ARGB8888), within `clip` (target pixels); the pixels of `hidden`, when given, may be
// left as they are.
void writeTriangles(SDL_Surface& target, const SDL_Rect& clip, const SDL_Vertex* vertices, const int* indices,
                    int count, const PixelBox* hidden = nullptr);

}  // namespace engine

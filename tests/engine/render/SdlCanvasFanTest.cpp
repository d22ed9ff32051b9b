// The software canvas draws a filled polygon triangle by triangle, band by band
// (opaque ones written, not blended), and may leave a box that what follows
// covers: every case must give the very pixels of the polygon drawn in one
// piece by SDL.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/SdlCanvas.h"

namespace engine {
namespace {

// Design points count y upwards and canvas pixels downwards, so kHeight also serves to turn one
// into the other.
constexpr int kWidth = 640, kHeight = 1136;

// A surface in memory with a software renderer drawing into it. A comparison needs two: one filled
// by the canvas, one by SDL alone.
struct Target {
  Target() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    auto* pixels = static_cast<Uint32*>(surface->pixels);  // the same noise under every drawing
    unsigned seed = 12345;
    for (int i = 0; i < kWidth * kHeight; ++i) {
      seed = seed * 1103515245u + 12345u;
      // The shift drops the generator's low bits, which repeat quickly. It also clears the top
      // byte, which is then set to full alpha. Over noise, a pixel left out or blended twice shows
      // up as a difference.
      pixels[i] = (seed >> 8) | 0xff000000u;
    }
  }
  ~Target() {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  bool samePixels(const Target& other) const {
    // SDL queues draw commands; without a flush the surfaces could be compared before the drawing
    // has reached them.
    SDL_RenderFlush(renderer);
    SDL_RenderFlush(other.renderer);
    // One memcmp does for all rows because 32-bit rows have no padding: 640 * 4 = 2560 bytes each.
    return std::memcmp(surface->pixels, other.surface->pixels, std::size_t{kWidth} * kHeight * 4) == 0;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// A rounded box as a convex polygon (design points, y up), coloured from `top` to `bottom`.
std::vector<ColoredPoint> roundedPolygon(RectF box, float radius, Color4 top, Color4 bottom) {
  std::vector<ColoredPoint> points;
  // Each row is the centre of a corner's arc and the quarter turn it starts at, counterclockwise
  // from the top right.
  const float corners[4][3] = {{box.x + box.width - radius, box.y + box.height - radius, 0},
                               {box.x + radius, box.y + box.height - radius, 1},
                               {box.x + radius, box.y + radius, 2},
                               {box.x + box.width - radius, box.y + radius, 3}};
  for (const auto& corner : corners) {
    // Seven points a corner make 28 in all. With radius 0 the seven fall together, so the fan also
    // gets triangles without area.
    for (int step = 0; step <= 6; ++step) {
      const float angle = (corner[2] + step / 6.0f) * 1.5707963f;
      const float y = corner[1] + radius * std::sin(angle);
      // f runs from 0 at the bottom to 1 at the top. The clamp keeps float rounding at the edges
      // from pushing a colour out of its byte.
      const float f = std::clamp((y - box.y) / box.height, 0.0f, 1.0f);
      // t - b is an int and may be negative. From bottom 20 to top 200 at f = 0.5 this gives 20 +
      // 180 * 0.5 = 110.
      auto mix = [f](uint8_t b, uint8_t t) { return static_cast<uint8_t>(std::lround(b + (t - b) * f)); };
      points.push_back(
          {corner[0] + radius * std::cos(angle), y,
           Color4{mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b), mix(bottom.a, top.a)}});
    }
  }
  return points;
}

// The polygon in one call, as a fan from its first corner.
void drawWhole(const Target& target, const SdlCanvas& canvas, const std::vector<ColoredPoint>& points) {
  std::vector<SDL_Vertex> vertices;
  // The canvas only maps the points to pixels here; the filling is SDL's.
  for (const ColoredPoint& p : points)
    vertices.push_back(
        {canvas.point(Affine{}, p.x, p.y), {p.color.r, p.color.g, p.color.b, p.color.a}, {0, 0}});
  std::vector<int> indices;
  // n points give n - 2 triangles, so 28 give 26. Sharing corner 0 fills the shape properly only
  // because it is convex.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(target.renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

class SdlCanvasFanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the driver name when video starts, so this comes first.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(SdlCanvasFanTest, BandsGiveThePixelsOfTheWholePolygon) {
  const Color4 light{200, 180, 90, 255}, dark{20, 40, 70, 255}, seeThrough{250, 30, 30, 140};
  struct Case {
    const char* what;
    RectF box;
    float radius;
    Color4 top, bottom;
    // Left, top, right and bottom edges, not sizes: {50, 50, 50, 90} has no width. Without a value
    // nothing is clipped.
    std::optional<PixelBox> clip;
  };
  const Case cases[] = {
      {"the whole canvas, square corners", {0, 0, 640, 1136}, 0, light, dark, {}},
      {"taller than the canvas", {0, -84, 640, 1220}, 0, dark, light, {}},
      {"rounded, odd offsets", {89.3f, 510.7f, 462.4f, 32.2f}, 16, light, dark, {}},
      {"see-through gradient", {35, 200, 500, 700}, 40, seeThrough, light, {}},
      {"cut by a clip", {10, 10, 620, 1116}, 25, light, dark, PixelBox{100, 300, 421, 777}},
      {"an empty clip", {10, 10, 620, 1116}, 25, light, dark, PixelBox{50, 50, 50, 90}},
      {"partly off the canvas", {-300, 900, 800, 600}, 60, dark, light, {}},
      {"a sliver", {300, 20, 1.5f, 1000}, 0.5f, light, light, {}},
      // Square corners, filled row by row inside.
      {"square corners, odd offsets", {37.6f, 100.3f, 401.2f, 700.7f}, 0, light, dark, {}},
      {"square corners cut by a clip", {0, 0, 640, 1136}, 0, dark, light, PixelBox{33, 61, 590, 1001}},
      {"square corners, one colour", {120, 400, 400, 300}, 0, dark, dark, {}},
      {"square corners, see-through", {0, 0, 640, 1136}, 0, seeThrough, light, {}},
      {"square corners, short", {50, 600, 500, 30}, 0, light, dark, {}},
      {"square corners just inside the sides", {0.4f, 0, 639.3f, 1136}, 0, light, dark, {}},
      {"square corners just beyond the sides", {-0.6f, 3.5f, 641.2f, 1100}, 0, dark, light, {}},
  };
  for (const Case& c : cases) {
    // New targets for each case, so that the noise is not already covered by the case before.
    Target banded, whole;
    SdlCanvas canvas(banded.renderer, kWidth, kHeight), reference(whole.renderer, kWidth, kHeight);
    if (c.clip) {
      canvas.setClip(*c.clip);
      // drawWhole draws through the SDL renderer directly, so the two can agree only if setClip
      // acts on that renderer.
      reference.setClip(*c.clip);
    }
    const auto points = roundedPolygon(c.box, c.radius, c.top, c.bottom);
    canvas.fan(Affine{}, points);
    drawWhole(whole, reference, points);
    EXPECT_TRUE(banded.samePixels(whole)) << c.what;
  }
}

TEST_F(SdlCanvasFanTest, AHiddenBoxIsLeftOnlyWhereWhatFollowsCoversIt) {
  Target banded, whole;
  SdlCanvas canvas(banded.renderer, kWidth, kHeight), reference(whole.renderer, kWidth, kHeight);
  const Color4 border{90, 140, 220, 255}, top{60, 110, 200, 255}, bottom{30, 60, 130, 255};
  const RectF outer{110, 420, 420, 59}, inner{112, 422, 416, 55};
  const auto outside = roundedPolygon(outer, 10, border, border),
             inside = roundedPolygon(inner, 8, top, bottom);
  // The inside's middle band in canvas pixels (y down), two pixels in from each side.
  const PixelBox hidden{112 + 8 + 2, kHeight - (422 + 55) + 2, 112 + 416 - 8 - 2, kHeight - 422 - 2};
  // The hidden box is x 122 to 518 and y 661 to 712. The opaque inside spans x 112 to 528 and y
  // 659 to 714, and leaving out its radius of 8 at the sides keeps the cut-away corners clear of
  // the box.
  canvas.fan(Affine{}, outside, &hidden);
  canvas.fan(Affine{}, inside);
  // Here the outside is drawn in full, so any noise showing through the hidden box would make the
  // pictures differ.
  drawWhole(whole, reference, outside);
  drawWhole(whole, reference, inside);
  EXPECT_TRUE(banded.samePixels(whole));
}

}  // namespace
}  // namespace engine

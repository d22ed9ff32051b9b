#include "engine/render/FlatTheme.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SdlCanvas.h"
#include "engine/widgets/TextWrap.h"

namespace engine {
namespace {

struct Rgb {
  uint8_t r, g, b;
};

// One role's look: a fill from top to bottom colour, a border, corner radius and border width in design
// points.
struct Style {
  // Colours before tinting; drawFlat multiplies them by the command's colour and takes the alpha
  // from there.
  Rgb top, bottom;
  Rgb border;
  // 0 means no border at all: drawFlat then skips the border pass and the `border` colour is never
  // painted.
  float borderWidth;
  float radius;  // < 0: half the shorter side (round ends)
};

// The item frame's border when the command carries no accent; an accent with alpha above 0
// replaces it in drawFlat.
constexpr Rgb kNeutralFrame{150, 150, 150};

// The table of the theme. Guess and Plain leave the switch and share the grey style at the end.
// flatFillsItsBox reads radius and border width from here too, so giving a role 0 for both also
// makes it count as filling its box.
Style styleOf(ArtRole role) {
  switch (role) {
    case ArtRole::Background:
      return {{46, 58, 80}, {16, 21, 30}, {0, 0, 0}, 0, 0};
    case ArtRole::Panel:
      return {{44, 54, 70}, {34, 42, 55}, {98, 114, 136}, 2, 10};
    case ArtRole::Dialog:
      return {{56, 50, 44}, {40, 35, 31}, {196, 164, 98}, 3, 14};
    case ArtRole::Button:
      return {{78, 136, 200}, {46, 92, 150}, {146, 186, 230}, 2, 10};
    case ArtRole::ButtonPressed:
      return {{38, 76, 126}, {32, 62, 104}, {98, 138, 188}, 2, 10};
    case ArtRole::ButtonDisabled:
      return {{92, 96, 102}, {72, 76, 82}, {122, 126, 132}, 2, 10};
    case ArtRole::ButtonSelected:
      return {{236, 178, 72}, {196, 122, 36}, {255, 232, 160}, 3, 10};
    case ArtRole::Badge:
      return {{236, 64, 52}, {196, 34, 30}, {255, 236, 220}, 2, -1};
    case ArtRole::Note:
      return {{252, 240, 208}, {236, 218, 172}, {170, 120, 60}, 2, 12};
    case ArtRole::Caption:
      return {{112, 62, 40}, {78, 40, 28}, {226, 186, 104}, 2, 8};
    case ArtRole::BarTrack:
      return {{20, 24, 30}, {28, 33, 40}, {76, 86, 100}, 1, -1};
    case ArtRole::BarFill:
      return {{118, 206, 96}, {58, 148, 60}, {0, 0, 0}, 0, -1};
    case ArtRole::Knob:
      return {{236, 236, 242}, {190, 194, 204}, {110, 120, 134}, 2, -1};
    case ArtRole::Field:
      return {{18, 24, 34}, {24, 30, 42}, {88, 102, 122}, 2, 6};
    case ArtRole::CheckBox:
      return {{18, 24, 34}, {24, 30, 42}, {142, 152, 168}, 2, 4};
    case ArtRole::CheckMark:
      return {{118, 206, 96}, {58, 148, 60}, {0, 0, 0}, 0, 3};
    case ArtRole::ItemFrame:
      return {{30, 34, 42}, {24, 27, 34}, kNeutralFrame, 3, 6};
    case ArtRole::Icon:
      return {{96, 110, 132}, {70, 82, 100}, {40, 46, 56}, 1, 8};
    case ArtRole::Dot:
      return {{255, 255, 255}, {255, 255, 255}, {0, 0, 0}, 0, -1};
    case ArtRole::Guess:
    case ArtRole::Plain:
      break;
  }
  return {{60, 68, 80}, {52, 59, 70}, {86, 96, 110}, 1, 4};
}

// Case-sensitive, so the callers lower the path's case first.
bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The file name of `path` without its folder and extension.
std::string_view stemOf(std::string_view path) {
  // The folder goes first, so that a dot in a folder name is not taken for the start of the
  // extension. A name without a dot stays whole, since substr with npos runs to the end. The
  // result points into the caller's text and must not outlive it.
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return path.substr(0, path.rfind('.'));
}

// "bag/res/new.png", "bag/res/full.png", a red point: the marks that sit on a corner of what they mark.
bool isMarkImage(const std::string& path) {
  // Expects a lower-case path. "new" and "full" must be the whole stem, so "newbag.png" is no
  // mark, while the red point names may stand anywhere in the path, folders included.
  const std::string_view stem = stemOf(path);
  return stem == "new" || stem == "full" || stem.starts_with("new_") || contains(path, "redpoint") ||
         contains(path, "reddot") || contains(path, "red_point");
}

// The words a mark shows: its own, else "满" on a full mark and "新" on the others.
std::string markWords(const DrawList& list, const DrawCommand& command) {
  // Glyph id 0 is the empty name, meaning the command brings no words of its own.
  if (command.glyph != 0) return std::string(list.glyph(command));
  std::string path(list.image(command));
  // The parameter is unsigned char because tolower is undefined for negative values, which the
  // bytes of non-ASCII names can be where char is signed.
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
  return stemOf(path) == "full" ? "满" : "新";
}

// A mark's disc: the top right corner of its box, a little over half its shorter side (at most 24 points,
// so that a mark as large as the button it marks still sits in the button's corner).
RectF markDisc(RectF box) {
  constexpr float kLargestDisc = 24;
  // A 20 x 30 box at the origin gives a disc of side 12 at (8, 18); a 100 x 40 box reaches the
  // limit, with side 24 at (76, 16). Y points up, so adding the height leads to the top.
  const float side = std::min(std::min(box.width, box.height) * 0.6f, kLargestDisc);
  return RectF{box.x + box.width - side, box.y + box.height - side, side, side};
}

// A tint for an icon without one: the same name always gets the same colour.
Rgb tintFor(std::string_view seed) {
  // Only the bytes of the name count, and unsigned overflow wraps, so a name keeps its colour from
  // run to run. The cast makes bytes above 127 hash alike whether char is signed or not.
  uint32_t hash = 2166136261u;
  for (char c : seed) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  static constexpr Rgb kTints[] = {{150, 86, 70},  {156, 120, 60}, {96, 136, 70},  {60, 130, 120},
                                   {70, 104, 156}, {116, 86, 150}, {150, 80, 116}, {110, 110, 120}};
  // Adding or removing a tint changes the modulus, which gives many names another colour.
  return kTints[hash % (sizeof kTints / sizeof kTints[0])];
}

// Multiplies channel by channel: 200 under a tint of 128 becomes 100, and a white tint changes
// nothing. The theme's colours have no alpha, so the piece's opacity comes from the tint alone.
Color4 tinted(Rgb c, Color4 tint) {
  return Color4{static_cast<uint8_t>(c.r * tint.r / 255), static_cast<uint8_t>(c.g * tint.g / 255),
                static_cast<uint8_t>(c.b * tint.b / 255), tint.a};
}

// Takes `percent` off each channel, rounding down: 86 darkened by 25 is 64. The percentage must
// lie in 0 to 100 for the result to fit a byte.
Rgb darker(Rgb c, int percent) {
  auto scale = [percent](uint8_t v) { return static_cast<uint8_t>(v * (100 - percent) / 100); };
  return {scale(c.r), scale(c.g), scale(c.b)};
}

// The rounded rectangle `box` (node space) with corner radii (rx, ry) in node units, filled from `top`
// to `bottom` colour.
void roundedBox(SdlCanvas& canvas, const Affine& transform, RectF box, float rx, float ry, Color4 top,
                Color4 bottom, const PixelBox* hidden = nullptr) {
  // An empty box has nothing to fill, and colourAt below divides by the height.
  if (box.width <= 0 || box.height <= 0) return;
  // A radius above half a side would make opposite corners cross.
  rx = std::clamp(rx, 0.0f, box.width / 2);
  ry = std::clamp(ry, 0.0f, box.height / 2);
  // The gradient's colour at height y. Each outline point gets its own, which is how the fill
  // comes to run from bottom to top.
  auto colourAt = [&](float y) {
    float f = std::clamp((y - box.y) / box.height, 0.0f, 1.0f);  // 0 at the bottom
    // The bytes are promoted to int before subtracting, so a top darker than the bottom gives a
    // negative step as it should: halfway from 92 to 136 is 114.
    auto mix = [f](uint8_t b, uint8_t t) { return static_cast<uint8_t>(std::lround(b + (t - b) * f)); };
    return Color4{mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b), mix(bottom.a, top.a)};
  };
  constexpr int kCornerSteps = 6;
  constexpr float kQuarter = 1.5707963f;
  struct Corner {
    float cx, cy, from;
  };
  // Counter-clockwise from the top right, each with the angle its quarter turn starts at. Together
  // with the rising angle below this puts the points in order around the outline; another order
  // would make it cross itself.
  const Corner corners[4] = {{box.x + box.width - rx, box.y + box.height - ry, 0},
                             {box.x + rx, box.y + box.height - ry, kQuarter},
                             {box.x + rx, box.y + ry, 2 * kQuarter},
                             {box.x + box.width - rx, box.y + ry, 3 * kQuarter}};
  std::vector<ColoredPoint> points;
  points.reserve(4 * (kCornerSteps + 1));
  for (const Corner& corner : corners) {
    for (int step = 0; step <= kCornerSteps; ++step) {
      float angle = corner.from + kQuarter * static_cast<float>(step) / kCornerSteps;
      float x = corner.cx + rx * std::cos(angle), y = corner.cy + ry * std::sin(angle);
      points.push_back(ColoredPoint{x, y, colourAt(y)});
      // With square corners all steps fall on the same point, so one per corner is enough and the
      // outline has 4 points instead of 28.
      if (rx == 0 && ry == 0) break;
    }
  }
  canvas.fan(transform, points, hidden);
}

// The canvas pixels the rounded box `box` (corner width rx, node units) surely paints over
// whole when it is opaque and not turned: its middle band, two pixels in from each side.
// Nothing otherwise.
std::optional<PixelBox> surelyCovered(const SdlCanvas& canvas, const Affine& transform, RectF box, float rx,
                                      Color4 top, Color4 bottom) {
  // A turned or skewed box does not cover an upright pixel box, and a translucent one lets what
  // lies below show through.
  if (transform.b != 0 || transform.c != 0 || top.a != 255 || bottom.a != 255) return std::nullopt;
  if (!(box.width > 0 && box.height > 0)) return std::nullopt;
  rx = std::clamp(rx, 0.0f, box.width / 2);
  // Only the sides are moved in by rx: between the corner centres the box has its full height, so
  // the curves take nothing from this band.
  const SDL_FPoint a = canvas.point(transform, box.x + rx, box.y);
  const SDL_FPoint b = canvas.point(transform, box.x + box.width - rx, box.y + box.height);
  constexpr float kSpare = 2;
  // min and max put the corners in order whichever way the axes run on the canvas. Rounding goes
  // inwards: edges at 10.3 and 50.7 give the pixels 13 to 48.
  const float x0 = std::ceil(std::min(a.x, b.x) + kSpare), x1 = std::floor(std::max(a.x, b.x) - kSpare);
  const float y0 = std::ceil(std::min(a.y, b.y) + kSpare), y1 = std::floor(std::max(a.y, b.y) - kSpare);
  const float limit = 1 << 20;
  // Checked before the casts, since converting a float that does not fit an int is undefined. The
  // negated comparison also turns away NaN.
  if (!(x1 > x0 && y1 > y0) || x0 < -limit || y0 < -limit || x1 > limit || y1 > limit) return std::nullopt;
  return PixelBox{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

// A role the widget gave wins; the guess works with the size after scaling, because its size rule
// is about the screen.
ArtRole roleOf(const DrawList& list, const DrawCommand& command, float scaleX, float scaleY) {
  if (command.art.role != ArtRole::Guess) return command.art.role;
  return guessArtRole(list.image(command), command.local.width * scaleX, command.local.height * scaleY);
}

// The words of a piece: an icon's first character, white in the middle of its tile; a mark's word in its
// disc; a caption's whole text across its plate, as large as its box holds.
void drawGlyph(const DrawList& list, const DrawCommand& command, ArtRole role,
               const std::function<void(const DrawCommand&, const DrawDetails&)>& drawText) {
  // A fresh command takes only the placement and opacity from the piece, so the words move, turn
  // and fade with it but are not tinted by its colour.
  DrawCommand text;
  text.kind = DrawKind::Text;
  text.transform = command.transform;
  text.local = command.local;
  text.color = Color4{255, 255, 255, command.color.a};
  DrawDetails details;
  std::string_view name = list.glyph(command);
  const float shorter = std::min(command.local.width, command.local.height);
  if (role == ArtRole::Badge) {
    text.local = markDisc(command.local);
    details.text = markWords(list, command);
    details.fontSize = std::max(8.0f, std::min(text.local.width, text.local.height) * 0.7f);
  } else if (role == ArtRole::Caption) {
    details.text = std::string(name);
    // At least 1, so that an empty name does not divide by zero.
    const float characters = static_cast<float>(std::max<std::size_t>(1, utf8Length(name)));
    // The height or the width per character decides, whichever is tighter: on a 200 x 40 plate 4
    // characters get size 24, while 10 characters get 17.2.
    details.fontSize =
        std::max(8.0f, std::min(command.local.height * 0.6f, command.local.width * 0.86f / characters));
    text.color = Color4{255, 236, 178, command.color.a};
  } else {
    // Cut by the length of the first UTF-8 character, not by one byte, which would split a Chinese
    // character.
    details.text = std::string(name.substr(0, utf8CharacterLength(name)));
    details.fontSize = std::max(8.0f, shorter * 0.55f);
  }
  details.outlineColor = Color4{0, 0, 0, 160};
  details.outlineWidth = 1;
  details.align = TextAlign::Center;
  details.valign = TextVAlign::Center;
  drawText(text, details);
}

}  // namespace

// The first rule that fits wins, so the order carries meaning: "ui/btn_bg.png" is a Button because
// "btn" is asked before "bg", and "tipbg" has to come before "bg" to give a Dialog. Size comes
// before any name, so a piece covering the screen is a Background whatever it is called. An empty
// path can only become Background or Plain.
ArtRole guessArtRole(std::string_view image, float screenWidth, float screenHeight) {
  std::string path(image);
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
  if (screenWidth >= 576 && screenHeight >= 1000) return ArtRole::Background;
  if (isMarkImage(path)) return ArtRole::Badge;
  if (contains(path, "paopao") || contains(path, "bubble")) return ArtRole::Note;
  if (contains(path, "icon/") || contains(path, "/head/")) return ArtRole::Icon;
  if (contains(path, "quality") || contains(path, "frame")) return ArtRole::ItemFrame;
  if (contains(path, "alert") || contains(path, "dialog") || contains(path, "tipbg")) return ArtRole::Dialog;
  if (contains(path, "btn") || contains(path, "button")) return ArtRole::Button;
  if (contains(path, "tick")) return ArtRole::CheckMark;
  if (contains(path, "bar")) return ArtRole::BarTrack;
  if (contains(path, "bg") || contains(path, "box") || contains(path, "panel")) return ArtRole::Panel;
  return ArtRole::Plain;
}

namespace {

// The scales are the lengths of the transformed unit axes, so turning a piece does not change its
// role: a quarter turn at double size (a = 0, b = 2) still gives 2.
ArtRole roleOn(const DrawList& list, const DrawCommand& command) {
  const Affine& m = command.transform;
  return roleOf(list, command, std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// A badge needs no glyph, since markWords has a word for it in every case; an icon or a caption
// without one stays bare.
bool showsWords(ArtRole role, const DrawCommand& command) {
  return role == ArtRole::Badge ||
         ((role == ArtRole::Icon || role == ArtRole::Caption) && command.glyph != 0);
}

}  // namespace

bool flatShowsGlyph(const DrawList& list, const DrawCommand& command) {
  return showsWords(roleOn(list, command), command);
}

void drawFlatGlyph(const DrawList& list, const DrawCommand& command,
                   const std::function<void(const DrawCommand&, const DrawDetails&)>& drawText) {
  const ArtRole role = roleOn(list, command);
  if (showsWords(role, command)) drawGlyph(list, command, role, drawText);
}

// True only where the box itself is painted from edge to edge; in the table above that leaves the
// Background.
bool flatFillsItsBox(const DrawList& list, const DrawCommand& command) {
  const Affine& m = command.transform;
  const float scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
  // The scale limit is the one below which drawFlat paints nothing.
  if (scaleX <= 1e-6f || scaleY <= 1e-6f || command.color.a != 255) return false;
  const ArtRole role = roleOf(list, command, scaleX, scaleY);
  if (role == ArtRole::CheckMark || role == ArtRole::Icon || role == ArtRole::Badge)
    return false;  // drawn inside the box, or text
  const Style style = styleOf(role);
  return style.radius == 0 && style.borderWidth == 0;
}

void drawFlat(SdlCanvas& canvas, const DrawList& list, const DrawCommand& command,
              const FlatThemeOptions& options,
              const std::function<void(const DrawCommand&, const DrawDetails&)>& drawText) {
  const Affine& m = command.transform;
  float scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
  // Besides having nothing to show, a scale near zero would spoil the divisions by scaleX and
  // scaleY further down.
  if (scaleX <= 1e-6f || scaleY <= 1e-6f || command.color.a == 0) return;
  ArtRole role = roleOf(list, command, scaleX, scaleY);
  Style style = styleOf(role);
  bool accented = command.art.accentAlpha > 0;
  Rgb accent{command.art.accentR, command.art.accentG, command.art.accentB};
  if (role == ArtRole::ItemFrame && accented) style.border = accent;
  if (role == ArtRole::Icon) {
    // The accent comes first, then a colour from the icon's name, or from the image path when
    // there is no name. A tint of (150, 86, 70) gives the bottom (112, 64, 52) and the border (67,
    // 38, 31).
    Rgb tint = accented ? accent : tintFor(command.glyph == 0 ? list.image(command) : list.glyph(command));
    style.top = tint;
    style.bottom = darker(tint, 25);
    style.border = darker(tint, 55);
  }
  RectF box = command.local;
  if (role == ArtRole::CheckMark) {  // a smaller square inside the check box
    box = RectF{box.x + box.width * 0.25f, box.y + box.height * 0.25f, box.width * 0.5f, box.height * 0.5f};
  } else if (role == ArtRole::Badge) {
    box = markDisc(box);
  }
  // Measured after scaling, because the style's radius and border are in design points. They are
  // divided by the scale again where roundedBox wants node units.
  float shorter = std::min(box.width * scaleX, box.height * scaleY);
  // A 200 x 20 bar track gets radius 10, which makes its ends round; a panel 12 points high gets 6
  // instead of its 10.
  float radius = style.radius < 0 ? shorter / 2 : std::min(style.radius, shorter / 2);
  Color4 tint = command.color;
  if (style.borderWidth > 0) {
    // Dividing by the scale keeps the border equally wide on the screen: 2 points at scale 0.5 are
    // 4 node units. On a tiny box the border stops at half the side; the inside is then empty,
    // roundedBox skips it and the piece is all border.
    float bx = std::min(style.borderWidth / scaleX, box.width / 2),
          by = std::min(style.borderWidth / scaleY, box.height / 2);
    const RectF inside{box.x + bx, box.y + by, box.width - 2 * bx, box.height - 2 * by};
    // Smaller by the border's width, so that both curves share a centre and the border stays even
    // around the corners.
    const float insideRadius = std::max(0.0f, radius - style.borderWidth);
    // The border's pixels under the opaque inside are painted over at once: they are skipped.
    const std::optional<PixelBox> under = surelyCovered(canvas, m, inside, insideRadius / scaleX,
                                                        tinted(style.top, tint), tinted(style.bottom, tint));
    roundedBox(canvas, m, box, radius / scaleX, radius / scaleY, tinted(style.border, tint),
               tinted(style.border, tint), under ? &*under : nullptr);
    box = inside;
    radius = insideRadius;
  }
  // The inside, or the whole box when there is no border. It must match the box, radius and
  // colours given to surelyCovered above, otherwise pixels left out of the border would stay
  // unpainted.
  roundedBox(canvas, m, box, radius / scaleX, radius / scaleY, tinted(style.top, tint),
             tinted(style.bottom, tint));
  // After both fills, which would otherwise cover the words.
  drawFlatGlyph(list, command, drawText);
  if (options.crosses) canvas.crossedBox(m, command.local, command.color);
}

}  // namespace engine

#pragma once
// SDL_image, opened when an image is first read or written instead of linked: it
// and its codecs (PNG, JPEG, TIFF, WebP and what they bring) are a tenth of the
// libraries a start-up would load, and a screen drawn without art needs none.

struct SDL_Surface;

namespace engine {

// IMG_Load: the image at `path`, or nullptr (SDL's error tells why).
SDL_Surface* loadImageFile(const char* path);
// IMG_SavePNG: 0 when `surface` was written to `path` as PNG.
int savePngFile(SDL_Surface* surface, const char* path);

}  // namespace engine

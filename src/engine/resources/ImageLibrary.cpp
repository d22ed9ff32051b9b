#include "engine/resources/ImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include "support/DynamicLibrary.h"

namespace engine {
namespace {

struct ImageFunctions {
  decltype(&::IMG_Load) Load = nullptr;
  decltype(&::IMG_SavePNG) SavePNG = nullptr;
};

bool takeAll(void* library, ImageFunctions& functions) {
  return support::takeSymbol(library, "IMG_Load", functions.Load) &&
         support::takeSymbol(library, "IMG_SavePNG", functions.SavePNG);
}

// Opened on the first call (concurrent first calls wait for it); nullptr after one console line.
const ImageFunctions* images() {
  static const ImageFunctions* const opened = support::openLibraryTable<ImageFunctions>(
      {"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, "images", "image", takeAll);
  return opened;
}

}  // namespace

SDL_Surface* loadImageFile(const char* path) {
  const ImageFunctions* functions = images();
  if (functions == nullptr) {
    SDL_SetError("no image library");
    return nullptr;
  }
  return functions->Load(path);
}

int savePngFile(SDL_Surface* surface, const char* path) {
  const ImageFunctions* functions = images();
  if (functions == nullptr) {
    SDL_SetError("no image library");
    return -1;
  }
  return functions->SavePNG(surface, path);
}

}  // namespace engine

#include "engine/resources/ImageLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "support/Console.h"
#include "support/DynamicLibrary.h"

namespace engine {
namespace {

struct ImageFunctions {
  decltype(&::IMG_Load) Load = nullptr;
  decltype(&::IMG_SavePNG) SavePNG = nullptr;
};

// Opened on the first call (concurrent first calls wait for it); nullptr after one console line.
const ImageFunctions* images() {
  static const ImageFunctions* const opened = []() -> const ImageFunctions* {
    std::string why;
    void* library = support::openFirstLibrary({"libSDL2_image-2.0.so.0", "libSDL2_image.so"}, why);
    if (library == nullptr) {
      console::print("images: no image library: " + why);
      return nullptr;
    }
    static ImageFunctions functions;
    if (!support::takeSymbol(library, "IMG_Load", functions.Load) ||
        !support::takeSymbol(library, "IMG_SavePNG", functions.SavePNG)) {
      console::print("images: the image library lacks a function");
      return nullptr;
    }
    return &functions;
  }();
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

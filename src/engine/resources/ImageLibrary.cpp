#include "engine/resources/ImageLibrary.h"

#include <SDL_image.h>

#include "engine/sdl/SdlLibrary.h"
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

// SDL's error for the callers that read it; SDL itself is there whenever the image library was.
void noImageLibrary() {
  if (const SdlLibrary* library = sdlLibrary()) library->SetError("no image library");
}

}  // namespace

SDL_Surface* loadImageFile(const char* path) {
  const ImageFunctions* functions = images();
  if (functions == nullptr) {
    noImageLibrary();
    return nullptr;
  }
  return functions->Load(path);
}

int savePngFile(SDL_Surface* surface, const char* path) {
  const ImageFunctions* functions = images();
  if (functions == nullptr) {
    noImageLibrary();
    return -1;
  }
  return functions->SavePNG(surface, path);
}

}  // namespace engine

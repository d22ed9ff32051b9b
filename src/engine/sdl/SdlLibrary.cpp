#include "engine/sdl/SdlLibrary.h"

#include <cstdlib>

#include "engine/sdl/SdlOpening.h"
#include "support/DynamicLibrary.h"

namespace engine {
namespace {

bool takeSdl(void* library, SdlLibrary& table) {
  bool all = true;
#define ENGINE_TAKE(name) all = support::takeSymbol(library, "SDL_" #name, table.name) && all;
  ENGINE_SDL_FUNCTIONS(ENGINE_TAKE)
#undef ENGINE_TAKE
  return all;
}

bool takeTtf(void* library, TtfLibrary& table) {
  bool all = true;
#define ENGINE_TAKE(name) all = support::takeSymbol(library, "TTF_" #name, table.name) && all;
  ENGINE_TTF_FUNCTIONS(ENGINE_TAKE)
#undef ENGINE_TAKE
  return all;
}

const SdlLibrary* openSdl() {
  const SdlLibrary* table =
      support::openLibraryTable<SdlLibrary>({"libSDL2-2.0.so.0", "libSDL2.so"}, "engine", "SDL", takeSdl);
  if (table != nullptr) table->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return table;
}

// SDL2's own table first, in the same call: the font cache calls SDL2 too, and opening SDL2's
// table later could wait for the loader behind another thread's opening.
const TtfLibrary* openTtf() {
  if (sdlLibrary() == nullptr) return nullptr;  // its console line said why
  return support::openLibraryTable<TtfLibrary>({"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"}, "text", "font",
                                               takeTtf);
}

// The table of a library known to be open; a caller that should have asked whether it opens first
// ends the process here instead of calling through nothing.
template <class Table>
const Table& openTable(const Table* table) {
  if (table == nullptr) std::abort();
  return *table;
}

}  // namespace

const SdlLibrary* sdlLibrary() {
  static const SdlLibrary* const opened = openSdl();
  return opened;
}

const SdlLibrary& sdl() { return openTable(sdlLibrary()); }

const char* sdlError() {
  const SdlLibrary* table = sdlLibrary();
  return table != nullptr ? table->GetError() : "no SDL library";
}

const TtfLibrary* ttfLibrary() {
  static const TtfLibrary* const opened = openTtf();
  return opened;
}

const TtfLibrary& ttf() { return openTable(ttfLibrary()); }

void openSdlLibraries() { ttfLibrary(); }

bool sdlOpens() { return sdlLibrary() != nullptr; }

}  // namespace engine

#pragma once
// SDL2 and SDL2_ttf opened ahead of their first use (engine/sdl/SdlLibrary.h),
// for code that includes no SDL header.

namespace engine {

// Opens SDL2 and SDL2_ttf (each once, whatever thread asks first): for a worker to call ahead of
// their first use. Nothing here starts SDL itself.
void openSdlLibraries();

// True when SDL2 opens (waiting for an opening under way, or opening it).
bool sdlOpens();

}  // namespace engine

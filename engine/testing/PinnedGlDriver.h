#pragma once

#include <dlfcn.h>

namespace engine::testing {

// Mesa's EGL and its software driver free their globals only when they are unloaded, which
// SDL_Quit does; the leak checker then reports them from an unknown module. Kept loaded, they
// stay reachable. Where these files do not exist this does nothing.
inline void* const kPinnedEgl = dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
inline void* const kPinnedGlDriver =
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);

}  // namespace engine::testing

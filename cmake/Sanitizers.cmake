# float-cast-overflow is not part of "undefined": a number from a peer cast to
# an integer type it does not fit is caught too.
if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# Undefined behaviour alone, for a second compiler's view (scripts/test's clang job).
option(UB_SANITIZE "Build with UndefinedBehaviorSanitizer only, float-cast-overflow included" OFF)
if(UB_SANITIZE)
  add_compile_options(-fsanitize=undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=undefined,float-cast-overflow)
endif()

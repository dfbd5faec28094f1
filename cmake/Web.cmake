# The browser build (emcmake): SDL2, SDL2_ttf, SDL2_image, FreeType and Bullet come as static
# WebAssembly libraries from PASTIME_WEB_PREFIX (scripts/web builds them from Debian's sources),
# standing in for the pkg-config targets of the desktop build.
set(PASTIME_WEB_PREFIX "" CACHE PATH "Prefix holding the WebAssembly builds of the libraries")
set(PASTIME_WEB_OUTPUT "${PROJECT_BINARY_DIR}" CACHE PATH "Where pastime.js and its files go")
set(PASTIME_WEB_ASSETS "${PROJECT_SOURCE_DIR}/assets" CACHE PATH "The assets packed into pastime.data")
set(PASTIME_WEB_CLOSURE "" CACHE FILEPATH "The Closure Compiler the script is shrunk with (none: not shrunk)")
if(NOT EXISTS "${PASTIME_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly SDL2 under PASTIME_WEB_PREFIX='${PASTIME_WEB_PREFIX}': run ./scripts/web")
endif()
set(web_lib ${PASTIME_WEB_PREFIX}/lib)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${PASTIME_WEB_PREFIX}/include/SDL2 ${PASTIME_WEB_PREFIX}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2.a)

add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET INTERFACE ${PASTIME_WEB_PREFIX}/include/bullet)
target_link_libraries(PkgConfig::BULLET INTERFACE
  ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)

# This libc++ has coroutines only as <experimental/coroutine> (see platform/core/coroutine.h).
# Built without exceptions: nothing the page runs needs to catch one (the stored files' JSON reader
# reports a corrupt text without throwing; the catches of desktop runs compile only where exceptions are
# on), and this emscripten's exceptions are JavaScript-made, sending every call that might throw
# through a JavaScript trampoline. A throw stops the page as an uncaught one would.
add_compile_options(-fno-exceptions -Wno-deprecated-experimental-coroutine -fconstexpr-steps=20000000)
add_link_options(-fno-exceptions)
# Position-independent throughout: the game is a main module, and the 3D games a side module it links
# in after the menu is up (app/CMakeLists.txt); scripts/web builds the libraries the same way.
add_compile_options(-fPIC)
# No checkout's own path in what is compiled in (file names in assertions), so two checkouts of the
# same source build the same bytes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

# For size: a phone downloads every byte before the first frame. Link-time optimisation across our
# own code; the linker's wasm-opt pass shrinks the whole module.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
add_compile_options(-flto)
# emcc's -Oz also sets INLINING_LIMIT=1, which marks every function noinline: small helpers (vector
# arithmetic, std::min, accessors) then stay calls of their own everywhere. Inlining by the size
# rules makes the module smaller and its loops several times faster.
add_compile_options(-sINLINING_LIMIT=0)
add_link_options(-Oz -flto)

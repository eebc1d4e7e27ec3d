# Cross-compiles the Windows program with mingw-w64.
# MONDREL_WINDOWS_ARCH selects the target: x86_64 (default) or i686.
set(MONDREL_WINDOWS_ARCH "x86_64" CACHE STRING "Windows target processor: x86_64 or i686")
set_property(CACHE MONDREL_WINDOWS_ARCH PROPERTY STRINGS x86_64 i686)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MONDREL_WINDOWS_ARCH})
set(triple ${MONDREL_WINDOWS_ARCH}-w64-mingw32)

# The POSIX-threads flavour of the compiler has the complete C++20 library.
find_program(CMAKE_CXX_COMPILER NAMES ${triple}-g++-posix ${triple}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${triple}-gcc-posix ${triple}-gcc REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${triple}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

if(MONDREL_WINDOWS_ARCH STREQUAL "i686")
  # Keep every floating-point step in double precision: SSE2, not the x87 stack.
  set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
endif()

# Programs built here run on this machine under Wine.
find_program(MONDREL_WINE_RUNNER wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run.sh)

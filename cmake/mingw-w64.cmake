# Cross-building the Qt-free programs for 64-bit Windows with MinGW-w64 (the
# posix-threads compiler, so that std::thread and std::mutex work), linked
# statically so that the programs need no DLL beside them.
#   cmake -S . -B build-windows/tovanel -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake ...
# scripts/build-windows does all of it, the target's GoogleTest included.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOVANEL_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOVANEL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOVANEL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TOVANEL_MINGW_PREFIX}-windres)

# Libraries and packages only from the target's own tree (and whatever
# CMAKE_PREFIX_PATH adds, such as the target's GoogleTest), never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${TOVANEL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Windows Vista's API at least (CancelIoEx, GetTickCount64).
add_compile_definitions(_WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE)
# What runs a built program at build time (test discovery): Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# The host's linkers (mold, lld) do not link PE files.
set(TOVANEL_LINKER default CACHE STRING "")

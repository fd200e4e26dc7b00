# Cross-building for 64-bit Windows with MinGW-w64 (the posix-threads
# compiler, so that std::thread and std::mutex work).
#   cmake -S . -B build-windows/tovanel -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DTOVANEL_QT_PREFIX=<Qt for the target> ...
# scripts/build-windows does all of it, the target's GoogleTest and Qt
# (scripts/build-qt-windows) included. A build without Qt links its programs
# statically, so that they need no DLL beside them; a build with Qt shares
# the MinGW runtime DLLs with Qt's (the top CMakeLists.txt decides).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOVANEL_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TOVANEL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOVANEL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TOVANEL_MINGW_PREFIX}-windres)

# Libraries and packages only from the target's own tree (and whatever
# CMAKE_PREFIX_PATH adds, such as the target's GoogleTest), never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${TOVANEL_MINGW_PREFIX} ${TOVANEL_QT_PREFIX})
# Qt's tools (moc, rcc, uic, lrelease) are the host's.
if(TOVANEL_QT_PREFIX)
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows Vista's API at least (CancelIoEx, GetTickCount64).
add_compile_definitions(_WIN32_WINNT=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE)
# What runs a built program at build time (test discovery): Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# The host's linkers (mold, lld) do not link PE files.
set(TOVANEL_LINKER default CACHE STRING "")

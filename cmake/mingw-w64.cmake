# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Cross build for Windows (x86_64) with Debian's mingw-w64, programs run under wine.
#   cmake -S . -B build-msw -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DWXMSW_PREFIX=<wxMSW install> [-DGTEST_PREFIX=<GoogleTest install>]
# or, for a program of one's own against this library's Windows package:
#   cmake -S examples -B build-example -DCMAKE_TOOLCHAIN_FILE=.../mingw-w64.cmake \
#         -DWXMSW_PREFIX=<wxMSW install> -DCMAKE_PREFIX_PATH=<unpacked maskctrl-...-win64>
# scripts/test-msw.sh builds both prefixes and passes them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# try_compile reads the toolchain file again without the cache: the prefixes
# travel through the environment too.
if(WXMSW_PREFIX)
    set(ENV{WXMSW_PREFIX} "${WXMSW_PREFIX}")
else()
    set(WXMSW_PREFIX "$ENV{WXMSW_PREFIX}")
endif()
if(GTEST_PREFIX)
    set(ENV{GTEST_PREFIX} "${GTEST_PREFIX}")
else()
    set(GTEST_PREFIX "$ENV{GTEST_PREFIX}")
endif()

# CMAKE_PREFIX_PATH too, so that an unpacked package of this library is found
# as on the build machine: -DCMAKE_PREFIX_PATH=<maskctrl-...-win64>.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${WXMSW_PREFIX} ${GTEST_PREFIX} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(WXMSW_PREFIX)
    set(wxWidgets_CONFIG_EXECUTABLE ${WXMSW_PREFIX}/bin/wx-config CACHE FILEPATH "wxMSW's wx-config")
endif()

# With the static toolkit everything is linked in: the programs need no mingw
# DLL beside them. With the toolkit's DLLs (scripts/msw-toolkit.sh shared),
# whose import libraries -static would refuse, the programs and DLLs
# (maskctrl.dll) take in the GCC runtime as those DLLs do, and need only
# winpthread's DLL.
file(GLOB MINGW_WX_STATIC_SETUP "${WXMSW_PREFIX}/lib/wx/include/*-static-*")
if(NOT WXMSW_PREFIX OR MINGW_WX_STATIC_SETUP)
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
else()
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
endif()
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# ctest and gtest_discover_tests run the .exe files through wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)

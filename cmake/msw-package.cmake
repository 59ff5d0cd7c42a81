# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# What the Windows package (cpack -G ZIP of a static and a DLL build) holds
# beside the installed tree, included by install.cmake: the licence, a README
# for whoever unpacks it, the examples, and the one mingw-w64 runtime DLL that
# maskctrl.dll needs.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT runtime)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zip-readme.txt.in ${PROJECT_BINARY_DIR}/zip-readme.txt @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zip-readme.txt DESTINATION . RENAME README.txt COMPONENT dev)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION examples COMPONENT dev)

# maskctrl.dll and the toolkit's DLLs take in the GCC runtime
# (-static-libgcc -static-libstdc++, as scripts/msw-toolkit.sh builds them),
# but the POSIX threads of GCC's posix variant stay in libwinpthread-1.dll,
# which the toolkit's DLLs load too: one copy for the whole process, from the
# toolchain that built them all, with its copyright notice.
if(BUILD_SHARED_LIBS AND MINGW)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -v ERROR_VARIABLE compiler_about OUTPUT_QUIET)
    if(compiler_about MATCHES "Thread model: posix")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
            OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${winpthread}" OR NOT EXISTS "${winpthread}")
            message(FATAL_ERROR "MaskCtrl: ${CMAKE_CXX_COMPILER} has POSIX threads but no libwinpthread-1.dll")
        endif()
        install(PROGRAMS ${winpthread} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
        # Debian's mingw-w64-x86-64-dev (or -i686-dev) has it; its copyright
        # file covers winpthreads and the start-up code linked into the DLL.
        string(REPLACE "_" "-" mingw_arch "${CMAKE_SYSTEM_PROCESSOR}")
        set(MASKCTRL_WINPTHREAD_NOTICE /usr/share/doc/mingw-w64-${mingw_arch}-dev/copyright
            CACHE FILEPATH "The copyright notice of the toolchain's libwinpthread-1.dll")
        if(NOT EXISTS "${MASKCTRL_WINPTHREAD_NOTICE}")
            message(FATAL_ERROR "MaskCtrl: no copyright notice for ${winpthread}: "
                "give it as -DMASKCTRL_WINPTHREAD_NOTICE=<file>")
        endif()
        install(FILES ${MASKCTRL_WINPTHREAD_NOTICE} DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/winpthreads
            RENAME copyright.txt COMPONENT runtime)
    endif()
endif()

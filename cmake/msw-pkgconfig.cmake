# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# The pkg-config files of a Windows build (included by install.cmake). wxMSW
# has no pkg-config file of its own, and the package goes to machines where
# the toolkit is elsewhere: its flags name it through the variable wxprefix,
# by default the package's own prefix (the toolkit and the package unpacked
# into one MinGW prefix), else given by the user:
#   pkg-config --define-variable=wxprefix=<wxMSW prefix> --cflags --libs maskctrl
# The two kinds need different toolkits (static libraries, or DLLs) and
# different flags, so each has its file: maskctrl.pc (the static library; link
# with -static), maskctrl-shared.pc (maskctrl.dll). maskctrl_xrc.pc, with the
# static toolkit only, names it through wxprefix too.
execute_process(COMMAND ${wxWidgets_CONFIG_EXECUTABLE} --prefix
    OUTPUT_VARIABLE pc_wx_prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "${pc_wx_prefix}" "\${wxprefix}" MASKCTRL_PC_CFLAGS "${MASKCTRL_PC_CFLAGS}")
string(REPLACE "${pc_wx_prefix}" "\${wxprefix}" MASKCTRL_PC_LIBS "${MASKCTRL_PC_LIBS}")
set(MASKCTRL_PC_TOOLKIT "\nwxprefix=\${prefix}") # a line after libdir
# Both kinds' libraries lie in one lib/, where -lmaskctrl would find the
# import library first: each file names its own.
if(BUILD_SHARED_LIBS)
    string(APPEND MASKCTRL_PC_CFLAGS " -DMASKCTRL_SHARED")
    set(MASKCTRL_PC_LIBRARY -l:libmaskctrl${MASKCTRL_PC_POSTFIX}.dll.a)
    set(pc_name maskctrl-shared)
else()
    set(MASKCTRL_PC_LIBRARY -l:libmaskctrl${MASKCTRL_PC_POSTFIX}.a)
endif()

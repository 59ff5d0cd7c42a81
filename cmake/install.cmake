# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Installing for embedders: the CMake package and the pkg-config file, in the
# components that the Debian packages split (runtime, dev, demo).
include(CMakePackageConfigHelpers)

# One export file per kind, so that a static and a shared build may install
# into one prefix side by side (as Debian's -dev package ships both).
set(cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/MaskCtrl)
install(EXPORT MaskCtrlTargets NAMESPACE MaskCtrl:: DESTINATION ${cmake_dir}
    FILE MaskCtrlTargets-${MASKCTRL_LINKAGE}.cmake COMPONENT dev)
configure_package_config_file(cmake/MaskCtrlConfig.cmake.in
    ${PROJECT_BINARY_DIR}/MaskCtrlConfig.cmake
    INSTALL_DESTINATION ${cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MaskCtrlConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MaskCtrlConfig.cmake ${PROJECT_BINARY_DIR}/MaskCtrlConfigVersion.cmake
    DESTINATION ${cmake_dir} COMPONENT dev)

# pkg-config for makefile users: the toolkit's flags as this build found them.
# One file serves both kinds: on ELF the headers need no definition to tell them
# apart, and the toolkit's libraries, which the headers' users need anyway, are
# in Libs, so that --static adds nothing.
list(TRANSFORM wxWidgets_DEFINITIONS PREPEND "-D" OUTPUT_VARIABLE pc_definitions)
list(TRANSFORM wxWidgets_INCLUDE_DIRS PREPEND "-I" OUTPUT_VARIABLE pc_includes)
list(JOIN pc_definitions " " pc_definitions)
list(JOIN pc_includes " " pc_includes)
list(JOIN wxWidgets_CXX_FLAGS " " pc_options)
get_target_property(pc_port_ldflags maskctrl MASKCTRL_PORT_LDFLAGS)
if(NOT pc_port_ldflags)
    set(pc_port_ldflags "")
endif()
list(JOIN wxWidgets_LIBRARIES " " MASKCTRL_PC_LIBS)
list(JOIN pc_port_ldflags " " pc_port_ldflags)
string(APPEND MASKCTRL_PC_LIBS " ${pc_port_ldflags}")
set(MASKCTRL_PC_CFLAGS "${pc_options} ${pc_definitions} ${pc_includes}")
file(RELATIVE_PATH MASKCTRL_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" MASKCTRL_PC_TO_PREFIX "${MASKCTRL_PC_TO_PREFIX}")
set(MASKCTRL_PC_TOOLKIT "")
# A Debug build's libraries carry the targets' DEBUG_POSTFIX, and so do its
# pkg-config files (maskctrld.pc), so that a multi-config build installs
# each configuration's beside the others'.
set(MASKCTRL_PC_POSTFIX "$<$<CONFIG:Debug>:d>")
set(MASKCTRL_PC_LIBRARY -lmaskctrl${MASKCTRL_PC_POSTFIX})
set(pc_name maskctrl)
if(WIN32)
    include(cmake/msw-pkgconfig.cmake)
endif()
set(pc_dir ${PROJECT_BINARY_DIR}/pkgconfig/$<CONFIG>)
configure_file(cmake/maskctrl.pc.in ${PROJECT_BINARY_DIR}/${pc_name}.pc.in @ONLY)
file(GENERATE OUTPUT ${pc_dir}/${pc_name}${MASKCTRL_PC_POSTFIX}.pc INPUT ${PROJECT_BINARY_DIR}/${pc_name}.pc.in)
install(FILES ${pc_dir}/${pc_name}${MASKCTRL_PC_POSTFIX}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)

# maskctrl_xrc.pc: the XRC handler on top of maskctrl. The toolkit has no
# pkg-config module of its own (wx-config instead), so its xrc and xml
# libraries are in Libs, as this build found them.
if(TARGET maskctrl_xrc)
    get_target_property(pc_xrc_libs maskctrl_xrc MASKCTRL_TOOLKIT_LIBS)
    list(JOIN pc_xrc_libs " " MASKCTRL_PC_XRC_LIBS)
    if(WIN32)
        string(REPLACE "${pc_wx_prefix}" "\${wxprefix}" MASKCTRL_PC_XRC_LIBS "${MASKCTRL_PC_XRC_LIBS}")
    endif()
    configure_file(cmake/maskctrl_xrc.pc.in ${PROJECT_BINARY_DIR}/maskctrl_xrc.pc.in @ONLY)
    file(GENERATE OUTPUT ${pc_dir}/maskctrl_xrc${MASKCTRL_PC_POSTFIX}.pc INPUT ${PROJECT_BINARY_DIR}/maskctrl_xrc.pc.in)
    install(FILES ${pc_dir}/maskctrl_xrc${MASKCTRL_PC_POSTFIX}.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
endif()

# cpack -G ZIP: the installed tree as one archive, the package of a Windows
# (mingw-w64) build; the Debian packages are made by scripts/package.sh. Only at
# the top level: CPack's set-up is the whole build's, and an embedder's own.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()
if(WIN32)
    include(cmake/msw-package.cmake)
endif()
set(CPACK_PACKAGE_NAME maskctrl)
set(CPACK_PACKAGE_VENDOR "MaskCtrl developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Masked text-entry control for wxWidgets, with a demo")
set(CPACK_GENERATOR ZIP)
include(CPack)

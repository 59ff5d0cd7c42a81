# Installing for embedders: the CMake package, the pkg-config file, and a
# Debian package of the library and the demo.
include(CMakePackageConfigHelpers)

install(EXPORT MaskCtrlTargets NAMESPACE MaskCtrl:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/MaskCtrl)
configure_package_config_file(cmake/MaskCtrlConfig.cmake.in
    ${PROJECT_BINARY_DIR}/MaskCtrlConfig.cmake
    INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/MaskCtrl)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MaskCtrlConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MaskCtrlConfig.cmake ${PROJECT_BINARY_DIR}/MaskCtrlConfigVersion.cmake
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/MaskCtrl)

# pkg-config for makefile users: the toolkit's flags as this build found them.
list(TRANSFORM wxWidgets_DEFINITIONS PREPEND "-D" OUTPUT_VARIABLE pc_definitions)
list(TRANSFORM wxWidgets_INCLUDE_DIRS PREPEND "-I" OUTPUT_VARIABLE pc_includes)
list(JOIN pc_definitions " " pc_definitions)
list(JOIN pc_includes " " pc_includes)
list(JOIN wxWidgets_CXX_FLAGS " " pc_options)
list(JOIN wxWidgets_LIBRARIES " " MASKCTRL_PC_LIBS)
set(MASKCTRL_PC_CFLAGS "${pc_options} ${pc_definitions} ${pc_includes}")
file(RELATIVE_PATH MASKCTRL_PC_TO_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
configure_file(cmake/maskctrl.pc.in ${PROJECT_BINARY_DIR}/maskctrl.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/maskctrl.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

set(CPACK_PACKAGE_NAME maskctrl)
set(CPACK_PACKAGE_VENDOR "MaskCtrl developers")
set(CPACK_PACKAGE_CONTACT "MaskCtrl developers <maskctrl@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Masked text-entry control for wxWidgets, with a demo")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The run-time libraries come from dpkg-shlibdeps; the fonts the demo asks for by name do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libwxgtk3.2-dev")
include(CPack)

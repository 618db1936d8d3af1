# What `cmake --install` installs, and the Debian package that `cpack` makes of it.
#
# A program looks for its firmware beside its executable, so both go to lib/korvane, and bin gets a
# link.
set(home lib/korvane)
set(staging ${PROJECT_BINARY_DIR}/generated/install)
file(MAKE_DIRECTORY ${staging})

install(TARGETS vorn5-sim DESTINATION bin)
install(TARGETS ${KORVANE_PROGRAMS} DESTINATION ${home})
install(DIRECTORY ${KORVANE_FIRMWARE_DIR}/ DESTINATION ${home})

foreach(name IN LISTS KORVANE_PROGRAMS)
  file(CREATE_LINK ../${home}/${name} ${staging}/${name} SYMBOLIC)
  install(FILES ${staging}/${name} DESTINATION bin)

  string(SUBSTRING ${name} 0 1 initial)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${initial} initial)
  set(title ${initial}${rest})
  set(family ${KORVANE_FAMILY_${name}})
  configure_file(cmake/program.desktop.in ${staging}/korvane-${name}.desktop @ONLY)
  install(FILES ${staging}/korvane-${name}.desktop DESTINATION share/applications)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Korvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop programs for a serial chip programmer")
set(CPACK_PACKAGE_DESCRIPTION
    "One program for each family of memories, microcontrollers and logic devices,
and vorn5-sim, a simulated programmer to try them on.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, where no tool sees the need for them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-wayland")
include(CPack)

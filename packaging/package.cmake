# The Debian package: `cpack -G DEB` in the build tree writes velmor_<version>_<arch>.deb with
# everything the install rules install (both programs, the desktop entry, the icon, the
# copyright file and whatever else a rule adds). Its dependencies come from dpkg-shlibdeps.

set(VELMOR_PACKAGE_MAINTAINER "The Velmor developers <velmor@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(VELMOR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/velmor)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${VELMOR_DOC_DIR})

# A native package's change log, compressed as Debian wants it: a fixed date and no time
# stamp in the gzip header, so that the same tree gives the same file.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog
               @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog >
          ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${VELMOR_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velmor developers")
set(CPACK_PACKAGE_CONTACT ${VELMOR_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the run-parameter file of the Trenova optimiser")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELMOR_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description; CPack puts the summary above it and indents it for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velmor edits the run-parameter file (input.dat) of Trenova, a
conservation-planning optimiser: the algorithms to run, the annealing
schedule, the cost threshold, the output switches and the names of the
input files, in one tabbed window, in the freeform or the older formatted
style.
.
velmor-cli, its command-line companion, shows, sets and converts parameter
files for scripts and scenario sweeps.")

include(CPack)

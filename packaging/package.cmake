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
# The Qt libraries, the chart's Qt Charts and Qt SVG among them, come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The companion's completion does nothing without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS bash-completion)
# The long description; CPack puts the summary above it and indents it for the control file.
# It names every command of velmor-cli (a test holds it to the command table).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Velmor edits the run-parameter file (input.dat) of Trenova, a
conservation-planning optimiser: the algorithms to run, the annealing
schedule, the cost threshold, the output switches and the names of the
input files, in one tabbed window, in the freeform or the older formatted
style. It checks before a run what Trenova will make of the file and its
input files, and shows a calibration sweep's cost and boundary trade-off
as a chart.
.
velmor-cli, its command-line companion, works on the same files for
scripts, laptops and clusters: show prints a file's parameters (also as
JSON), set changes them, convert turns one file style into the other, diff
compares two files, check predicts what Trenova will make of a run, sweep
writes a calibration sweep with its job list for GNU parallel and a Slurm
job array, and results reads what Trenova wrote for every run of a sweep,
with the trade-off curve and a suggested boundary modifier. help prints
the usage of each command.")

include(CPack)

# Man pages made at build time by help2man from a program's own --help and --version, plus a
# hand-written include file for what the help does not say.
#
#   velmor_man_page(TARGET NAME "one-line description" INCLUDE file.h2m
#                   [ENVIRONMENT VAR=VALUE...])
#
# writes TARGET.1 beside the target's build files, builds it with `all` and installs it
# compressed to share/man/man1. ENVIRONMENT is set for the program while help2man runs it (a
# window program may want QT_QPA_PLATFORM=offscreen).

option(VELMOR_MAN_PAGES "Generate the man pages with help2man" ON)
if(VELMOR_MAN_PAGES)
  find_program(HELP2MAN_EXECUTABLE help2man)
  if(NOT HELP2MAN_EXECUTABLE)
    message(WARNING "help2man not found: no man pages (install the help2man package)")
  endif()
endif()

function(velmor_man_page target)
  cmake_parse_arguments(PARSE_ARGV 1 MAN "" "NAME;INCLUDE" "ENVIRONMENT")
  if(NOT MAN_NAME OR NOT MAN_INCLUDE)
    message(FATAL_ERROR "velmor_man_page(${target}) needs NAME and INCLUDE")
  endif()
  # The page is made by running the program, which a cross build cannot do.
  if(NOT VELMOR_MAN_PAGES OR NOT HELP2MAN_EXECUTABLE OR CMAKE_CROSSCOMPILING)
    return()
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${MAN_ENVIRONMENT}
            ${HELP2MAN_EXECUTABLE} --no-info --section=1 "--name=${MAN_NAME}"
            "--include=${MAN_INCLUDE}" "--output=${page}" $<TARGET_FILE:${target}>
    DEPENDS ${target} ${MAN_INCLUDE}
    COMMENT "Generating the man page ${target}(1)"
    VERBATIM)
  # Installed compressed, as Debian's policy wants; -n keeps the bytes the same from build to
  # build.
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND gzip -9nf -k ${page}
    DEPENDS ${page}
    VERBATIM)
  add_custom_target(${target}_man_page ALL DEPENDS ${page} ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

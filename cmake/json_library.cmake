# nlohmann-json, the JSON library of the companion, its tests and the run check: found once for
# the whole tree.
#
# It is header-only and architecture-independent, so a cross build takes the build machine's
# package, which lies outside the target's find root. Its headers sit in the build machine's
# /usr/include beside the C library's, which must not shadow the target's own: there they are
# searched after the target's system headers.
if(CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3 REQUIRED CONFIG NO_CMAKE_FIND_ROOT_PATH GLOBAL)
  get_target_property(json_include_dirs nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
  list(REMOVE_DUPLICATES json_include_dirs)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "")
  foreach(dir IN LISTS json_include_dirs)
    target_compile_options(nlohmann_json::nlohmann_json INTERFACE "SHELL:-idirafter ${dir}")
  endforeach()
else()
  find_package(nlohmann_json 3 REQUIRED GLOBAL)
endif()

# Platform files are named after their platform: name_posix.cpp and name_windows.cpp. A folder's
# list of sources keeps those of the platform being built for and drops the others.
if(WIN32)
  set(VELMOR_PLATFORM windows)
else()
  set(VELMOR_PLATFORM posix)
endif()

function(velmor_keep_platform_sources list_var)
  set(all ${${list_var}})
  set(kept ${all})
  list(FILTER kept EXCLUDE REGEX "_(posix|windows)\\.cpp$")
  foreach(source IN LISTS all)
    if(source MATCHES "_${VELMOR_PLATFORM}\\.cpp$")
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(${list_var} ${kept} PARENT_SCOPE)
endfunction()

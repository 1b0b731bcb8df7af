# huebox_warnings_as_errors(<dir>...): every target built from those folders and the folders below
# them stops at its first compiler warning (-Werror). Called once, after all folders are added.
# Only the targets' own sources are concerned: Qt's, GoogleTest's and Google Benchmark's headers
# come in as system headers, so their warnings stay silent.
function(huebox_warnings_as_errors)
  foreach(dir IN LISTS ARGN)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(INTERFACE_LIBRARY|UTILITY)$")
        target_compile_options(${target} PRIVATE -Werror)
      endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    if(subdirs)
      huebox_warnings_as_errors(${subdirs})
    endif()
  endforeach()
endfunction()

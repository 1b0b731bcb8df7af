# Checks that every #include of the program's folders runs down the layers of ARCHITECTURE.md: a
# file includes files of its own folder and of layers below it, never of a layer above it nor of a
# sibling on the same layer.
#
#   cmake -DSOURCE_ROOT=<source tree> -P check_layers.cmake

# The layers, lowest first; parts joined by "|" are siblings that know nothing of each other. A part
# is a folder, or a file of platform/ named without its extension.
set(layers
  platform/core
  platform/html
  platform/drawing|platform/desktop
  platform/forms
  platform/Application|platform/controls|platform/viewer
  platform/Accessibility|platform/RegisterClasses
  texts
  FileSrc
  datafolder|websafe
  About|BrandFrm
  ColorPicker
  startup)

set(rank 0)
set(folders "")
foreach(layer IN LISTS layers)
  string(REPLACE "|" ";" members "${layer}")
  foreach(folder IN LISTS members)
    set(rank_of_${folder} ${rank})
    list(APPEND folders ${folder})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The part of a layer a path lies in: the longest part of the table it starts with, followed by "/"
# (a folder) or "." (a file).
function(folder_of path out)
  set(found "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(start STREQUAL "${folder}/" OR start STREQUAL "${folder}.")
      string(LENGTH "${found}" found_length)
      if(length GREATER found_length)
        set(found ${folder})
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(problems "")
set(checked 0)
foreach(folder IN LISTS folders)
  file(GLOB files RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/${folder}/*.h ${SOURCE_ROOT}/${folder}/*.cpp
       ${SOURCE_ROOT}/${folder}/*.h.in ${SOURCE_ROOT}/${folder}.h ${SOURCE_ROOT}/${folder}.cpp)
  foreach(file IN LISTS files)
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${SOURCE_ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
      # A window's binding, generated from its description into the build tree, is part of the window.
      if(included MATCHES "^bindings/" OR NOT included MATCHES "/")
        continue()
      endif()
      folder_of("${included}" target)
      if(target STREQUAL "")
        string(APPEND problems "${file}: includes ${included}, which lies in no layer\n")
      elseif(NOT target STREQUAL folder AND NOT rank_of_${target} LESS rank_of_${folder})
        string(APPEND problems "${file} (${folder}): includes ${included} (${target}), which is not below it\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no source files under ${SOURCE_ROOT}")
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "includes that run up or across the layers:\n${problems}")
endif()
message(STATUS "${checked} files: every include runs down the layers")

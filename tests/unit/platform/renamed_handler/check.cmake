# Writes the binding of TPickerForm.hbd with huebox-describe, then compiles it against the window
# class as its description names the handlers (it must compile), with the click handler renamed and
# with the handler's parameters changed (each must fail with an error that names the handler).
#
#   cmake -DDESCRIBE=<huebox-describe> -DFIXTURE=<this folder> -DSOURCE_ROOT=<source tree>
#         -DWORK=<scratch folder> -DCXX=<C++ compiler> -DQT_DIR=<Qt6_DIR> -P check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/generated/forms ${WORK}/generated/bindings)
execute_process(
  COMMAND ${DESCRIBE} ${FIXTURE}/TPickerForm.hbd ${WORK}/generated/forms/TPickerForm.hbd
          --binding PickerForm.h ${WORK}/generated/bindings
  RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "huebox-describe failed: ${error}")
endif()
file(READ ${WORK}/generated/bindings/TPickerForm.cpp binding)
message(STATUS "The generated binding:\n${binding}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${FIXTURE}/project -B ${WORK}/build -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
          -DQt6_DIR=${QT_DIR} -DGENERATED=${WORK}/generated -DSOURCE_ROOT=${SOURCE_ROOT} -DFIXTURE=${FIXTURE}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fixture project does not configure:\n${output}${error}")
endif()

function(build state)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build --target picker_${state}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
  set(result ${result} PARENT_SCOPE)
  set(output "${output}${error}" PARENT_SCOPE)
endfunction()

build(FITS)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the binding does not compile against the class that has every handler:\n${output}")
endif()

foreach(state RENAMED WRONG_PARAMETERS)
  build(${state})
  if(result EQUAL 0)
    message(FATAL_ERROR "${state}: the binding compiles though the class no longer fits the description")
  endif()
  if(NOT output MATCHES "error" OR NOT output MATCHES "ViewerHotSpotClick")
    message(FATAL_ERROR "${state}: the compiler's error does not name the handler ViewerHotSpotClick:\n${output}")
  endif()
  # The renamed handler is named in the error message itself, not only in the line it quotes.
  if(state STREQUAL "RENAMED" AND NOT output MATCHES "error:[^\n]*ViewerHotSpotClick[^\n]*(is not a member|no member)")
    message(FATAL_ERROR "${state}: the error message does not say the class lacks ViewerHotSpotClick:\n${output}")
  endif()
  message(STATUS "${state}: the build fails as it should:\n${output}")
endforeach()

# huebox_describe_window(<Class> TEMPLATE <file> WINDOW_HEADER <include path> TARGET <target>
#                        OUTPUT_DIR <dir> [ARGS <huebox-describe options>...] [DEPENDS <files>...]
#                        [COMMENT <text>])
#
# Runs huebox-describe on a window description. It writes <dir>/forms/<Class>.hbd, the description
# the program loads, and the window's typed binding <dir>/bindings/<Class>.h and .cpp (fields and
# event connections, see tools/describe/Binding.h). <target>, the library that holds the window
# class, compiles the binding and finds its header as "bindings/<Class>.h".
function(huebox_describe_window class)
  cmake_parse_arguments(arg "" "TEMPLATE;WINDOW_HEADER;TARGET;OUTPUT_DIR;COMMENT" "ARGS;DEPENDS" ${ARGN})
  set(description ${arg_OUTPUT_DIR}/forms/${class}.hbd)
  set(binding ${arg_OUTPUT_DIR}/bindings/${class})
  add_custom_command(
    OUTPUT ${description} ${binding}.h ${binding}.cpp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${arg_OUTPUT_DIR}/forms ${arg_OUTPUT_DIR}/bindings
    COMMAND huebox-describe ${arg_TEMPLATE} ${description} ${arg_ARGS}
            --binding ${arg_WINDOW_HEADER} ${arg_OUTPUT_DIR}/bindings
    DEPENDS huebox-describe ${arg_TEMPLATE} ${arg_DEPENDS}
    COMMENT "${arg_COMMENT}"
    VERBATIM)
  # The window's library may live in another folder: it waits for this target, which owns the rule.
  add_custom_target(huebox_describe_${class} DEPENDS ${description} ${binding}.h ${binding}.cpp)
  add_dependencies(${arg_TARGET} huebox_describe_${class})
  set_source_files_properties(${binding}.h ${binding}.cpp TARGET_DIRECTORY ${arg_TARGET}
                              PROPERTIES GENERATED TRUE SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
  target_sources(${arg_TARGET} PRIVATE ${binding}.cpp)
  target_include_directories(${arg_TARGET} PUBLIC ${arg_OUTPUT_DIR})
endfunction()

# The source tree is a stack of layers, one object library each. Object libraries rather than
# archives, because a component type that only templates name must not be dropped by the linker.

# Lists the files matching `pattern` below `folder`, without those below the folders in ARGN.
function(tz_glob out folder pattern)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/${pattern})
  foreach(excluded IN LISTS ARGN)
    list(FILTER files EXCLUDE REGEX "^${excluded}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The layers in ARGN together with all they stand on.
function(tz_layer_closure out)
  set(closure)
  foreach(layer IN LISTS ARGN)
    get_property(below GLOBAL PROPERTY tz_closure_${layer})
    list(APPEND closure ${below})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# tz_layer(<name> [FOLDERS <below src/>...] [USES <layer>...] [PUBLIC <lib>...] [PRIVATE <lib>...]
#          [EXCEPT <folder of another layer>...])
function(tz_layer name)
  cmake_parse_arguments(arg "" "" "FOLDERS;EXCEPT;USES;PUBLIC;PRIVATE" ${ARGN})
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS ${name})
  endif()
  list(TRANSFORM arg_EXCEPT PREPEND ${PROJECT_SOURCE_DIR}/src/)

  set(files)
  foreach(folder IN LISTS arg_FOLDERS)
    tz_glob(sources ${PROJECT_SOURCE_DIR}/src/${folder} *.cpp ${arg_EXCEPT})
    tz_glob(headers ${PROJECT_SOURCE_DIR}/src/${folder} *.h ${arg_EXCEPT})
    list(APPEND files ${sources} ${headers})
  endforeach()

  tz_layer_closure(closure ${arg_USES})
  set_property(GLOBAL PROPERTY tz_closure_${name} ${name} ${closure})
  set_property(GLOBAL APPEND PROPERTY tz_layers ${name})
  set_property(GLOBAL PROPERTY tz_files_${name} ${files})

  list(TRANSFORM arg_USES PREPEND tz_)
  add_library(tz_${name} OBJECT ${files})
  target_include_directories(tz_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tz_${name} PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# Links the layers in ARGN, and all they stand on, into a program.
function(tz_link_layers program)
  tz_layer_closure(closure ${ARGN})
  list(TRANSFORM closure PREPEND tz_)
  target_link_libraries(${program} PRIVATE ${closure})
  add_dependencies(${program} check_layers)
endfunction()

# Fails the build when a file includes a header of a layer that its own layer does not use.
function(tz_check_layers)
  get_property(layers GLOBAL PROPERTY tz_layers)
  set(table "set(layers ${layers})\n")
  set(all_files)
  foreach(layer IN LISTS layers)
    get_property(files GLOBAL PROPERTY tz_files_${layer})
    get_property(closure GLOBAL PROPERTY tz_closure_${layer})
    string(APPEND table "set(files_${layer} \"${files}\")\nset(closure_${layer} ${closure})\n")
    list(APPEND all_files ${files})
  endforeach()
  file(CONFIGURE OUTPUT layers.cmake CONTENT "${table}")

  set(script ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake)
  add_custom_command(
    OUTPUT layers.checked
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch layers.checked
    DEPENDS ${all_files} ${script} ${CMAKE_CURRENT_BINARY_DIR}/layers.cmake
    COMMENT "Checking that includes respect the layers")
  add_custom_target(check_layers ALL DEPENDS layers.checked)
endfunction()

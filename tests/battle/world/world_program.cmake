# tz_world_program(<name> <source>...) builds a program of these sources, the simulation and the
# layers below it: for this machine, and statically for aarch64 and armhf, which run under qemu.
# Sets <name>_processors to the processors built for and <name>_command_<processor> to the command
# that runs the program there. A sanitized build makes the program for this machine only.

set(tz_cross_triplet_aarch64 aarch64-linux-gnu)
set(tz_cross_emulator_aarch64 qemu-aarch64)
set(tz_cross_triplet_armhf arm-linux-gnueabihf)
set(tz_cross_emulator_armhf qemu-arm)

function(tz_world_program name)
  add_executable(${name} ${ARGN})
  tz_link_fixtures(${name} world)
  set(processors ${CMAKE_SYSTEM_PROCESSOR})
  set(${name}_command_${CMAKE_SYSTEM_PROCESSOR} $<TARGET_FILE:${name}> PARENT_SCOPE)

  if(NOT TZ_SANITIZE)
    set(sources ${ARGN})
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/world/terrain_sketch.cpp)
    tz_layer_closure(layers world)
    foreach(layer IN LISTS layers)
      get_property(files GLOBAL PROPERTY tz_files_${layer})
      list(APPEND sources ${files})
    endforeach()
    list(FILTER sources INCLUDE REGEX "\\.cpp$")

    foreach(processor aarch64 armhf)
      if(NOT CMAKE_SYSTEM_PROCESSOR STREQUAL processor)
        tz_cross_program(${name} ${processor} "${sources}")
        list(APPEND processors ${processor})
        set(${name}_command_${processor}
            ${tz_cross_emulator_${processor}} ${CMAKE_CURRENT_BINARY_DIR}/${processor}/${name}
            PARENT_SCOPE)
      endif()
    endforeach()
  endif()
  set(${name}_processors ${processors} PARENT_SCOPE)
endfunction()

# CMake knows one compiler a build, so the cross compilers are run by hand. A missing compiler
# leaves the program unbuilt, so that its tests fail rather than drop out.
function(tz_cross_program name processor sources)
  find_program(${processor}_compiler ${tz_cross_triplet_${processor}}-g++)
  if(NOT ${processor}_compiler)
    return()
  endif()
  get_directory_property(options COMPILE_OPTIONS)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${processor})
  set(program ${folder}/${name})

  set(objects)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
    string(REPLACE "/" "_" object ${path})
    set(object ${folder}/${object}.o)
    add_custom_command(OUTPUT ${object} DEPENDS ${source} DEPFILE ${object}.d
      COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${${processor}_compiler} -std=c++20 -O2 ${options}
              -Wno-psabi -DFMT_HEADER_ONLY -DGLM_FORCE_CTOR_INIT -I${PROJECT_SOURCE_DIR}/src
              -I${PROJECT_SOURCE_DIR}/tests -MD -MF ${object}.d -c ${source} -o ${object}
      COMMENT "Building ${path} for ${processor}")
    list(APPEND objects ${object})
  endforeach()
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${program} DEPENDS ${objects}
    COMMAND ${${processor}_compiler} -static ${objects} -o ${program})
  add_custom_target(${name}_${processor} ALL DEPENDS ${program})
endfunction()

# cmake -DOUTPUT=FILE -DSEEDS=N -P play.cmake -- COMMAND...
# Plays the seeds 1 to N with the program that COMMAND runs, and writes its lines to FILE. Fails
# when a battle fails or the program does not finish.
set(command)
set(after_dashes OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(after_dashes)
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "--")
    set(after_dashes ON)
  endif()
endforeach()

file(REMOVE ${OUTPUT})
execute_process(COMMAND ${command} 1 ${SEEDS} OUTPUT_FILE ${OUTPUT}.part ERROR_VARIABLE errors
  RESULT_VARIABLE status)
message("${errors}")
file(STRINGS ${OUTPUT}.part lines)
list(LENGTH lines played)
if(NOT status EQUAL 0 OR NOT played EQUAL SEEDS)
  list(FILTER lines INCLUDE REGEX "failed")
  string(REPLACE ";" "\n" lines "${lines}")
  message(FATAL_ERROR "${played} of ${SEEDS} battles played, exit status ${status}\n${lines}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
message("${played} battles played")

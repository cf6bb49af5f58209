# Script mode: install the build tree into WORK_DIR/prefix, build the outside
# project in PROJECT_DIR against it and run the programs of RUN (separated
# by ","). The packages give a host nothing but their libraries at link time:
# no installed target carries link options, and no link command of the
# outside project holds one of ours.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/OutsideProject.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
install_build(${BUILD_DIR} ${prefix})

file(GLOB target_files ${prefix}/lib*/cmake/*/*Targets*.cmake)
foreach(file IN LISTS target_files)
  file(READ ${file} text)
  if(text MATCHES "INTERFACE_LINK_OPTIONS")
    message(FATAL_ERROR "${file} gives hosts link options")
  endif()
endforeach()

string(REPLACE "|" ";" configure_args "${CONFIGURE_ARGS}")
build_outside_project(${PROJECT_DIR} ${WORK_DIR}/build ${prefix} ${GENERATOR} "${SANITIZE}" ${configure_args})

outside_link_commands(${WORK_DIR}/build ${GENERATOR} commands)
foreach(command IN LISTS commands)
  if(command MATCHES "no-as-needed")
    message(FATAL_ERROR "a link command of the outside project holds --no-as-needed:\n${command}")
  endif()
endforeach()

string(REPLACE "," ";" programs "${RUN}")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${WORK_DIR}/build/${program} RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "the outside program ${program} failed: ${rc}")
  endif()
endforeach()

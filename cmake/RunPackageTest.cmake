# Script mode: install the build tree into WORK_DIR/prefix and build the
# outside project in PROJECT_DIR against it.
# A host takes its C++ standard from the packages it uses, so the outside
# project must not set one.
file(READ ${PROJECT_DIR}/CMakeLists.txt project_text)
if(project_text MATCHES "CMAKE_CXX_STANDARD")
  message(FATAL_ERROR "${PROJECT_DIR}/CMakeLists.txt sets CMAKE_CXX_STANDARD; the packages must bring C++20")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
  RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "install failed: ${rc}")
endif()
set(flags "")
if(SANITIZE)
  set(flags "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
endif()
string(REPLACE "|" ";" configure_args "${CONFIGURE_ARGS}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix ${flags} ${configure_args}
  RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "configuring the outside project failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "building the outside project failed: ${rc}")
endif()
if(RUN)
  execute_process(COMMAND ${WORK_DIR}/build/${RUN} RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "the outside program failed: ${rc}")
  endif()
endif()

# green_add_test(<name> SOURCES ... LIBRARIES ... [WIDGET])
# One GoogleTest executable per unit. WIDGET tests use the shared main that
# creates a QApplication on the offscreen platform.
function(green_add_test name)
  cmake_parse_arguments(ARG "WIDGET" "" "SOURCES;LIBRARIES;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  green_target_warnings(${name})
  if(ARG_WIDGET)
    target_link_libraries(${name} PRIVATE TestSupport::WidgetMain ${ARG_LIBRARIES})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main ${ARG_LIBRARIES})
  endif()
  target_link_libraries(${name} PRIVATE TestSupport::Automation)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=Asia/Tokyo" ${ARG_PROPERTIES})
endfunction()

# green_add_package_test(<name> <source dir of an outside project> [RUN <executable>])
# Installs this build into a private prefix, then configures, builds and runs
# the outside project against it, the way a host project consumes the package.
function(green_add_package_test name project_dir)
  cmake_parse_arguments(ARG "" "RUN" "" ${ARGN})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${PROJECT_BINARY_DIR}
      -DPROJECT_DIR=${project_dir}
      -DWORK_DIR=${work}
      -DRUN=${ARG_RUN}
      -DGENERATOR=${CMAKE_GENERATOR}
      -DSANITIZE=${GREEN_SANITIZE}
      -P ${PROJECT_SOURCE_DIR}/cmake/RunPackageTest.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

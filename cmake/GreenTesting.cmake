# Qt keeps its per-user runtime files in XDG_RUNTIME_DIR; the tests get a
# private one in the build tree (owner-only, as Qt requires) instead of
# whatever the machine has, or has not, set.
set(GREEN_TEST_RUNTIME_DIR ${PROJECT_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${GREEN_TEST_RUNTIME_DIR})
file(CHMOD ${GREEN_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The environment every test runs in: the offscreen platform, a fixed locale
# and time zone, the private runtime directory, and settings (greenhost's
# recent files and window place) in the build tree, never the user's.
set(GREEN_TEST_ENVIRONMENT
  QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=Asia/Tokyo XDG_RUNTIME_DIR=${GREEN_TEST_RUNTIME_DIR}
  XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-config)

# green_add_test(<name> SOURCES ... LIBRARIES ... [WIDGET] [QT] [PROPERTIES <test properties>...])
# One GoogleTest executable per unit, built with the project's defaults and
# the strict Qt text rules. WIDGET tests use the shared main that creates a
# QApplication on the offscreen platform; WIDGET and QT tests run moc over
# their sources.
function(green_add_test name)
  cmake_parse_arguments(ARG "WIDGET;QT" "" "SOURCES;LIBRARIES;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  green_target_defaults(${name})
  green_target_qt_strict(${name})
  if(ARG_WIDGET OR ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  if(ARG_WIDGET)
    target_link_libraries(${name} PRIVATE TestSupport::WidgetMain ${ARG_LIBRARIES})
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main ${ARG_LIBRARIES})
  endif()
  target_link_libraries(${name} PRIVATE TestSupport::Automation)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "${GREEN_TEST_ENVIRONMENT}" ${ARG_PROPERTIES})
endfunction()

# green_add_program_test(<name> COMMAND <command>... [PROPERTIES <test properties>...])
# A test that runs a program of the build (a renderer, a tool) in the tests'
# environment.
function(green_add_program_test name)
  cmake_parse_arguments(ARG "" "" "COMMAND;PROPERTIES" ${ARGN})
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${GREEN_TEST_ENVIRONMENT}" ${ARG_PROPERTIES})
endfunction()

# green_add_package_test(<name> <source dir of an outside project> [RUN <executable>]
#                        [CONFIGURE_ARGS <-DNAME=value>...])
# Installs this build into a private prefix, then configures, builds and runs
# the outside project against it, the way a host project consumes the
# package. The outside project is configured with no C++ standard of its own:
# what it needs comes from the packages. A CONFIGURE_ARGS value that is a
# list must be joined with ",".
function(green_add_package_test name project_dir)
  cmake_parse_arguments(ARG "" "RUN" "CONFIGURE_ARGS" ${ARGN})
  list(JOIN ARG_CONFIGURE_ARGS "|" configure_args)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${PROJECT_BINARY_DIR}
      -DPROJECT_DIR=${project_dir}
      -DWORK_DIR=${work}
      -DRUN=${ARG_RUN}
      -DGENERATOR=${CMAKE_GENERATOR}
      -DSANITIZE=${GREEN_SANITIZE}
      "-DCONFIGURE_ARGS=${configure_args}"
      -P ${PROJECT_SOURCE_DIR}/cmake/RunPackageTest.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE
    ENVIRONMENT "${GREEN_TEST_ENVIRONMENT}")
endfunction()

# green_add_all_packages_test()
# A host project that includes every installed public header and links every
# installed library together, with no C++ standard set. Called once, after
# every folder has been configured.
function(green_add_all_packages_test)
  foreach(kind PACKAGES PACKAGED_TARGETS PACKAGED_HEADER_DIRS)
    get_property(${kind} GLOBAL PROPERTY GREEN_${kind})
    list(JOIN ${kind} "," ${kind})
  endforeach()
  green_add_package_test(AllPackagesTest ${PROJECT_SOURCE_DIR}/cmake/all-packages-host RUN all-packages-host
    CONFIGURE_ARGS -DPACKAGES=${PACKAGES} -DTARGETS=${PACKAGED_TARGETS} -DHEADER_DIRS=${PACKAGED_HEADER_DIRS})
endfunction()

# green_add_symbol_test()
# Installs the build into a private prefix and checks that every installed
# shared library of green_package_library() exports only the classes and
# functions its public headers mark for export. Called once, after every
# folder has been configured.
function(green_add_symbol_test)
  get_property(libraries GLOBAL PROPERTY GREEN_PACKAGED_LIBRARIES)
  list(JOIN libraries "," libraries)
  add_test(NAME InstalledSymbolsTest
    COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${PROJECT_BINARY_DIR}
      -DWORK_DIR=${PROJECT_BINARY_DIR}/InstalledSymbolsTest
      -DNM=${CMAKE_NM}
      -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
      -DINCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR}
      "-DLIBRARIES=${libraries}"
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstalledSymbols.cmake)
  set_tests_properties(InstalledSymbolsTest PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
endfunction()

# green_add_configure_test(<name> RUNS <options>... [EXPECT_FAILURE] EXPECT_OUTPUT <regex>)
# Configures the project afresh (once per RUNS entry, each entry's options
# separated by ",", the runs in one build directory) without building it, and
# checks what the last configure said and whether it stopped.
function(green_add_configure_test name)
  cmake_parse_arguments(ARG "EXPECT_FAILURE" "EXPECT_OUTPUT" "RUNS" ${ARGN})
  list(JOIN ARG_RUNS "|" runs)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DWORK_DIR=${PROJECT_BINARY_DIR}/configure-tests/${name}
      -DGENERATOR=${CMAKE_GENERATOR}
      "-DRUNS=${runs}"
      -DEXPECT_FAILURE=${ARG_EXPECT_FAILURE}
      "-DEXPECT_OUTPUT=${ARG_EXPECT_OUTPUT}"
      -P ${PROJECT_SOURCE_DIR}/cmake/RunConfigureTest.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()

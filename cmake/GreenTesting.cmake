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

# green_add_package_test(<name> <source dir of an outside project> [RUN <executable>...]
#                        [CONFIGURE_ARGS <-DNAME=value>...])
# Installs this build into a private prefix, then configures, builds and runs
# the outside project against it, the way a host project consumes the
# package, and checks that the packages put nothing but their libraries on
# the project's link lines. The outside project is configured with no C++
# standard of its own: what it needs comes from the packages. A
# CONFIGURE_ARGS value that is a list must be joined with ",".
function(green_add_package_test name project_dir)
  cmake_parse_arguments(ARG "" "" "RUN;CONFIGURE_ARGS" ${ARGN})
  list(JOIN ARG_CONFIGURE_ARGS "|" configure_args)
  list(JOIN ARG_RUN "," run)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${PROJECT_BINARY_DIR}
      -DPROJECT_DIR=${project_dir}
      -DWORK_DIR=${work}
      -DRUN=${run}
      -DGENERATOR=${CMAKE_GENERATOR}
      -DSANITIZE=${GREEN_SANITIZE}
      "-DCONFIGURE_ARGS=${configure_args}"
      -P ${PROJECT_SOURCE_DIR}/cmake/RunPackageTest.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE
    ENVIRONMENT "${GREEN_TEST_ENVIRONMENT}")
endfunction()

# The packages, their library targets and their header folders, each list
# joined with "," (for the outside projects that use them all).
function(_green_packaged_lists)
  foreach(kind PACKAGES PACKAGED_TARGETS PACKAGED_HEADER_DIRS)
    get_property(list GLOBAL PROPERTY GREEN_${kind})
    list(JOIN list "," list)
    set(${kind} ${list} PARENT_SCOPE)
  endforeach()
endfunction()

# green_add_all_packages_test()
# A host project that includes every installed public header and links every
# installed library together, with no C++ standard set. Called once, after
# every folder has been configured.
function(green_add_all_packages_test)
  _green_packaged_lists()
  green_add_package_test(AllPackagesTest ${PROJECT_SOURCE_DIR}/cmake/all-packages-host RUN all-packages-host
    CONFIGURE_ARGS -DPACKAGES=${PACKAGES} -DTARGETS=${PACKAGED_TARGETS} -DHEADER_DIRS=${PACKAGED_HEADER_DIRS})
endfunction()

find_program(GREEN_CXXFILT c++filt REQUIRED)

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
      -DCXXFILT=${GREEN_CXXFILT}
      -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
      -DINCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR}
      "-DLIBRARIES=${libraries}"
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstalledSymbols.cmake)
  set_tests_properties(InstalledSymbolsTest PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
endfunction()

# green_add_abi_test()
# RecordedAbiTest compares the interface of every installed shared library
# (its symbols, the size and alignment of its classes) with its record in
# debian/<package>.symbols; the target abi-record writes the records of a
# new SONAME and adds what a release adds (see cmake/CheckRecordedAbi.cmake).
# Called once, after every folder has been configured.
function(green_add_abi_test)
  get_property(libraries GLOBAL PROPERTY GREEN_PACKAGED_LIBRARIES)
  list(JOIN libraries "," libraries)
  _green_packaged_lists()
  set(arguments
    -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DRECORD_DIR=${PROJECT_SOURCE_DIR}/debian
    -DPROBE_DIR=${PROJECT_SOURCE_DIR}/cmake/all-packages-host
    -DNM=${CMAKE_NM}
    -DCXXFILT=${GREEN_CXXFILT}
    -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
    -DINCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR}
    -DVERSION=${PROJECT_VERSION}
    -DGENERATOR=${CMAKE_GENERATOR}
    -DSANITIZE=${GREEN_SANITIZE}
    -DPACKAGES=${PACKAGES}
    -DTARGETS=${PACKAGED_TARGETS}
    -DHEADER_DIRS=${PACKAGED_HEADER_DIRS}
    "-DLIBRARIES=${libraries}")
  add_test(NAME RecordedAbiTest
    COMMAND ${CMAKE_COMMAND} ${arguments} -DWORK_DIR=${PROJECT_BINARY_DIR}/RecordedAbiTest
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckRecordedAbi.cmake)
  set_tests_properties(RecordedAbiTest PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE
    ENVIRONMENT "${GREEN_TEST_ENVIRONMENT}")
  add_custom_target(abi-record
    COMMAND ${CMAKE_COMMAND} ${arguments} -DWORK_DIR=${PROJECT_BINARY_DIR}/abi-record -DMODE=record
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckRecordedAbi.cmake
    COMMENT "Recording the interface of the installed libraries in debian/"
    VERBATIM
    USES_TERMINAL)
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

# green_add_readme_configure_tests()
# Every configure command that a README of the tree gives ("cmake -S . -B
# <dir> ...", continued over lines ending in "\") becomes a test that runs it
# as written, from the source folder, into a fresh build folder of its own.
function(green_add_readme_configure_tests)
  file(GLOB readmes ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/*/README.md)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readmes})
  foreach(readme IN LISTS readmes)
    file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${readme})
    get_filename_component(folder ${where} DIRECTORY)
    if(folder STREQUAL "")
      set(folder top)
    endif()
    file(READ ${readme} text)
    # A list element cannot hold ";", a command can ("-DGREEN_COMPONENTS=a;b").
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REGEX REPLACE "\\\\\n[ \t]*" " " text "${text}")
    string(REGEX MATCHALL "\n    cmake -S \\. -B [^\n]*" commands "${text}")
    set(number 0)
    foreach(command IN LISTS commands)
      math(EXPR number "${number} + 1")
      set(name ReadmeConfigure.${folder}.${number})
      set(work ${PROJECT_BINARY_DIR}/readme-configure/${folder}-${number})
      string(STRIP "${command}" command)
      string(REPLACE "<semicolon>" ";" command "${command}")
      string(REGEX REPLACE " -B [^ ]+" " -B '${work}'" command "${command}")
      file(WRITE ${work}.sh "# ${where}: the configure command number ${number}\nset -e\nrm -rf '${work}'\n${command}\n")
      add_test(NAME ${name} COMMAND sh ${work}.sh WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
      set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    endforeach()
  endforeach()
endfunction()

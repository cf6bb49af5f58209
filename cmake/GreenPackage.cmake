# green_package_library(<target> NAMESPACE <Ns> [EXPORT_NAME <name>] [PACKAGE <pkg>]
#                       [HEADER_DIR <dir>] [INTERNAL <object library>]
#                       [USES <library target>...])
#
# Declares nothing itself: call it after add_library(). It gives the target its
# namespaced alias, C++20 as a public requirement, the export header
# <folder>/<Ns>Export.h with <NS>_EXPORT and <NS>_NO_EXPORT (for a library
# whose EXPORT_NAME differs from its namespace, <folder>/<Ns><Name>Export.h
# with <NS>_<NAME>_EXPORT), the public include directory and the install rules
# with a CMake package config.
#
# USES lists what the library's public headers need (Qt6::Widgets,
# Terracore::Terracore): the one list from which the library links them
# PUBLIC and its package config finds them again (find_dependency(Qt6
# COMPONENTS Widgets), find_dependency(Terracore)).
#
# INTERNAL names the object library of green_add_internal_library() that holds
# the library's sources: the library is linked from it, and it gets the same
# include directories and USES, so that tests can link it instead.
function(green_package_library target)
  cmake_parse_arguments(ARG "" "NAMESPACE;EXPORT_NAME;PACKAGE;HEADER_DIR;INTERNAL" "USES" ${ARGN})
  if(NOT ARG_EXPORT_NAME)
    set(ARG_EXPORT_NAME ${ARG_NAMESPACE})
  endif()
  if(NOT ARG_PACKAGE)
    set(ARG_PACKAGE ${ARG_NAMESPACE})
  endif()
  if(NOT ARG_HEADER_DIR)
    string(TOLOWER ${ARG_NAMESPACE} ARG_HEADER_DIR)
  endif()
  set(base ${CMAKE_CURRENT_SOURCE_DIR})
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/include)

  add_library(${ARG_NAMESPACE}::${ARG_EXPORT_NAME} ALIAS ${target})
  set_target_properties(${target} PROPERTIES
    EXPORT_NAME ${ARG_EXPORT_NAME}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR})
  get_target_property(kind ${target} TYPE)
  # Every export macro carries its library's name, so that none can meet a
  # host's own macros.
  set(export_base ${ARG_NAMESPACE})
  if(NOT ARG_EXPORT_NAME STREQUAL ARG_NAMESPACE)
    set(export_base ${ARG_NAMESPACE}_${ARG_EXPORT_NAME})
  endif()
  string(REPLACE "_" "" export_file ${export_base})
  if(kind STREQUAL "SHARED_LIBRARY" OR kind STREQUAL "STATIC_LIBRARY")
    generate_export_header(${target}
      BASE_NAME ${export_base}
      EXPORT_FILE_NAME ${gen}/${ARG_HEADER_DIR}/${export_file}Export.h)
  endif()
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${base}/include>
    $<BUILD_INTERFACE:${gen}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_20)
  green_target_defaults(${target})
  target_link_libraries(${target} PUBLIC ${ARG_USES})
  if(ARG_INTERNAL)
    target_include_directories(${ARG_INTERNAL} PUBLIC ${base}/include ${gen})
    target_compile_features(${ARG_INTERNAL} PUBLIC cxx_std_20)
    target_link_libraries(${ARG_INTERNAL} PUBLIC ${ARG_USES})
    target_link_libraries(${target} PRIVATE ${ARG_INTERNAL})
  endif()

  if(kind STREQUAL "SHARED_LIBRARY")
    # The library registers its classes when it is loaded; a program that
    # links it and then creates its objects only by identifier, or calls
    # only inline members, must still load it. The linker would otherwise
    # drop a library from which nothing is called by name (--as-needed).
    target_link_options(${target} INTERFACE "LINKER:--no-as-needed")
    # For the check of what the installed libraries export (green_add_symbol_test).
    set_property(GLOBAL APPEND PROPERTY GREEN_PACKAGED_LIBRARIES "$<TARGET_FILE_NAME:${target}>|${ARG_HEADER_DIR}")
    set_property(GLOBAL APPEND PROPERTY GREEN_PACKAGES ${ARG_PACKAGE})
    set_property(GLOBAL APPEND PROPERTY GREEN_PACKAGED_TARGETS ${ARG_NAMESPACE}::${ARG_EXPORT_NAME})
    set_property(GLOBAL APPEND PROPERTY GREEN_PACKAGED_HEADER_DIRS ${ARG_HEADER_DIR})
  endif()

  install(TARGETS ${target} EXPORT ${ARG_PACKAGE}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  if(EXISTS ${base}/include/${ARG_HEADER_DIR})
    install(DIRECTORY ${base}/include/${ARG_HEADER_DIR} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  endif()
  if(EXISTS ${gen}/${ARG_HEADER_DIR})
    install(DIRECTORY ${gen}/${ARG_HEADER_DIR} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  endif()

  set(cfgdir ${CMAKE_INSTALL_LIBDIR}/cmake/${ARG_PACKAGE})
  install(EXPORT ${ARG_PACKAGE}Targets NAMESPACE ${ARG_NAMESPACE}:: DESTINATION ${cfgdir})
  # Qt6::A and Qt6::B come from one find_dependency(Qt6 COMPONENTS A B);
  # any other Ns::Name from the package Ns.
  set(qt_components "")
  set(packages "")
  foreach(used IN LISTS ARG_USES)
    string(REPLACE "::" ";" parts "${used}")
    list(GET parts 0 package)
    if(package STREQUAL "Qt6")
      list(GET parts 1 component)
      list(APPEND qt_components ${component})
    else()
      list(APPEND packages ${package})
    endif()
  endforeach()
  set(deps "")
  if(qt_components)
    list(JOIN qt_components " " components)
    string(APPEND deps "find_dependency(Qt6 COMPONENTS ${components})\n")
  endif()
  list(REMOVE_DUPLICATES packages)
  foreach(package IN LISTS packages)
    string(APPEND deps "find_dependency(${package})\n")
  endforeach()
  set(cfgin ${CMAKE_CURRENT_BINARY_DIR}/${ARG_PACKAGE}Config.cmake.in)
  file(WRITE ${cfgin} "@PACKAGE_INIT@\ninclude(CMakeFindDependencyMacro)\n${deps}include(\"\${CMAKE_CURRENT_LIST_DIR}/${ARG_PACKAGE}Targets.cmake\")\n")
  configure_package_config_file(${cfgin} ${CMAKE_CURRENT_BINARY_DIR}/${ARG_PACKAGE}Config.cmake
    INSTALL_DESTINATION ${cfgdir})
  write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${ARG_PACKAGE}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ARG_PACKAGE}Config.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/${ARG_PACKAGE}ConfigVersion.cmake DESTINATION ${cfgdir})
endfunction()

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
# COMPONENTS Widgets), find_dependency(Terracore 1.10.0 EXACT): a package
# of this project in the same version only).
#
# Versions: the SONAME and the package's compatibility follow the minor
# version (libterracore.so.1.10, SameMinorVersion). Every library shows hosts
# the data layout of value classes in its headers, its own or those of the
# libraries it builds on: automation's Currency, Variant and Error keep their
# members and inline accessors in the headers; terracore's records do too;
# controls takes and gives Currency values; mixview and slopepick take
# terracore's documents and read them inline; the wait window's client
# raises automation::Error. A new member of any of them changes what a host
# built against an earlier release compiled into itself, so each minor
# version is a new interface; a patch version keeps the interface (the
# recorded interface of each library, debian/<package>.symbols, is checked
# by RecordedAbiTest).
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
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  get_target_property(kind ${target} TYPE)
  # Every export macro carries its library's name, so that none can meet a
  # host's own macros.
  set(export_base ${ARG_NAMESPACE})
  if(NOT ARG_EXPORT_NAME STREQUAL ARG_NAMESPACE)
    set(export_base ${ARG_NAMESPACE}_${ARG_EXPORT_NAME})
  endif()
  string(REPLACE "_" "" export_file ${export_base})
  if(kind STREQUAL "SHARED_LIBRARY" OR kind STREQUAL "STATIC_LIBRARY")
    string(TOUPPER ${export_base} macro_base)
    green_link_anchor(${ARG_HEADER_DIR} ${export_file} ${macro_base}_EXPORT anchor_declaration anchor_definition)
    generate_export_header(${target}
      BASE_NAME ${export_base}
      EXPORT_FILE_NAME ${gen}/${ARG_HEADER_DIR}/${export_file}Export.h
      CUSTOM_CONTENT_FROM_VARIABLE anchor_declaration)
    set(anchor_source ${CMAKE_CURRENT_BINARY_DIR}/${export_file}LinkAnchor.cpp)
    file(CONFIGURE OUTPUT ${anchor_source}
      CONTENT "#include <${ARG_HEADER_DIR}/${export_file}Export.h>\n\n${anchor_definition}\n" @ONLY)
    if(ARG_INTERNAL)
      target_sources(${ARG_INTERNAL} PRIVATE ${anchor_source})
    else()
      target_sources(${target} PRIVATE ${anchor_source})
    endif()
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
    # For the checks of what the installed libraries export (green_add_symbol_test,
    # green_add_abi_test).
    set_property(GLOBAL APPEND PROPERTY GREEN_PACKAGED_LIBRARIES "$<TARGET_SONAME_FILE_NAME:${target}>|${ARG_HEADER_DIR}")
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
  get_property(own_packages GLOBAL PROPERTY GREEN_PACKAGES)
  foreach(package IN LISTS packages)
    if(package IN_LIST own_packages)
      # Built together, against each other's data layout.
      string(APPEND package " ${PROJECT_VERSION} EXACT")
    endif()
    string(APPEND deps "find_dependency(${package})\n")
  endforeach()
  set(cfgin ${CMAKE_CURRENT_BINARY_DIR}/${ARG_PACKAGE}Config.cmake.in)
  file(WRITE ${cfgin} "@PACKAGE_INIT@\ninclude(CMakeFindDependencyMacro)\n${deps}include(\"\${CMAKE_CURRENT_LIST_DIR}/${ARG_PACKAGE}Targets.cmake\")\n")
  configure_package_config_file(${cfgin} ${CMAKE_CURRENT_BINARY_DIR}/${ARG_PACKAGE}Config.cmake
    INSTALL_DESTINATION ${cfgdir})
  write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${ARG_PACKAGE}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ARG_PACKAGE}Config.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/${ARG_PACKAGE}ConfigVersion.cmake DESTINATION ${cfgdir})
endfunction()

# green_link_anchor(<namespace> <name> <export macro> <declaration out> <definition out>)
# A library registers its classes when it is loaded, so a host that creates
# its objects only by identifier, or calls only inline members, still needs
# it loaded; a linker that drops unreferenced libraries (--as-needed, the
# default of some distributions) would leave it out. The declaration, put into
# the library's export header and so into every translation unit that
# includes one of its headers, keeps a reference to a variable the library
# defines: the host's own objects then refer to the library, and the linker
# keeps it, with no link option of ours on the host's link line. Sources
# compiled into another target with <NAME>_STATIC_DEFINE (a hidden copy) have
# no library to keep and leave the reference out.
function(green_link_anchor namespace name macro declaration_out definition_out)
  string(REGEX REPLACE "_EXPORT$" "_STATIC_DEFINE" static_define ${macro})
  set(${declaration_out} "
#if defined(__cplusplus) && !defined(${static_define})
namespace ${namespace}::linking {
// Makes every program that includes a header of this library load it.
${macro} extern const char ${name}Library;
[[gnu::used]] static const char *const ${name}LibraryReference = &${name}Library;
} // namespace ${namespace}::linking
#endif
" PARENT_SCOPE)
  set(${definition_out} "const char ${namespace}::linking::${name}Library = 0;" PARENT_SCOPE)
endfunction()

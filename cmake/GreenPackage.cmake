# green_package_library(<target> NAMESPACE <Ns> [EXPORT_NAME <name>] [PACKAGE <pkg>]
#                       [HEADER_DIR <dir>] [DEPENDENCIES <find_dependency args>;...])
#
# Declares nothing itself: call it after add_library(). It gives the target its
# namespaced alias, the export header <folder>/<Target>Export.h with
# <TARGET>_EXPORT, the public include directory and the install rules with a
# CMake package config that pulls in the listed dependencies.
function(green_package_library target)
  cmake_parse_arguments(ARG "" "NAMESPACE;EXPORT_NAME;PACKAGE;HEADER_DIR" "DEPENDENCIES" ${ARGN})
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
  if(kind STREQUAL "SHARED_LIBRARY" OR kind STREQUAL "STATIC_LIBRARY")
    generate_export_header(${target}
      BASE_NAME ${ARG_EXPORT_NAME}
      EXPORT_FILE_NAME ${gen}/${ARG_HEADER_DIR}/${ARG_EXPORT_NAME}Export.h)
  endif()
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${base}/include>
    $<BUILD_INTERFACE:${gen}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  green_target_warnings(${target})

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
  set(deps "")
  foreach(dep IN LISTS ARG_DEPENDENCIES)
    string(APPEND deps "find_dependency(${dep})\n")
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

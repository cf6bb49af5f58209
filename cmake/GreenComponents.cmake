# The folders of the project and what each builds on.
#
#   green_component(<folder> [GUI] [NEEDS <folder>...])
#     declares a folder; call in the order the folders build on each other.
#   green_add_components(<list>)
#     configures the folders of <list> (empty: all) and the folders they need,
#     in declaration order. Sets GREEN_BUILT_COMPONENTS to what was configured.
#
# A name that is not a folder of the project, or a Qt folder asked for with
# GREEN_BUILD_GUI off, stops the configuration with a message saying so.

set_property(GLOBAL PROPERTY GREEN_DECLARED_COMPONENTS "")

function(green_component folder)
  cmake_parse_arguments(ARG "GUI" "" "NEEDS" ${ARGN})
  get_property(declared GLOBAL PROPERTY GREEN_DECLARED_COMPONENTS)
  foreach(need IN LISTS ARG_NEEDS)
    if(NOT need IN_LIST declared)
      message(FATAL_ERROR "green_component(${folder}): '${need}' must be declared before the folders that need it")
    endif()
  endforeach()
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
    message(FATAL_ERROR "green_component(${folder}): there is no ${folder}/CMakeLists.txt")
  endif()
  set_property(GLOBAL APPEND PROPERTY GREEN_DECLARED_COMPONENTS ${folder})
  set_property(GLOBAL PROPERTY GREEN_COMPONENT_${folder}_NEEDS "${ARG_NEEDS}")
  set_property(GLOBAL PROPERTY GREEN_COMPONENT_${folder}_GUI ${ARG_GUI})
endfunction()

# Adds <folder> and, before it, everything it needs, to the list named <out>.
function(_green_component_closure folder out)
  set(list ${${out}})
  if(folder IN_LIST list)
    return()
  endif()
  get_property(needs GLOBAL PROPERTY GREEN_COMPONENT_${folder}_NEEDS)
  foreach(need IN LISTS needs)
    _green_component_closure(${need} list)
  endforeach()
  list(APPEND list ${folder})
  set(${out} ${list} PARENT_SCOPE)
endfunction()

function(green_add_components requested)
  get_property(declared GLOBAL PROPERTY GREEN_DECLARED_COMPONENTS)
  set(explicit TRUE)
  if(requested STREQUAL "")
    set(requested ${declared})
    set(explicit FALSE)
  endif()

  set(wanted "")
  foreach(folder IN LISTS requested)
    if(NOT folder IN_LIST declared)
      if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
        message(FATAL_ERROR "GREEN_COMPONENTS names '${folder}', which is not a component "
          "(the components are: ${declared})")
      endif()
      message(FATAL_ERROR "GREEN_COMPONENTS names '${folder}', but there is no folder ${folder}/ "
        "(the components are: ${declared})")
    endif()
    _green_component_closure(${folder} wanted)
  endforeach()

  set(built "")
  foreach(folder IN LISTS declared)
    if(NOT folder IN_LIST wanted)
      continue()
    endif()
    get_property(gui GLOBAL PROPERTY GREEN_COMPONENT_${folder}_GUI)
    if(gui AND NOT GREEN_BUILD_GUI)
      if(explicit)
        message(FATAL_ERROR "'${folder}' is built with Qt, and GREEN_BUILD_GUI is OFF")
      endif()
      continue()
    endif()
    if(explicit AND NOT folder IN_LIST requested)
      message(STATUS "Configuring ${folder}/ too: a folder in GREEN_COMPONENTS builds on it")
    endif()
    add_subdirectory(${folder})
    list(APPEND built ${folder})
  endforeach()
  list(JOIN built " " text)
  message(STATUS "Components: ${text}")
  set(GREEN_BUILT_COMPONENTS ${built} PARENT_SCOPE)
endfunction()

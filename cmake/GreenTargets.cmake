# Build settings for the targets of this project. The top CMakeLists.txt sets
# the defaults that hold for every target of the tree (the C++ standard
# without extensions, hidden symbols, position-independent code); nothing of
# them reaches a host, since each installed library declares what it needs
# itself. What a target needs beyond that comes from these functions, which
# the library, test and copy helpers call for the targets they make.

# The sanitizers, when GREEN_SANITIZE is on, reach every target through this
# interface target (see green_target_defaults).
add_library(green_sanitizers INTERFACE)
if(GREEN_SANITIZE)
  target_compile_options(green_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(green_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# green_target_defaults(<target>)
# What every compiled target of the project gets beyond the tree's defaults:
# warnings (errors with GREEN_WERROR) and the sanitizers of GREEN_SANITIZE.
function(green_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(GREEN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:green_sanitizers>)
endfunction()

# green_target_qt_strict(<target>)
# Qt code spells every text as a deliberate UTF-8 or UTF-16 literal. (moc is
# switched on per target: set_target_properties(<target> PROPERTIES AUTOMOC ON).)
function(green_target_qt_strict target)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER QT_NO_KEYWORDS)
endfunction()

# green_add_internal_library(<name> [QT] SOURCES <file>...)
# An object library holding every source of an installed library. The shared
# library is linked from it (green_package_library(... INTERNAL <name>)) and
# exports only what its public headers mark for export; a test that needs an
# internal class links <name> instead of the shared library and so gets the
# same objects with nothing exported. Give <name> the library's include
# directories and dependencies; what it links PUBLIC a host needs too, so the
# shared library takes the same PUBLIC dependencies.
function(green_add_internal_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES" ${ARGN})
  add_library(${name} OBJECT ${ARG_SOURCES})
  green_target_defaults(${name})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    green_target_qt_strict(${name})
  endif()
endfunction()

# green_define_hidden_copy(<kind> [QT] [AUTOMOC] SOURCES <file>... [INCLUDE_DIRS <dir>...]
#                          [PRIVATE_INCLUDE_DIRS <dir>...] [LIBRARIES <lib>...]
#                          [DEFINITIONS <name>...])
# Records how to build a hidden copy of <kind> (the fixed texts, the advice
# window): sources that each library using them compiles into itself, so that
# each library has its own tables and state and exports none of them. QT
# builds the copy with the strict Qt text rules, AUTOMOC runs moc over it.
# DEFINITIONS reach the copy and the target that links it (a library's
# <NAME>_STATIC_DEFINE, so that its export macro exports nothing).
function(green_define_hidden_copy kind)
  cmake_parse_arguments(ARG "QT;AUTOMOC" "" "SOURCES;INCLUDE_DIRS;PRIVATE_INCLUDE_DIRS;LIBRARIES;DEFINITIONS"
    ${ARGN})
  foreach(key SOURCES INCLUDE_DIRS PRIVATE_INCLUDE_DIRS LIBRARIES DEFINITIONS QT AUTOMOC)
    set_property(GLOBAL PROPERTY GREEN_HIDDEN_COPY_${kind}_${key} "${ARG_${key}}")
  endforeach()
  set_property(GLOBAL PROPERTY GREEN_HIDDEN_COPY_${kind}_DEFINED TRUE)
endfunction()

# green_link_hidden_copy(<target> <kind>...)
# Makes the static library <target>_<kind> of hidden symbols for each <kind>
# defined with green_define_hidden_copy() and links it PRIVATE into <target>:
#   green_link_hidden_copy(slopepick_internal fixes advicewindow)
function(green_link_hidden_copy target)
  foreach(kind IN LISTS ARGN)
    get_property(defined GLOBAL PROPERTY GREEN_HIDDEN_COPY_${kind}_DEFINED)
    if(NOT defined)
      message(FATAL_ERROR "green_link_hidden_copy(${target}): no hidden copy '${kind}' is defined; "
        "its folder must be configured first (see green_component in CMakeLists.txt)")
    endif()
    foreach(key SOURCES INCLUDE_DIRS PRIVATE_INCLUDE_DIRS LIBRARIES DEFINITIONS QT AUTOMOC)
      get_property(${key} GLOBAL PROPERTY GREEN_HIDDEN_COPY_${kind}_${key})
    endforeach()
    set(copy ${target}_${kind})
    add_library(${copy} STATIC ${SOURCES})
    target_include_directories(${copy} PUBLIC ${INCLUDE_DIRS} PRIVATE ${PRIVATE_INCLUDE_DIRS})
    target_link_libraries(${copy} PUBLIC ${LIBRARIES})
    target_compile_definitions(${copy} PUBLIC ${DEFINITIONS})
    set_target_properties(${copy} PROPERTIES
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON
      POSITION_INDEPENDENT_CODE ON)
    green_target_defaults(${copy})
    if(QT)
      green_target_qt_strict(${copy})
    endif()
    if(AUTOMOC)
      set_target_properties(${copy} PROPERTIES AUTOMOC ON)
    endif()
    target_link_libraries(${target} PRIVATE ${copy})
  endforeach()
endfunction()

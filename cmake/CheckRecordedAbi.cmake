cmake_minimum_required(VERSION 3.25)
# Script mode: installs the build tree into WORK_DIR/prefix and compares the
# interface of each installed library of LIBRARIES ("<SONAME>|<header
# folder>" entries) with its record, RECORD_DIR/<Debian package>.symbols:
# the symbols of its namespace (by their names as c++filt gives them) and the
# size and alignment of every class its headers let a host name. Hosts built
# against one release of a SONAME run with every later release of it only
# while both stay; so a symbol or class that is gone or changed fails (an
# incompatible change needs the next minor version, which brings a new
# SONAME and a new record), and so does one that is not recorded yet (a
# compatible addition is recorded with the version that brings it).
#
# With MODE=record the records are written instead: a record of a new SONAME
# whole, an existing one with its new symbols and classes added under
# VERSION; an incompatible change is refused there too.
#
# The records are Debian symbols files, read by dpkg-gensymbols when the
# packages are built; the layouts are comment lines of them, and a pattern
# marks other libraries' symbols (weak copies of the standard library's
# templates and of Qt's types) as no part of the interface. The library's
# package, and the development package that the records name, must be those
# of RECORD_DIR/control.
include(${CMAKE_CURRENT_LIST_DIR}/OutsideProject.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/InstalledInterface.cmake)

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
install_build(${BUILD_DIR} ${prefix})
string(REGEX MATCH "^[0-9]+\\.[0-9]+" SERIES "${VERSION}")

# The binary packages of the control file, and its development package.
file(STRINGS ${RECORD_DIR}/control control_packages REGEX "^Package: ")
list(TRANSFORM control_packages REPLACE "^Package: *" "")
list(FILTER control_packages EXCLUDE REGEX "^$")
set(DEV_PACKAGE ${control_packages})
list(FILTER DEV_PACKAGE INCLUDE REGEX "-dev$")
list(LENGTH DEV_PACKAGE dev_count)
if(NOT dev_count EQUAL 1)
  message(FATAL_ERROR "${RECORD_DIR}/control must have one development package, has: ${DEV_PACKAGE}")
endif()

# The Debian package of a SONAME: libfoo.so.1.10 is libfoo1.10, libfoo2.so.1
# is libfoo2-1.
function(debian_package soname out)
  if(NOT soname MATCHES "^lib(.+)\\.so\\.(.+)$")
    message(FATAL_ERROR "${soname} is not the SONAME of a library")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(version ${CMAKE_MATCH_2})
  if(name MATCHES "[0-9]$")
    set(${out} lib${name}-${version} PARENT_SCOPE)
  else()
    set(${out} lib${name}${version} PARENT_SCOPE)
  endif()
endfunction()

# The symbols of the library's own namespace, sorted. GNU unique objects
# ("u": inline variables, static locals of inline functions) are emitted
# by every user that needs them, depending on optimisation, so no host
# needs them from the library.
function(own_symbols library namespace out)
  defined_symbols(${library} ${NM} ${CXXFILT} types names)
  set(own "")
  foreach(type name IN ZIP_LISTS types names)
    qualified_name("${name}" qualified)
    if(qualified MATCHES "^${namespace}::" AND NOT type STREQUAL "u")
      list(APPEND own "${name}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES own)
  list(SORT own)
  set(${out} "${own}" PARENT_SCOPE)
endfunction()

# Reads a record: <prefix>_SONAME, <prefix>_PACKAGE, <prefix>_DEV_PACKAGE
# (of the Build-Depends-Package field), <prefix>_SYMBOLS with
# <prefix>_VERSIONS (same order), <prefix>_CLASSES with <prefix>_LAYOUTS
# ("<size> <alignment>").
function(read_record file prefix)
  file(STRINGS ${file} lines)
  set(soname "")
  set(package "")
  set(symbols "")
  set(versions "")
  set(classes "")
  set(layouts "")
  set(dev_package "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^# layout ([^ ]+) ([0-9]+) ([0-9]+)$")
      list(APPEND classes "${CMAKE_MATCH_1}")
      list(APPEND layouts "${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
    elseif(line MATCHES "^ \\(c\\+\\+\\)\"(.+)@Base\" ([^ ]+)$")
      list(APPEND symbols "${CMAKE_MATCH_1}")
      list(APPEND versions "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^\\* Build-Depends-Package: ([^ ]+)$")
      set(dev_package ${CMAKE_MATCH_1})
    elseif(line MATCHES "^(lib[^ ]+\\.so\\.[^ ]+) ([^ ]+) ")
      set(soname ${CMAKE_MATCH_1})
      set(package ${CMAKE_MATCH_2})
    endif()
  endforeach()
  foreach(key soname package dev_package symbols versions classes layouts)
    string(TOUPPER ${key} upper)
    set(${prefix}_${upper} "${${key}}" PARENT_SCOPE)
  endforeach()
endfunction()

# The classes of every library, and their layouts from a program built
# against the installed headers.
string(REPLACE "," ";" LIBRARIES "${LIBRARIES}")
set(all_classes "")
foreach(entry IN LISTS LIBRARIES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 1 header_dir)
  public_classes(${prefix}/${INCLUDEDIR}/${header_dir} classes_${header_dir})
  list(APPEND all_classes ${classes_${header_dir}})
endforeach()
list(JOIN all_classes "," layouts_arg)
build_outside_project(${PROBE_DIR} ${WORK_DIR}/probe ${prefix} ${GENERATOR} "${SANITIZE}"
  -DPACKAGES=${PACKAGES} -DTARGETS=${TARGETS} -DHEADER_DIRS=${HEADER_DIRS} -DLAYOUTS=${layouts_arg})
execute_process(COMMAND ${WORK_DIR}/probe/all-packages-host OUTPUT_VARIABLE probe_output RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "the layout probe failed: ${rc}")
endif()
string(REPLACE "\n" ";" probe_lines "${probe_output}")
foreach(line IN LISTS probe_lines)
  if(line MATCHES "^([^ ]+) ([0-9]+ [0-9]+)$")
    set("layout_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endif()
endforeach()

# Writes the record of one library whole (to a temporary file renamed over
# the old one).
function(write_record file soname package namespace symbols versions classes)
  set(text "${soname} ${package} #MINVER#\n* Build-Depends-Package: ${DEV_PACKAGE}\n")
  string(APPEND text
    "# The interface of ${soname} that hosts are built against, checked by\n"
    "# RecordedAbiTest on every build and by dpkg-gensymbols when the packages\n"
    "# are built. A host built against one ${SERIES} release runs with every\n"
    "# later one while these symbols stay and the classes keep their size and\n"
    "# alignment. A symbol added in a release is recorded with its version\n"
    "# (the abi-record target does it); removing or changing anything needs the\n"
    "# next minor version, whose SONAME and record are new.\n"
    "#\n"
    "# layout <class> <size> <alignment>\n")
  foreach(class IN LISTS classes)
    string(APPEND text "# layout ${class} ${layout_${class}}\n")
  endforeach()
  string(APPEND text
    "# Not part of the interface: other libraries' symbols, weak copies of their\n"
    "# types and templates that every user emits for itself.\n"
    " (c++|regex|optional)\"^(?!((typeinfo name|typeinfo|vtable|VTT|construction vtable) for |(non-virtual |virtual |covariant return )thunk to |guard variable for )?${namespace}::)\" ${SERIES}.0\n")
  foreach(symbol version IN ZIP_LISTS symbols versions)
    string(APPEND text " (c++)\"${symbol}@Base\" ${version}\n")
  endforeach()
  file(WRITE ${file}.tmp "${text}")
  file(RENAME ${file}.tmp ${file})
  message(STATUS "recorded ${file}")
endfunction()

set(failures "")
foreach(entry IN LISTS LIBRARIES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 soname)
  list(GET parts 1 namespace)
  debian_package(${soname} package)
  set(record ${RECORD_DIR}/${package}.symbols)
  if(NOT package IN_LIST control_packages)
    list(APPEND failures "${soname}: ${RECORD_DIR}/control has no package ${package}")
  endif()
  own_symbols(${prefix}/${LIBDIR}/${soname} ${namespace} symbols)
  set(classes ${classes_${namespace}})
  if(NOT EXISTS ${record})
    if(MODE STREQUAL "record")
      set(versions "")
      foreach(symbol IN LISTS symbols)
        list(APPEND versions ${VERSION})
      endforeach()
      write_record(${record} ${soname} ${package} ${namespace} "${symbols}" "${versions}" "${classes}")
    else()
      list(APPEND failures "${soname}: no record ${record} (a new SONAME is recorded with the abi-record target)")
    endif()
    continue()
  endif()

  read_record(${record} old)
  set(broken "")
  set(added "")
  if(NOT old_SONAME STREQUAL soname OR NOT old_PACKAGE STREQUAL package)
    list(APPEND broken "the record is of ${old_SONAME} in ${old_PACKAGE}")
  endif()
  if(NOT old_DEV_PACKAGE STREQUAL DEV_PACKAGE)
    list(APPEND added "the development package is ${DEV_PACKAGE}, the record names '${old_DEV_PACKAGE}'")
  endif()
  foreach(version IN LISTS old_VERSIONS)
    if(NOT version MATCHES "^${SERIES}\\." OR version VERSION_GREATER VERSION)
      list(APPEND broken "a symbol is recorded with version ${version}, outside ${SERIES}.0 to ${VERSION}")
      break()
    endif()
  endforeach()
  foreach(symbol IN LISTS old_SYMBOLS)
    if(NOT symbol IN_LIST symbols)
      list(APPEND broken "gone: ${symbol}")
    endif()
  endforeach()
  foreach(class layout IN ZIP_LISTS old_CLASSES old_LAYOUTS)
    if(NOT class IN_LIST classes)
      list(APPEND broken "class gone: ${class}")
    elseif(NOT layout_${class} STREQUAL layout)
      list(APPEND broken "${class}: size and alignment ${layout_${class}}, recorded ${layout}")
    endif()
  endforeach()
  set(new_symbols "")
  foreach(symbol IN LISTS symbols)
    if(NOT symbol IN_LIST old_SYMBOLS)
      list(APPEND new_symbols "${symbol}")
      list(APPEND added "new: ${symbol}")
    endif()
  endforeach()
  foreach(class IN LISTS classes)
    if(NOT class IN_LIST old_CLASSES)
      list(APPEND added "new class: ${class} ${layout_${class}}")
    endif()
  endforeach()

  if(broken)
    list(JOIN broken "\n    " text)
    string(CONCAT text "${soname} differs from ${record} incompatibly; hosts built against "
      "an earlier ${SERIES} release would break: raise the minor version (a new SONAME) "
      "and record it anew.\n    ${text}")
    list(APPEND failures "${text}")
  elseif(added AND MODE STREQUAL "record")
    set(versions "")
    foreach(symbol IN LISTS symbols)
      list(FIND old_SYMBOLS "${symbol}" at)
      if(at EQUAL -1)
        list(APPEND versions ${VERSION})
      else()
        list(GET old_VERSIONS ${at} version)
        list(APPEND versions ${version})
      endif()
    endforeach()
    write_record(${record} ${soname} ${package} ${namespace} "${symbols}" "${versions}" "${classes}")
  elseif(added)
    list(JOIN added "\n    " text)
    string(CONCAT text "${soname} has what ${record} does not record (the abi-record target "
      "records it with version ${VERSION}):\n    ${text}")
    list(APPEND failures "${text}")
  else()
    list(LENGTH symbols count)
    list(LENGTH classes class_count)
    message(STATUS "${soname}: ${count} symbols and ${class_count} classes as recorded")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "the libraries differ from their recorded interfaces:\n  ${text}")
endif()

cmake_minimum_required(VERSION 3.25)
# Script mode: installs the build tree into WORK_DIR/prefix, then lists the
# dynamic symbols of each installed library named in LIBRARIES
# ("<file name>|<header folder>" entries) and fails when one of them is not a
# member of a class, or a function or variable, that the library's installed
# public headers mark for export. The namespace of a library is its header
# folder. Weak copies of other libraries' types and templates are passed over.
include(${CMAKE_CURRENT_LIST_DIR}/OutsideProject.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/InstalledInterface.cmake)

function(regex_escape text out)
  string(REGEX REPLACE "([][+.*()^$?|\\\\/-])" "\\\\\\1" escaped "${text}")
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
install_build(${BUILD_DIR} ${WORK_DIR}/prefix)

set(failures "")
string(REPLACE "," ";" LIBRARIES "${LIBRARIES}")
foreach(entry IN LISTS LIBRARIES)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file_name)
  list(GET parts 1 header_dir)
  set(library ${WORK_DIR}/prefix/${LIBDIR}/${file_name})
  if(NOT EXISTS ${library})
    list(APPEND failures "${file_name}: not installed in ${LIBDIR}/")
    continue()
  endif()
  exported_names(${WORK_DIR}/prefix/${INCLUDEDIR}/${header_dir} classes functions)
  if(NOT classes AND NOT functions)
    list(APPEND failures "${file_name}: no exported class or function found in ${INCLUDEDIR}/${header_dir}/")
    continue()
  endif()
  set(patterns "")
  # A class's own members (not those of a class nested in it) and the
  # exported functions, by their full names.
  foreach(class IN LISTS classes)
    list(APPEND patterns "^${class}(::~?[A-Za-z_][A-Za-z0-9_]*|::operator[^:]*)?$")
  endforeach()
  foreach(function IN LISTS functions)
    regex_escape("${function}" escaped)
    list(APPEND patterns "^${escaped}$")
  endforeach()

  defined_symbols(${library} ${NM} ${CXXFILT} types symbols)
  set(count 0)
  foreach(type symbol IN ZIP_LISTS types symbols)
    qualified_name("${symbol}" name)
    # Weak copies of other libraries' types and templates (typeinfo of a Qt
    # base class, the standard library's templates instantiated for our
    # types) are emitted wherever they are used; they are not ours.
    if(NOT name MATCHES "^${header_dir}::" AND type MATCHES "^[VWuvw]$")
      continue()
    endif()
    math(EXPR count "${count} + 1")
    set(allowed FALSE)
    foreach(pattern IN LISTS patterns)
      if(name MATCHES "${pattern}")
        set(allowed TRUE)
        break()
      endif()
    endforeach()
    if(NOT allowed)
      list(APPEND failures "${file_name}: ${symbol}")
    endif()
  endforeach()
  message(STATUS "${file_name}: ${count} symbols of ${header_dir}, classes: ${classes}; functions: ${functions}")
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "symbols outside the public classes and functions:\n  ${text}")
endif()

# Script-mode helpers for the tests that use the build the way a host does:
# installed into a private prefix, with an outside CMake project built
# against it.

# install_build(<build dir> <prefix>)
function(install_build build_dir prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${build_dir} --prefix ${prefix}
    OUTPUT_QUIET RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "install failed: ${rc}")
  endif()
endfunction()

# build_outside_project(<project dir> <build dir> <prefix> <generator> <sanitize> [<-Dargs>...])
# Configures and builds the project against the packages in <prefix>. A host
# takes its C++ standard from the packages it uses, so the project must not
# set one. With <sanitize> the project is built with the sanitizers too, as
# the installed libraries then need their run time.
function(build_outside_project project_dir build_dir prefix generator sanitize)
  file(READ ${project_dir}/CMakeLists.txt project_text)
  if(project_text MATCHES "CMAKE_CXX_STANDARD")
    message(FATAL_ERROR "${project_dir}/CMakeLists.txt sets CMAKE_CXX_STANDARD; the packages must bring C++20")
  endif()
  set(flags "")
  if(sanitize)
    set(flags "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project_dir} -B ${build_dir} -G ${generator}
      -DCMAKE_PREFIX_PATH=${prefix} ${flags} ${ARGN}
    RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "configuring the outside project ${project_dir} failed: ${rc}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build_dir} RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "building the outside project ${project_dir} failed: ${rc}")
  endif()
endfunction()

# outside_link_commands(<build dir> <generator> <out>)
# The commands the build of an outside project ran (Ninja) or would run to
# link (Makefiles), one list entry each.
function(outside_link_commands build_dir generator out)
  if(generator MATCHES "Ninja")
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build_dir} -- -t commands
      OUTPUT_VARIABLE text RESULT_VARIABLE rc)
    if(rc)
      message(FATAL_ERROR "listing the commands of ${build_dir} failed: ${rc}")
    endif()
  elseif(generator MATCHES "Makefiles")
    file(GLOB_RECURSE link_files ${build_dir}/CMakeFiles/*/link.txt)
    set(text "")
    foreach(file IN LISTS link_files)
      file(READ ${file} content)
      string(APPEND text "${content}\n")
    endforeach()
  else()
    message(FATAL_ERROR "the link commands of a ${generator} build cannot be read")
  endif()
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

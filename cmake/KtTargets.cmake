# Helpers shared by every target of the project.

# Warnings are errors in our own code.
function(kt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A static library from every .cpp under the given folders (each folder's own files only,
# so a new file needs no edit of a shared list).
function(kt_library name)
  cmake_parse_arguments(ARG "QT" "" "DIRS;LINK" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    # Headers are listed too, so AUTOMOC sees a new Q_OBJECT header in an existing build.
    file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    list(APPEND sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  kt_warnings(${name})
endfunction()

# Fails the configure step when one of the targets links Qt, directly or through another
# target of ours.
function(_kt_collect_links target out)
  set(result)
  foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libs ${target} ${prop})
    if(libs)
      list(APPEND result ${libs})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(kt_forbid_qt)
  foreach(target ${ARGN})
    set(seen)
    set(queue ${target})
    while(queue)
      list(POP_FRONT queue current)
      if(current IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${current})
      if(current MATCHES "^Qt[0-9]*::" OR current MATCHES "Qt[0-9]*(Core|Gui|Widgets)")
        message(FATAL_ERROR "${target} must not depend on Qt, but reaches ${current}")
      endif()
      if(TARGET ${current})
        _kt_collect_links(${current} links)
        foreach(l ${links})
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
          list(APPEND queue ${l})
        endforeach()
      endif()
    endwhile()
  endforeach()
endfunction()

# One GoogleTest executable for a tests/ folder. Tests are listed when CTest runs, so the
# build never starts them without the test environment.
function(kt_test_executable name)
  cmake_parse_arguments(ARG "QT" "TIMEOUT" "LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} kt_testsupport GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
      KT_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
      KT_BIN_DIR="${KT_BIN_DIR}")
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE kt_qttestmain)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  else()
    target_link_libraries(${name} PRIVATE kt_testmain)
  endif()
  kt_warnings(${name})
  # CTest lists each program's tests when the run starts; beside a parallel build on a busy
  # 2-core machine a sanitized Qt test program can take well over CMake's default 5 s.
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 300
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES TIMEOUT ${ARG_TIMEOUT}
                 ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KT_TEST_BIN_DIR=${KT_BIN_DIR}")
endfunction()

# A longer limit for the named tests of the test program `name`, listed in the same folder
# (names as CTest shows them). The limits are set once CTest has listed the program's tests;
# a name that is no test is passed over, so a renamed test is renamed here too.
function(kt_test_timeout name seconds)
  set(lines "")
  foreach(test ${ARGN})
    string(APPEND lines "set_tests_properties([==[${test}]==] PROPERTIES TIMEOUT ${seconds})\n")
  endforeach()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_timeout_${seconds}.cmake)
  file(WRITE ${file} "${lines}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

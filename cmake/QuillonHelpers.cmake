# quillon_library(<name> SOURCES ... [LIBS ...])
# One static library named quillon_<name>: a source folder's own library
# (quillon_catalog) or its widget layer (quillon_catalog_widgets). LIBS are
# exactly the libraries it uses; they are handed on to whoever links it.
function(quillon_library name)
  cmake_parse_arguments(QL "" "" "SOURCES;LIBS" ${ARGN})
  add_library(quillon_${name} STATIC ${QL_SOURCES})
  target_include_directories(quillon_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(quillon_${name} PUBLIC ${QL_LIBS})
endfunction()

# quillon_test(<name> SOURCES ... LIBS ...)
# A QtTest executable registered with CTest, run headless. It links the test
# support without widgets; tests of the windows add quillon_testsupport_widgets.
# Seconds each test may run; sanitized builds raise it.
set(QUILLON_TEST_TIMEOUT 300 CACHE STRING "Time limit of each test, in seconds")

function(quillon_test name)
  cmake_parse_arguments(QT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${QT_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE quillon_testsupport ${QT_LIBS} Qt5::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUILLON_AUTO_ANSWER=1;QUILLON_SAMPLE_DIR=${CMAKE_SOURCE_DIR}/sample;QUILLON_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/fixtures"
    TIMEOUT ${QUILLON_TEST_TIMEOUT})
endfunction()

# quillon_reaches(<target> <library> <result>): whether the target links the
# library, directly or through the libraries it links.
function(quillon_reaches target library result)
  set(pending ${target})
  set(seen)
  set(found FALSE)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL library)
      set(found TRUE)
      break()
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(imported ${current} IMPORTED)
    set(links)
    if(NOT imported)
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      # Generator expressions ($<LINK_ONLY:...>) name their library inside.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "^\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# quillon_without_widgets(<target>...): stops the configuration when one of the
# targets reaches Qt Widgets, so that the core stays buildable without them.
function(quillon_without_widgets)
  foreach(target ${ARGN})
    quillon_reaches(${target} Qt5::Widgets reaches)
    if(reaches)
      message(FATAL_ERROR "${target} is a library without widgets, but it links Qt5::Widgets")
    endif()
  endforeach()
endfunction()

# quillon_library(<folder> SOURCES ... [LIBS ...])
# One static library per source folder, named quillon_<folder>.
function(quillon_library folder)
  cmake_parse_arguments(QL "" "" "SOURCES;LIBS" ${ARGN})
  add_library(quillon_${folder} STATIC ${QL_SOURCES})
  target_include_directories(quillon_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(quillon_${folder} PUBLIC ${QL_LIBS})
endfunction()

# quillon_test(<name> SOURCES ... LIBS ...)
# A QtTest executable registered with CTest, run headless.
function(quillon_test name)
  cmake_parse_arguments(QT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${QT_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE quillon_testsupport ${QT_LIBS} Qt5::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUILLON_AUTO_ANSWER=1;QUILLON_SAMPLE_DIR=${CMAKE_SOURCE_DIR}/sample;QUILLON_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/fixtures"
    TIMEOUT 300)
endfunction()

# tm_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [GUI])
# One test executable, registered with CTest as one test. GUI tests get a
# QApplication on the offscreen platform from tm_gui_test_main.
function(tm_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tm_gui_test_main GTest::gtest Qt6::Test)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tm_test_main GTest::gtest)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TM_TEST_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()

# Runs a test on the offscreen platform with one 1600 x 1200 screen at a scale
# factor; further arguments are more environment settings (NAME=value).
function(tm_test_on_small_screen TEST SCALE)
  set_tests_properties(${TEST} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/platform/testing/screen_1600x1200.json;TM_TEST_SOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR};QT_SCALE_FACTOR=${SCALE};${ARGN}"
    TIMEOUT 600)
endfunction()

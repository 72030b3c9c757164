# Test registration shared by every tests/ folder.
include(CTest)
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# Sanitizer options are compiled into each test program (tests/SanitizerDefaults.cpp); GUI tests
# draw on Qt's offscreen platform.
set(BRENLOW_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# brenlow_add_test(<name> SOURCES <files...> [LIBRARIES <targets...>])
# Builds one GoogleTest executable and registers each of its tests with CTest, named
# "<name>.<suite>.<test>" so names stay unique across executables and `ctest -R <name>` selects one.
function(brenlow_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/SanitizerDefaults.cpp)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${ARG_LIBRARIES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE BRENLOW_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${name}."
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${BRENLOW_TEST_ENVIRONMENT}" TIMEOUT 300)
endfunction()

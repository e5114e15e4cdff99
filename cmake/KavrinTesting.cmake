# Registers GoogleTest programs with CTest.
#
# kavrin_add_test(<name> SOURCES <files...> [LIBS <targets...>] [GUI] [NETNS])
#   GUI    the test main creates a QApplication (offscreen) instead of a QCoreApplication
#   NETNS  every test case runs in a network namespace of its own (only loopback),
#          so cases that bind the sensor's fixed ports never collide
# Each test process gets a temporary HOME, XDG folders and program folder.
include(GoogleTest)
find_package(GTest REQUIRED)

function(kavrin_add_test name)
  cmake_parse_arguments(ARG "GUI;NETNS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  kavrin_target_defaults(${name})
  # A test's own code at -O1, what it tests as built: the optimizer took a third of a test file's compile time.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE kavrin_test_main_gui)
  else()
    target_link_libraries(${name} PRIVATE kavrin_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock Qt5::Test)
  # Only the test sources: the generated moc files need none of it.
  foreach(src ${ARG_SOURCES})
    if(src MATCHES "\\.cpp$")
      set_source_files_properties(${src} PROPERTIES
        COMPILE_OPTIONS "-include;${PROJECT_SOURCE_DIR}/tests/support/qtest_in_gtest.h")
    endif()
  endforeach()
  if(ARG_NETNS)
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tests/support/netns-each")
  endif()
  # Tests with widgets are labelled gui: the ThreadSanitizer run leaves them out.
  set(labels "")
  if(ARG_GUI)
    set(labels LABELS gui)
  endif()
  # The sanitizers make a case several times slower.
  set(timeout 300)
  if(KAVRIN_SANITIZE OR KAVRIN_TSAN)
    set(timeout 1200)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    # One value per property: the discovery writes each list element as an argument of its own, so a
    # list-valued property would shift the ones after it (the test main picks the offscreen platform).
    PROPERTIES TIMEOUT ${timeout} ${labels})
endfunction()

# kavrin_glob_tests(<prefix> [GUI] [NETNS] LIBS <targets...>)
# One test program per *_test.cpp file in the current folder, named
# <prefix>_<file stem>; helpers shared by them go in files without the suffix.
function(kavrin_glob_tests prefix)
  cmake_parse_arguments(ARG "GUI;NETNS" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  file(GLOB helpers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  list(FILTER helpers EXCLUDE REGEX "_test\\.cpp$")
  set(flags "")
  if(ARG_GUI)
    list(APPEND flags GUI)
  endif()
  if(ARG_NETNS)
    list(APPEND flags NETNS)
  endif()
  foreach(t ${tests})
    get_filename_component(stem "${t}" NAME_WE)
    kavrin_add_test(${prefix}_${stem} SOURCES "${t}" ${helpers} LIBS ${ARG_LIBS} ${flags})
  endforeach()
endfunction()

# GoogleTest from Debian's googletest sources, built with this build's compiler,
# and the helpers that register tests.

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

if(WIN32)
  # Every Windows test runs under Wine on a virtual X server that the tests
  # start and stop themselves (ctest fixtures):
  #   wine       Xvfb, 1024x768x24, and the build's Wine prefix on it;
  #   wine-xorg  the dummy-driver Xorg server, whose display mode really
  #              switches, with a Wine prefix of its own.
  # Neither runs a window manager, so their prefixes let Wine manage no
  # window. The window-manager fixtures wm-<name> (Xvfb) and wm-<name>-xorg
  # each run a window manager on a server of their own, with a prefix that
  # keeps Wine's default managed windows, as on a user's desktop.
  # A test reads its server's display from the file in ONDREL_DISPLAY_FILE
  # (scripts/wine-run does so); the server's state file holds "DISPLAY PID".
  set(ONDREL_SCRIPTS "${PROJECT_SOURCE_DIR}/scripts")
  set(ONDREL_TEST_STATE "${CMAKE_BINARY_DIR}/test-state")
  set(ONDREL_WINDOW_MANAGERS openbox fluxbox)

  # ondrel_x_fixture(fixture server prefix [WINDOW_MANAGER wm])
  function(ondrel_x_fixture fixture server prefix)
    cmake_parse_arguments(ARG "" "WINDOW_MANAGER" "" ${ARGN})
    set(display_file "${ONDREL_TEST_STATE}/${fixture}.display")
    set(env "WINEPREFIX=${CMAKE_BINARY_DIR}/${prefix}" "ONDREL_DISPLAY_FILE=${display_file}")
    add_test(NAME ${fixture}.server.start COMMAND ${ONDREL_SCRIPTS}/xserver start ${server} ${display_file})
    add_test(NAME ${fixture}.server.stop COMMAND ${ONDREL_SCRIPTS}/xserver stop ${display_file})
    set_tests_properties(${fixture}.server.start PROPERTIES FIXTURES_SETUP ${fixture}-x)
    set_tests_properties(${fixture}.server.stop PROPERTIES FIXTURES_CLEANUP ${fixture}-x)
    if(ARG_WINDOW_MANAGER)
      set(wm_state "${ONDREL_TEST_STATE}/${fixture}.wm")
      add_test(NAME ${fixture}.wm.start
        COMMAND ${ONDREL_SCRIPTS}/window-manager start ${ARG_WINDOW_MANAGER} ${display_file} ${wm_state})
      add_test(NAME ${fixture}.wm.stop COMMAND ${ONDREL_SCRIPTS}/window-manager stop ${wm_state})
      set_tests_properties(${fixture}.wm.start PROPERTIES
        FIXTURES_SETUP ${fixture}-wm FIXTURES_REQUIRED ${fixture}-x)
      set_tests_properties(${fixture}.wm.stop PROPERTIES
        FIXTURES_CLEANUP ${fixture}-wm FIXTURES_REQUIRED ${fixture}-x)
      set(screen ${fixture}-wm)
      set(init_mode "")
    else()
      set(screen ${fixture}-x)
      set(init_mode no-window-manager)
    endif()
    add_test(NAME ${fixture}.prefix.init COMMAND ${ONDREL_SCRIPTS}/wine-prefix init ${init_mode})
    add_test(NAME ${fixture}.prefix.stop COMMAND ${ONDREL_SCRIPTS}/wine-prefix stop)
    set_tests_properties(${fixture}.prefix.init PROPERTIES
      FIXTURES_SETUP ${fixture} FIXTURES_REQUIRED ${screen} ENVIRONMENT "${env}")
    set_tests_properties(${fixture}.prefix.stop PROPERTIES
      FIXTURES_CLEANUP ${fixture} FIXTURES_REQUIRED ${screen} ENVIRONMENT "${env}")
    set(ONDREL_${fixture}_ENVIRONMENT "${env}" PARENT_SCOPE)
  endfunction()

  ondrel_x_fixture(wine xvfb wineprefix)
  ondrel_x_fixture(wine-xorg xorg wineprefix-xorg)
  foreach(wm IN LISTS ONDREL_WINDOW_MANAGERS)
    ondrel_x_fixture(wm-${wm} xvfb wineprefix-${wm} WINDOW_MANAGER ${wm})
    ondrel_x_fixture(wm-${wm}-xorg xorg wineprefix-${wm}-xorg WINDOW_MANAGER ${wm})
  endforeach()
endif()

# ondrel_wine_test(test [XORG] [WINDOW_MANAGER wm]): the test runs Windows
# programs, on Xvfb or, with XORG, on the mode-switching Xorg server (one
# such test at a time); with WINDOW_MANAGER, on that window manager's own
# server of the kind, which its tests take in turns.
function(ondrel_wine_test test_name)
  cmake_parse_arguments(ARG "XORG" "WINDOW_MANAGER" "" ${ARGN})
  if(NOT WIN32)
    return()
  endif()
  if(ARG_WINDOW_MANAGER)
    set(fixture wm-${ARG_WINDOW_MANAGER})
    if(ARG_XORG)
      set(fixture ${fixture}-xorg)
    endif()
    set_property(TEST ${test_name} APPEND PROPERTY RESOURCE_LOCK ${fixture}-display)
  elseif(ARG_XORG)
    set(fixture wine-xorg)
    set_property(TEST ${test_name} APPEND PROPERTY RESOURCE_LOCK xorg-display)
  else()
    set(fixture wine)
  endif()
  set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT ${ONDREL_${fixture}_ENVIRONMENT})
  set_property(TEST ${test_name} APPEND PROPERTY FIXTURES_REQUIRED ${fixture})
endfunction()

# ondrel_add_unit_test(name SOURCES ... LIBS ...): one GoogleTest program,
# registered as one ctest test; on Windows it runs under Wine.
function(ondrel_add_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  ondrel_wine_test(${name})
endfunction()

# Adds each listed folder that has a CMakeLists.txt, so modules can land one at a time.
# WASHDAY_SKIP_MODULES (e.g. "engine/physics") leaves a module and its tests and
# benchmarks out, for building around a module that is half-written.
set(WASHDAY_SKIP_MODULES "" CACHE STRING "Modules to leave out of this build")
function(washday_add_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(dir IN_LIST WASHDAY_SKIP_MODULES)
      continue()
    endif()
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# washday_module(NAME SOURCES... DEPS ...): a static library of our own code.
function(washday_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE washday_flags)
  washday_use_pch(${name} washday_pch)
endfunction()

# What every test executable builds with: the project's flags, GoogleTest and the folders it reads.
add_library(washday_test_flags INTERFACE)
if(WASHDAY_TESTS)
  target_include_directories(washday_test_flags INTERFACE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(washday_test_flags INTERFACE GTest::gtest GTest::gtest_main GTest::gmock washday_flags)
  target_compile_definitions(washday_test_flags INTERFACE WASHDAY_ASSETS_DIR="${WASHDAY_ASSETS_DIR}"
    WASHDAY_SOURCE_DIR="${PROJECT_SOURCE_DIR}" WASHDAY_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Under the sanitizers the test files themselves are not optimised: they compile a third faster, and
  # the code they exercise is built as configured.
  if(WASHDAY_SANITIZE)
    target_compile_options(washday_test_flags INTERFACE -O0)
  endif()
endif()

# washday_test(NAME [DISPLAY] SOURCES... DEPS ... [PROPERTIES ...]): a GoogleTest executable registered
# with CTest; PROPERTIES are set on each of its tests.
# DISPLAY tests open windows on the one virtual display; they run one at a time, as a
# window appearing under the pointer of another test sends that test pointer events.
function(washday_test name)
  cmake_parse_arguments(T "DISPLAY" "" "SOURCES;DEPS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${T_DEPS} washday_test_flags)
  washday_use_pch(${name} washday_test_pch)
  if(T_DISPLAY)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES RESOURCE_LOCK virtual_display ${T_PROPERTIES})
  elseif(T_PROPERTIES)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${T_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# washday_bench(NAME SOURCES... DEPS ...): a Google Benchmark executable.
function(washday_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main washday_flags)
  target_compile_definitions(${name} PRIVATE WASHDAY_ASSETS_DIR="${WASHDAY_ASSETS_DIR}"
    WASHDAY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# Precompiled headers: the standard library, glm and JSON are parsed once per build for all of our
# libraries, and once more with GoogleTest and GoogleMock for all of the tests. Each set is compiled
# in a target of its own, with the flags every library (or test) shares, and reused by the others;
# gcc refuses, and -Werror fails, a precompiled header whose flags differ from a file's.
# gcc 12 reports false out-of-bounds accesses (-Warray-bounds) in optimised code built on a precompiled
# header, so its optimised builds without the sanitizers parse the headers in every file, as does the
# browser build.
if(EMSCRIPTEN OR (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT WASHDAY_SANITIZE))
  set(WASHDAY_PCH_DEFAULT OFF)
else()
  set(WASHDAY_PCH_DEFAULT ON)
endif()
option(WASHDAY_PCH "Compile the common headers once (precompiled headers)" ${WASHDAY_PCH_DEFAULT})
set(WASHDAY_COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/type_ptr.hpp> <glm/gtx/quaternion.hpp> <nlohmann/json.hpp>)

if(WASHDAY_PCH)
  # SDL's flags define _REENTRANT (which g++'s default feature set already covers); every file has it,
  # so that all of them can share one precompiled header.
  target_compile_definitions(washday_flags INTERFACE _REENTRANT)
  add_library(washday_pch OBJECT "${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp")
  target_link_libraries(washday_pch PRIVATE washday_flags nlohmann_json::nlohmann_json glm::glm)
  target_precompile_headers(washday_pch PRIVATE ${WASHDAY_COMMON_HEADERS})
  if(WASHDAY_TESTS)
    add_library(washday_test_pch OBJECT "${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp")
    target_link_libraries(washday_test_pch PRIVATE washday_test_flags nlohmann_json::nlohmann_json glm::glm)
    target_precompile_headers(washday_test_pch PRIVATE ${WASHDAY_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  endif()
endif()

# washday_use_pch(TARGET HOST): TARGET's files start from HOST's precompiled headers.
function(washday_use_pch target host)
  if(WASHDAY_PCH)
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()

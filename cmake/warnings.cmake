# Project-wide warning and sanitizer flags, applied to our own targets only.
add_library(washday_flags INTERFACE)
target_compile_options(washday_flags INTERFACE -Wall -Wextra -Wpedantic
  $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local>
  -Wnon-virtual-dtor -Wno-missing-field-initializers)
# glm's extensions (gtx) are used across the engine and the game.
target_compile_definitions(washday_flags INTERFACE GLM_ENABLE_EXPERIMENTAL)
if(WASHDAY_WERROR)
  target_compile_options(washday_flags INTERFACE -Werror)
endif()
if(WASHDAY_FUZZ)
  # Coverage for the fuzzer over all of our code, with the sanitizers that turn a
  # silent fault into a finding.
  # clang 14's function-type check cannot compile the engine's coroutines; it is left out.
  target_compile_options(washday_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(washday_flags INTERFACE -fsanitize=address,undefined)
endif()
if(WASHDAY_SANITIZE)
  # gcc's maybe-uninitialized check gives false alarms on optimised, instrumented code (std::regex);
  # the release build keeps it.
  target_compile_options(washday_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  target_link_options(washday_flags INTERFACE -fsanitize=address,undefined)
endif()

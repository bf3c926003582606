# Project-wide warning and sanitizer flags, applied to our own targets only.
add_library(washday_flags INTERFACE)
target_compile_options(washday_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
  -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(WASHDAY_WERROR)
  target_compile_options(washday_flags INTERFACE -Werror)
endif()
if(WASHDAY_SANITIZE)
  target_compile_options(washday_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(washday_flags INTERFACE -fsanitize=address,undefined)
endif()

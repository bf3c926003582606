# The browser build (emscripten, set by scripts/web): the header-only libraries from an include
# folder of their own rather than the host's /usr/include, the <coroutine> of web/include,
# exceptions caught as on the desktop, and the washday page.
set(WASHDAY_WEB_HEADERS "" CACHE PATH "Folder holding nlohmann/, glm/ and stb/ for the browser build")
if(NOT IS_DIRECTORY "${WASHDAY_WEB_HEADERS}/nlohmann")
  message(FATAL_ERROR "WASHDAY_WEB_HEADERS must name the header folder that scripts/web prepares")
endif()
foreach(library nlohmann_json::nlohmann_json glm::glm)
  add_library(${library} INTERFACE IMPORTED)
  target_include_directories(${library} SYSTEM INTERFACE "${WASHDAY_WEB_HEADERS}")
endforeach()
include_directories(SYSTEM "${PROJECT_SOURCE_DIR}/web/include")
# clang 14 finds the coroutine traits through the shim and warns that it took std::experimental.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# Where the preloaded assets appear in the page's file system.
set(WASHDAY_ASSETS_DIR "/assets")

# washday_web_page(TARGET): the target links as washday.html with its .js, .wasm and .data; the
# assets are preloaded except the level documents, which the page fetches from its origin.
function(washday_web_page target)
  set(web "${PROJECT_SOURCE_DIR}/web")
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sEXPORTED_RUNTIME_METHODS=FS
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_functions.json"
    "--preload-file=${PROJECT_SOURCE_DIR}/assets@/assets" "--exclude-file=${PROJECT_SOURCE_DIR}/assets/levels"
    "--shell-file=${web}/shell.html" "--pre-js=${web}/pre.js" -sMINIFY_HTML=0)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web}/shell.html" "${web}/pre.js" "${web}/library_functions.json")
endfunction()

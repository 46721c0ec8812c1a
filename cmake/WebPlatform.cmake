# The web build's libraries and site. SDL2, SDL2_mixer, Bullet and SQLite are built from Debian's
# source packages by scripts/web-libs into a cache outside the tree (once per package version);
# the header-only libraries are the host's own; GL ES 3 comes from emscripten itself, so the
# epoxy target only points the renderer's GL header at it.

# emcc's link step runs node tools that need Debian's node modules, which node does not search.
set(TALLORDER_NODE_PATH /usr/share/nodejs CACHE PATH "Folder of Debian's node modules (acorn)")
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${TALLORDER_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${TALLORDER_NODE_PATH})

execute_process(
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-libs
  OUTPUT_VARIABLE web_prefixes OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE web_libs_status)
if(NOT web_libs_status EQUAL 0)
  message(FATAL_ERROR "scripts/web-libs could not provide the web libraries (see above)")
endif()

function(web_prefix out package)
  foreach(p ${web_prefixes})
    get_filename_component(leaf ${p} NAME)
    if(leaf MATCHES "^${package}-[0-9]")
      set(${out} ${p} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no web build of ${package} among: ${web_prefixes}")
endfunction()

# An imported target of the name the desktop's pkg-config gives, so modules link the same way.
function(web_library target prefix includes)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(dirs)
  foreach(i ${includes})
    list(APPEND dirs ${prefix}/${i})
  endforeach()
  set(libs)
  foreach(l ${ARGN})
    list(APPEND libs ${prefix}/lib/lib${l}.a)
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${dirs}" INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

web_prefix(sdl2 libsdl2)
web_prefix(sdl2_mixer libsdl2-mixer)
web_prefix(bullet bullet)
web_prefix(sqlite3 sqlite3)
web_library(PkgConfig::SDL2 ${sdl2} "include/SDL2;include" SDL2)
web_library(PkgConfig::SDL2_MIXER ${sdl2_mixer} include/SDL2 SDL2_mixer)
web_library(PkgConfig::BULLET ${bullet} include/bullet BulletDynamics BulletCollision LinearMath)
web_library(PkgConfig::SQLITE3 ${sqlite3} include sqlite3)
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::EPOXY PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/src/platform/web/gles)

# The host's header-only libraries, seen through a folder of their own: the host's whole
# /usr/include would shadow emscripten's C library.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(dir nlohmann glm)
  if(NOT EXISTS ${host_headers}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
add_library(glm::glm INTERFACE IMPORTED GLOBAL)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})

# Standard headers that emscripten's C++ library names otherwise.
include_directories(SYSTEM BEFORE ${CMAKE_SOURCE_DIR}/src/platform/web/compat)
# The compiler finds the coroutine types where that library keeps them, and says so each time.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The loaders report bad files by exception: catching them must work in the browser too. The
# engine's own WebAssembly exceptions (every current browser has them) cost nothing until one is
# thrown; emulating them calls out to JavaScript around every call that might throw, which made
# start-up and each frame markedly slower.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The assets are the host build's: the same generator, run natively, writes the same bytes.
include(ExternalProject)
set(host_build ${CMAKE_BINARY_DIR}/host)
ExternalProject_Add(host_assets
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${host_build}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTALLORDER_BENCHMARKS=OFF
  BUILD_COMMAND $(MAKE) generated_assets source_assets
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)

# Writes the static site into build/web/site: the page, the engine, the packed assets.
function(tallorder_web_site target)
  set(site ${CMAKE_BINARY_DIR}/site)
  set(web_src ${CMAKE_SOURCE_DIR}/src/platform/web)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1 -sALLOW_MEMORY_GROWTH=1
    # The renderer keeps to GL ES 3.0 itself: asking the browser for each of its extensions
    # when the context is made only delays the first frame.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web -sEXIT_RUNTIME=0
    "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency]"
    "-sEXPORTED_FUNCTIONS=[_main,_WebPressBack]"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[web_sdl_needs]" --js-library ${web_src}/WebLibrary.js
    --pre-js ${web_src}/WebPage.js)
  set_property(TARGET ${target} APPEND PROPERTY
    LINK_DEPENDS ${web_src}/WebPage.js ${web_src}/WebLibrary.js)
  add_dependencies(${target} host_assets)

  # Packed beside the engine, so that a change of assets does not relink it; packing takes
  # a moment, so it is simply done on every build.
  add_custom_target(web_data ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-pack ${host_build}/assets ${site}/tallorder.data Sounds
    COMMENT "Packing the assets for the web"
    VERBATIM)
  add_dependencies(web_data host_assets)
  add_custom_target(web_page ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web ${site}
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/webicons/make_icons.py ${site}
    COMMENT "Writing the page and its icons")
endfunction()

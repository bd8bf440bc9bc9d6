# The browser edition from the desktop build: emscripten builds the page in
# a tree of its own under this build (web/build-GENERATOR), into web/site and the
# single-file page web/single/zandrel.html, which is installed beside the
# bundled map. The inner build runs at every build and does nothing when
# nothing changed.
include(ExternalProject)

find_program(ZANDREL_EMCC emcc)
find_file(ZANDREL_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake
  PATHS /usr/share/emscripten/cmake/Modules/Platform /usr/lib/emscripten/cmake/Modules/Platform
  NO_DEFAULT_PATH)
if(NOT ZANDREL_EMCC OR NOT ZANDREL_EMSCRIPTEN_TOOLCHAIN)
  message(FATAL_ERROR "the browser edition needs emscripten (scripts/setup installs it); "
                      "-DZANDREL_WEB_PAGE=OFF builds without it")
endif()
find_program(ZANDREL_NODE node REQUIRED)

set(ZANDREL_WEB_DIR ${CMAKE_BINARY_DIR}/web)
set(ZANDREL_WEB_SINGLE_FILE ${ZANDREL_WEB_DIR}/single/zandrel.html)
# Emscripten's tools on Debian find their JavaScript parser there.
set(zandrel_emscripten_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# Ninja where there is one: it asks no make for a share of the jobs.
find_program(ZANDREL_NINJA ninja)
set(zandrel_web_generator ${CMAKE_GENERATOR})
if(ZANDREL_NINJA)
  set(zandrel_web_generator Ninja)
endif()
# A tree per generator: CMake keeps a tree to the generator it was made with.
string(MAKE_C_IDENTIFIER "${zandrel_web_generator}" zandrel_web_tree)
ExternalProject_Add(zandrel_web_page
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${ZANDREL_WEB_DIR}/build-${zandrel_web_tree}
  CMAKE_GENERATOR ${zandrel_web_generator}
  CMAKE_COMMAND ${zandrel_emscripten_env} ${CMAKE_COMMAND}
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${ZANDREL_EMSCRIPTEN_TOOLCHAIN}
    -DCMAKE_BUILD_TYPE=Release
    -DZANDREL_WERROR=${ZANDREL_WERROR}
    -DZANDREL_WEB=ON
    -DZANDREL_TESTS=OFF
    -DZANDREL_THREADS=OFF
    -DZANDREL_WEB_SITE_DIR=${ZANDREL_WEB_DIR}/site
    -DZANDREL_WEB_SINGLE_PAGE=${ZANDREL_WEB_SINGLE_FILE}
  BUILD_COMMAND ${zandrel_emscripten_env} ${CMAKE_COMMAND} --build <BINARY_DIR>
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${ZANDREL_WEB_SINGLE_FILE}
  USES_TERMINAL_BUILD OFF)

install(FILES ${ZANDREL_WEB_SINGLE_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/zandrel/web)

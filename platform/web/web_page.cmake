# The browser build of `sandbox`: sandbox.js, sandbox.wasm and sandbox.data (the cut-down fonts)
# for the page platform/web/index.html. Made by scripts/web.sh with Debian's emscripten.

find_program(SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(WEB_FONTS ${CMAKE_BINARY_DIR}/fonts)
file(GLOB_RECURSE WEB_FONT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/content/*.cpp ${CMAKE_SOURCE_DIR}/world/*.cpp ${CMAKE_SOURCE_DIR}/ragdoll/*.cpp
  ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/ads/*.cpp)
add_custom_command(
  OUTPUT ${WEB_FONTS}/DejaVuSans.ttf ${WEB_FONTS}/NotoColorEmoji.ttf
  COMMAND ${SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/web/fonts.py ${WEB_FONTS}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web/fonts.py ${WEB_FONT_SOURCES}
  COMMENT "Cutting the fonts down to the characters the game draws")
add_custom_target(web_fonts DEPENDS ${WEB_FONTS}/DejaVuSans.ttf ${WEB_FONTS}/NotoColorEmoji.ttf)
add_dependencies(sandbox web_fonts)

# SDL2's audio calls dynCall from its inline JavaScript, which the linker cannot see.
file(WRITE ${CMAKE_BINARY_DIR}/library_funcs.json "[\"$dynCall\"]")

set_target_properties(sandbox PROPERTIES SUFFIX ".js")
target_link_libraries(sandbox PRIVATE ${BOX2D_LIBRARY})
target_link_options(sandbox PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/page.js"
  # The fonts at the paths the desktop reads them from, so nothing else changes.
  "SHELL:--preload-file ${WEB_FONTS}/DejaVuSans.ttf@/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  "SHELL:--preload-file ${WEB_FONTS}/NotoColorEmoji.ttf@/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
set_property(TARGET sandbox APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page.js
  ${WEB_FONTS}/DejaVuSans.ttf ${WEB_FONTS}/NotoColorEmoji.ttf)

# The browser's HTTP backend against a real server: GoogleTest, built here from Debian's
# sources, run in a page by scripts/web/smoke.mjs. Waiting for the browser's answers needs the
# test's C++ stack to pause and resume (ASYNCIFY), which only this test program pays for.
if(EXISTS /usr/src/googletest/CMakeLists.txt)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  target_compile_options(gtest PRIVATE -Wno-error)
  file(GLOB WEB_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/web/*.cpp)
  add_executable(web_tests ${WEB_TEST_SOURCES})
  target_link_libraries(web_tests PRIVATE platform gtest)
  set_target_properties(web_tests PROPERTIES SUFFIX ".js")
  target_link_options(web_tests PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFETCH=1
    -sFETCH_SUPPORT_INDEXEDDB=0 -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sEXIT_RUNTIME=1 -lidbfs.js
    # A failing test names its functions and checks its memory.
    --profiling-funcs -sASSERTIONS=2)
endif()

# The layering rule, enforced by include paths: each layer sees only itself and the layers below.
# Every layer gets an include root holding a link to its own folder, so `#include "game/..."`
# does not resolve inside engine/.
set(SIDESLIP_ROOTS ${CMAKE_BINARY_DIR}/include-roots)
foreach(layer engine game content app)
  file(MAKE_DIRECTORY ${SIDESLIP_ROOTS}/${layer})
  if(NOT EXISTS ${SIDESLIP_ROOTS}/${layer}/${layer})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${layer} ${SIDESLIP_ROOTS}/${layer}/${layer} SYMBOLIC)
  endif()
endforeach()

set(SIDESLIP_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# sideslip_module(<target> LAYER <engine|game|content> DIR <folder> [EXCLUDE <subfolders...>]
#                 [DEPS <targets...>] [WRAPS <libraries...>])
# A static library of every .cpp under DIR (except under the EXCLUDE subfolders, which are modules
# of their own), seeing the include roots of its layer and below. DEPS are public: the modules and
# plain-value libraries its headers are written in. WRAPS are the platform libraries it hides:
# linked PRIVATE, so their headers are on no user's include path.
function(sideslip_module target)
  cmake_parse_arguments(M "" "LAYER;DIR" "DEPS;EXCLUDE;WRAPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp)
  foreach(sub ${M_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${M_DIR}/${sub}/")
  endforeach()
  set(scope PUBLIC)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_compile_options(${target} PRIVATE ${SIDESLIP_WARNINGS})
  else()
    add_library(${target} INTERFACE)  # headers only, so far
    set(scope INTERFACE)
  endif()
  set(roots ${SIDESLIP_ROOTS}/engine)
  if(M_LAYER STREQUAL "game")
    list(APPEND roots ${SIDESLIP_ROOTS}/game)
  elseif(M_LAYER STREQUAL "content")
    list(APPEND roots ${SIDESLIP_ROOTS}/game ${SIDESLIP_ROOTS}/content)
  endif()
  target_include_directories(${target} ${scope} ${roots})
  target_link_libraries(${target} ${scope} ${M_DEPS})
  if(M_WRAPS)
    if(NOT sources)
      message(FATAL_ERROR "${target} wraps ${M_WRAPS} but has no sources to hide them in")
    endif()
    target_link_libraries(${target} PRIVATE ${M_WRAPS})
  endif()
endfunction()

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

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# sideslip_precompile(<target>): with SIDESLIP_PCH, GLM and the most included engine core headers
# are compiled once per target.
function(sideslip_precompile target)
  if(SIDESLIP_PCH)
    target_precompile_headers(${target} PRIVATE <glm/glm.hpp> <glm/gtc/quaternion.hpp> <string> <vector>
      <memory> <functional> "${CMAKE_SOURCE_DIR}/engine/math/Math.h"
      "${CMAKE_SOURCE_DIR}/engine/core/Behaviour.h" "${CMAKE_SOURCE_DIR}/engine/core/GameObject.h"
      "${CMAKE_SOURCE_DIR}/engine/core/World.h")
  endif()
endfunction()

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
  if(sources)
    sideslip_precompile(${target})
  endif()
  set_property(TARGET ${target} PROPERTY SIDESLIP_DIR ${M_DIR})
  set_property(TARGET ${target} PROPERTY SIDESLIP_DEPS ${M_DEPS})
  if(M_WRAPS)
    if(NOT sources)
      message(FATAL_ERROR "${target} wraps ${M_WRAPS} but has no sources to hide them in")
    endif()
    target_link_libraries(${target} PRIVATE ${M_WRAPS})
  endif()
endfunction()

# sideslip_check_acyclic(<modules...>)
# Static libraries may name each other in a circle and still link, so configuring stops here when
# the modules' DEPS form a cycle. The table it writes (module, folder, module deps) lets
# scripts/check-modules hold each module's includes to its DEPS.
function(sideslip_check_acyclic)
  set(modules ${ARGN})
  set(table "")
  foreach(m ${modules})
    get_property(dir TARGET ${m} PROPERTY SIDESLIP_DIR)
    get_property(deps TARGET ${m} PROPERTY SIDESLIP_DEPS)
    list(FILTER deps INCLUDE REGEX "^sideslip_")
    set(SIDESLIP_MODULE_DEPS_${m} ${deps})
    list(JOIN deps " " line)
    string(APPEND table "${m} ${dir} ${line}\n")
  endforeach()
  # Depth-first, keeping the path: reaching a module already on the path is a cycle.
  set(done "")
  foreach(start ${modules})
    set(stack "${start}")
    set(path "")
    while(stack)
      list(POP_BACK stack node)
      if(node MATCHES "^<(.*)>$")
        list(POP_BACK path)
        list(APPEND done ${CMAKE_MATCH_1})
        continue()
      endif()
      if(node IN_LIST done)
        continue()
      endif()
      if(node IN_LIST path)
        list(JOIN path " -> " shown)
        message(FATAL_ERROR "The engine modules form a cycle: ${shown} -> ${node}")
      endif()
      list(APPEND path ${node})
      list(APPEND stack "<${node}>" ${SIDESLIP_MODULE_DEPS_${node}})
    endwhile()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/engine-modules.txt "${table}")
endfunction()

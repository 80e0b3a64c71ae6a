# The warnings our own targets compile with. They stop the build only where we ask for it (CI and
# the developer presets set CMAKE_COMPILE_WARNING_AS_ERROR), never on a packager's compiler.
set(SIDESLIP_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# g++ 12 at -O3 reports a false overlap inside std::string's operator+ (GCC bug 105651); every
# "literal" + std::string in a Release build would trip it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND SIDESLIP_WARNINGS -Wno-restrict)
endif()

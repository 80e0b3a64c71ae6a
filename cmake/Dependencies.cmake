# Every third-party library of the stack, found once. Only engine/ links the platform libraries.
find_package(PkgConfig REQUIRED)

# sideslip_headers_only(<new target> <imported target>): the library's headers without its link,
# for a library that engine/ opens at run time (engine/platform/LazyLibrary.h), so the program
# starts without loading it and what it pulls in.
function(sideslip_headers_only name imported)
  add_library(${name} INTERFACE)
  foreach(property INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
    get_target_property(value ${imported} ${property})
    if(value)
      set_property(TARGET ${name} PROPERTY ${property} "${value}")
    endif()
  endforeach()
endfunction()

find_package(SDL2 CONFIG REQUIRED)
sideslip_headers_only(sideslip_sdl_headers SDL2::SDL2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
sideslip_headers_only(sideslip_epoxy_headers PkgConfig::EPOXY)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
sideslip_headers_only(sideslip_stb_headers PkgConfig::STB)
pkg_check_modules(NOTIFY REQUIRED IMPORTED_TARGET libnotify)
sideslip_headers_only(sideslip_notify_headers PkgConfig::NOTIFY)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
sideslip_headers_only(sideslip_fontconfig_headers PkgConfig::FONTCONFIG)
find_package(OpenAL REQUIRED)
sideslip_headers_only(sideslip_openal_headers OpenAL::OpenAL)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
sideslip_headers_only(sideslip_curl_headers CURL::libcurl)
find_package(nlohmann_json REQUIRED)
find_package(glm REQUIRED)
# fmt is used as headers only (fmt::fmt-header-only), a shared library fewer for each start to map and
# relocate.
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(tomlplusplus REQUIRED)
# toml++ compiled into the one file that reads the settings, instead of a shared library that every
# start maps and relocates.
add_library(sideslip_toml INTERFACE)
get_target_property(toml_includes tomlplusplus::tomlplusplus INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(sideslip_toml SYSTEM INTERFACE ${toml_includes})
target_compile_definitions(sideslip_toml INTERFACE TOML_HEADER_ONLY=1)
find_package(Threads REQUIRED)

if(SIDESLIP_TESTS)
  find_package(GTest CONFIG REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(SIDESLIP_BENCH)
  find_package(benchmark REQUIRED)
endif()

# `cpack -G DEB` in a build folder makes sideslip_<version>_<arch>.deb from the install rules.
# dpkg-shlibdeps turns the libraries the program links into the Debian packages that hold them;
# the rest are what it opens at run time, which shlibdeps cannot see: GL through libepoxy and
# libGL or libEGL, SDL for the window (2.24 for SDL_ResetHint), OpenAL for sound, fontconfig, stb
# and the font they fall back to, libcurl for the web (7.87 for CURLOPT_QUICK_EXIT), libnotify for
# the reminders.
set(CPACK_PACKAGE_NAME sideslip)
set(CPACK_PACKAGE_VENDOR "Sideslip developers")
set(CPACK_PACKAGE_CONTACT "Sideslip developers <sideslip@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arcade drift-racing game")
set(CPACK_PACKAGE_DESCRIPTION
    "Take one of two cars through levels of bends, straights and ramps, earn money by drifting,\nspinning in the air and sliding through checkpoint gates, and spend it on upgrades in the garage.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sideslip)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS "libepoxy0 (>= 1.0)" libgl1 libegl1 "libsdl2-2.0-0 (>= 2.24.0)"
  "libopenal1 (>= 1.14)" "libfontconfig1 (>= 2.12.6)" "libstb0 (>= 0.0~git20180212.15.e6afb9c)" fonts-dejavu-core
  "libcurl4 (>= 7.87.0)" libnotify4)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)

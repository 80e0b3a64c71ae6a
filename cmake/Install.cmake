# Where `cmake --install` puts the game: the program, its desktop entry, AppStream metainfo and
# hicolor icons where a desktop looks for them, the notification icons among the game's data, and
# the systemd user units of the reminders. Everything under dist/ is taken by glob, so files added
# there are installed without touching this list.
include(GNUInstallDirs)

set(SIDESLIP_SYSTEMD_USER_UNIT_DIR "${CMAKE_INSTALL_PREFIX}/lib/systemd/user" CACHE PATH
    "Where the systemd user units go")
set(dist ${CMAKE_SOURCE_DIR}/dist)

install(TARGETS sideslip RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dist}/sideslip.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${dist}/metainfo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo FILES_MATCHING PATTERN "*.xml")
install(DIRECTORY ${dist}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(DIRECTORY ${dist}/icons/notify DESTINATION ${CMAKE_INSTALL_DATADIR}/sideslip/icons OPTIONAL)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Units are installed as they stand; a unit.in has @CMAKE_INSTALL_FULL_BINDIR@ and the like filled in.
file(GLOB units CONFIGURE_DEPENDS ${dist}/systemd/*.service ${dist}/systemd/*.timer)
file(GLOB unit_templates CONFIGURE_DEPENDS ${dist}/systemd/*.in)
foreach(template ${unit_templates})
  get_filename_component(name ${template} NAME_WLE)
  configure_file(${template} ${CMAKE_BINARY_DIR}/systemd/${name} @ONLY)
  list(APPEND units ${CMAKE_BINARY_DIR}/systemd/${name})
endforeach()
if(units)
  install(FILES ${units} DESTINATION ${SIDESLIP_SYSTEMD_USER_UNIT_DIR})
endif()

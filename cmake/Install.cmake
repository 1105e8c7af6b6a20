# Installation in the usual freedesktop places and the Debian package (cpack -G DEB).
#   bin/                              lumivar, lumivar-cli
#   share/lumivar/                    Aparelhos/, Imagens/, LumivarM.Rtf, help/, samples/,
#                                     translations/ (lumivar_en.qm, _fr, _es, _de)
#   share/applications/               lumivar.desktop
#   share/icons/hicolor/*/apps/       lumivar.svg and PNG renderings
#   share/mime/packages/              lumivar.xml (the project file type)
#   share/metainfo/                   the AppStream description
# The program finds its data beside itself first (a build tree), then in
# <prefix>/share/lumivar, then in the freedesktop data folders.
include(GNUInstallDirs)

set(LUMIVAR_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/lumivar)
set(_desktop_dir ${PROJECT_SOURCE_DIR}/data/desktop)

if(TARGET lumivar)
  install(TARGETS lumivar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS lumivar-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Aparelhos ${PROJECT_SOURCE_DIR}/data/samples
        DESTINATION ${LUMIVAR_INSTALL_DATADIR})
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/data/help)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help DESTINATION ${LUMIVAR_INSTALL_DATADIR})
endif()
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/data/Imagens)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Imagens DESTINATION ${LUMIVAR_INSTALL_DATADIR})
else()
  # The default picture folder exists even while no picture is shipped.
  install(DIRECTORY DESTINATION ${LUMIVAR_INSTALL_DATADIR}/Imagens)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/data/LumivarM.Rtf DESTINATION ${LUMIVAR_INSTALL_DATADIR})
if(TARGET lumivar AND LUMIVAR_QM_FILES)
  install(FILES ${LUMIVAR_QM_FILES} DESTINATION ${LUMIVAR_INSTALL_DATADIR}/translations)
endif()

# The installed entry runs the program from PATH; the per-user registration ("/R")
# writes the same template with the running program's full path.
set(LUMIVAR_EXEC "lumivar %f")
file(READ ${_desktop_dir}/lumivar.desktop.in _desktop_text)
string(REPLACE "@LUMIVAR_EXEC@" "${LUMIVAR_EXEC}" _desktop_text "${_desktop_text}")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/desktop/lumivar.desktop CONTENT "${_desktop_text}")
install(FILES ${PROJECT_BINARY_DIR}/desktop/lumivar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop_dir}/lumivar-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME lumivar.xml)
install(FILES ${_desktop_dir}/example.tavik.lumivar.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_desktop_dir}/lumivar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# PNG sizes for the places that do not read SVG, drawn from the same SVG at build time.
set(LUMIVAR_ICON_PNG_SIZES)
if(TARGET render-icon)
  set(LUMIVAR_ICON_PNG_SIZES 16 22 24 32 48 64 128 256)
  set(_pngs)
  foreach(size ${LUMIVAR_ICON_PNG_SIZES})
    list(APPEND _pngs ${PROJECT_BINARY_DIR}/desktop/icons/${size}/lumivar.png)
  endforeach()
  add_custom_command(OUTPUT ${_pngs}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:render-icon>
            ${_desktop_dir}/lumivar.svg ${PROJECT_BINARY_DIR}/desktop/icons ${LUMIVAR_ICON_PNG_SIZES}
    DEPENDS render-icon ${_desktop_dir}/lumivar.svg VERBATIM)
  add_custom_target(lumivar_icon_pngs ALL DEPENDS ${_pngs})
endif()
foreach(size ${LUMIVAR_ICON_PNG_SIZES})
  install(FILES ${PROJECT_BINARY_DIR}/desktop/icons/${size}/lumivar.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Validation of the desktop files by the freedesktop tools, when they are installed.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry_valid COMMAND ${DESKTOP_FILE_VALIDATE} ${PROJECT_BINARY_DIR}/desktop/lumivar.desktop)
  set_tests_properties(desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "error|warning")
endif()
if(APPSTREAMCLI)
  add_test(NAME appstream_metainfo_valid
           COMMAND ${APPSTREAMCLI} validate --no-net --explain ${_desktop_dir}/example.tavik.lumivar.metainfo.xml)
endif()
if(UPDATE_MIME_DATABASE)
  # The package compiles into a MIME database (the tool refuses malformed rules).
  add_test(NAME mime_package_compiles
           COMMAND ${CMAKE_COMMAND} -DTOOL=${UPDATE_MIME_DATABASE} -DPACKAGE=${_desktop_dir}/lumivar-mime.xml
                   -DWORK=${PROJECT_BINARY_DIR}/desktop/mime-check -P ${PROJECT_SOURCE_DIR}/cmake/CheckMimePackage.cmake)
endif()

# Debian package.
set(CPACK_PACKAGE_NAME lumivar)
set(CPACK_PACKAGE_VENDOR "Tavik Iluminação, Lda.")
set(CPACK_PACKAGE_CONTACT "Tavik Iluminação <geral@tavik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lighting design of indoor rooms")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumivar computes the illuminance of a rectangular indoor room from the photometric files of its luminaires (IES, EULUMDAT and makers' formats), shows it as tables, tone pictures, isolux lines, sections and a 3D surface, and prints or exports reports with the installation's costs.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.tavik.example/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the linked libraries (found by dpkg-shlibdeps): the SVG icon engine, a plugin
# that draws every icon and is never linked, and the fonts of the reports. The tools
# that pick up the installed MIME package, desktop entry and icon are recommended.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme, qt6-translations-l10n")
include(CPack)

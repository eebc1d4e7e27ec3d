# The Linux program's desktop integration and documents, and its Debian
# package. The program itself is installed by qt/CMakeLists.txt.
set(id ${MONDREL_APP_ID})
set(here ${CMAKE_CURRENT_LIST_DIR})
set(generated ${CMAKE_CURRENT_BINARY_DIR})

# The menu entry, the software-centre metadata with every release of
# CHANGELOG.md, and the icons in the hicolor theme under the application ID.
install(FILES ${here}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
mondrel_appstream_releases(MONDREL_APPSTREAM_RELEASES)
configure_file(${here}/${id}.metainfo.xml.in ${generated}/${id}.metainfo.xml @ONLY)
install(FILES ${generated}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/icons/mondrel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${id}.svg)
# The rendered sizes that the hicolor theme has a folder for (not 80).
foreach(size 16 24 32 48 64 72 96 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/icons/mondrel-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${id}.png)
endforeach()

# The planner page, with its menu entry and the script the entry starts,
# which opens it in the desktop's browser.
if(MONDREL_PLANNER_PAGE)
  install(FILES ${MONDREL_PLANNER_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/mondrel)
  install(PROGRAMS ${here}/mondrel-planner DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/mondrel)
  install(FILES ${here}/${id}.Planner.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # xdg-open and xdg-settings, and xdg-user-dir for the copy a snap's browser reads.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, xdg-user-dirs")
endif()

mondrel_add_man_page(${here}/mondrel.1.in)

# A stripped program keeps the compilers' notes in .comment and .note;
# Debian's packages leave them out, as dh_strip does. The programs that the
# package holds, by target:
set(programs NewMondrel mondrel-plan)
foreach(program IN LISTS programs)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# Debian's documents of the package: the machine-readable copyright file
# with the licence of LICENSE, and the changelog from CHANGELOG.md,
# compressed without name or time.
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/mondrel)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n\n" "" licence "${licence}")
string(STRIP "${licence}" licence)
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " MONDREL_LICENCE_TEXT "${licence}")
string(REGEX REPLACE "^Copyright \\(c\\) " "" MONDREL_COPYRIGHT_HOLDERS "${MONDREL_COPYRIGHT}")
configure_file(${here}/copyright.in ${generated}/copyright @ONLY)
install(FILES ${generated}/copyright DESTINATION ${docdir})
mondrel_write_debian_changelog(mondrel "${CPACK_PACKAGE_CONTACT}" ${generated}/changelog)
add_custom_command(OUTPUT ${generated}/changelog.gz
  COMMAND gzip -9nkf ${generated}/changelog
  DEPENDS ${generated}/changelog
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${generated}/changelog.gz)
install(FILES ${generated}/changelog.gz DESTINATION ${docdir})

# The Debian package: mondrel_<version>_<architecture>.deb, its dependencies
# found by dpkg-shlibdeps, the program stripped, the control files with the
# permissions Debian expects.
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_NAME mondrel)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
execute_process(COMMAND dpkg --print-architecture
  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(CPACK_DEBIAN_FILE_NAME mondrel_${PROJECT_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
set(MONDREL_PACKAGES ${CPACK_PACKAGE_DIRECTORY}/${CPACK_DEBIAN_FILE_NAME})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

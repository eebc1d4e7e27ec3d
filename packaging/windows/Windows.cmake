# The Windows program's installer (NSIS, through CPack with the script
# NSIS.template.in beside this file) and its zip. Both hold the install tree:
# the programs installed by their folders' install rules, README.md and the
# licence.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
# The planner page beside the programs; the installer's Start-menu entry
# "Mondrel Planner" opens it in the default browser.
if(MONDREL_PLANNER_PAGE)
  install(FILES ${MONDREL_PLANNER_PAGE} DESTINATION .)
  set(CPACK_NSIS_MONDREL_PAGE mondrel-planner.html)
endif()

set(CPACK_GENERATOR NSIS ZIP)
# CPack finds the installer script as NSIS.template.in on the module path.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Mondrel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Mondrel)
set(CPACK_NSIS_PACKAGE_NAME Mondrel)
set(CPACK_NSIS_DISPLAY_NAME Mondrel)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/shell/NewMondrel.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/shell/NewMondrel.ico)
# The program the Start menu starts and Add/Remove Programs shows the icon of.
set(CPACK_NSIS_MONDREL_PROGRAM NewMondrel.exe)
set(CPACK_NSIS_MONDREL_COPYRIGHT "${MONDREL_COPYRIGHT}")
# The installer runs as a program of the same processor as Mondrel's: a
# 64-bit one installs into the 64-bit Program Files and registers in the
# 64-bit view of the registry, where Windows looks for a 64-bit program.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(CPACK_NSIS_MONDREL_TARGET x86-unicode)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
  set(CPACK_NSIS_MONDREL_REGISTRY_VIEW 32)
  set(architecture x86)
else()
  set(CPACK_NSIS_MONDREL_TARGET amd64-unicode)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_MONDREL_REGISTRY_VIEW 64)
  set(architecture x86_64)
endif()
# File names per generator (CPackFileNames.cmake): Mondrel-<version>-setup.exe
# and Mondrel-<version>-windows-<architecture>.zip.
if(architecture STREQUAL "x86_64")
  set(CPACK_MONDREL_INSTALLER_NAME Mondrel-${PROJECT_VERSION}-setup)
else()
  set(CPACK_MONDREL_INSTALLER_NAME Mondrel-${PROJECT_VERSION}-${architecture}-setup)
endif()
set(CPACK_MONDREL_ZIP_NAME Mondrel-${PROJECT_VERSION}-windows-${architecture})
set(MONDREL_PACKAGES ${CPACK_PACKAGE_DIRECTORY}/${CPACK_MONDREL_INSTALLER_NAME}.exe
  ${CPACK_PACKAGE_DIRECTORY}/${CPACK_MONDREL_ZIP_NAME}.zip)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackFileNames.cmake)

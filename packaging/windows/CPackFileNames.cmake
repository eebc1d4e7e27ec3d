# Read by CPack for each generator: the installer and the zip are named for
# what they are (the names are set in Windows.cmake).
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_MONDREL_INSTALLER_NAME})
elseif(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_MONDREL_ZIP_NAME})
endif()

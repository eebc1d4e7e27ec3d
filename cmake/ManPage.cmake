# mondrel_add_man_page(<source>): installs a manual page. <source> is named as
# the page with ".in" added ("mondrel.1.in") and may use @VARIABLES@ such as
# @PROJECT_VERSION@ and @MONDREL_RELEASE_DATE@. The page is compressed as
# Debian wants it (gzip -9n: best compression, no file name or time in it)
# and installed in the manual section its name ends with. Windows has no
# manual: there this does nothing.
function(mondrel_add_man_page source)
  if(WIN32)
    return()
  endif()
  get_filename_component(page ${source} NAME)
  string(REGEX REPLACE "\\.in$" "" page ${page})
  string(REGEX MATCH "[1-9]$" section ${page})
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
  configure_file(${source} ${configured} @ONLY)
  add_custom_command(OUTPUT ${configured}.gz
    COMMAND gzip -9nkf ${configured}
    DEPENDS ${configured}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  add_custom_target(man_${page} ALL DEPENDS ${configured}.gz)
  install(FILES ${configured}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

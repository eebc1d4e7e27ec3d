# mondrel_add_man_page(<source> [FILTER <program>]): installs a manual page.
# <source> is named as the page with ".in" added ("mondrel.1.in") and may use
# @VARIABLES@ such as @PROJECT_VERSION@ and @MONDREL_RELEASE_DATE@. With
# FILTER, the page as configured goes through <program>, an executable target
# of the project run at build time as `<program> CONFIGURED-PAGE PAGE`, which
# writes the page from it (mondrel-plan's adds the plan's keys). The page is
# compressed as Debian wants it (gzip -9n: best compression, no file name or
# time in it) and installed in the manual section its name ends with. Windows
# has no manual: there this does nothing.
function(mondrel_add_man_page source)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILTER" "")
  if(WIN32)
    return()
  endif()
  get_filename_component(page ${source} NAME)
  string(REGEX REPLACE "\\.in$" "" page ${page})
  string(REGEX MATCH "[1-9]$" section ${page})
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
  if(arg_FILTER)
    configure_file(${source} ${configured}.configured @ONLY)
    add_custom_command(OUTPUT ${configured}
      COMMAND ${arg_FILTER} ${configured}.configured ${configured}
      DEPENDS ${arg_FILTER} ${configured}.configured
      COMMENT "Writing the manual page ${page}"
      VERBATIM)
  else()
    configure_file(${source} ${configured} @ONLY)
  endif()
  add_custom_command(OUTPUT ${configured}.gz
    COMMAND gzip -9nkf ${configured}
    DEPENDS ${configured}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  add_custom_target(man_${page} ALL DEPENDS ${configured}.gz)
  install(FILES ${configured}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

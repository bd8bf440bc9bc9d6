# Installing a program of the project: its executable, its manual page and,
# for a desktop program, its desktop entry, icons and AppStream metadata.
#
#   zandrel_install_program(<target>
#     [DESKTOP]                  install desktop/<target>.desktop.in
#     [APPSTREAM_ID <id>]        install metainfo/<id>.metainfo.xml.in
#     [ICON <file.ico>])         hicolor icons <target>.png, 16 and 32 pixels,
#                                made from that file's images
#   zandrel_install_helper(<target>)   a program a command runs itself
#
# Every installed command has a manual page: man/<target>.1 must exist.
# Templates may use @PROJECT_VERSION@; desktop entries also
# @ZANDREL_DATA_DIR@, the absolute folder of the bundled map, worked out
# when installing, so that an install into any prefix points at itself.

include(GNUInstallDirs)

set(ZANDREL_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
# Where the bundled map goes, relative to the prefix.
set(ZANDREL_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zandrel)
# Where the programs go that the commands run themselves, not the user:
# the programs' own folder of libexec, as Debian keeps them.
set(ZANDREL_INSTALL_HELPER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/zandrel)
set(ZANDREL_INSTALL_FULL_HELPER_DIR ${CMAKE_INSTALL_FULL_LIBEXECDIR}/zandrel)
# The icon sizes the desktop gets, each an image of the program's icon.
set(ZANDREL_ICON_SIZES 16 32)

function(zandrel_install_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DESKTOP" "APPSTREAM_ID;ICON" "")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zandrel_install_program(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(out ${CMAKE_BINARY_DIR}/packaging/${target})
  set(products "")

  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(page ${ZANDREL_PACKAGING_DIR}/man/${target}.1)
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "zandrel_install_program(${target}): every installed command needs a manual page, ${page}")
  endif()
  # Manual pages are installed compressed, without a time stamp, as Debian
  # wants them; man reads them so from any prefix.
  configure_file(${page} ${out}/${target}.1 @ONLY)
  add_custom_command(OUTPUT ${out}/${target}.1.gz
    COMMAND gzip -9nkf ${target}.1
    WORKING_DIRECTORY ${out}
    DEPENDS ${out}/${target}.1
    COMMENT "Compressing the manual page of ${target}"
    VERBATIM)
  list(APPEND products ${out}/${target}.1.gz)
  install(FILES ${out}/${target}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  if(arg_DESKTOP)
    set(entry ${ZANDREL_PACKAGING_DIR}/desktop/${target}.desktop.in)
    if(NOT EXISTS ${entry})
      message(FATAL_ERROR "zandrel_install_program(${target}): no desktop entry ${entry}")
    endif()
    # The entry's paths depend on the prefix, which `cmake --install
    # --prefix` and CPack choose only when installing.
    configure_file(${entry} ${out}/${target}.desktop.in COPYONLY)
    install(CODE "
      set(PROJECT_VERSION \"${PROJECT_VERSION}\")
      set(datadir \"${CMAKE_INSTALL_DATADIR}\")
      set(ZANDREL_DATA_DIR \"${ZANDREL_INSTALL_DATA_DIR}\")
      foreach(dir datadir ZANDREL_DATA_DIR)
        if(NOT IS_ABSOLUTE \"\${\${dir}}\")
          set(\${dir} \"\${CMAKE_INSTALL_PREFIX}/\${\${dir}}\")
        endif()
      endforeach()
      configure_file(\"${out}/${target}.desktop.in\" \"${out}/install/${target}.desktop\" @ONLY)
      file(INSTALL DESTINATION \"\${datadir}/applications\" TYPE FILE
           FILES \"${out}/install/${target}.desktop\")
    ")
  endif()

  if(arg_APPSTREAM_ID)
    set(metainfo ${ZANDREL_PACKAGING_DIR}/metainfo/${arg_APPSTREAM_ID}.metainfo.xml.in)
    if(NOT EXISTS ${metainfo})
      message(FATAL_ERROR "zandrel_install_program(${target}): no AppStream metadata ${metainfo}")
    endif()
    configure_file(${metainfo} ${out}/${arg_APPSTREAM_ID}.metainfo.xml @ONLY)
    install(FILES ${out}/${arg_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  endif()

  if(arg_ICON)
    if(NOT TARGET zandrel_ico_to_png)
      add_executable(zandrel_ico_to_png ${ZANDREL_PACKAGING_DIR}/tools/ico_to_png.cpp)
    endif()
    foreach(size IN LISTS ZANDREL_ICON_SIZES)
      set(png ${out}/icons/${size}x${size}/${target}.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/icons/${size}x${size}
        COMMAND zandrel_ico_to_png ${arg_ICON} ${size} ${png}
        DEPENDS zandrel_ico_to_png ${arg_ICON}
        COMMENT "Writing the ${size} x ${size} icon of ${target}"
        VERBATIM)
      list(APPEND products ${png})
      install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
  endif()

  add_custom_target(${target}_install_files ALL DEPENDS ${products})
endfunction()

# A program that a command runs itself (zandrel-path's picture program):
# into ZANDREL_INSTALL_HELPER_DIR, with no manual page, as no user starts it.
function(zandrel_install_helper target)
  install(TARGETS ${target} RUNTIME DESTINATION ${ZANDREL_INSTALL_HELPER_DIR})
endfunction()

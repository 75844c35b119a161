# Install rules: the binary, its desktop entry, icon and AppStream metadata, and the npm font
# files with their licences (the Debian fonts stay in their own packages' folders). The build
# tree gets the same font folder under build/share, so the binary runs there as installed.
include(GNUInstallDirs)

set(PHOTODECO_APP_ID org.photodeco.PhotoDeco CACHE INTERNAL "reverse-DNS application id")
target_compile_definitions(photodeco PRIVATE PHOTODECO_APP_ID="${PHOTODECO_APP_ID}")

# The npm fonts: fonts.json lists each file relative to the font folder as <package>/<file>,
# taken from the package's files/ folder in assets/fonts/node_modules (scripts/install-fonts).
set(font_manifest ${CMAKE_SOURCE_DIR}/assets/fonts/fonts.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${font_manifest})
file(READ ${font_manifest} font_json)
string(JSON family_count LENGTH "${font_json}" families)
math(EXPR family_last "${family_count} - 1")
set(npm_root ${CMAKE_SOURCE_DIR}/assets/fonts/node_modules)
set(font_stage ${CMAKE_BINARY_DIR}/share/photodeco/fonts)
set(stage_script "# Copies the npm font files that are present into the build tree's font folder.\n")
set(npm_fonts "")
set(npm_font_rules "")
foreach(i RANGE ${family_last})
  string(JSON package GET "${font_json}" families ${i} package)
  string(JSON file_count LENGTH "${font_json}" families ${i} files)
  math(EXPR file_last "${file_count} - 1")
  foreach(j RANGE ${file_last})
    string(JSON file GET "${font_json}" families ${i} files ${j})
    if(IS_ABSOLUTE "${file}")
      continue()
    endif()
    get_filename_component(dir "${file}" DIRECTORY)
    get_filename_component(name "${file}" NAME)
    set(src ${npm_root}/${package}/files/${name})
    list(APPEND npm_fonts ${src})
    list(APPEND npm_font_rules "${src}|${npm_root}/${package}/LICENSE|${dir}")
    string(APPEND stage_script
      "if(EXISTS \"${src}\")\n"
      "  file(COPY \"${src}\" \"${npm_root}/${package}/LICENSE\" DESTINATION \"${font_stage}/${dir}\")\n"
      "endif()\n")
  endforeach()
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/stage-fonts.cmake "${stage_script}")
add_custom_target(photodeco_fonts ALL COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/stage-fonts.cmake
  COMMENT "Staging the npm font files" VERBATIM)
list(GET npm_fonts 0 first_npm_font)
if(NOT EXISTS ${first_npm_font})
  message(STATUS "photodeco: the npm fonts are not installed (scripts/install-fonts installs them); "
                 "the font tests skip and the app falls back to its Japanese gothic until then")
endif()
# An install without them would be a broken app: say so rather than ship it.
install(CODE "
  foreach(f ${npm_fonts})
    if(NOT EXISTS \"\${f}\")
      message(FATAL_ERROR \"photodeco: \${f} is missing: run scripts/install-fonts first\")
    endif()
  endforeach()")
foreach(rule ${npm_font_rules})
  string(REPLACE "|" ";" rule "${rule}")
  list(GET rule 0 font)
  list(GET rule 1 licence)
  list(GET rule 2 dir)
  install(FILES ${font} ${licence} DESTINATION ${CMAKE_INSTALL_DATADIR}/photodeco/fonts/${dir})
endforeach()

install(TARGETS photodeco RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(desktop_dir ${CMAKE_SOURCE_DIR}/assets/desktop)
install(FILES ${desktop_dir}/${PHOTODECO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${PHOTODECO_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${desktop_dir}/${PHOTODECO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

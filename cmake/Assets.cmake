# Turns content/ and config/ into the assets folder beside the program.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

set(content ${PROJECT_SOURCE_DIR}/content)
set(asset_outputs)

# Runs one of content/'s programs when it, or a file matching the patterns, has changed.
function(generate_assets name program)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARGN})
  set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND Python3::Interpreter -B ${program} ${ASSETS_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${program} ${inputs}
    COMMENT "Building the ${name}")
  set(asset_outputs ${asset_outputs} ${stamp} PARENT_SCOPE)
endfunction()

generate_assets(texts ${content}/build_texts.py ${content}/story/*.toml ${content}/text/*.toml)
generate_assets(pictures ${content}/art/build_art.py ${content}/art/*.py ${content}/art/*.svg
                ${content}/text/pictures.toml)

configure_file(${content}/tuning/trillion.xml ${ASSETS_DIR}/Trillion/trillion.xml COPYONLY)

file(MAKE_DIRECTORY ${ASSETS_DIR}/fonts)
foreach(weight Regular Bold)
  find_file(FONT_${weight} NotoSansCJK-${weight}.ttc PATHS /usr/share/fonts/opentype/noto REQUIRED)
  file(CREATE_LINK ${FONT_${weight}} ${ASSETS_DIR}/fonts/NotoSansCJK-${weight}.ttc SYMBOLIC)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/config/release.json ${ASSETS_DIR}/release.json COPYONLY)

add_custom_target(assets ALL DEPENDS ${asset_outputs})

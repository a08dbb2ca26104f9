# The Java side, and the JDK whose libjvm the program loads when it runs.
file(GLOB jdk_candidates /usr/lib/jvm/java-17-openjdk-*)
find_path(JDK_HOME include/jni.h PATHS ${jdk_candidates} /usr/lib/jvm/default-java NO_DEFAULT_PATH REQUIRED)

add_library(jni INTERFACE)
target_include_directories(jni SYSTEM INTERFACE ${JDK_HOME}/include ${JDK_HOME}/include/linux)
list(APPEND ENGINE_LIBRARIES jni)
list(APPEND GAME_LIBRARIES jni)
set_source_files_properties(src/engine/java/Machine.cpp PROPERTIES COMPILE_DEFINITIONS
                            "JVM_LIBRARY=\"${JDK_HOME}/lib/server/libjvm.so\"")

# Compiles sources into an archive. Storing it uncompressed, and joining strings without invokedynamic,
# each save the launch some milliseconds.
function(build_java_archive archive)
  cmake_path(GET archive STEM name)
  set(classes ${PROJECT_BINARY_DIR}/classes/${name})
  add_custom_command(
    OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
    COMMAND ${JDK_HOME}/bin/javac -encoding UTF-8 -Xlint:all -Werror -XDstringConcat=inline -d ${classes} ${ARGN}
    COMMAND ${JDK_HOME}/bin/jar --create --no-compress --no-manifest --file ${archive} -C ${classes} .
    DEPENDS ${ARGN}
    COMMENT "Building ${name}.jar")
endfunction()

file(GLOB_RECURSE JAVA_SOURCES CONFIGURE_DEPENDS java/*.java)
build_java_archive(${ASSETS_DIR}/tessaroune.jar ${JAVA_SOURCES})
add_custom_target(java_side DEPENDS ${ASSETS_DIR}/tessaroune.jar)
add_dependencies(assets java_side)

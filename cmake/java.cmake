# Finds the JDK, and compiles the library's 14 classes and, from them, the JNI headers.

find_program(JAVAC javac HINTS $ENV{JAVA_HOME}/bin NO_CMAKE_FIND_ROOT_PATH)
if(NOT JAVAC)
    message(FATAL_ERROR "No JDK was found. Install one (on Debian: apt-get install "
                        "openjdk-17-jdk), or set JAVA_HOME to where it is.")
endif()
file(REAL_PATH ${JAVAC} JDK)
cmake_path(GET JDK PARENT_PATH JDK)
cmake_path(GET JDK PARENT_PATH JDK)

set(NUVO_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(NUVO_JAR ${PROJECT_BINARY_DIR}/nuvo.jar)

# add_java(<target> <jar> SOURCES <files> [CLASSPATH <jars>] [OPTIONS <javac options>])
function(add_java target jar)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;CLASSPATH;OPTIONS")
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/${target})
    string(JOIN ":" classpath ${classes} ${arg_CLASSPATH})
    add_custom_command(
        OUTPUT ${jar}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${JDK}/bin/javac -encoding UTF-8 -Xlint:all,-path -Werror -cp ${classpath}
                -d ${classes} ${arg_OPTIONS} ${arg_SOURCES}
        COMMAND ${JDK}/bin/jar --create --file ${jar} -C ${classes} .
        DEPENDS ${arg_SOURCES} ${arg_CLASSPATH}
        COMMENT "Compiling Java: ${target}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${jar})
endfunction()

file(GLOB java_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/java/*.java)
add_java(nuvo_jar ${NUVO_JAR} SOURCES ${java_sources}
         OPTIONS --release 8 -h ${PROJECT_BINARY_DIR}/javac-headers)

# Headers are replaced only when they differ, so a change of Javadoc recompiles no C++.
set(headers)
foreach(source ${java_sources})
    cmake_path(GET source STEM class)
    add_custom_command(
        OUTPUT ${NUVO_GENERATED}/jni/${class}.h
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
                ${PROJECT_BINARY_DIR}/javac-headers/${class}.h ${NUVO_GENERATED}/jni/${class}.h
        DEPENDS ${NUVO_JAR}
        COMMENT "Updating jni/${class}.h"
        VERBATIM)
    list(APPEND headers ${NUVO_GENERATED}/jni/${class}.h)
endforeach()
add_custom_target(nuvo_classes DEPENDS ${headers})
add_dependencies(nuvo_classes nuvo_jar)

# Fails unless the library exports the natives that the Java classes declare, and nothing else.
# Usage: cmake -DNM=<nm> -DLIBRARY=<file> -DHEADERS=<directory of javac's headers> -P <this file>

file(GLOB headers ${HEADERS}/*.h)
set(declared)
foreach(header ${headers})
    file(READ ${header} text)
    string(REGEX MATCHALL "Java_[A-Za-z0-9_]+" names "${text}")
    list(APPEND declared ${names})
endforeach()
if(NOT declared)
    message(FATAL_ERROR "No natives are declared in ${HEADERS}")
endif()

execute_process(COMMAND ${NM} --dynamic --defined-only --just-symbols ${LIBRARY}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" exported "${symbols}")

set(missing ${declared})
list(REMOVE_ITEM missing ${exported})
set(surplus ${exported})
list(REMOVE_ITEM surplus ${declared})
if(missing OR surplus)
    message(FATAL_ERROR "Declared but not exported: ${missing}\n"
                        "Exported but not declared: ${surplus}")
endif()

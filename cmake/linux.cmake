target_include_directories(nuvo_objects SYSTEM PUBLIC ${JDK}/include/linux)
target_link_libraries(nuvo_objects PUBLIC X11 ${CMAKE_DL_LIBS})

# The library is never unmapped, because another signal handler may have been chained to its own.
set(NUVO_LINK_OPTIONS LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map
                      LINKER:-z,nodelete)
if(NOT NUVO_SANITIZE)
    list(APPEND NUVO_LINK_OPTIONS LINKER:--no-undefined)
endif()
target_link_options(nuvo PRIVATE ${NUVO_LINK_OPTIONS})

# jni_md.h is our own.
target_include_directories(nuvo_objects SYSTEM PUBLIC src/platform/windows)
target_link_libraries(nuvo_objects PUBLIC gdi32)

# The 32-bit heap aligns to 8 bytes, but GCC takes it for 16 and would put objects that hold
# vectors, such as a renderer, where the first aligned move faults.
target_compile_options(nuvo_objects PUBLIC -faligned-new=8)

# The C++ runtime is linked in, so nothing has to be shipped with the library. A 32-bit JVM looks
# for _Java_c_M@32 and then for Java_c_M; the compiler's own Java_c_M@32 is neither.
set(NUVO_LINK_OPTIONS -static LINKER:--kill-at LINKER:--no-insert-timestamp)
target_link_options(nuvo PRIVATE ${NUVO_LINK_OPTIONS})
set_target_properties(nuvo PROPERTIES PREFIX "")

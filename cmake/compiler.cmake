set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -g1 -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

# Every float operation is rounded by itself, in the order written: the pixels depend on it.
add_compile_options(-ffp-contract=off -fno-math-errno)

if(NUVO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(-O1 -fno-omit-frame-pointer ${sanitizers})
    add_compile_definitions(NUVO_SANITIZE _GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
else()
    # A short loop that straddles two cache lines can lose a tenth of its speed.
    add_compile_options(-O2 -falign-loops=64)
endif()

# A hardware fault unwinds like an exception, also out of inlined noexcept code, and no loop of ours
# is turned into a memcpy or memset that it could not unwind from.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fnon-call-exceptions -fno-enforce-eh-specs
                        -fno-tree-loop-distribute-patterns)
endif()

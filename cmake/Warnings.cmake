# Warning flags applied to every target of the project. -Wshadow=local is gcc's; clang has no such
# form (its -Wshadow would also flag members), so a clang build leaves it out.
function(zindor_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wshadow=local)
    endif()
    if(ZINDOR_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

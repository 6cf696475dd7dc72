# Warning flags applied to every target of the project.
function(zindor_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers)
    if(ZINDOR_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

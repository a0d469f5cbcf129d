# The sound module's identity is made from the build's make-up alone: two configures of one
# source with one toolchain, in two folders that each map their own name away as a package
# build does, give the same identity header, and one with a sanitizer's flags gives another.
# Run with cmake -P, given SOURCE (the source folder), WORK (a scratch folder, emptied first),
# GENERATOR and COMPILER (those of the build under test).

file(REMOVE_RECURSE ${WORK})

# The identity header of a fresh configure in WORK/`folder` with the compiler flags `flags`.
function(configure_identity folder flags result)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/${folder} -G ${GENERATOR}
                -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                -DCMAKE_CXX_FLAGS=${flags} -DROVUZU_BUILD_TESTS=OFF
        RESULT_VARIABLE failed
        OUTPUT_QUIET
        ERROR_VARIABLE errors)
    if(failed)
        message(FATAL_ERROR "configuring ${folder} failed:\n${errors}")
    endif()
    file(READ ${WORK}/${folder}/src/platform/qt/include/platform/qt/SoundModuleBuild.h header)
    set(${result} "${header}" PARENT_SCOPE)
endfunction()

configure_identity(first "-ffile-prefix-map=${WORK}/first=." first)
configure_identity(second "-ffile-prefix-map=${WORK}/second=." second)
configure_identity(sanitized "-fsanitize=address,undefined" sanitized)
file(REMOVE_RECURSE ${WORK})

if(NOT first MATCHES "\"[0-9a-f]+\"")
    message(FATAL_ERROR "no identity in the header:\n${first}")
endif()
if(NOT first STREQUAL second)
    message(FATAL_ERROR "two configures gave two headers:\n${first}\n${second}")
endif()
if(first STREQUAL sanitized)
    message(FATAL_ERROR "a sanitizer's flags left the identity as it was:\n${first}")
endif()

# Installs the build into a fresh prefix and checks that the three programs land in its bin and
# the MIME writer they load in its lib/valmora.
# Run by ctest with BUILD_DIR and PREFIX set.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${output}")
endif()
foreach(program orderform tallyview make_stats_db)
    if(NOT EXISTS "${PREFIX}/bin/${program}")
        message(FATAL_ERROR "${program} is not in ${PREFIX}/bin after the install")
    endif()
    if(IS_DIRECTORY "${PREFIX}/bin/${program}")
        message(FATAL_ERROR "${PREFIX}/bin/${program} is a folder")
    endif()
endforeach()
# The mail layer loads its MIME writer from beside the programs.
if(NOT EXISTS "${PREFIX}/lib/valmora/libvalmora_mime.so")
    message(FATAL_ERROR "the MIME writer is not in ${PREFIX}/lib/valmora after the install")
endif()
file(REMOVE_RECURSE "${PREFIX}")

# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows build is a cross build: it cannot run the build's own programs, which draw the pictures with Qt
# and write the default data file and the icon. It takes what they made from a build of Tarvo for the build
# machine, named by TARVO_HOST_BUILD (scripts/build-windows makes both).
set(TARVO_HOST_BUILD "" CACHE PATH "A build of Tarvo for the build machine, whose made files a Windows build takes")

# Sets var to the file at path inside the host build, which must have made it.
function(tarvo_host_build_file var path)
    if(NOT TARVO_HOST_BUILD)
        message(FATAL_ERROR "A Windows build takes ${path} from a build of Tarvo for this machine: "
            "set TARVO_HOST_BUILD to its folder (scripts/build-windows makes both)")
    endif()
    get_filename_component(file ${path} ABSOLUTE BASE_DIR ${TARVO_HOST_BUILD})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: build ${TARVO_HOST_BUILD} first")
    endif()
    set(${var} ${file} PARENT_SCOPE)
endfunction()

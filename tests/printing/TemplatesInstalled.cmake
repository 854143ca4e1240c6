# Installs the build into a folder of its own and checks that every template and shared part of
# the checkout is among the installed templates: a bill that includes a part not installed cannot
# print from an installed program. Run by ctest as: cmake -DBUILD=... -DSOURCE=... -DPREFIX=... -P
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component Unspecified
    RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
file(GLOB wanted RELATIVE ${SOURCE}/templates ${SOURCE}/templates/*)
list(REMOVE_ITEM wanted README.md)
set(missing "")
foreach(name IN LISTS wanted)
    if(NOT EXISTS ${PREFIX}/share/zentavo/templates/${name})
        list(APPEND missing ${name})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "templates not installed: ${missing}")
endif()
list(LENGTH wanted count)
message(STATUS "${count} templates and parts installed")

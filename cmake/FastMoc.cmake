# AUTOMOC hands moc every include folder of a target, Qt's and the C++ library's among them; moc
# then parses every header that each source includes, which was a fifth of a clean build. On Unix
# every target's moc goes through a small wrapper that leaves every include folder out (the
# generated code is the same: moc needs only the class's own declaration).
#
# AUTOMOC compiles the moc code of a target's headers in a file of its own (mocs_compilation.cpp),
# outside the unity batches: one more translation unit a target that parses Qt's headers again,
# about a tenth of a clean build. Each target therefore gets a source that includes the moc code of
# its headers (`<target>_mocs.cpp`, written when CMake runs), which joins the target's last unity
# batch, where the headers are parsed already; AUTOMOC then leaves those out of its own file. A
# header that gains a Q_OBJECT after CMake last ran still works: AUTOMOC compiles it on its own
# until the next run.
#
# zentavo_fast_moc() is called once, after every target is defined.

# The headers of `target` that moc must read: those among its sources and those beside a source of
# the same name, as AUTOMOC finds them.
function(zentavo_moc_headers target out)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(headers)
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
        if(path MATCHES "\\.h$")
            list(APPEND headers ${path})
        elseif(path MATCHES "\\.cpp$")
            string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
            if(EXISTS ${header})
                list(APPEND headers ${header})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES headers)
    set(names)
    foreach(header IN LISTS headers)
        file(STRINGS ${header} macros REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)")
        if(macros)
            get_filename_component(name ${header} NAME_WE)
            list(APPEND names ${name})
        endif()
    endforeach()
    # Two headers of one name would be found by name alone: leave both to AUTOMOC.
    set(unique)
    foreach(name IN LISTS names)
        set(same ${names})
        list(FILTER same INCLUDE REGEX "^${name}$")
        list(LENGTH same count)
        if(count EQUAL 1)
            list(APPEND unique ${name})
        endif()
    endforeach()
    list(SORT unique)
    set(${out} ${unique} PARENT_SCOPE)
endfunction()

function(zentavo_unity_mocs target)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT unity OR ZENTAVO_PLAIN_MOC)
        return()
    endif()
    zentavo_moc_headers(${target} names)
    if(NOT names)
        return()
    endif()
    set(content "// Written by CMake: the moc code of this target's headers, compiled in a unity batch.\n")
    foreach(name IN LISTS names)
        string(APPEND content "#include \"moc_${name}.cpp\"\n")
    endforeach()
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(file ${binary_dir}/${target}_mocs.cpp)
    # Rewritten only when it changes, so a run of CMake rebuilds nothing.
    set(old "")
    if(EXISTS ${file})
        file(READ ${file} old)
    endif()
    if(NOT old STREQUAL content)
        file(WRITE ${file} "${content}")
    endif()
    target_sources(${target} PRIVATE ${file})
endfunction()

function(zentavo_fast_moc_targets dir moc)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            if(moc)
                set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${moc})
            endif()
            zentavo_unity_mocs(${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        zentavo_fast_moc_targets(${subdir} "${moc}")
    endforeach()
endfunction()

function(zentavo_fast_moc)
    set(wrapper "")
    if(UNIX AND NOT ZENTAVO_PLAIN_MOC)
        get_target_property(ZENTAVO_QT_MOC Qt6::moc IMPORTED_LOCATION)
        if(ZENTAVO_QT_MOC)
            set(wrapper ${PROJECT_BINARY_DIR}/moc-without-includes.sh)
            configure_file(${PROJECT_SOURCE_DIR}/cmake/moc-without-includes.sh.in ${wrapper} @ONLY
                FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                 WORLD_READ WORLD_EXECUTE)
        endif()
    endif()
    zentavo_fast_moc_targets(${PROJECT_SOURCE_DIR} "${wrapper}")
endfunction()

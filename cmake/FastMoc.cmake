# AUTOMOC hands moc every include folder of a target, Qt's among them; moc then parses the Qt
# headers that each class includes, which was a fifth of a clean build. On Unix every target's moc
# goes through a small wrapper that leaves Qt's folders out (the generated code is the same).
# zentavo_fast_moc() is called once, after every target is defined.
function(zentavo_fast_moc_targets dir moc)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${moc})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        zentavo_fast_moc_targets(${subdir} ${moc})
    endforeach()
endfunction()

function(zentavo_fast_moc)
    if(NOT UNIX OR ZENTAVO_PLAIN_MOC)
        return()
    endif()
    get_target_property(ZENTAVO_QT_MOC Qt6::moc IMPORTED_LOCATION)
    get_target_property(core_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
    list(GET core_includes 0 core_folder)
    get_filename_component(ZENTAVO_QT_HEADERS ${core_folder} DIRECTORY)
    if(NOT ZENTAVO_QT_MOC OR NOT EXISTS ${ZENTAVO_QT_HEADERS}/QtCore)
        return()
    endif()
    set(wrapper ${PROJECT_BINARY_DIR}/moc-without-qt-headers.sh)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/moc-without-qt-headers.sh.in ${wrapper} @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                         WORLD_EXECUTE)
    zentavo_fast_moc_targets(${PROJECT_SOURCE_DIR} ${wrapper})
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, in name order, so a
# new subsystem folder joins the build without editing a shared list.
function(zindor_add_all_subdirectories)
    file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT children)
    foreach(child ${children})
        get_filename_component(dir ${child} DIRECTORY)
        add_subdirectory(${dir})
    endforeach()
endfunction()

# Registers a logic library of a program's subsystem (no Qt): the zindor command line and the
# program link every one of them.
function(zindor_register_logic_library target)
    set_property(GLOBAL APPEND PROPERTY ZINDOR_LOGIC_LIBS ${target})
endfunction()

# Registers a Qt library of the calendar (hosts, picture work); only the calendar program links it.
function(zindor_register_zudevav_qt_library target)
    set_property(GLOBAL APPEND PROPERTY ZINDOR_ZUDEVAV_QT_LIBS ${target})
endfunction()

# The automatic moc step misses a header added to a folder (its dependency file lists only the files it saw):
# when the list of files changes, make it look at them all again.
function(velunda_rescan_when_files_change target files)
    string(SHA1 listed "${files}")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.sha1)
    set(before "")
    if(EXISTS ${stamp})
        file(READ ${stamp} before)
    endif()
    if(NOT before STREQUAL listed)
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        file(WRITE ${stamp} ${listed})
    endif()
endfunction()

# velunda_add_module(<name> URI <uri> [DEPENDS <modules>...] [LINK <libraries>...])
#
# Makes the current folder the static library velunda_<name> and the QML module <uri>. Every C++ file, QML file
# and asset below the folder belongs to it; assets keep their relative path under qrc:/<uri as a path>/.
# A program gets the module and everything under it by linking Velunda::<name>.
function(velunda_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "DEPENDS;LINK")
    set(target velunda_${name})
    set(here ${CMAKE_CURRENT_SOURCE_DIR})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$") # a program's entry point is not part of its library
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${here} *.qml)
    file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${here} *.svg *.png *.wav)

    foreach(view IN LISTS views)
        file(STRINGS ${view} pragma REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(pragma)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    if(NOT VELUNDA_COMPILE_QML)
        set(no_cachegen NO_CACHEGEN)
    endif()
    string(REPLACE "." "/" uri_path ${arg_URI})

    # Tools (qmllint, the language server) learn from each qmldir which modules its types stand on.
    set(dependencies QtQuick)
    foreach(dependency IN LISTS arg_DEPENDS)
        get_target_property(dependency_uri velunda_${dependency} QT_QML_MODULE_URI)
        list(APPEND dependencies ${dependency_uri})
    endforeach()

    qt_add_library(${target} STATIC)
    velunda_rescan_when_files_change(${target} "${sources}")
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${uri_path}
        SOURCES ${sources}
        QML_FILES ${views}
        RESOURCES ${assets}
        DEPENDENCIES ${dependencies}
        ${no_cachegen})

    # The generated type registration includes each header by its bare file name.
    list(TRANSFORM sources REPLACE "/[^/]+$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE ${folders})

    list(TRANSFORM arg_DEPENDS PREPEND velunda_ OUTPUT_VARIABLE libraries)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${libraries} ${arg_LINK})
    target_precompile_headers(${target} REUSE_FROM velunda_precompiled)

    list(TRANSFORM arg_DEPENDS PREPEND Velunda:: OUTPUT_VARIABLE modules)
    add_library(${target}_module INTERFACE)
    target_link_libraries(${target}_module INTERFACE ${target} ${target}plugin ${modules})
    add_library(Velunda::${name} ALIAS ${target}_module)
endfunction()

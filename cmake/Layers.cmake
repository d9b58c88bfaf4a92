# The folders of src/, lowest first. Each may include only itself and those before it.
set(VENDORA_LAYERS platform ui core pricing backoffice shell catalogue ordering app)

set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

# Parses the Qt and standard headers that nearly every file needs once per target.
function(vendora_precompile target)
    target_precompile_headers(${target} PRIVATE
        <QColor> <QDateTime> <QDebug> <QDir> <QFile> <QHash> <QObject> <QPointer> <QSet>
        <QStringList> <QUrl> <QVariant> <QAbstractListModel>
        <algorithm> <any> <chrono> <functional> <memory> <optional> <variant> <vector> ${ARGN})
endfunction()

# Sets `out` to the files below the current folder that match GLOB and lie in one of the
# sub-folders ONLY (default: anywhere) but in none of EXCEPT.
function(vendora_collect out)
    cmake_parse_arguments(arg "" "" "GLOB;ONLY;EXCEPT" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${arg_GLOB})
    if(arg_ONLY)
        list(JOIN arg_ONLY "|" folders)
        list(FILTER files INCLUDE REGEX "^(${folders})/")
    endif()
    if(arg_EXCEPT)
        list(JOIN arg_EXCEPT "|" folders)
        list(FILTER files EXCLUDE REGEX "^(${folders})/")
    endif()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# vendora_add_library(<target> LAYER <folder> [ONLY|EXCEPT <sub-folders>] [QML_URI <uri>]
#                     [LINKS <public libraries>] [PRIVATE_LINKS <libraries>])
# A static library of the current folder's sources; with QML_URI also a QML module of its .qml files.
function(vendora_add_library target)
    cmake_parse_arguments(arg "" "LAYER;QML_URI" "ONLY;EXCEPT;LINKS;PRIVATE_LINKS" ${ARGN})
    vendora_collect(sources GLOB *.h *.cpp ONLY ${arg_ONLY} EXCEPT ${arg_EXCEPT})
    list(REMOVE_ITEM sources main.cpp)

    qt_add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    _vendora_check_includes(${target} ${arg_LAYER} "${sources}")

    if(arg_QML_URI)
        vendora_collect(views GLOB *.qml ONLY ${arg_ONLY} EXCEPT ${arg_EXCEPT})
        _vendora_add_qml_module(${target} ${arg_QML_URI} "${sources}" "${views}")
        vendora_precompile(${target} <QQmlEngine>)
    else()
        # QML types may derive from this library's classes, and qmllint must know those too.
        qt_extract_metatypes(${target})
        vendora_precompile(${target})
    endif()
endfunction()

# Fails the build of `target` when one of its sources includes a header of a higher folder.
function(_vendora_check_includes target layer sources)
    list(FIND VENDORA_LAYERS ${layer} position)
    list(SUBLIST VENDORA_LAYERS ${position} -1 higher)
    list(POP_FRONT higher)
    if(NOT higher)
        return()
    endif()
    list(JOIN higher "|" forbidden)
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" "-DFORBIDDEN=${forbidden}" "-DSOURCES=${sources}" "-DSTAMP=${stamp}"
                -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake"
        DEPENDS ${sources}
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE "${stamp}")
endfunction()

function(_vendora_add_qml_module target uri sources views)
    # A module is flat, however its files are spread over topic folders.
    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME name)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    list(TRANSFORM sources REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES sources)
    target_include_directories(${target} PRIVATE ${sources})

    # Byte code is compiled ahead only where start-up time matters.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        set(no_cache NO_CACHEGEN)
    endif()

    target_link_libraries(${target} PUBLIC Qt6::Qml Qt6::Quick)
    qt_add_qml_module(${target}
        URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml ${no_cache}
        IMPORT_PATH "${QT_QML_OUTPUT_DIRECTORY}"
        DEPENDENCIES QtQuick
        QML_FILES ${views})
endfunction()

# The shapes of target that the project is made of. Each takes every source file of its folder.

set(QORIN_COMMON_HEADERS <algorithm> <chrono> <functional> <map> <memory> <optional> <ranges> <variant> <vector>
    <QDateTime> <QDebug> <QHash> <QImage> <QPainterPath> <QString> <QStringList> <QUrl>)

# qorin_library(name FOLDERS folder... [USES target...] [HEADERS_FROM target])
# HEADERS_FROM names a library with the same Qt modules whose precompiled headers this one shares.
function(qorin_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADERS_FROM" "FOLDERS;USES")
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_HEADERS_FROM)
        target_precompile_headers(${name} REUSE_FROM ${arg_HEADERS_FROM})
    else()
        target_precompile_headers(${name} PRIVATE ${QORIN_COMMON_HEADERS})
    endif()
endfunction()

# qorin_module(name USES target...)
# A part of the platform that is loaded on first use, from the folder of that name. Whatever links the platform has it
# built too.
function(qorin_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    add_library(${name} MODULE ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_dependencies(platform ${name})
endfunction()

# A folder is a target: its sources are whatever it holds.

set(STANDARD_HEADERS
    <algorithm> <array> <cmath> <filesystem> <functional> <list> <map> <memory> <optional> <ranges> <set> <span>
    <sstream> <string> <unordered_map> <vector>)
set(QT_HEADERS <QApplication> <QBoxLayout> <QDialog> <QImage> <QLabel> <QListWidget> <QMainWindow> <QPainter>
    <QPushButton>)

# Sets `result` to the sources below `folder`, less any main.cpp.
function(folder_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_folder_library(<name> <folder> [QT] [EXCEPT <sub-folder>] [USES <library>...])
function(add_folder_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "QT" "EXCEPT" "USES")
    folder_sources(sources ${folder})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${arg_EXCEPT}/")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS})
    if(arg_QT)
        target_precompile_headers(${name} PRIVATE ${QT_HEADERS})
    endif()
endfunction()

# add_program(<name> <file with main()> <library>...)
function(add_program name main)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

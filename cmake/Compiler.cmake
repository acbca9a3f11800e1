# Language level, warnings and everything that keeps the edit-build-test loop short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOMOC_MACRO_NAMES Q_OBJECT Q_GADGET Q_NAMESPACE Q_NAMESPACE_EXPORT RECORD)

add_compile_options(-Wall -Wextra -fPIC)

if(VELUNDA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The instrumented objects are twice the size of the plain ones: keep their debug sections compressed.
    add_compile_options(-gz)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()

# The release links with GNU ld and packed relative relocations: the loader then writes far fewer pages of the
# program at start, so less of it stays resident (mold's packed relocations are refused by this glibc's loader).
# Other builds link with mold, which is quicker.
find_program(MOLD mold)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_link_options(-fuse-ld=bfd -Wl,-z,pack-relative-relocs)
elseif(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
# Every test program links the whole app, so their debug sections are most of a build's size on disk: the linker
# compresses them (debuggers and the sanitizers' reports read them as they are).
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

# One precompiled header, built once and used by every target that draws.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(velunda_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
set_target_properties(velunda_precompiled PROPERTIES AUTOMOC OFF)
target_link_libraries(velunda_precompiled PRIVATE Qt6::Quick)
target_precompile_headers(velunda_precompiled PRIVATE
    <algorithm> <chrono> <coroutine> <functional> <memory> <optional> <ranges> <vector>
    <QAbstractListModel> <QColor> <QDateTime> <QEasingCurve> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QLoggingCategory> <QPointer> <QProperty> <QQmlEngine> <QQuickItem> <QRegularExpression> <QUrl>)

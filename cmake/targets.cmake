# The four kinds of target: library, program, test and benchmark.
# Headers are included by their path from the top folder. Listing a *.qrc file compiles it in.

include(GoogleTest)

add_custom_target(programs)
add_custom_target(tests)
add_custom_target(benchmarks)

# Qt's headers take most of the compile time, so targets share three precompiled sets of them.
function(_suite_add_header_set name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK;OPTIONS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE fmt::fmt ${arg_LINK})
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(_core_headers <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <string> <vector>
    <fmt/format.h> <QDateTime> <QDir> <QFileInfo> <QObject> <QSaveFile> <QStringList> <QVariant>)
set(_widget_headers ${_core_headers} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
    <QDialogButtonBox> <QFormLayout> <QGroupBox> <QHeaderView> <QLabel> <QLineEdit> <QMenu> <QMouseEvent>
    <QPainter> <QPushButton> <QRadioButton> <QTableWidget> <QTimer> <QTreeWidget>)
set(_test_options -O0) # test code is compiled far more often than it is worth optimising

# Qt6::Test would define each test's own folders as macros, which a shared header set cannot have.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
# <QTest> looks at the one macro of Qt6::Network, so a test that linked it could not share the set either.
set_target_properties(Qt6::Network PROPERTIES INTERFACE_COMPILE_DEFINITIONS "")

_suite_add_header_set(core_headers HEADERS ${_core_headers} LINK Qt6::Core)
_suite_add_header_set(widget_headers HEADERS ${_widget_headers} LINK Qt6::Widgets)
_suite_add_header_set(test_headers HEADERS ${_widget_headers} <QTest> <gmock/gmock.h>
    [["tests/support/printers.h"]]
    LINK Qt6::Widgets Qt6::Test GTest::gmock OPTIONS ${_test_options})

function(_suite_set_up target headerSet)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    set_target_properties(${target} PROPERTIES AUTORCC ON)
    if(headerSet)
        target_link_libraries(${target} PRIVATE fmt::fmt)
        target_precompile_headers(${target} REUSE_FROM ${headerSet})
    endif()
    if(headerSet STREQUAL test_headers)
        target_compile_options(${target} PRIVATE ${_test_options})
    endif()
endfunction()

# suite_add_library(name [NO_QT | WIDGETS | TESTING] [OBJECT] [MOC] SOURCES ... [LINK ...] [PRIVATE_LINK ...])
# A static library over Qt Core, unless it asks for less or more. MOC is for classes with Q_OBJECT.
function(suite_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_QT;WIDGETS;TESTING;OBJECT;MOC" "" "SOURCES;LINK;PRIVATE_LINK")
    if(arg_OBJECT)
        add_library(${name} OBJECT ${arg_SOURCES})
    else()
        add_library(${name} STATIC ${arg_SOURCES})
    endif()
    target_link_libraries(${name} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE_LINK})
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})

    if(arg_NO_QT)
        _suite_set_up(${name} "")
    elseif(arg_TESTING)
        target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::Test GTest::gmock)
        _suite_set_up(${name} test_headers)
    elseif(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        _suite_set_up(${name} widget_headers)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Core)
        _suite_set_up(${name} core_headers)
    endif()
endfunction()

# suite_add_program(Name SOURCES ... LINK ...)
function(suite_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE platform_desktop ${arg_LINK})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_PROGRAM_FOLDER})
    _suite_set_up(${name} widget_headers)
    add_dependencies(programs ${name})
    install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()

# suite_add_test(name LABEL area [THREADED] [ALONE] SOURCES ... [LINK ...])
# The ThreadSanitizer build runs the THREADED tests and no others. The tests of an ALONE program compare
# times that tests running beside them would skew, so ctest runs each of them with no other.
function(suite_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "THREADED;ALONE" "LABEL" "SOURCES;LINK")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE test_main ${arg_LINK})
    _suite_set_up(${name} test_headers)
    if(arg_THREADED OR NOT SUITE_SANITIZERS STREQUAL thread)
        add_dependencies(tests ${name})
        gtest_discover_tests(${name} TEST_PREFIX ${arg_LABEL}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                             NO_PRETTY_VALUES PROPERTIES LABELS ${arg_LABEL} RUN_SERIAL ${arg_ALONE})
    endif()
endfunction()

# suite_add_benchmark(name SOURCES ... LINK ...) makes the target bench-<name> for `bench/run name`.
function(suite_add_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    add_executable(bench-${name} ${arg_SOURCES})
    target_link_libraries(bench-${name} PRIVATE bench_harness ${arg_LINK})
    _suite_set_up(bench-${name} "")
    add_dependencies(benchmarks bench-${name})
endfunction()

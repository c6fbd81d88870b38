# Precompiled headers. Parsing the Qt and GoogleTest headers is most of what a source file of ours
# costs to compile, so they are parsed once per kind of target and reused:
#
#   pellora_precompile(TARGET GUI)       a library or program on Qt Gui alone (the artwork)
#   pellora_precompile(TARGET QT)        a Qt Widgets library or program
#   pellora_precompile(TARGET QT_TEST)   a test with widgets (Qt Widgets, Qt Test, GoogleTest)
#   pellora_precompile(TARGET TEST)      a test without Qt (GoogleTest)
#
# Each kind is compiled once, by a small host target with the same flags as its users. A source
# file that includes none of these headers is only slower to compile with them, never different.
option(PELLORA_PCH "Precompile the Qt and GoogleTest headers" ON)

set(pellora_pch_gui_headers
  <QtCore/QObject> <QtCore/QString> <QtGui/QImage> <QtGui/QPainter>
  <algorithm> <array> <functional> <memory> <optional> <string> <vector>)
set(pellora_pch_qt_headers ${pellora_pch_gui_headers} <QtWidgets/QApplication> <QtWidgets/QWidget>)
set(pellora_pch_qt_test_headers ${pellora_pch_qt_headers} <QtTest/QTest> <gtest/gtest.h>)
set(pellora_pch_test_headers
  <gtest/gtest.h> <algorithm> <array> <functional> <memory> <optional> <string> <vector>)
set(pellora_pch_gui_libraries Qt6::Gui)
set(pellora_pch_qt_libraries Qt6::Widgets)
set(pellora_pch_qt_test_libraries Qt6::Widgets Qt6::Test GTest::gtest)
set(pellora_pch_test_libraries GTest::gtest)

function(pellora_pch_host kind)
  set(host pellora_pch_${kind})
  if(TARGET ${host} OR NOT PELLORA_PCH)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/${kind}.cpp CONTENT "// The host of the ${kind} headers.\n")
  add_library(${host} OBJECT ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  set_target_properties(${host} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${host} PRIVATE ${pellora_pch_${kind}_libraries})
  if(kind MATCHES "test")
    pellora_test_compile_options(${host})
  endif()
  if(kind STREQUAL "qt_test")
    # Qt Test gives every test the folders of its own sources and build as macros, for finding test
    # data through QFINDTESTDATA, which our tests never do; the macros would differ from folder to
    # folder and keep the folders from sharing the precompiled headers.
    get_target_property(test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${test_definitions}")
  endif()
  target_precompile_headers(${host} PRIVATE ${pellora_pch_${kind}_headers})
endfunction()

function(pellora_precompile target kind)
  if(NOT PELLORA_PCH)
    return()
  endif()
  string(TOLOWER ${kind} kind)
  pellora_pch_host(${kind})
  target_precompile_headers(${target} REUSE_FROM pellora_pch_${kind})
endfunction()

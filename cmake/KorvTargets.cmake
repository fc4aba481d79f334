# Helpers that give every library, program and test executable the same build settings.
# Sources are collected from the folder, so adding a unit needs no edit here.

set(KORV_PCH_CORE <QString> <QStringList> <QVariant> <QList> <QHash> <QDateTime> <QDir> <QFile>
    <QFileInfo> <QObject> <memory> <vector> <string> <functional>)
set(KORV_PCH_WIDGETS ${KORV_PCH_CORE} <QWidget> <QApplication> <QLabel> <QLineEdit> <QComboBox>
    <QTreeWidget> <QTableWidget>)

# Three precompiled headers serve every target (plain Qt, Qt widgets, and widgets with GoogleTest
# for the test executables) instead of one per target: each weighs over 100 MB and takes seconds
# to build, which a clean build on a small machine feels.
function(korv_pch_anchor name)
  cmake_parse_arguments(KA "" "" "LIBS;HEADERS" ${ARGN})
  set(src ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "// Anchor of a shared precompiled header.\n")
  endif()
  add_library(${name} STATIC ${src})
  target_link_libraries(${name} PRIVATE ${KA_LIBS})
  target_compile_definitions(${name} PRIVATE KORV_VERSION="${KORV_VERSION}")
  target_precompile_headers(${name} PRIVATE ${KA_HEADERS})
  korv_warnings(${name})
endfunction()

# korv_executable_defaults(<target>)
# What every program and test executable carries in the sanitizer build: the sanitizer options
# and the suppression files it runs with.
function(korv_executable_defaults target)
  if(KORV_SANITIZE)
    set(src ${PROJECT_SOURCE_DIR}/cmake/sanitize/defaults.cpp)
    target_sources(${target} PRIVATE ${src})
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES
                                COMPILE_DEFINITIONS KORV_SANITIZE_DIR="${PROJECT_SOURCE_DIR}/cmake/sanitize"
                                SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

function(korv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KORV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# korv_library(<name> [WIDGETS] [DEPS libs...] [SYSTEM_INCLUDES dirs...])
# Builds the folder's *.cpp (not its tests/) into one static library whose headers are found
# from the project root ("core/Text.h").
function(korv_library name)
  cmake_parse_arguments(KL "WIDGETS" "" "DEPS;SYSTEM_INCLUDES" ${ARGN})
  # A layer may keep its concerns in sub-folders (database/sql, database/schema, ...): they build
  # into the same library and show as source groups; tests/ folders belong to the tests.
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER srcs INCLUDE REGEX "\\.(cpp|h|ui|qrc)$")
  # A program/ folder holds objects each program links itself, not the library.
  list(FILTER srcs EXCLUDE REGEX "/(tests|program)/")
  source_group(TREE ${CMAKE_CURRENT_SOURCE_DIR} FILES ${srcs})
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # A layer whose units are still to come: it links through, so programs can name it already.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE Qt6::Core ${KL_DEPS})
    target_include_directories(${name} SYSTEM INTERFACE ${KL_SYSTEM_INCLUDES})
    if(KL_WIDGETS)
      target_link_libraries(${name} INTERFACE Qt6::Widgets)
    endif()
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core ${KL_DEPS})
  target_include_directories(${name} SYSTEM PUBLIC ${KL_SYSTEM_INCLUDES})
  if(KL_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    target_precompile_headers(${name} REUSE_FROM korv_pch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM korv_pch_core)
  endif()
  target_compile_definitions(${name} PUBLIC KORV_VERSION="${KORV_VERSION}")
  korv_warnings(${name})
endfunction()

# korv_engine_search(<target>)
# A program that starts the embedded engine answers the engine's search for ICU libraries itself
# (platform/data/program/IcuDlopen.cpp; its main calls korv::data::limitIcuSearch): its dlopen
# comes before the C library's for every library of the process.
function(korv_engine_search target)
  target_link_libraries(${target} PRIVATE korv_icu_dlopen)
endfunction()

# korv_tests(<name> LIBS libs... [QPA platform])
# One test executable for the folder's tests/*.cpp. Each test case becomes its own CTest entry
# and runs on the offscreen Qt platform (or the platform given, such as the offscreen platform
# with a screen of its own).
function(korv_tests name)
  if(NOT KORV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(KT "" "QPA" "LIBS" ${ARGN})
  if(NOT KT_QPA)
    set(KT_QPA offscreen)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${KT_LIBS} korv_testsupport)
  target_precompile_headers(${name} REUSE_FROM korv_pch_tests)
  korv_warnings(${name})
  korv_executable_defaults(${name})
  korv_engine_search(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${KT_QPA}" TIMEOUT 300)
  korv_test_costs(${name})
endfunction()

# The longest cases of all test programs with their seconds (program:case=seconds). CTest starts
# the costliest cases first, but it knows their times only from an earlier run in the same build
# folder: in a fresh build (continuous integration) a long case that happens to come last in its
# program runs alone at the end while the other cores wait.
set(KORV_TEST_COSTS
    database_tests:UmbauAbbruch.KleineTabelleUeberlebtJedenAbbruch=60
    database_tests:UmbauAbbruch.HunderttausendZeilenUeberlebenDieAbbruecheBeimKopierenUndLoeschen=40
    database_tests:RechnungSchluessel.ZweiArbeitsplaetzeSpeichernOhneAblehnungUndOhneDoppelteNummer=28
    database_tests:UmwandlungFehler.AFailedWriteLeavesNothingAndTheRerunConverts=25
    database_tests:Mietrechnung.DieEigeneNummerFolgtJederAngebotenenFormatwahl=24
    database_tests:Haltetabelle.UnlesbareHaltetabelleHaeltDieAnderenTabellenNichtAuf=23
    database_tests:ConnPruefung.BeschaedigteDateiEndetMitMeldungOhneZuHaengen=22
    controls_tests:GleichzeitigeSchluessel.AchtArbeitsplaetzeSpeichernOhneAblehnungUndOhneDoppelte=27
    masterdata_tests:Haendlerseiten.ZehnMegabyteInEinerZeileUndVerschachtelteMarken=33
    masterdata_tests:ErsterTagTest.JedesFensterAusDemCockpitPasstAufDenBildschirm=21
    platform_report_tests:Barcode.DecoderReadsBackEverySymbology=28
    rental_tests:EinsatzstellenFenster.FehlendeEntfernungenVonDerRoutenseite=22
    shell_tests:EinstellungenArtikelimport.TheNamesOfTheFilesFirstLineAreOfferedInEveryChoiceWithTheStoredSeparator=27)

# korv_test_costs(<program>)
# Gives the program's cases of KORV_TEST_COSTS their cost, in a file that CTest reads after the
# one that lists the program's cases.
function(korv_test_costs name)
  set(text "")
  foreach(eintrag ${KORV_TEST_COSTS})
    if(eintrag MATCHES "^${name}:(.+)=([0-9]+)$")
      string(APPEND text "set_tests_properties([==[${CMAKE_MATCH_1}]==] PROPERTIES COST ${CMAKE_MATCH_2})\n")
    endif()
  endforeach()
  if(text)
    set(datei ${CMAKE_CURRENT_BINARY_DIR}/${name}_kosten.cmake)
    file(WRITE ${datei} "${text}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${datei})
  endif()
endfunction()

# korv_program(<name> SOURCES files... DEPS libs...)
function(korv_program name)
  cmake_parse_arguments(KP "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${KP_SOURCES})
  target_link_libraries(${name} PRIVATE ${KP_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  korv_warnings(${name})
  korv_executable_defaults(${name})
endfunction()

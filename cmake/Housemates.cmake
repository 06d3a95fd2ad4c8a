# Build helpers. Sources are found by globbing, so adding a file needs no CMake edit.

# hm_glob_sources(VAR DIR [EXCLUDE DIR...]): every .cpp under DIR, less the excluded folders.
# An empty set gets a stub so the library still links.
function(hm_glob_sources var dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}/")
  endforeach()
  if(NOT found)
    set(stub ${CMAKE_BINARY_DIR}/stub_${var}.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(found ${stub})
  endif()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# Every folder under tests/ that holds .cpp files becomes one test executable, named after its path
# (tests/engine/core -> test_engine_core). tests/support is a helper library linked into all of them.
function(hm_add_tests root)
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/support/*.cpp)
  if(support)
    add_library(hm_test_support STATIC ${support})
  else()
    file(WRITE ${CMAKE_BINARY_DIR}/stub_test_support.cpp "// no sources yet\n")
    add_library(hm_test_support STATIC ${CMAKE_BINARY_DIR}/stub_test_support.cpp)
  endif()
  target_include_directories(hm_test_support PUBLIC ${CMAKE_SOURCE_DIR}/${root})
  target_link_libraries(hm_test_support PUBLIC housemates_app GTest::gtest GTest::gmock hm::httplib)
  target_compile_definitions(hm_test_support PUBLIC
    HM_SOURCE_DIR="${CMAKE_SOURCE_DIR}" HM_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
    HM_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    # Where the built programs lie, for tests that run them. Tests write into TempDir folders only.
    HM_BINARY_DIR="${CMAKE_BINARY_DIR}" HM_CMAKE_COMMAND="${CMAKE_COMMAND}")
  # The tests' own code runs little of the time but takes long to optimise: it is built at -O1,
  # while the game's libraries it runs keep their configuration's level (the shipped -O3). At -O1
  # GCC 12 warns that values "may be used uninitialized" that are (members with initialisers,
  # std::regex's inner std::function): false positives, left out for the tests' code only.
  target_compile_options(hm_test_support PUBLIC $<$<CONFIG:Release,RelWithDebInfo>:-O1>
                                                -Wno-maybe-uninitialized)
  hm_precompile(hm_test_support TEST)
  if(HM_SANITIZE)
    # Whole-game tests that play long stretches of game time play their short form (ShortRuns.h).
    target_compile_definitions(hm_test_support PUBLIC HM_SHORT_RUNS=1)
  endif()

  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  list(FILTER all EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${root}/(support|fixtures)/")
  set(dirs "")
  foreach(f IN LISTS all)
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d IN LISTS dirs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/${root} ${d})
    string(REPLACE "/" "_" name "test_${rel}")
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE hm_test_support GTest::gtest_main)
    hm_precompile_reuse(${name} hm_test_support)
    gtest_discover_tests(${name}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT ${HM_TEST_TIMEOUT})
  endforeach()
endfunction()

# Every bench/*.cpp is one Google Benchmark program.
function(hm_add_benchmarks root)
  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  foreach(b IN LISTS benches)
    get_filename_component(n ${b} NAME_WE)
    add_executable(bench_${n} ${b})
    target_link_libraries(bench_${n} PRIVATE housemates_game benchmark::benchmark)
    target_compile_definitions(bench_${n} PRIVATE HM_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
  endforeach()
endfunction()

# Every folder tools/<name>/ holding .cpp files is one developer tool named <name>.
function(hm_add_tools root)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${root}/*)
  foreach(d IN LISTS children)
    if(IS_DIRECTORY ${d})
      file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
      if(srcs)
        get_filename_component(n ${d} NAME)
        add_executable(${n} ${srcs})
        target_link_libraries(${n} PRIVATE housemates_game)
      endif()
    endif()
  endforeach()
endfunction()

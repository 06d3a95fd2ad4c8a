# Precompiled headers. The standard library, JSON and test-framework headers that nearly every
# file includes take a third to a half of each file's compile time; a target precompiles them once
# and every file of it starts from that. Only outside headers go in, so editing one of our headers
# rebuilds no more than before. Test programs always use them; the game's libraries only in the
# builds at -O1 and below (the sanitized one, Debug).
#
# GCC 12 reports the standard library's inlined string copies from a precompiled header as if they
# were our code (false "array-bounds", "stringop-overflow" and "restrict" errors, as in GCC bug
# 105329), so code built on one leaves those warnings to the Release build, which keeps them for
# every library file.
set(HM_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility> <vector>
  <nlohmann/json.hpp>)
set(HM_PCH_TEST_HEADERS ${HM_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

if(HM_PCH AND (HM_SANITIZE OR CMAKE_BUILD_TYPE STREQUAL "Debug"))
  set(HM_PCH_LIBRARIES ON)
else()
  set(HM_PCH_LIBRARIES OFF)
endif()

function(hm_precompiled_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                                              -Wno-restrict)
  endif()
endfunction()

# hm_precompile(TARGET [TEST]): TARGET's files start from the headers above (a test target's with
# the test framework's).
function(hm_precompile target)
  if(HM_PCH AND ARGV1 STREQUAL "TEST")
    target_precompile_headers(${target} PRIVATE ${HM_PCH_TEST_HEADERS})
  elseif(HM_PCH_LIBRARIES)
    target_precompile_headers(${target} PRIVATE ${HM_PCH_HEADERS})
  else()
    return()
  endif()
  hm_precompiled_warnings(${target})
endfunction()

# hm_precompile_reuse(TARGET FROM): TARGET, built with the same flags as FROM, uses FROM's.
function(hm_precompile_reuse target from)
  if(HM_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
    hm_precompiled_warnings(${target})
  endif()
endfunction()

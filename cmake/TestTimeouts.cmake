# Time limits of the tests. Every test case gets HM_TEST_TIMEOUT seconds; the slow ones below get
# their own limit, at least three times their time in the sanitized run on 8 cores beside a parallel
# build (`taskset -c 0-7`), and the same figure as their cost, so that a first parallel run, which
# has no times of its own yet, starts them first. A name that no longer exists is passed over.
set(HM_TEST_TIMEOUT 120)

set(HM_SLOW_TESTS
  # name=limit in seconds                                                       sanitized time
  "GuideScript.TheLaterSequencesStartFromTheirClaimsAndPlayToTheTutorialsEnd=300"  # 63 s
  "FirstSession.TheFirstSessionsValuesAreKeptAndAnHourAwayPaysTheIdleIncome=180"   # 38 s
  "GuideScript.ANewSavePlaysTheNoviceTutorialByTappingTheFocus=120"                # 26 s
  "GuideScript.ARestartInTheFirstBuildingResumesItsSequence=120"                   # 18 s
  "NpcSoakTest.SixCharactersKeepEveryRuleAndReplayTheirSeed=120"                  # 20 s
  "GuideScript.ARestartAtEveryStepResumesItAndStillPlaysToTheEnd=600"             # 139 s (short form; 102 s full, unsanitized)
  "ReplayReach.EachBuiltGameIsUnlockedByAnEventAndPlayedToItsResultWithoutTheDebugPanel=300"  # 63 s
  "OwedRewardRestart.EachCallerPaysOnceWhateverFrameTheQuitComesIn=200"          # 51 s
  "RouterTargets.EveryLinkOpensItsWindowOnceTheFeatureIsUnlocked=180"            # 40 s
  "RouteTravelScript.TheEatingBattleCompletesItsEventOnceAndAWinPaysItsDropOnce=150"  # 34 s
)

# hm_apply_test_timeouts(): writes the slow tests' limits into a file that CTest reads after the
# test programs' own lists (the gtest cases are only known once each program is built).
function(hm_apply_test_timeouts)
  set(out "")
  foreach(entry IN LISTS HM_SLOW_TESTS)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 seconds)
    string(APPEND out "set_tests_properties(\"${name}\" PROPERTIES TIMEOUT ${seconds} COST ${seconds})\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/hm_test_timeouts.cmake "${out}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/hm_test_timeouts.cmake)
endfunction()

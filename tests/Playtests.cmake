# Whole runs of the real game by the playtest tool, each of which passes when its report matches and has no errors.
function(ossmark_playtest name report)
    add_test(NAME Playtest.${name} COMMAND ossmark-playtest ${ARGN})
    set_tests_properties(Playtest.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${report}.*\"errors\":0}\n$"
                                                     FAIL_REGULAR_EXPRESSION "Sanitizer|runtime error")
endfunction()

foreach(seed RANGE 1 5)
    ossmark_playtest(FirstMissionIsWon.${seed} "\"won\":true" mission S_01_M_01 --seed ${seed})
endforeach()
add_test(NAME Playtest.OneSeedGivesOneOutcome COMMAND bash -c [[
    hash() { "$0" mission S_01_M_07 --seed $1 | grep -o '"state_hash":"[0-9a-f]*"'; }
    first=$(hash 3) && [ "$first" = "$(hash 3)" ] && [ "$first" != "$(hash 4)" ]
]] $<TARGET_FILE:ossmark-playtest>)

foreach(number 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20)
    ossmark_playtest(StandingStillLoses.${number} "\"won\":false" mission S_01_M_${number} --idle)
endforeach()
ossmark_playtest(TheLastMissionNeedsUpgrades "KILL_ENEMIES [0-6]?[0-9]/78" mission S_01_M_20)
if(NOT OSSMARK_SANITIZED)
    ossmark_playtest(TheSeasonIsFinished "\"finished\":true,\"missions_won\":20,\"attempts\":(2[0-9]|30)," career --seed 1)
endif()

ossmark_playtest(Battle.Proto "\"BUMP\".*\"BULLET\".*\"specials\":[1-9]" battle --car CAR_MEDIUM_1)
ossmark_playtest(Battle.Hornet "\"BUMP\".*\"SPREAD_ROCKET\".*\"specials\":[1-9]" battle --car CAR_LIGHT_1)
ossmark_playtest(Battle.Smasher "\"BUMP\".*\"BULLET\".*\"specials\":[1-9]" battle --car CAR_HEAVY_1)

ossmark_playtest(Monkey "\"ScreenHUD\".*\"S_01_M_" monkey --frames 10000)
ossmark_playtest(Tour "\"count\":25" tour --shots ${CMAKE_CURRENT_BINARY_DIR}/tour)

# The 81 levels autoplayed in one test run for minutes under the sanitizers with the auto layout's
# pass on and the machine busy; the preset's 300 s is too short for it.
set_tests_properties("NewPlayerGuidesTest.LevelsOneTo81MeetEachCardTableGuideOnceOnItsLevel" PROPERTIES TIMEOUT 900)

# The traffic tests (TrafficSpawnTest, TrafficDriveTest, TrafficSignalTest, TrafficSpeedTest and
# their scene TrafficTestScene) build into test_race: tests/race/CMakeLists.txt picks up every
# Traffic*.cpp by name, so a new traffic test file joins without an edit there or here.
# This file defines no target of its own.

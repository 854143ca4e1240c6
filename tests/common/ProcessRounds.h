// The rounds of a multi-process test (a saving child killed at a random moment, round after round):
// each round starts a process of the test program, so the ordinary test run, which CI runs on 2
// cores, makes a quarter of them (at least 4); ZENTAVO_FULL_PROCESS_ROUNDS=1 makes them all (by
// hand, before a stop, or while changing a save):
//   ZENTAVO_FULL_PROCESS_ROUNDS=1 ctest --test-dir build-test -R process
// Every round checks the same; fewer rounds only try fewer moments of the kill.
#pragma once

namespace ProcessRounds {

int rounds(int full);

} // namespace ProcessRounds

#pragma once

#include <vector>

#include "tests/support/maps/test_map.h"

// One request measured on both searches: the same map and the same end points.
struct BenchCase {
  const char* name;
  test_map::MapValues map;
  test_map::Cell start;
  test_map::Cell destination;
  bool reachable;  // false where the search must run out of candidates
};

// The cases in the order they are reported.
[[nodiscard]] const std::vector<BenchCase>& BenchCases();

// One request of a random-request case: two different floor tiles.
struct BenchRequest {
  test_map::Cell start;
  test_map::Cell destination;
  bool reachable;  // whether a route over floor joins them
};

// Many requests on one map, each between two floor tiles drawn with a fixed
// seed, so that every run and every search meets the same ones: what a user
// asks for, rather than a case built to be hard.
struct BenchRequestsCase {
  const char* name;
  test_map::MapValues map;
  std::vector<BenchRequest> requests;
};

// The bundled map, then random maps with 20, 30 and 40 % walls.
[[nodiscard]] const std::vector<BenchRequestsCase>& BenchRequestsCases();

// Starts the library for a search benchmark with its own defaults first,
// so that the same flags given on the command line win: enough repetitions
// for a steady median, only the aggregates on the console, and the
// repetitions of all benchmarks shuffled together, so that a busy spell on
// the machine falls on every implementation alike rather than on one case
// of one. False where the command line holds a flag the library does not
// know, which it has said.
[[nodiscard]] bool StartSearchBench(int argc, char** argv);

#pragma once

// What the survey's tests share: a small map worth surveying, a survey's
// rows gathered, and rows compared.

#include <cstddef>
#include <random>
#include <span>
#include <vector>

#include "search_cases.h"
#include "searches/survey.h"
#include "searches/survey_tally.h"

namespace search_test {

// A map of few floor tiles, in several pieces, so that a survey of every
// pair stays small and has unreachable requests.
[[nodiscard]] MapValues SparseMap(std::mt19937& random);

// The rows of a survey on this thread, gathered in the order delivered.
[[nodiscard]] std::vector<SurveyRow> Survey(const MapValues& map, const SurveyPlan& plan);

void ExpectSameRows(const std::vector<SurveyRow>& a, const std::vector<SurveyRow>& b);

// Every figure of two tallies, the tiles' at `cells`.
void ExpectSameTally(const CSurveyTally& a, const CSurveyTally& b, std::span<const std::int32_t> cells);

}  // namespace search_test

#pragma once

#include <optional>
#include <string>

#include "searches/search_rules.h"
#include "searches/survey_tally.h"

// The survey's outputs, appended to `out`. Under `rules` whose steps do not
// all cost 1 an excess is cost beyond the least, and the figures that tell
// it say cost (new columns and keys); under rules whose every step costs 1
// they are as they always were, with the rules named where they are not the
// window program's.

// The rows file: its header line, then one line per request; with costs,
// two columns more at the end.
void AppendSurveyCsvHeader(std::string& out, const SearchRules& rules = {});
void AppendSurveyCsvRow(std::string& out, const SurveyRow& row, const SearchRules& rules = {});

// The summary, a line per figure; `search` names the search surveyed,
// `note` (when not empty) is a line to end with.
void AppendSurveyText(std::string& out, const std::string& search, const SurveySummary& summary, double seconds,
                      const SearchRules& rules = {}, const std::string& note = {});
// The summary as one JSON object on one line; `admissible` is told for a
// search that takes an estimate, under other rules than the window program's.
void AppendSurveyJson(std::string& out, const SurveySummary& summary, double seconds, const SearchRules& rules = {},
                      std::optional<bool> admissible = std::nullopt);

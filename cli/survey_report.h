#pragma once

#include <string>

#include "searches/survey_tally.h"

// The survey's outputs, appended to `out`.

// The rows file: its header line, then one line per request.
void AppendSurveyCsvHeader(std::string& out);
void AppendSurveyCsvRow(std::string& out, const SurveyRow& row);

// The summary, a line per figure; `search` names the search surveyed.
void AppendSurveyText(std::string& out, const std::string& search, const SurveySummary& summary, double seconds);
// The summary as one JSON object on one line.
void AppendSurveyJson(std::string& out, const SurveySummary& summary, double seconds);

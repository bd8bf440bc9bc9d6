#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "searches/survey.h"
#include "searches/survey_tally.h"

// RunSurvey's jobs spread over `jobs` threads, each with a query of its own
// (CWorkerQueries) on the map's shared grid and tables; the rows reach
// `deliver` on the calling thread in the survey's order, the same for any
// number of jobs. With one job no thread is started.
void RunSurveyOnThreads(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan, std::size_t jobs,
                        const SurveyDelivery& deliver);

// The survey's tally alone, for a survey whose rows nobody reads: `jobs`
// threads (the calling one among them) take the jobs by number as each is
// free, each adds its rows to a tally of its own, and the tallies are added
// up at the end. No thread waits for another's rows, so a thread that the
// machine holds back delays only its own job. The tally is the one that
// the rows in the survey's order add up to, for any number of jobs.
[[nodiscard]] CSurveyTally TallySurveyOnThreads(const CSearchGrid& grid, CDistanceTables& tables,
                                                const SurveyPlan& plan, std::size_t jobs);

// A job's rows written as text, appended to `text`: a rows file in the making.
using SurveyRowsWriting = std::function<void(std::span<const SurveyRow> rows, std::string& text)>;
// The survey's tally, and its rows kept: each job's rows are tallied and
// written as text by `write` on the thread that answered them, and the text
// reaches `kept` on the calling thread in the survey's order, so that the
// calling thread has only to pass it on. The same tally and text for any
// number of jobs.
[[nodiscard]] CSurveyTally TallySurveyOnThreads(const CSearchGrid& grid, CDistanceTables& tables,
                                                const SurveyPlan& plan, std::size_t jobs,
                                                const SurveyRowsWriting& write,
                                                const std::function<void(std::string_view text)>& kept);

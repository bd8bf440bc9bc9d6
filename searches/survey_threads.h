#pragma once

#include <cstddef>

#include "searches/survey.h"

// RunSurvey's jobs spread over `jobs` threads, each with a query of its own
// (CWorkerQueries) on the map's shared grid and tables; the rows reach
// `deliver` on the calling thread in the survey's order, the same for any
// number of jobs. With one job no thread is started.
void RunSurveyOnThreads(const CSearchGrid& grid, CDistanceTables& tables, const SurveyPlan& plan, std::size_t jobs,
                        const SurveyDelivery& deliver);

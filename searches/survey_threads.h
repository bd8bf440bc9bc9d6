#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "searches/survey.h"

// RunSurvey's jobs spread over `jobs` threads, each with a worker of its
// own on the shared tables; the rows reach `deliver` on the calling
// thread in the survey's order, the same for any number of jobs. With one
// job no thread is started.
void RunSurveyOnThreads(std::span<const std::int32_t> map, const SurveyPlan& plan, std::size_t jobs,
                        CDistanceTables& tables, const SurveyDelivery& deliver);

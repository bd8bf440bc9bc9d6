// The page's way into the core: the session's calls under the names the
// page's modules use.

#include <emscripten/bind.h>

#include "web/bindings/map_session.h"

// The quoted names are what the page's scripts see, so a C++ member can be renamed here alone, but
// a changed string must change in the page too. A value_object crosses by copy: later edits to the
// script's object do not reach C++.
EMSCRIPTEN_BINDINGS(zandrel) {
  // A search as a plain object: {search, estimate, weight, moves, corners,
  // diagonal, cost}, every member given.
  emscripten::value_object<PageChoice>("SearchChoice")
      .field("search", &PageChoice::search)
      .field("estimate", &PageChoice::estimate)
      .field("weight", &PageChoice::weight)
      .field("moves", &PageChoice::moves)
      .field("corners", &PageChoice::corners)
      .field("diagonal", &PageChoice::diagonal)
      .field("cost", &PageChoice::cost);
  // Entries made with class_function are called on MapSession itself, the others on an instance,
  // which holds the map, replays and survey. The script has to call delete() on an instance to
  // free it. stateAt shows what run recorded, and surveyStep works through what surveyBegin set
  // up.
  emscripten::class_<CMapSession>("MapSession")
      .constructor<>()
      .class_function("searches", &CMapSession::Searches)
      .class_function("estimates", &CMapSession::Estimates)
      .class_function("describe", &CMapSession::Describe)
      .function("loadMap", &CMapSession::LoadMap)
      .function("mapText", &CMapSession::MapText)
      .function("values", &CMapSession::Values)
      .function("setValues", &CMapSession::SetValues)
      .class_function("randomValues", &CMapSession::RandomValues)
      .function("ask", &CMapSession::Ask)
      .function("run", &CMapSession::Run)
      .function("compare", &CMapSession::Compare)
      .function("shortestRoute", &CMapSession::ShortestRoute)
      .function("replayLength", &CMapSession::ReplayLength)
      .function("replayExpansions", &CMapSession::ReplayExpansions)
      .function("positionAfterExpansions", &CMapSession::PositionAfterExpansions)
      .function("stateAt", &CMapSession::StateAt)
      .function("surveyBegin", &CMapSession::SurveyBegin)
      .function("surveyStep", &CMapSession::SurveyStep)
      .function("surveySummary", &CMapSession::SurveySummary)
      .function("surveyHeat", &CMapSession::SurveyHeat)
      .class_function("heatColour", &CMapSession::HeatColour);
}

// The page's way into the core: the session's calls under the names the
// page's modules use.

#include <emscripten/bind.h>

#include "web/bindings/map_session.h"

EMSCRIPTEN_BINDINGS(zandrel) {
  emscripten::class_<CMapSession>("MapSession")
      .constructor<>()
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

/*
 * Passes each search event on, arguments unchanged, to two observers in a fixed order. An event
 * added to CSearchObserver needs an override here as well: without one the base's empty body takes
 * the call, and neither observer hears of it.
 */
#pragma once

#include "pathfinder/search_observer.h"

// Lets two observers watch one search: the pathfinder takes a single
// observer, and each event goes to the first, then to the second.
class CSearchObserverPair final : public CSearchObserver {
 public:
  CSearchObserverPair(CSearchObserver& first, CSearchObserver& second) : m_first(first), m_second(second) {}

  void OnOpened(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    m_first.OnOpened(tile, parent, g, f);
    m_second.OnOpened(tile, parent, g, f);
  }
  void OnExpanded(std::int32_t tile) override {
    m_first.OnExpanded(tile);
    m_second.OnExpanded(tile);
  }
  void OnImprovedOpen(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    m_first.OnImprovedOpen(tile, parent, g, f);
    m_second.OnImprovedOpen(tile, parent, g, f);
  }
  void OnImprovedClosed(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    m_first.OnImprovedClosed(tile, parent, g, f);
    m_second.OnImprovedClosed(tile, parent, g, f);
  }
  void OnPropagated(std::int32_t tile, std::int32_t parent, std::int32_t g, std::int32_t f) override {
    m_first.OnPropagated(tile, parent, g, f);
    m_second.OnPropagated(tile, parent, g, f);
  }
  void OnSearchEnded(bool found) override {
    m_first.OnSearchEnded(found);
    m_second.OnSearchEnded(found);
  }

 private:
  // Held by reference and not owned, so both observers must outlive the pair. Reference members
  // also mean that a pair cannot be assigned to.
  CSearchObserver& m_first;
  CSearchObserver& m_second;
};

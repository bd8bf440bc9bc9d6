#pragma once

#include <cstdint>

// Watches one search as it runs, for programs that show or count what the
// search does. Cells are grid cell indices (`PathNode::tile`); costs are the
// node's values right after the step. The pathfinder calls an installed
// observer from inside the search and never otherwise; with none installed
// it makes no call at all. Every event does nothing unless overridden, so
// an observer overrides only what it uses.
class CSearchObserver {
 public:
  virtual ~CSearchObserver() = default;

  // A node was put on OPEN: the destination's node first (its parent -1),
  // then every new neighbour, with its place taken by f at this moment.
  virtual void OnOpened(std::int32_t /*cell*/, std::int32_t /*parent*/, std::int32_t /*g*/, std::int32_t /*f*/) {}
  // The first node of OPEN moved to the front of CLOSED. Every node but the
  // start's then has its neighbours tried; the start's ends the search.
  virtual void OnExpanded(std::int32_t /*cell*/) {}
  // A node on OPEN got a shorter route through `parent`; it keeps its place.
  virtual void OnImprovedOpen(std::int32_t /*cell*/, std::int32_t /*parent*/, std::int32_t /*g*/, std::int32_t /*f*/) {}
  // A node on CLOSED got a shorter route through `parent`; its children
  // follow through OnPropagated.
  virtual void OnImprovedClosed(std::int32_t /*cell*/, std::int32_t /*parent*/, std::int32_t /*g*/,
                                std::int32_t /*f*/) {}
  // A child's g fell while a shorter route was pushed down to it.
  virtual void OnPropagated(std::int32_t /*cell*/, std::int32_t /*parent*/, std::int32_t /*g*/, std::int32_t /*f*/) {}
  // The search is over: the start's node was taken (found), or OPEN ran empty.
  virtual void OnSearchEnded(bool /*found*/) {}

 protected:
  CSearchObserver() = default;
  CSearchObserver(const CSearchObserver&) = default;
  CSearchObserver& operator=(const CSearchObserver&) = default;
};

// Nobody watching, as a type: a search made for it knows at compile time
// that every event is the empty default, so its calls fold away, and with
// them the registers they would keep.
class CUnwatchedSearch final : public CSearchObserver {};

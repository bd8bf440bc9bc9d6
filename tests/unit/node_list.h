#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "pathfinder/path_node.h"

// The nodes of a list, front to back, from its head; none when the head is
// null. A list longer than any search makes (a loop in the links) fails the
// test instead of hanging it.
inline std::vector<PathNode*> ListNodes(const PathNode* head) {
  constexpr std::size_t kMostNodes = 1u << 16;
  std::vector<PathNode*> nodes;
  for (PathNode* node = head == nullptr ? nullptr : head->next; node != nullptr; node = node->next) {
    if (nodes.size() == kMostNodes) {
      ADD_FAILURE() << "a list of more than " << kMostNodes << " nodes: its links loop";
      break;
    }
    nodes.push_back(node);
  }
  return nodes;
}

#pragma once

#include <QString>
#include <vector>

// Costs as the panels write them. This program's costs and a breadth-first
// search's are whole numbers; a textbook estimate such as octile's is not,
// and its priority is compared exactly, so a rounded figure would make
// different costs look equal.

// A whole number as it is ("12"), any other cost to `decimals` places
// ("3.41"), so that a fraction never reads as a whole number.
[[nodiscard]] QString CostText(double cost, int decimals = 2);
// The shortest decimal that reads back as `cost` exactly.
[[nodiscard]] QString ExactCostText(double cost);
// Each cost of a column written so that it differs from the text of each
// neighbour whose cost differs, and reads as its equal neighbours do: two
// places, and more where two neighbours would otherwise read alike.
[[nodiscard]] std::vector<QString> DistinctCostTexts(const std::vector<double>& costs);

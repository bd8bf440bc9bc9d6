#pragma once

#include <QString>

class CReplayModel;

// What the step that led to the replay's position did, in a sentence.
[[nodiscard]] QString DescribeStep(const CReplayModel& replay);

// A grid cell as the user sees it: its map column and row.
[[nodiscard]] QString CellName(std::int32_t gridCell);

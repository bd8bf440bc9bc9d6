#pragma once

#include <QString>
#include <cstdint>

class CReplayModel;

// What the step that led to the replay's position did, in a sentence.
[[nodiscard]] QString DescribeStep(const CReplayModel& replay);

// A grid cell as the user sees it: its tile's column and row.
[[nodiscard]] QString CellName(std::int32_t cell);

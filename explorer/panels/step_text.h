#pragma once

#include <QString>
#include <cstdint>

class CReplayModel;

// What the step that led to the replay's position did, in a sentence.
[[nodiscard]] QString DescribeStep(const CReplayModel& replay);

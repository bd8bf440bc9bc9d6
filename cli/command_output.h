#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pathfinder/map_geometry.h"

// The tile map as the command holds it: row-major, a value per tile.
using TileMap = std::array<std::int32_t, kMapTiles>;

// Flushes standard output: `code`, or 74 with a message on standard error
// when anything written was lost.
[[nodiscard]] int FinishOutput(int code);

// One diagnostic line on standard error: "zandrel-path: <where><text>".
void Diagnose(std::string_view where, std::string_view text);
// The same line appended to `err`, for a run that writes it later.
void AppendDiagnostic(std::string& err, std::string_view where, std::string_view text);
// Text to standard output as it stands.
void WriteOut(const std::string& text);
// Diagnostic lines made earlier (AppendDiagnostic) to standard error, as
// they stand.
void WriteErr(const std::string& text);

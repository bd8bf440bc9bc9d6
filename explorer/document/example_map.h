#pragma once

#include <QString>

// The map that comes with the program, looked for beside the program as an
// install lays it out (share/zandrel/map1.txt under the prefix whose bin/
// holds the program) and then as a build tree does (data/ beside the
// program's folder). `programFolder` is where the executable lies. Empty
// when neither has it.
[[nodiscard]] QString ExampleMapPath(const QString& programFolder);

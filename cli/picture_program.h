#pragma once

// The picture program, zandrel-path-pictures: the same command with the
// pictures drawn on Qt's GUI library, installed with the command's other
// programs (libexec/zandrel/), found from where the command itself is.

// Becomes the picture program, with the same arguments, standard input,
// output and error, so that its exit code is the command's. Returns only
// when the program could not be started: 73, after saying why.
[[nodiscard]] int RunPictureProgram(char** argv);

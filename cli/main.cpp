// zandrel-path: every run that draws no picture, on the standard library
// alone; a run that asks for a picture or an animation becomes the picture
// program's, before anything is read or written.

#include "cli/command.h"
#include "cli/options.h"
#include "cli/picture_program.h"

int main(int argc, char** argv) {
  const CommandLine line = ReadCommandLine(argc, argv);
  if (!line.run) {
    return line.code;
  }
  if (AsksForPicture(*line.run)) {
    return RunPictureProgram(argv);
  }
  return RunCommand(*line.run, nullptr);
}

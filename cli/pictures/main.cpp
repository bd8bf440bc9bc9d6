// zandrel-path-pictures: the path command with its pictures drawn on Qt's
// GUI library, which zandrel-path becomes for a run that asks for a
// picture or an animation. Run on its own, it is the whole command.

#include "cli/command.h"
#include "cli/pictures/qt_picture_output.h"

int main(int argc, char** argv) {
  const CommandLine line = ReadCommandLine(argc, argv);
  if (!line.run) {
    return line.code;
  }
  const CQtPictureOutput pictures;
  return RunCommand(*line.run, &pictures);
}

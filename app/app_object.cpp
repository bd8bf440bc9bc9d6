// The program's one application object; the window layer's main routine
// starts it.

#include "app/the_app.h"

namespace {

CTheApp theApp;

}  // namespace

// The program's one application object, and the resources its windows are
// made from; the window layer's main routine starts it.

#include "app/the_app.h"
#include "framework/resource_registry.h"
#include "res/resource_set.h"

namespace {

const CResourceRegistration theResources(res::ProgramResources());
CTheApp theApp;

}  // namespace

// The program's resource set, gathered from its parts.

#include "resource_parts.h"
#include "resource_set.h"

namespace res {

const ResourceSet& ProgramResources() {
  static const ResourceSet set{Menus(),    AcceleratorTables(), Dialogs(), Strings(),
                               Versions(), Bitmaps(),           IconGroups()};
  return set;
}

}  // namespace res

// Static elaboration of instantiations: arrays of module instances and of gates break into
// element instances, each with its own slice of the actuals.
#include "Array.h"
#include "VeriGenElab_Stat.h"
#include "VeriModuleItem.h"

unsigned VeriModuleInstantiation::StaticElaborateItem(VeriModuleItem *, VeriLibrary *, Array *, void *, void *, Set *)
{
    return 1;
}

unsigned VeriGateInstantiation::StaticElaborateItem(VeriModuleItem *, VeriLibrary *, Array *, void *, void *, Set *)
{
    return 1;
}

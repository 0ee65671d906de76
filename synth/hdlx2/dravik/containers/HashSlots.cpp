#include "HashSlotsImpl.h"

#include "Map.h"
#include "Set.h"

// A slot's chain link and hash share the word a pointer would take.
static_assert(sizeof(MapItem) == 3 * sizeof(void *) && sizeof(SetItem) == 2 * sizeof(void *),
              "slot sizes");

template class HashSlotTable<MapItem, true>;
template class HashSlotTable<SetItem, false>;

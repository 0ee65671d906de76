// Actuals of interface ports, checked while the hierarchy tree is built.
#include "HierTreeRefs.h"

#include <cstdint>

#include "Array.h"
#include "HierTreeNode.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriTokens.h"

namespace {

// Counts past this bound are not sized (a mismatch is then not claimed).
const unsigned long long kCountBound = 0x7fffffffull;

// The number of elements the dimensions (from range on) span; 0 when a bound is not constant
// or the count passes the bound.
unsigned long long DimensionElements(const VeriRange *range)
{
    unsigned long long count = 1;
    for (; range; range = range->GetNext()) {
        int64_t left = 0, right = 0;
        if (!range->GetLeft() || !range->GetRight() || !range->EvaluateBounds(&left, &right, nullptr)) return 0;
        const unsigned long long length = (unsigned long long)(left > right ? left - right : right - left) + 1;
        if (length > kCountBound || count > kCountBound / length) return 0;
        count *= length;
    }
    return count;
}

const char *NameOf(const VeriIdDef *id) { return id && id->Name() ? id->Name() : ""; }

// Whether the identifier is something an interface port may be given: an interface instance
// (or array of them), a modport, an interface port of the instantiating unit.
unsigned IsInterfaceObject(const VeriIdDef *id)
{
    if (id->IsModportId() || id->IsInterfacePort() || elab_interface::IsInterfacePort(id)) return 1;
    if (id->IsInterfaceInstance()) return 1;
    const VeriModule *unit = id->IsInst() ? id->GetInstantiatedUnit() : nullptr;
    return unit && unit->IsInterface();
}

} // namespace

unsigned HierTreeRefs::CheckInterfaceActual(const VeriIdDef *formal, const VeriExpression *actual, unsigned long long elements,
                                            unsigned instance_array)
{
    if (!formal || !actual) return 1;
    const VeriRange *formal_dims = formal->GetDimensions();
    unsigned from_concat = 0;
    if (actual->IsConcat() || actual->IsMultiConcat()) {
        // The last element stands for the whole.
        const Array *parts = actual->GetExpressions();
        if (!parts || !parts->Size()) return 1;
        const VeriExpression *last = static_cast<const VeriExpression *>(parts->At(parts->Size() - 1));
        if (!last) return 1;
        if (parts->Size() > 1 && formal_dims)
            last->Warning("concatenation or multi-concatenation actual cannot be used with array formal port '%s'", NameOf(formal));
        actual = last;
        from_concat = 1;
    }
    const VeriExpression *select = nullptr;
    const VeriExpression *name = actual;
    if (actual->GetClassId() == ID_VeriIndexedId) {
        select = actual->GetDimensions();
        name = actual->GetPrefix();
    }
    // Dotted names (a modport of an instance, a name through the hierarchy) are taken as they
    // resolve through the tree.
    if (!name || name->GetClassId() != ID_VeriIdRef) return 1;
    const VeriIdDef *id = name->GetId();
    if (!id) return 1;
    if (!IsInterfaceObject(id)) {
        if (id->IsVar() || id->IsNet() || id->IsParam() || id->IsGenVar()) {
            actual->Error("formal port '%s' expects a modport or interface instance actual", NameOf(formal));
            return 0;
        }
        return 1;
    }
    const VeriRange *dims = id->IsInst() ? id->GetDimensions() : nullptr;
    if (!dims) return 1;
    unsigned long long size = 0;
    if (!select) {
        size = DimensionElements(dims);
    } else if (select->IsRange()) {
        const unsigned token = select->GetRangeToken();
        if (token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN) return 1;
        int64_t left = 0, right = 0, dim_left = 0, dim_right = 0;
        if (!select->EvaluateBounds(&left, &right, nullptr) || !dims->EvaluateBounds(&dim_left, &dim_right, nullptr)) return 1;
        // [0:1] of an array declared [3:0] (or the reverse) selects nothing it declares.
        if (left != right && dim_left != dim_right && (left > right) != (dim_left > dim_right)) {
            actual->Error("index is always out of bounds for array '%s'", NameOf(id));
            return 0;
        }
        const unsigned long long rest = DimensionElements(dims->GetNext());
        const unsigned long long length = (unsigned long long)(left > right ? left - right : right - left) + 1;
        size = rest && length <= kCountBound ? length * rest : 0;
    } else {
        size = DimensionElements(dims->GetNext());
    }
    if (from_concat || !instance_array || !size || !elements) return 1;
    // Each element of the instance array takes the whole actual or one slice of it.
    const unsigned long long formal_size = formal_dims ? DimensionElements(formal_dims) : 1;
    if (!formal_size || size == formal_size || size == formal_size * elements) return 1;
    actual->Error("width of actual %d differs from expected width of formal %d or %d for port '%s'", (int)size, (int)formal_size,
                  (int)(formal_size * elements > kCountBound ? kCountBound : formal_size * elements), NameOf(formal));
    return 0;
}

unsigned HierTreeRefs::CheckInterfaceActuals(const VeriModule *unit, const VeriIdDef *inst)
{
    // Only interface formals are checked: a unit without any (most instances) passes.
    if (!unit || !inst || !VeriInstanceHierTreeNode::HasInterfacePorts(unit)) return 1;
    const Array *ports = unit->GetPorts();
    const Array *connects = inst->GetPortConnects();
    const VeriRange *inst_dims = inst->GetDimensions();
    const unsigned long long elements = inst_dims ? DimensionElements(inst_dims) : 1;
    unsigned ok = 1;
    unsigned position = 0;
    // The interface formals given an actual; '.*' and '.name' connect by names of the
    // instantiating scope, so with them no formal is said to be left out.
    Set given(POINTER_HASH, 4);
    unsigned by_name = 0;
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *element = static_cast<const VeriExpression *>(connects->At(i));
        if (!element) {
            position++;
            continue;
        }
        if (element->IsDotStar() || element->IsDotName()) {
            by_name = 1;
            continue;
        }
        const char *name = element->GetNamedFormal();
        const VeriIdDef *formal = nullptr;
        const VeriExpression *actual = nullptr;
        if (name) {
            for (unsigned k = 0; ports && k < ports->Size() && !formal; k++) {
                const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(k));
                if (port && Strings::equal(port->Name(), name)) formal = port;
            }
            actual = element->GetConnection();
        } else {
            const unsigned at = position++;
            formal = ports && at < ports->Size() ? static_cast<const VeriIdDef *>(ports->At(at)) : nullptr;
            actual = element;
        }
        // A named connection without an actual is '.name' written out.
        if (formal && name && !actual) given.Insert(formal);
        if (!formal || !actual || actual->IsPortOpen() || !elab_interface::IsInterfacePort(formal)) continue;
        given.Insert(formal);
        if (!CheckInterfaceActual(formal, actual, elements, inst_dims != nullptr)) ok = 0;
    }
    // An interface formal left out or open has no interface to stand for.
    for (unsigned k = 0; !by_name && ports && k < ports->Size(); k++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(k));
        // (A port of an interface no unit is gets its unknown-type error.)
        if (!port || given.Get(port) || !elab_interface::IsInterfacePort(port) || elab_interface::UnknownInterface(port)) continue;
        inst->Error("formal port '%s' expects a modport or interface instance actual", NameOf(port));
        ok = 0;
    }
    return ok;
}

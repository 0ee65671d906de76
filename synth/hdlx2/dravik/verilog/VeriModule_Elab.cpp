// RTL elaboration of a unit into a netlist, for a module of declarations and continuous
// assignments: ports from the port identifiers, nets for every net and variable (implicit
// nets too), parameters evaluated on demand, the continuous and net-declaration assignments
// driving their targets. Any other item is refused, so that every netlist written is the
// unit's whole logic.
#include "Array.h"
#include "Cell.h"
#include "VeriDataFlow.h"
#include "Library.h"
#include "Libset.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "Strings.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

// The kind named in the refusal of a module item not built yet.
const char *ItemKind(const VeriModuleItem *item)
{
    switch (item->GetClassId()) {
    case ID_VeriAlwaysConstruct: return "always construct";
    case ID_VeriInitialConstruct: return "initial construct";
    case ID_VeriModuleInstantiation: return "module instantiation";
    case ID_VeriGateInstantiation: return "gate instantiation";
    case ID_VeriGenerateConstruct:
    case ID_VeriGenerateConditional:
    case ID_VeriGenerateCase:
    case ID_VeriGenerateFor:
    case ID_VeriGenerateBlock: return "generate construct";
    case ID_VeriFunctionDecl:
    case ID_VeriTaskDecl: return "subprogram declaration";
    case ID_VeriNetAlias: return "net alias";
    case ID_VeriDefParam: return "defparam";
    default: return "this module item";
    }
}

// The port direction of an identifier's declared direction token.
unsigned PortDirection(unsigned dir)
{
    return dir == VERI_INPUT ? DIR_IN : dir == VERI_OUTPUT ? DIR_OUT : DIR_INOUT;
}

// New nets of an identifier, most significant first: "name" for a scalar, "name[i]" per bit
// of a bus; with ports of the direction when port is set.
VeriNonConstVal *CreateIdNets(Netlist *netlist, VeriIdDef *id, const elab_util::IdShape &shape, unsigned port,
                              unsigned direction)
{
    Array *nets = new Array(shape.width);
    const char *name = id->Name();
    if (!shape.has_range) {
        Net *net = netlist->AddNet(new Net(name, id->GetLinefile()));
        if (port) net->ConnectPort(netlist->AddPort(new Port(name, direction, id->GetLinefile())));
        for (unsigned i = 0; i < shape.width; i++) nets->InsertLast(net);
        if (shape.width > 1) {
            // A packed type without one bit-vector range (a structure): one net per bit.
            nets->Reset();
            for (unsigned i = shape.width; i-- > 0;) {
                char *number = Strings::itoa((int)i);
                char *bit = Strings::concat(name, "[", number, "]");
                Strings::free(number);
                nets->InsertLast(i == 0 ? net : netlist->AddNet(new Net(bit, id->GetLinefile())));
                Strings::free(bit);
            }
        }
    } else {
        PortBus *bus = port ? netlist->AddPortBus(new PortBus(name, shape.left, shape.left < shape.right, direction,
                                                              id->GetLinefile()))
                            : nullptr;
        const int step = shape.left >= shape.right ? -1 : 1;
        for (int index = shape.left;; index += step) {
            char *number = Strings::itoa(index);
            char *bit = Strings::concat(name, "[", number, "]");
            Strings::free(number);
            Net *net = netlist->AddNet(new Net(bit, id->GetLinefile()));
            if (bus) {
                Port *p = netlist->AddPort(new Port(bit, direction, id->GetLinefile()));
                bus->AddPort(p);
                net->ConnectPort(p);
            }
            Strings::free(bit);
            nets->InsertLast(net);
            if (index == shape.right) break;
        }
    }
    VeriNonConstVal *value = new VeriNonConstVal(nets);
    if (shape.is_signed) value->SetSigned();
    return value;
}

// The value of a net or variable: new nets of its shape; 0 (refused) for other types.
unsigned ElaborateDecl(Netlist *netlist, VeriIdDef *id, unsigned as_port)
{
    elab_util::IdShape shape;
    if (!elab_util::ShapeOf(id, &shape)) {
        id->Error("%s is not yet supported for synthesis", "a declaration of this type");
        return 0;
    }
    if (as_port && !shape.has_range && shape.width > 1) {
        id->Error("%s is not yet supported for synthesis", "a port of this type");
        return 0;
    }
    if (!elab_util::WidthFits(nullptr, shape.width)) {
        unsigned b = 0;
        elab_util::WidthLimit(&b);
        id->Error("expression size is larger than 2**%d bits", (int)b);
        return 0;
    }
    id->AssignValue(CreateIdNets(netlist, id, shape, as_port, as_port ? PortDirection(id->GetDir()) : 0));
    return 1;
}

// One continuous assignment: the right side at the larger of both sizes, fitted to the target.
void ElaborateAssign(const VeriTreeNode *at, const VeriExpression *target, const VeriExpression *source)
{
    if (!target || !source) return;
    const unsigned target_size = target->ElaboratedSize(nullptr), source_size = source->ElaboratedSize(nullptr);
    if (!target_size) {
        target->Error("%s is not yet supported for synthesis", "this assignment target");
        return;
    }
    const unsigned size = target_size > source_size ? target_size : source_size;
    const unsigned is_signed = source->IsSignedExpr();
    int context = (int)(size > 0x7fffffffu ? 0x7fffffffu : size);
    if (is_signed) context = -context;
    VeriValue *value = source->Evaluate(context, nullptr, target->GetReferencedId(), nullptr);
    if (!value) return;
    value = elab_util::Fit(value, context);
    if (source_size > target_size && value->IsWithinSize(target_size, 0))
        at->Warning("expression size %d truncated to fit in target size %d", (int)source_size, (int)target_size);
    value->Resize(target_size);
    const VeriIdDef *id = target->GetReferencedId();
    target->EvaluateTarget(nullptr, value, id ? id->GetNetType() : 0);
}

} // namespace

Netlist *VeriModule::Elaborate(const Map *actual_params, const Array *port_connects, unsigned interface_only)
{
    const unsigned errors = MessagePrinter::ErrorCount();
    Info("compiling module '%s'", Name());
    if (!IsVarUsageDone()) AnalyzeVarUsage();
    if (HasVarUsageErrors()) return nullptr;
    if ((actual_params && actual_params->Size()) || port_connects) {
        Error("%s is not yet supported for synthesis", "elaboration with parameter overrides or connections");
        return nullptr;
    }
    // The cell named after the unit, in the library named after the unit's library.
    const char *library_name = GetLibrary() && GetLibrary()->GetName() ? GetLibrary()->GetName() : "work";
    Library *library = Libset::Global()->GetLibrary(library_name, 1);
    if (!library) library = Libset::Global()->AddLibrary(new Library(library_name, 0));
    if (Cell *old = library->GetCell(Name(), 1)) {
        library->RemoveCell(old);
        delete old;
    }
    Cell *cell = library->AddCell(new Cell(Name(), GetLinefile()));
    Netlist *netlist = cell->AddNetlist(new Netlist("rtl", GetLinefile()));

    db_node_static_object_type saved;
    db_node_static_object_type::SaveGlobals(&saved);
    db_node_static_object_type present(netlist, netlist->Gnd(), netlist->Pwr(), netlist->X(), netlist->Z());
    db_node_static_object_type::RestoreGlobals(&present);

    elab_process::StartUnit();
    // Ports in their order, then every other net and variable of the unit's scope.
    for (unsigned i = 0; _port_ids && i < _port_ids->Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(_port_ids->At(i));
        if (port && port->IsPort()) {
            ElaborateDecl(netlist, port, 1);
        } else {
            Error("%s is not yet supported for synthesis", "this port");
        }
    }
    MapIterator ids;
    for (ids.First(_scope ? _scope->GetDeclarations() : nullptr); MapItem *item = ids.Item(); ids.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        if (!id || id->GetElaboratedValue() || id->IsParam() || id->IsPort() || (!id->IsNet() && !id->IsVar())) continue;
        if (id->IsFunction() || id->IsTask() || id->IsGenVar()) continue;
        ElaborateDecl(netlist, id, 0);
    }
    for (unsigned i = 0; !interface_only && _items && i < _items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(_items->At(i));
        if (!item) continue;
        if (item->GetClassId() == ID_VeriContinuousAssign) {
            const Array *assigns = item->GetNetAssigns();
            for (unsigned k = 0; assigns && k < assigns->Size(); k++) {
                const VeriNetRegAssign *assign = static_cast<const VeriNetRegAssign *>(assigns->At(k));
                if (assign) ElaborateAssign(assign, assign->GetLValue(), assign->GetRValue());
            }
            continue;
        }
        if (item->IsDataDecl()) {
            if (item->IsTypedefDecl() || item->IsParameterDecl() || item->IsLocalparamDecl()) continue;
            const Array *decl_ids = item->GetIds();
            for (unsigned k = 0; decl_ids && k < decl_ids->Size(); k++) {
                VeriIdDef *id = static_cast<VeriIdDef *>(decl_ids->At(k));
                const VeriExpression *initial = id ? id->GetInitialValue() : nullptr;
                if (!initial) continue;
                if (!id->IsNet()) {
                    initial->Error("%s is not yet supported for synthesis", "a variable's initial value");
                    continue;
                }
                VeriIdRef ref(id);
                ref.SetLinefile(initial->GetLinefile());
                ElaborateAssign(initial, &ref, initial);
            }
            continue;
        }
        // Functions and tasks are elaborated where they are called.
        if (item->GetClassId() == ID_VeriFunctionDecl || item->GetClassId() == ID_VeriTaskDecl) continue;
        if (item->GetClassId() == ID_VeriAlwaysConstruct) {
            elab_process::ElaborateConstruct(item);
            continue;
        }
        if (item->IsImportDecl() || item->GetClassId() == ID_VeriTimeUnit) continue;
        item->Error("%s is not yet supported for synthesis", ItemKind(item));
    }
    const unsigned failed = MessagePrinter::ErrorCount() != errors;
    elab_util::ResolveWiredDrivers(!failed);
    netlist->ResolveWiredNets();
    VeriIdDef::ClearValues();
    db_node_static_object_type::RestoreGlobals(&saved);
    if (failed) {
        Info("%s '%s' remains a black box due to errors in its contents", "module", Name());
        library->RemoveCell(cell);
        delete cell;
        return nullptr;
    }
    return netlist;
}

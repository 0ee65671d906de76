// RTL elaboration of a unit into a netlist, for a module of declarations, continuous
// assignments and module instances: ports from the port identifiers and the named header
// ports .n(e), nets for every net and variable (implicit nets too), the parameter values of
// the elaboration registered for its span, the continuous and net-declaration assignments
// driving their targets, instances of the cells of the instantiated units. One cell per unit
// and parameter values, shared by its instances. Any other item is refused, so that every
// netlist written is the unit's whole logic; a unit with errors keeps only its ports.
#include <alloca.h>

#include <charconv>
#include <cstdio>
#include <cstring>

#include "Array.h"
#include "Cell.h"
#include "DesignObj.h"
#include "Library.h"
#include "Libset.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "VeriBaseValue.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConfigurationInfo.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriDataFlow.h"
#include "VeriElab_Fsm.h"
#include "VeriElab_Ram.h"
#include "VeriElab_SysTasks.h"
#include "VeriStatement.h"
#include "VeriElab_Util.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement_Elab.h"
#include "VeriStaticElaborator.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "VeriVisitor.h"
#include "hier_tree.h"
#include "veri_file.h"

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
    default: return "this module item";
    }
}

// The port direction of an identifier's declared direction token.
unsigned PortDirection(unsigned dir)
{
    return dir == VERI_INPUT ? DIR_IN : dir == VERI_OUTPUT ? DIR_OUT : DIR_INOUT;
}

// The names "name" and "name[i]" of one object's bits, written in place over one buffer
// (a declaration of many bits builds no string per bit but the net's own copy).
class BitNames {
public:
    BitNames(const char *prefix, const char *name)
    {
        const unsigned long prefix_len = Strings::len(prefix), name_len = Strings::len(name);
        _len = prefix_len + name_len;
        _text = Strings::allocate(_len + 16);
        if (prefix_len) memcpy(_text, prefix, prefix_len);
        if (name_len) memcpy(_text + prefix_len, name, name_len);
        _text[_len] = '\0';
    }
    ~BitNames() { Strings::free(_text); }
    BitNames(const BitNames &) = delete;
    BitNames &operator=(const BitNames &) = delete;
    // "name".
    const char *Whole()
    {
        _text[_len] = '\0';
        return _text;
    }
    // "name[index]"; valid until the next call.
    const char *Bit(int index)
    {
        char *at = _text + _len;
        *at++ = '[';
        at = std::to_chars(at, _text + _len + 14, index).ptr;
        *at++ = ']';
        *at = '\0';
        return _text;
    }

private:
    char *_text = nullptr;
    unsigned long _len = 0;
};

// New nets of an identifier, most significant first: "name" for a scalar, "name[i]" per bit of a
// range, whose nets make one net bus "name" (written as one vector) or, when port is set, ports of the direction.
VeriNonConstVal *CreateIdNets(Netlist *netlist, VeriIdDef *id, const elab_util::IdShape &shape, unsigned port,
                              unsigned direction)
{
    Array *nets = new Array(shape.width);
    netlist->ReserveNets(shape.width);
    BitNames names(elab_util::ScopePrefix(), id->Name());
    const LineFileWord linefile = id->GetLinefile();
    if (!shape.has_range) {
        const char *name = names.Whole();
        Net *net = netlist->AddNet(new Net(name, linefile));
        if (port) net->ConnectPort(netlist->AddPort(new Port(name, direction, linefile)));
        for (unsigned i = 0; i < shape.width; i++) nets->InsertLast(net);
        if (shape.width > 1) {
            // A packed type without one bit-vector range (a structure): one net per bit.
            nets->Reset();
            for (unsigned i = shape.width; i-- > 0;)
                nets->InsertLast(i == 0 ? net : netlist->AddNet(new Net(names.Bit((int)i), linefile)));
        }
    } else {
        PortBus *bus = port ? netlist->AddPortBus(new PortBus(names.Whole(), shape.left, shape.left < shape.right,
                                                              direction, linefile))
                            : nullptr;
        NetBus *net_bus = port ? nullptr : netlist->AddNetBus(new NetBus(names.Whole(), shape.left, shape.right, linefile));
        const int step = shape.left >= shape.right ? -1 : 1;
        for (int index = shape.left;; index += step) {
            const char *bit = names.Bit(index);
            Net *net = netlist->AddNet(new Net(bit, linefile));
            if (bus) {
                Port *p = netlist->AddPort(new Port(bit, direction, linefile));
                bus->AddPort(p);
                net->ConnectPort(p);
            }
            if (net_bus) net_bus->AddNet(net);
            nets->InsertLast(net);
            if (index == shape.right) break;
        }
    }
    VeriNonConstVal *value = new VeriNonConstVal(nets);
    if (shape.is_signed) value->SetSigned();
    // A signed output extends its sign into a wider actual of an instance.
    if (port && shape.is_signed) {
        const char *name = names.Whole();
        DesignObj *object = shape.has_range ? static_cast<DesignObj *>(netlist->GetPortBus(name))
                                            : static_cast<DesignObj *>(netlist->GetPort(name));
        if (object) object->AddAtt(new Att(" signed_port", "1"));
    }
    return value;
}

// A bus of ports name[w-1] .. name[0] on the value's nets (name[0] on the least significant).
void ConnectPortBus(Netlist *netlist, const char *name, const VeriValue *value, unsigned direction, LineFileWord linefile)
{
    const unsigned width = value->Size();
    PortBus *bus = netlist->AddPortBus(new PortBus(name, (int)width - 1, 0, direction, linefile));
    BitNames names("", name);
    for (unsigned k = 0; k < width; k++) {
        Port *port = netlist->AddPort(new Port(names.Bit((int)(width - 1 - k)), direction, linefile));
        bus->AddPort(port);
        value->GetNet(width - 1 - k)->ConnectPort(port);
    }
}

// A port of an unpacked array of words: the memory's nets, on a bus of all its bits with
// the word of the left index most significant (as the packed array of the same words).
unsigned ElaborateMemoryPort(Netlist *netlist, VeriIdDef *id, const elab_util::IdShape &shape, unsigned direction)
{
    const unsigned net_type = id->IsNet() ? id->GetNetType() : 0;
    if (net_type == VERI_SUPPLY0 || net_type == VERI_SUPPLY1 || net_type == VERI_TRI0 || net_type == VERI_TRI1) {
        id->Error("%s is not yet supported for synthesis", "a port of this type");
        return 0;
    }
    if (!elab_util::ElaborateMemoryDecl(netlist, id, shape)) return 0;
    const VeriValue *value = id->GetElaboratedValue();
    const unsigned width = value ? value->Size() : 0;
    if (!width) return 0;
    if (direction == DIR_NONE) direction = PortDirection(id->GetDir());
    char *name = Strings::concat(elab_util::ScopePrefix(), id->Name());
    ConnectPortBus(netlist, name, value, direction, id->GetLinefile());
    Strings::free(name);
    return 1;
}

// Whether the identifier declares an array of a dynamic, queue or associative dimension.
unsigned IsDynamicArray(const VeriIdDef *id)
{
    VeriConstraint *type = id->CreateConstraintDispatch(nullptr, nullptr, 0);
    const unsigned dynamic = type && !type->IsRealType() && !type->IsString() && type->IsDynamic();
    delete type;
    return dynamic;
}

// Whether the net is of a user-defined net type (through a chain of them) whose drivers
// are resolved by a function: its value is the function's of all drivers, not built here.
unsigned HasResolutionFunction(const VeriIdDef *id)
{
    const VeriDataType *type = id->GetDataType();
    for (unsigned depth = 0; type && depth < 64; depth++) {
        const VeriIdDef *named = type->GetId();
        if (!named || !named->IsTypeIdFlag2()) return 0;
        const VeriModuleItem *decl = named->GetModuleItem();
        if (decl && decl->GetResolutionFunction()) return 1;
        type = named->GetDataType();
    }
    return 0;
}

// The used dynamic arrays of the unit being elaborated not refused yet.
Array *s_dynamic = nullptr;
// The nets and variables of the unit being elaborated whose declarations were refused.
Set *s_refused = nullptr;

void RefuseDynamic(const VeriIdDef *id)
{
    id->Error("synthesis of %s datatype is not supported; signal '%s' will be ignored", "dynamic array", id->Name());
}

} // namespace

const VeriIdDef *elab_util::BaseIdOfName(const VeriExpression *name)
{
    const VeriExpression *base = name;
    for (unsigned depth = 0; base && base->GetClassId() != ID_VeriIdRef && depth < 64; depth++) {
        const unsigned cls = base->GetClassId();
        if (cls != ID_VeriSelectedName && cls != ID_VeriIndexedId && cls != ID_VeriIndexedMemoryId) return nullptr;
        base = base->GetPrefix();
    }
    return base && base->GetClassId() == ID_VeriIdRef ? base->GetReferencedId() : nullptr;
}

unsigned elab_util::NamesRefusedDeclaration(const VeriExpression *name)
{
    if (!s_refused || !s_refused->Size()) return 0;
    const VeriIdDef *id = BaseIdOfName(name);
    return id && s_refused->Get(id) ? 1 : 0;
}

void elab_util::NoteRefusedParameter(const VeriIdDef *param)
{
    if (s_refused && param) s_refused->Insert(param);
}

unsigned elab_util::HasNoMembers(const VeriIdDef *id)
{
    if (!id || id->IsParam() || !(id->IsNet() || id->IsVar()) || id->HasUnpackedDimensions()) return 0;
    const VeriDataType *type = id->GetDataType();
    if (!type) return 1;
    if (type->GetClassId() != ID_VeriDataType) return 0;
    switch (type->GetType()) {
    case VERI_WIRE: case VERI_TRI: case VERI_LOGIC: case VERI_REG: case VERI_BIT: case VERI_INT: case VERI_INTEGER:
    case VERI_BYTE: case VERI_SHORTINT: case VERI_LONGINT:
        return 1;
    default:
        return 0;
    }
}

unsigned elab_util::RefuseDynamicArray(const VeriIdDef *id)
{
    for (unsigned i = 0; id && s_dynamic && i < s_dynamic->Size(); i++) {
        if (s_dynamic->At(i) != id) continue;
        s_dynamic->Remove(i);
        RefuseDynamic(id);
        return 1;
    }
    return 0;
}

namespace {

// A memory whose bounds do not fit the shape of word nets (they reach past 32 bits) but whose
// size is known from its ranges as written, counted in 64 bits: reported as too large for a
// memory (a RAM candidate against the 2^31 bits of a RAM, another against the width limit).
// 0 when it is no such memory.
unsigned ReportOversizedMemory(const VeriIdDef *id)
{
    const VeriRange *range = id->GetDimensions();
    if (!range) return 0;
    const unsigned long long cap = 1ull << 62;
    unsigned long long words = 1;
    for (; range; range = range->GetNext()) {
        const VeriExpression *left = range->GetLeft(), *right = range->GetRight();
        if (!left) return 0;
        VeriBaseValue *l = left->StaticEvaluate(0, nullptr, nullptr, 1);
        VeriBaseValue *r = right ? right->StaticEvaluate(0, nullptr, nullptr, 1) : nullptr;
        const unsigned known = l && !l->HasXZ() && (!right || (r && !r->HasXZ()));
        const long long a = known ? l->Long() : 0, b = known && r ? r->Long() : 0;
        delete l;
        delete r;
        if (!known) return 0;
        // [N] counts N words; [a:b] the words from a to b (a distance past 2^63 taken unsigned).
        const unsigned long long span = a > b ? (unsigned long long)a - (unsigned long long)b
                                              : (unsigned long long)b - (unsigned long long)a;
        const unsigned long long count = right ? (span >= cap ? cap : span + 1) : (unsigned long long)a;
        if (!count) return 0;
        words = words > cap / count ? cap : words * count;
    }
    // The type of a word: the declaration's type without its unpacked ranges.
    VeriConstraint *word = id->CreateConstraintDispatch(nullptr, nullptr, 1);
    const unsigned long long width = word && !(word->IsArrayConstraint() && !word->IsPacked()) ? word->NumOfBits() : 0;
    delete word;
    if (!width) return 0;
    const unsigned long long bits = words > cap / width ? cap : words * width;
    unsigned b = 0;
    unsigned long long limit = elab_util::WidthLimit(&b);
    if (id->IsMultiPortRamCandidate() && RuntimeVariables::GetInt("veri_extract_multiport_rams")) {
        b = 31;
        limit = 1ull << 31;
    }
    if (bits <= limit) return 0;
    id->Error("memory size is larger than 2**%d bits", (int)b);
    return 1;
}

// A real variable has no nets: the data flows of processes hold its values (an initial
// block computing a table with a variable declared in it). A port of real type, or a real of
// the unit that statements read, cannot be built.
unsigned ElaborateRealDecl(VeriIdDef *id, unsigned as_port)
{
    if (as_port || (id->IsUsed() && !id->IsUsageBit20())) {
        id->Error("synthesis of 'real' values is not supported");
        return 0;
    }
    return 1;
}

// Whether a bound of one of the ranges is a real value (an error reported at the range).
unsigned ReportRealBound(const VeriRange *range)
{
    for (unsigned depth = 0; range && depth < 256; depth++, range = range->GetNext()) {
        const VeriExpression *bounds[2] = {range->GetLeft(), range->GetRight()};
        for (const VeriExpression *bound : bounds) {
            VeriBaseValue *value = bound ? bound->StaticEvaluate(0, nullptr, nullptr, 1) : nullptr;
            const unsigned real = value && value->Type() == VeriBaseValue::REAL;
            delete value;
            if (real) {
                range->Error("range index cannot be a real number");
                return 1;
            }
        }
    }
    return 0;
}

// Whether a range of the identifier's dimensions or of its type (through named types) has a
// real bound (`logic [2.5:0]`): such a width is refused, not rounded.
unsigned HasRealBound(const VeriIdDef *id)
{
    if (ReportRealBound(id->GetDimensions())) return 1;
    const VeriDataType *type = id->GetDataType();
    for (unsigned depth = 0; type && depth < 64; depth++) {
        if (ReportRealBound(type->GetDimensions())) return 1;
        const VeriIdDef *named = type->GetId();
        if (!named || named->GetClassId() != ID_VeriTypeId) return 0;
        type = named->GetDataType();
    }
    return 0;
}

// The first name through an instance or generated scope in a declaration's type (`g.k.P`
// read before that scope is elaborated); null for none.
class ScopeNameInType : public VeriVisitor {
public:
    const VeriSelectedName *found = nullptr;
    void VisitSelectedName(VeriSelectedName &node) override
    {
        if (found) return;
        const VeriExpression *base = &node;
        while (base->GetPrefix()) base = base->GetPrefix();
        // (A name left unresolved by analysis is one into a scope made later.)
        const VeriIdDef *id = base->GetClassId() == ID_VeriIdRef ? base->GetReferencedId() : nullptr;
        if (base->GetClassId() == ID_VeriIdRef && (!id || id->IsInst() || id->IsBlockId())) {
            found = &node;
            return;
        }
        VeriVisitor::VisitSelectedName(node);
    }
};

// Reports a declaration whose type reads a name through an instance or generated scope
// that is not elaborated yet: 1 when reported.
unsigned ReportScopeNameInType(const VeriIdDef *id)
{
    ScopeNameInType visit;
    if (VeriDataType *type = id->GetDataType()) type->Accept(visit);
    if (!visit.found && id->GetDimensions()) id->GetDimensions()->Accept(visit);
    if (!visit.found) return 0;
    char *text = visit.found->PrettyPrintToString();
    visit.found->Error("external reference '%s' remains unresolved", text ? text : "");
    Strings::free(text);
    return 1;
}

// The value of a net or variable: new nets of its shape; 0 (refused) for other types. A port
// takes its declared direction, or the given one (an interface member).
unsigned ElaborateDeclOnce(Netlist *netlist, VeriIdDef *id, unsigned as_port, unsigned direction)
{
    elab_util::IdShape shape;
    unsigned made = 0;
    unsigned dynamic = 0;
    if (HasRealBound(id)) return 0;
    if (HasResolutionFunction(id)) {
        id->Error("%s is not yet supported for synthesis", "a net of a net type with a resolution function");
        return 0;
    }
    // A dynamic, queue or associative array (other than one indexed by an enumeration, an
    // array over its values) has no fixed words to build: it gets no nets, and one that is
    // used is refused at its first read or select, else after the unit's items (so that the
    // messages of other uses, a foreach over it, come first).
    const unsigned long errors = MessagePrinter::ErrorAttempts();
    const unsigned shaped = elab_util::DeclShapeOf(id, &shape, &dynamic);
    if (dynamic) {
        if (!as_port && !id->IsUsed() && !id->IsAssigned()) return 1;
        if (s_dynamic && !as_port) {
            s_dynamic->InsertLast(id);
            return 1;
        }
        RefuseDynamic(id);
        return 0;
    }
    // The shape is computed once where it is one of bits; the other paths ask again, as the
    // memory shape overwrote it.
    if (!shaped && !as_port && elab_util::MemoryShapeOf(id, &shape))
        return elab_ram::ElaborateDecl(netlist, id, &made) ? made : elab_util::ElaborateMemoryDecl(netlist, id, shape);
    if (!shaped && as_port && elab_util::MemoryShapeOf(id, &shape) && shape.is_memory)
        return ElaborateMemoryPort(netlist, id, shape, direction);
    if (!shaped && !elab_util::ShapeOf(id, &shape)) {
        if (elab_util::IsRealScalar(id)) return ElaborateRealDecl(id, as_port);
        if (ReportScopeNameInType(id)) return 0;
        if (!as_port && ReportOversizedMemory(id)) return 0;
        // A bound refused with an error (a parameter's constant function past its depth)
        // was reported where it was worked out.
        if (MessagePrinter::ErrorAttempts() == errors) id->Error("%s is not yet supported for synthesis", "a declaration of this type");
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
    const unsigned net_type = id->IsNet() ? id->GetNetType() : 0;
    const unsigned supply = net_type == VERI_SUPPLY0 || net_type == VERI_SUPPLY1;
    if (as_port && supply && (id->GetDir() != VERI_INPUT || id->IsInterfacePort())) {
        id->Error("%s is not yet supported for synthesis", "a port of a supply net type");
        return 0;
    }
    if (as_port && direction == DIR_NONE) direction = PortDirection(id->GetDir());
    if (as_port && supply) {
        // An input of a supply net type: the port keeps nets of its own, which the unit does
        // not read; the unit reads the supply's constant.
        VeriNonConstVal *ports = CreateIdNets(netlist, id, shape, as_port, direction);
        const char *kind = net_type == VERI_SUPPLY0 ? "supply0" : "supply1";
        id->Warning("disconnecting input port '%s' from '%s'", id->Name(), kind);
        Array *nets = new Array(ports->Size());
        for (unsigned k = 0; k < ports->Size(); k++) nets->InsertLast(net_type == VERI_SUPPLY0 ? VeriNode::Gnd() : VeriNode::Pwr());
        VeriNonConstVal *value = new VeriNonConstVal(nets);
        if (ports->IsSigned()) value->SetSigned();
        delete ports;
        id->AssignValue(value);
        return 1;
    }
    if (VeriNonConstVal *states = as_port ? nullptr : elab_fsm::CreateStateNets(netlist, id)) {
        id->AssignValue(states);
        return 1;
    }
    VeriNonConstVal *value = CreateIdNets(netlist, id, shape, as_port, as_port ? direction : 0);
    // Supply nets carry their constant; tri0 and tri1 nets are pulled down or up, their
    // drivers winning over the pull.
    const unsigned pulled = net_type == VERI_TRI0 || net_type == VERI_TRI1;
    if (pulled)
        id->Warning("%s is synthesized as %s : might cause synthesis - simulation differences",
                    net_type == VERI_TRI0 ? "tri0" : "tri1", net_type == VERI_TRI0 ? "pulldown" : "pullup");
    for (unsigned k = 0; (supply || pulled) && k < value->Size(); k++) {
        Net *net = value->GetNet(k);
        if (!net) continue;
        Net *source = net_type == VERI_SUPPLY0 ? VeriNode::Gnd()
                      : net_type == VERI_SUPPLY1 ? VeriNode::Pwr()
                      : net_type == VERI_TRI0    ? netlist->Pulldown(id->GetLinefile())
                                                 : netlist->Pullup(id->GetLinefile());
        VeriNode::ConnectNets(net, source, id->GetLinefile());
    }
    id->AssignValue(value);
    return 1;
}

// A variable holding a covergroup (declared here or in a package): coverage has no logic.
unsigned IsCovergroupHandle(const VeriIdDef *id)
{
    const VeriDataType *type = id->IsParam() ? nullptr : id->GetDataType();
    const VeriExpression *name = type ? type->GetTypeName() : nullptr;
    const VeriIdDef *type_id = name && name->AsName() ? name->GetId() : nullptr;
    return type_id && type_id->IsCovergroupType() ? 1 : 0;
}

// A declaration refused with an error is remembered: the uses of its identifier, which has
// no nets, report nothing more. A covergroup handle is refused as the covergroup is, also
// where the message is downgraded: its sampling builds nothing.
unsigned ElaborateDecl(Netlist *netlist, VeriIdDef *id, unsigned as_port, unsigned direction = DIR_NONE)
{
    if (!as_port && IsCovergroupHandle(id)) {
        elab_util::RefuseNonSynthesizable(id, "covergroup");
        if (s_refused) s_refused->Insert(id);
        return 0;
    }
    const unsigned long errors = MessagePrinter::ErrorAttempts();
    const unsigned made = ElaborateDeclOnce(netlist, id, as_port, direction);
    if (!made && s_refused && MessagePrinter::ErrorAttempts() != errors) s_refused->Insert(id);
    return made;
}

// The identifiers a header port expression names (a name, a select of one, concatenations
// of those) that have no value yet get their nets, as the declarations of the body make them.
// Answers 1 when one of them is a supply net: its nets are the constant ones.
unsigned ElaboratePortExprIds(Netlist *netlist, const VeriExpression *expr)
{
    if (!expr) return 0;
    if (expr->IsConcat()) {
        const Array *elements = expr->GetExpressions();
        unsigned supply = 0;
        for (unsigned i = 0; elements && i < elements->Size(); i++)
            supply |= ElaboratePortExprIds(netlist, static_cast<const VeriExpression *>(elements->At(i)));
        return supply;
    }
    const VeriExpression *name = expr->IsIndexedName() ? expr->GetPrefix() : expr;
    VeriIdDef *id = name ? name->GetReferencedId() : nullptr;
    if (!id || (!id->IsNet() && !id->IsVar())) return 0;
    if (!id->GetElaboratedValue()) ElaborateDecl(netlist, id, 0);
    const unsigned net_type = id->IsNet() ? id->GetNetType() : 0;
    return net_type == VERI_SUPPLY0 || net_type == VERI_SUPPLY1;
}

// The value of a header port expression, its identifiers declared first; null (reported)
// when it gives no bits. A bit on a constant net, or a supply net in the expression, cannot
// be a port: reported once, and *invalid set.
VeriValue *EvaluateHeaderPortExpr(Netlist *netlist, const VeriExpression *expr, unsigned *invalid)
{
    *invalid = 0;
    const unsigned supply = ElaboratePortExprIds(netlist, expr);
    VeriValue *value = expr->Evaluate(0, nullptr, nullptr, nullptr);
    if (!value || !value->Size()) {
        delete value;
        expr->Error("%s is not yet supported for synthesis", "this port expression");
        return nullptr;
    }
    for (unsigned k = 0; k < value->Size(); k++) {
        const Net *net = value->GetNet(k);
        if (net && !net->IsConstant() && !supply) continue;
        char *text = expr->PrettyPrintToString();
        expr->Error("non-ANSI port expression '%s' is not valid here", text);
        Strings::free(text);
        *invalid = 1;
        break;
    }
    return value;
}

// The ports of a named header port .n(e): the nets of e's value, a port n for one bit, else
// a bus n of ports n[w-1] .. n[0] (n[0] on the least significant net), with the direction
// the expression implies. A constant net in the value (a supply net) cannot be a port. 0
// when refused.
unsigned ElaborateHeaderPort(Netlist *netlist, const VeriIdDef *formal, const VeriExpression *entry)
{
    const char *name = formal->Name();
    const VeriExpression *expr = entry->GetConnection();
    if (!expr || expr->IsPortOpen()) {
        netlist->AddPort(new Port(name, DIR_IN, entry->GetLinefile()));
        return 1;
    }
    unsigned invalid = 0;
    VeriValue *value = EvaluateHeaderPortExpr(netlist, expr, &invalid);
    if (!value) return 0;
    if (invalid) {
        delete value;
        return 0;
    }
    const unsigned direction = PortDirection(formal->GetDir());
    const unsigned width = value->Size();
    if (width == 1) {
        value->GetNet(0)->ConnectPort(netlist->AddPort(new Port(name, direction, entry->GetLinefile())));
    } else {
        ConnectPortBus(netlist, name, value, direction, entry->GetLinefile());
    }
    delete value;
    return 1;
}

// The ports of an unnamed header port expression, a select of a port identifier (m(a[3:0]))
// or a concatenation (m({a, b})), with the direction the expression implies. A select of
// all of an identifier's bits gives that identifier's own ports; any other expression gives
// nameless ports, which the netlist names, holding their nets' names. The name the port (or
// its bus) got is kept on the netlist under elab_util::UnnamedPortKey, where instances look
// it up. A constant net (a supply net) is reported and the ports are still made, so that the
// positions of the later ports hold.
void ElaborateUnnamedHeaderPort(Netlist *netlist, const VeriIdDef *formal, const VeriExpression *expr)
{
    unsigned invalid = 0;
    VeriValue *value = EvaluateHeaderPortExpr(netlist, expr, &invalid);
    if (!value) return;
    VeriIdDef *whole = nullptr;
    if (expr->IsIndexedName() && expr->GetPrefix()) {
        VeriIdDef *id = expr->GetPrefix()->GetReferencedId();
        const VeriValue *own = id ? id->GetElaboratedValue() : nullptr;
        if (own && own->Size() == value->Size()) whole = id;
    }
    const unsigned direction = expr->PortExprDirection();
    const unsigned before = netlist->NumOfPorts();
    value->CreateIdPorts(direction ? direction : (unsigned)VERI_INOUT, whole, nullptr, 0);
    delete value;
    if (netlist->NumOfPorts() <= before) return;
    const Port *first = netlist->GetPortAt(before);
    char *key = elab_util::UnnamedPortKey(formal);
    netlist->AddAtt(new Att(key, first->Bus() ? first->Bus()->Name() : first->Name()));
    Strings::free(key);
}

// A port list that names an identifier again gives it one more port, named `name`, of the
// first port's direction, sign and bounds. An output's is on the nets of the first: each
// actual gets the value. An input's or inout's has nets of its own that nothing reads: an
// instance connects every position of the port to the same nets (a position it leaves open
// takes those of another), and a net with two input ports would be written as an assignment
// of one port to the other.
void RepeatPort(Netlist *netlist, const VeriIdDef *id, const char *name)
{
    PortBus *first_bus = netlist->GetPortBus(id->Name(), 0);
    Port *first = first_bus ? nullptr : netlist->GetPort(id->Name(), 0);
    if (!first_bus && !first) {
        // The first port was refused (reported there) or is of a kind without plain ports.
        if (elab_interface::IsInterfacePort(id))
            id->Error("%s is not yet supported for synthesis", "an interface port named twice in the port list");
        return;
    }
    const DesignObj *declared = first_bus ? static_cast<const DesignObj *>(first_bus) : static_cast<const DesignObj *>(first);
    DesignObj *made = nullptr;
    if (first) {
        Port *port = netlist->AddPort(new Port(name, first->GetDir(), id->GetLinefile()));
        Net *net = first->GetDir() == DIR_OUT ? first->GetNet() : netlist->AddNet(new Net(name, id->GetLinefile()));
        if (net) net->ConnectPort(port);
        made = port;
    } else {
        PortBus *bus = netlist->AddPortBus(
            new PortBus(name, first_bus->LeftIndex(), first_bus->IsUp(), first_bus->GetDir(), id->GetLinefile()));
        for (unsigned k = 0; k < first_bus->Size(); k++) {
            const Port *bit = first_bus->GetPortAt(k);
            char *number = Strings::itoa(first_bus->IndexOf(bit));
            char *bit_name = Strings::concat(name, "[", number, "]");
            Strings::free(number);
            Port *port = netlist->AddPort(new Port(bit_name, first_bus->GetDir(), id->GetLinefile()));
            Net *net = first_bus->GetDir() == DIR_OUT ? bit->GetNet() : netlist->AddNet(new Net(bit_name, id->GetLinefile()));
            Strings::free(bit_name);
            bus->AddPort(port);
            if (net) net->ConnectPort(port);
        }
        made = bus;
    }
    if (declared->GetAtt(" signed_port")) made->AddAtt(new Att(" signed_port", "1"));
}

// One continuous assignment: the right side at the larger of both sizes, fitted to the target,
// driven with the strength when one is given; given result, the value goes there (null after
// a message) instead of driving the target.
void ElaborateAssign(const VeriTreeNode *at, const VeriExpression *target, const VeriExpression *source,
                     const VeriStrength *strength = nullptr, VeriValue **result = nullptr)
{
    if (!target || !source) return;
    // A real net or variable has no nets to drive.
    const VeriIdDef *real = target->GetClassId() == ID_VeriIdRef ? target->GetReferencedId() : nullptr;
    if (real && !real->GetElaboratedValue() && elab_util::IsRealScalar(real)) {
        target->Error("synthesis of 'real' values is not supported");
        return;
    }
    // A state register encoded one-hot holds one bit per state.
    if (!result && elab_fsm::StateOf(target)) {
        if (VeriValue *states = elab_fsm::Source(target, source, nullptr)) target->EvaluateTarget(nullptr, states, 0);
        return;
    }
    unsigned target_size = target->ElaboratedSize(nullptr);
    if (!target_size && target->IsAssignmentPattern()) {
        target_size = elab_util::PatternTargetSize(target, nullptr);
        if (!target_size) return;
    }
    if (!target_size) {
        if (!elab_interface::IsThroughReportedPort(target) && !elab_util::NamesRefusedDeclaration(target))
            target->Error("%s is not yet supported for synthesis", "this assignment target");
        return;
    }
    // A pattern takes the target's type and width; a stream is measured against the target.
    VeriConstraint *type = elab_util::SourceTypeOf(target, source, nullptr);
    const unsigned sized_by_target = type || source->IsStreamingConcat();
    const unsigned source_size = sized_by_target ? target_size : source->ElaboratedSize(nullptr);
    // A stream target takes the leftmost bits of its source at the source's own size.
    const unsigned streams = target->IsStreamingConcat();
    const unsigned size = target_size > source_size && !streams ? target_size : source_size;
    const unsigned is_signed = source->IsSignedExpr();
    int context = (int)(size > 0x7fffffffu ? 0x7fffffffu : size);
    if (is_signed) context = -context;
    VeriValue *value = source->Evaluate(context, nullptr, target->GetReferencedId(), type);
    delete type;
    if (!value) return;
    value = elab_util::Fit(value, context);
    if (streams) {
        value = elab_util::StreamTargetBits(target, value, size, target_size);
        if (!value) return;
    }
    if (source_size > target_size && !streams && value->IsWithinSize(target_size, 0))
        at->Warning("expression size %d truncated to fit in target size %d", (int)source_size, (int)target_size);
    value->Resize(target_size);
    if (result) {
        *result = value;
        return;
    }
    if (strength && strength->GetLVal()) {
        // Every bit through a buffer that drives with the strength.
        VeriNonConstVal *bits = elab_util::Nets(value);
        if (!bits) return;
        Array *nets = new Array(bits->Size());
        for (unsigned k = 0; k < bits->Size(); k++)
            nets->InsertLast(elab_util::DriveWithStrength(strength, bits->GetNet(k), at->GetLinefile()));
        delete bits;
        value = new VeriNonConstVal(nets);
    }
    const VeriIdDef *id = target->GetReferencedId();
    target->EvaluateTarget(nullptr, value, id ? id->GetNetType() : 0);
}

// The declaration initial value of a variable that statements assign: the power-up value
// of its nets (of its flip-flops, once a process drives them), for a memory of its words' nets.
unsigned ApplyInitialValue(VeriIdDef *id, const VeriExpression *initial)
{
    elab_util::IdShape shape;
    VeriValue *nets = id->GetElaboratedValue();
    if (!nets || !elab_util::MemoryShapeOf(id, &shape) || !shape.width) return 0;
    VeriIdRef ref(id);
    ref.SetLinefile(initial->GetLinefile());
    VeriValue *value = nullptr;
    if (elab_fsm::StateOf(&ref)) value = elab_fsm::Source(&ref, initial, nullptr);
    else ElaborateAssign(initial, &ref, initial, nullptr, &value);
    if (value) nets->CheckInitialValue(value, id, initial);
    delete value;
    return 1;
}

// The first name in a type value that names nothing (a -G text is resolved in the unit's
// scope without messages).
class UndeclaredName final : public VeriVisitor {
public:
    void VisitIdRef(VeriIdRef &node) override
    {
        if (!name && !node.GetId() && node.GetName()) name = node.GetName();
    }
    const char *name = nullptr;
};

// Struct, union and enumeration type values of equal text may come from different
// declarations, which type comparisons tell apart: the key of the cell names each value's
// declaration too.
void ExtendKeyByTypeDeclarations(const Map *overrides, char **key)
{
    MapIterator iter;
    for (iter.First(overrides); MapItem *entry = iter.Item(); iter.Next()) {
        const VeriExpression *value = static_cast<const VeriExpression *>(entry->Value());
        if (!value || !value->IsDataType()) continue;
        const VeriDataType *type = static_cast<const VeriDataType *>(value);
        const void *declaration = VeriRecordConstraint::DeclaringScope(type->GetStructScope());
        const Array *literals = type->GetEnumIds();
        if (!declaration && literals && literals->Size()) declaration = literals->At(0);
        if (!declaration) continue;
        char text[32];
        snprintf(text, sizeof text, " %p", declaration);
        char *longer = Strings::concat(*key, text);
        Strings::free(*key);
        *key = longer;
    }
}

// The literals of an enumeration given to a type parameter take their values where the type
// was given (`enum {A = W}` of the instantiating unit's W): each literal with its value as the
// instantiating unit sees it goes into literals, its value's image onto the key, so that one
// enumeration declared under different parameter values gives different cells.
void TakeEnumLiteralValues(const Map *overrides, Array *literals, char **key)
{
    MapIterator iter;
    for (iter.First(overrides); MapItem *entry = iter.Item(); iter.Next())
        elab_util::AppendEnumLiteralImages(static_cast<const VeriExpression *>(entry->Value()), key, literals);
}

// The enumeration literals of a type, to a bounded depth of elements and members (a packed
// structure's own bit vector holds none).
void EnumLiteralsOfType(const VeriConstraint *type, Array *literals, unsigned depth)
{
    if (!type || depth > 64) return;
    if (type->IsEnumConstraint()) {
        const Array *ids = type->GetEnumLiterals();
        for (unsigned i = 0; ids && i < ids->Size(); i++) literals->InsertLast(ids->At(i));
        return;
    }
    if (type->IsRecordConstraint()) {
        const Array *members = type->GetMembers();
        for (unsigned i = 0; members && i < members->Size(); i++)
            EnumLiteralsOfType(type->GetElementConstraintAt(i), literals, depth + 1);
        return;
    }
    EnumLiteralsOfType(type->GetElementConstraint(), literals, depth + 1);
}

// A parameter whose declaration gives a type keyword, a packed range or a named type takes
// a value at its own width; any other takes the value's own width, so does a string (its
// default's width is no width of the type).
unsigned IsTypedParameter(const VeriIdDef *id)
{
    const VeriDataType *type = id->GetDataType();
    if (type && type->GetType() == VERI_STRING && !type->GetPackedDimensions()) return 0;
    return type && (type->GetType() || type->GetPackedDimensions() || type->GetTypeName()) ? 1 : 0;
}

// Registers a value of every value parameter of the unit for the span of its elaboration,
// in declaration order (a value sees the ones before it; a long chain of parameters named
// by earlier ones goes from its far end): the override when the map has one
// for it, else its own. The values go into values (the caller deletes them). A type
// parameter that stands for a class, by its override or its default, goes into classes.
void RegisterParameters(const VeriModule *unit, const Map *overrides, Array *values, Array *types, Map *classes = nullptr)
{
    const Array *declared = unit->GetParameters();
    if (!declared) return;
    // A long chain of parameters each naming the next is evaluated from its far end.
    Array params(*declared);
    eval_util::DependencyOrder(&params);
    for (unsigned i = 0; i < params.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(params.At(i));
        if (!id) continue;
        const VeriExpression *actual =
            overrides && id->Name() ? static_cast<const VeriExpression *>(overrides->GetValue(id->Name())) : nullptr;
        const VeriExpression *named = actual ? actual : id->IsTypeParam() ? id->GetInitialValue() : nullptr;
        if (id->IsTypeParam() && VeriParamBindings::ClassNamed(named)) {
            if (classes) classes->Insert(id, named);
            continue;
        }
        if (id->IsTypeParam()) {
            // A type value is a data type of its own (evaluated where it was given): the type
            // the declarations of the parameter's name take.
            VeriConstraint *type = actual ? actual->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr) : nullptr;
            if (!type) continue;
            VeriParamValueTable::Register(id, nullptr, type, 0);
            types->InsertLast(type);
            continue;
        }
        VeriIdRef ref(id);
        ref.SetLinefile(id->GetLinefile());
        const int64_t own = id->StaticSizeSign(nullptr, nullptr);
        const int size = own > 0x7fffffff ? 0x7fffffff : own < -0x7fffffff ? -0x7fffffff : (int)own;
        VeriBaseValue *value = nullptr;
        const VeriRange *dims = id->GetDimensions();
        if (actual && ((dims && !dims->GetLeft() && !dims->GetRight()) || elab_util::NeedsParameterType(actual, id))) {
            // A pattern (or a concatenation of an unpacked parameter's elements) takes its
            // elements and members from the declared type; a dynamic dimension takes its size
            // from the value given.
            VeriConstraint *type = id->CreateConstraintForValue(actual);
            value = actual->StaticEvaluateSized(0, nullptr, type, 0);
            value = type ? ref.FitValueToId(value, id, 0, nullptr, type) : value;
            if (type && value) {
                VeriParamValueTable::Register(id, value, type, 0);
                values->InsertLast(value);
                types->InsertLast(type);
                continue;
            }
            delete type;
        } else if (actual) {
            const unsigned typed = IsTypedParameter(id);
            const unsigned errors = MessagePrinter::ErrorCount();
            value = actual->StaticEvaluateSized(typed ? size : 0, nullptr, nullptr, 0);
            if (typed) value = ref.FitValueToId(value, id, size, nullptr);
            // A value that names nothing constant (a top's override naming no parameter) is
            // an error, not the default in silence.
            if (!value && MessagePrinter::ErrorCount() == errors)
                actual->Error("value for parameter '%s' is not constant", id->Name());
        } else {
            value = ref.StaticEvaluateSized(size, nullptr, nullptr, 0);
            value = ref.FitValueToId(value, id, size, nullptr);
        }
        if (!value) continue;
        VeriParamValueTable::Register(id, value, nullptr, 0);
        values->InsertLast(value);
    }
}

// An array of class objects of more than one unpacked dimension cannot be built, nor an object
// whose class names itself with ever new parameter values: reported, 1.
unsigned RefuseClassArray(const VeriIdDef *id)
{
    const VeriDataType *type = id && !id->IsParam() ? id->GetDataType() : nullptr;
    if (!type || !VeriParamBindings::ClassNamed(type)) return 0;
    unsigned dimensions = 0;
    for (const VeriRange *range = id->GetDimensions(); range; range = range->GetNext()) dimensions++;
    if (dimensions < 2) return VeriParamBindings::RefuseRecursiveObject(id);
    id->Error("multidimensional class instances are not supported for synthesis");
    return 1;
}

// The netlists RTL elaboration made: netlist -> the serial of the unit (a new one per
// analysis) and the default-form cell name of its parameter values (the key a later
// instance must match to share the netlist).
struct MadeNetlist {
    unsigned long serial;
    char *key;
};
Map *s_made = nullptr;
// The (unit, key) pairs being elaborated, outermost first: an instance of one of them is a
// recursive instantiation.
Array *s_active = nullptr;
Netlist *s_last_top = nullptr;
// The last Elaborate answered a netlist made before (the unit was not walked again).
unsigned s_last_shared = 0;
// The cell name and key suffix the next Elaborate takes (SetNextCellName).
char *s_next_cell_name = nullptr;
char *s_next_key_suffix = nullptr;

MadeNetlist *MadeOf(const Netlist *netlist)
{
    return s_made && netlist ? static_cast<MadeNetlist *>(const_cast<void *>(s_made->GetValue(netlist))) : nullptr;
}

void ForgetMade(const Netlist *netlist)
{
    MadeNetlist *made = MadeOf(netlist);
    if (!made) return;
    s_made->Remove(netlist);
    Strings::free(made->key);
    delete made;
}

// The netlist of a cell that an elaboration of the unit with that key can share: the "rtl"
// view made from this very unit with the same key.
Netlist *Shareable(const Cell *cell, const VeriModule *unit, const char *key)
{
    Netlist *netlist = cell ? cell->GetNetlist("rtl", 1) : nullptr;
    const MadeNetlist *made = MadeOf(netlist);
    return made && made->serial == unit->GetSerial() && Strings::equal(made->key, key) ? netlist : nullptr;
}

// A cell left by an earlier elaboration of a unit of the same name and key (the unit has been
// analysed again since) whose netlist nothing instantiates: it is replaced.
unsigned IsStale(const Cell *cell, const VeriModule *unit, const char *key)
{
    Netlist *netlist = cell ? cell->GetNetlist("rtl", 1) : nullptr;
    const MadeNetlist *made = MadeOf(netlist);
    if (!made) return cell && cell->NumOfNetlists() == 0;
    return made->serial != unit->GetSerial() && Strings::equal(made->key, key) && !netlist->NumOfRefs();
}

struct CellQuery {
    Library *library;
    const VeriModule *unit;
    const char *key;
};

// A cell name is taken when a cell of that name holds a netlist of other parameter values.
unsigned CellNameTaken(const char *name, void *data)
{
    const CellQuery *query = static_cast<const CellQuery *>(data);
    const Cell *cell = query->library->GetCell(name, 1);
    return cell && !Shareable(cell, query->unit, query->key) && !IsStale(cell, query->unit, query->key);
}

// Bit size of a data type whose widths all evaluate, 0 otherwise.
unsigned KnownBits(const VeriDataType *type)
{
    VeriConstraint *constraint = type ? type->EvaluateTypeInNewFrame() : nullptr;
    const unsigned bits = constraint ? constraint->NumOfBits() : 0;
    delete constraint;
    return bits;
}

unsigned IsActive(const VeriModule *unit, const char *key)
{
    for (unsigned i = 0; s_active && i + 1 < s_active->Size(); i += 2)
        if (s_active->At(i) == unit && Strings::equal(static_cast<const char *>(s_active->At(i + 1)), key)) return 1;
    return 0;
}

} // namespace

unsigned elab_util::HoldsUnevenPackedUnion(const VeriDataType *type, unsigned depth, const VeriIdDef *unit)
{
    // A type name declared in the unit: its typedef is checked as an item of the unit.
    const VeriIdDef *name = type && type->GetClassId() == ID_VeriTypeRef ? type->GetId() : nullptr;
    const VeriScope *declared_in = name ? name->GetDeclaringScope() : nullptr;
    if (unit && declared_in && declared_in->GetContainingModule() == unit) return 0;
    const VeriDataType *actual = type ? type->GetActualDataType() : nullptr;
    if (!actual) actual = type;
    if (!actual || depth > 64 || actual->GetClassId() != ID_VeriStructUnion) return 0;
    const Array *decls = actual->GetDecls();
    const unsigned compare = actual->IsUnionType() && actual->IsPacked() && !actual->IsTagged();
    unsigned first = 0;
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(i));
        const VeriDataType *member_type = decl ? decl->GetDataType() : nullptr;
        if (HoldsUnevenPackedUnion(member_type, depth + 1, unit)) return 1;
        const Array *ids = decl ? decl->GetIds() : nullptr;
        if (!compare || !ids || !ids->Size()) continue;
        const unsigned bits = KnownBits(member_type);
        if (!first) first = bits;
        else if (bits && bits != first) return 1;
    }
    return 0;
}

VeriValue *elab_util::ConstantDeclaredValue(VeriIdDef *id)
{
    const VeriExpression *initial = id ? id->GetInitialValue() : nullptr;
    elab_util::IdShape shape;
    if (!initial || !initial->IsConstExpr() || !id->GetElaboratedValue() || !elab_util::ShapeOf(id, &shape)) return nullptr;
    VeriIdRef ref(id);
    ref.SetLinefile(initial->GetLinefile());
    VeriValue *value = nullptr;
    ElaborateAssign(initial, &ref, initial, nullptr, &value);
    if (value && !value->IsConstant()) {
        delete value;
        return nullptr;
    }
    return value;
}

namespace {

// The numbers given within the present unit's elaboration, and that of the item under it.
unsigned s_numbers_given = 0;
unsigned s_item_number = 0;

} // namespace

unsigned VeriModule::CurrentProcessNumber() { return s_item_number; }

unsigned elab_util::NewProcessNumber() { return ++s_numbers_given; }

// One item of a unit's body, in item order.
void elab_util::ElaborateUnitItem(const VeriModuleItem *item)
{
    if (!item) return;
    // An item inside a generate construct takes a number of its own; the construct's number
    // is put back after it.
    struct ItemNumber {
        unsigned outer = s_item_number;
        ItemNumber() { s_item_number = elab_util::NewProcessNumber(); }
        ~ItemNumber() { s_item_number = outer; }
    } number;
    if (elab_generate::IsGenerateItem(item)) {
        elab_generate::Elaborate(item);
        return;
    }
    if (elab_util::ReportRefusedConstruct(item)) return;
    if (item->GetClassId() == ID_VeriSpecifyBlock) {
        // Reached only when its refusal was downgraded: timing is dropped.
        if (!MessagePrinter::ErrorCount()) item->Warning("specify block is ignored for synthesis");
        return;
    }
    if (item->GetClassId() == ID_VeriNetAlias) {
        elab_util::ElaborateNetAlias(static_cast<const VeriNetAlias *>(item));
        return;
    }
    if (item->GetClassId() == ID_VeriTable) {
        // The error reported for the table stops it unless its type was changed.
        elab_udp::ElaborateTable(static_cast<const VeriTable *>(item));
        return;
    }
    if (item->GetClassId() == ID_VeriGateInstantiation) {
        elab_util::ElaborateGateInstantiation(item);
        return;
    }
    if (item->GetClassId() == ID_VeriModuleInstantiation) {
        static_cast<const VeriModuleInstantiation *>(item)->ElaborateGenerate(nullptr, nullptr);
        return;
    }
    if (item->GetClassId() == ID_VeriContinuousAssign) {
        const Array *assigns = item->GetNetAssigns();
        for (unsigned k = 0; assigns && k < assigns->Size(); k++) {
            const VeriNetRegAssign *assign = static_cast<const VeriNetRegAssign *>(assigns->At(k));
            if (assign) ElaborateAssign(assign, assign->GetLValue(), assign->GetRValue(), item->GetStrength());
        }
        return;
    }
    if (item->IsDataDecl()) {
        if (item->IsParameterDecl() || item->IsLocalparamDecl() || item->IsSpecparamDecl()) return;
        const VeriIdDef *unit = VeriNode::_present_scope ? VeriNode::_present_scope->GetContainingModule() : nullptr;
        if (elab_util::HoldsUnevenPackedUnion(item->GetDataType(), 0, unit)) {
            item->Error("packed union contains members of different size");
            return;
        }
        // A typedef declares no nets (an unused one is checked all the same).
        if (item->IsTypedefDecl()) return;
        const Array *decl_ids = item->GetIds();
        for (unsigned k = 0; decl_ids && k < decl_ids->Size(); k++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(decl_ids->At(k));
            const VeriExpression *initial = id ? id->GetInitialValue() : nullptr;
            if (!initial) continue;
            // A real variable or a dynamic array has no nets to start from its value (its
            // reads are refused).
            if (!id->GetElaboratedValue() && (elab_util::IsRealScalar(id) || IsDynamicArray(id))) continue;
            // A virtual interface handle names instances, no hardware (its reads are refused).
            if (const VeriDataType *type = item->GetDataType(); type && type->IsVirtualInterface()) continue;
            // Nor does a covergroup handle (refused with its declaration).
            if (IsCovergroupHandle(id)) continue;
            if (!id->IsNet()) {
                unsigned use = elab_util::InitialValueUse(id);
                if (use == 2 && elab_process::IsWrittenByInitial(id)) use = 0;
                if (!use && !ApplyInitialValue(id, initial))
                    initial->Error("%s is not yet supported for synthesis", "a variable's initial value");
                // A variable no statement assigns holds its initial value: it drives its nets
                // also when the analysis saw no read (names into generated scopes from outside);
                // a port it does not drive.
                if (!use || (use == 1 && id->IsPort())) continue;
            }
            VeriIdRef ref(id);
            ref.SetLinefile(initial->GetLinefile());
            ElaborateAssign(initial, &ref, initial, id->IsNet() ? item->GetStrength() : nullptr);
        }
        return;
    }
    // Elaboration system tasks ($error, $info ... as items) report outside procedural code.
    if (item->GetClassId() == ID_VeriSystemTaskEnable) {
        elab_stmt::ElaborateSystemTask(static_cast<const VeriStatement *>(item), nullptr);
        return;
    }
    // Functions, tasks and lets are elaborated where they are called, a nested unit or checker
    // where it is instantiated, a class where its members are named; defparams went into the
    // tables of the instances they are aimed at.
    if (item->GetClassId() == ID_VeriFunctionDecl || item->GetClassId() == ID_VeriTaskDecl ||
        item->GetClassId() == ID_VeriLetDecl || item->GetClassId() == ID_VeriModule || item->GetClassId() == ID_VeriInterface ||
        item->GetClassId() == ID_VeriProgram || item->GetClassId() == ID_VeriPrimitive || item->GetClassId() == ID_VeriDefParam ||
        item->GetClassId() == ID_VeriChecker || item->GetClassId() == ID_VeriClass)
        return;
    if (item->GetClassId() == ID_VeriAlwaysConstruct || item->GetClassId() == ID_VeriInitialConstruct) {
        elab_process::ElaborateConstruct(item);
        return;
    }
    if (elab_stmt::ElaborateAssertionItem(item)) return;
    // A bind into a unit is elaborated with that unit (one naming instances only was warned
    // about by the usage analysis).
    if (item->IsBindDirective()) return;
    if (item->IsImportDecl() || item->GetClassId() == ID_VeriTimeUnit) return;
    item->Error("%s is not yet supported for synthesis", ItemKind(item));
}

unsigned elab_util::ElaborateDeclaration(Netlist *netlist, VeriIdDef *id) { return ElaborateDecl(netlist, id, 0); }

unsigned elab_util::ElaboratePortDeclaration(Netlist *netlist, VeriIdDef *id, unsigned direction)
{
    return ElaborateDecl(netlist, id, 1, direction);
}

unsigned elab_util::PortDirectionOf(unsigned token)
{
    return token == VERI_INPUT ? DIR_IN : token == VERI_OUTPUT ? DIR_OUT : DIR_INOUT;
}

char *elab_util::UnnamedPortKey(const VeriIdDef *formal) { return Strings::concat(" unnamed_port ", formal->Name()); }

const char *elab_util::FormalPortName(const Netlist *child, const VeriIdDef *formal)
{
    const VeriExpression *header = formal->IsSecondaryFlag17() ? formal->GetActualType() : nullptr;
    if (!child || !header || header->GetNamedFormal()) return formal->Name();
    char *key = UnnamedPortKey(formal);
    const char *made = child->GetAttValue(key);
    Strings::free(key);
    return made ? made : formal->Name();
}

Array *elab_util::RepeatedPortNames(const Array *port_ids)
{
    const unsigned count = port_ids ? port_ids->Size() : 0;
    unsigned repeats = 0;
    if (count <= 16) {
        // A short list is compared pair by pair (cheaper than a set made for it).
        for (unsigned i = 0; i < count && !repeats; i++)
            for (unsigned j = 0; j < i && !repeats; j++)
                if (port_ids->At(i) && port_ids->At(i) == port_ids->At(j)) repeats = 1;
    } else {
        Set seen(POINTER_HASH, count);
        for (unsigned i = 0; i < count; i++)
            if (port_ids->At(i) && !seen.Insert(port_ids->At(i))) repeats = 1;
    }
    if (!repeats) return nullptr;
    Set taken(STRING_HASH, count);
    for (unsigned i = 0; i < count; i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(port_ids->At(i));
        if (id && id->Name()) taken.Insert(id->Name());
    }
    Array *names = new Array(count);
    // Per identifier, the count its next repetition tries first.
    Map next(POINTER_HASH, count);
    for (unsigned i = 0; i < count; i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(port_ids->At(i));
        char *name = nullptr;
        if (id && id->Name() && next.GetItem(id)) {
            unsigned long k = (unsigned long)next.GetValue(id);
            for (; !name || taken.Get(name); k++) {
                Strings::free(name);
                char *number = Strings::itoa((int)k);
                name = Strings::concat(id->Name(), "_", number);
                Strings::free(number);
            }
            next.Insert(id, (void *)k, 1);
            taken.Insert(name);
        } else if (id) {
            next.Insert(id, (void *)2UL);
        }
        names->InsertLast(name);
    }
    return names;
}

void elab_util::DeleteRepeatedPortNames(Array *names)
{
    for (unsigned i = 0; names && i < names->Size(); i++) Strings::free(static_cast<char *>(names->At(i)));
    delete names;
}

Netlist *VeriModule::LastTopNetlist() { return s_last_top; }

void VeriModule::SetNextCellName(const char *name, const char *key_suffix)
{
    Strings::free(s_next_cell_name);
    Strings::free(s_next_key_suffix);
    s_next_cell_name = name ? Strings::dup(name) : nullptr;
    s_next_key_suffix = key_suffix && *key_suffix ? Strings::dup(key_suffix) : nullptr;
}

namespace {

// Whether the stack holds, below the reserve every walk keeps, room for the walks of one
// unit's elaboration (the passes and visitors over its items): a chain of instances running
// short of stack is refused at the start of a unit, not in one of its walks.
__attribute__((noinline)) unsigned RoomBelowUnitWalks() { return VeriNode::StackHasRoom(); }
unsigned StackHasRoomForUnit()
{
    if (!VeriNode::StackHasRoom()) return 0;
    constexpr size_t kUnitWalks = 16u << 10;
    void *walks = alloca(kUnitWalks);
    asm volatile("" : : "r"(walks) : "memory");
    return RoomBelowUnitWalks();
}

struct SavedParameterValues {
    Map *values;
    Map *constraints;
    Array owned_values{4};
    Array owned_types{1};
    // Type parameters standing for classes, and the class bindings they replace.
    Map classes{POINTER_HASH, 1};
    Map *outer_classes = nullptr;
};

} // namespace

void *elab_util::InstallParameterValues(const VeriModule *unit, const Map *overrides)
{
    SavedParameterValues *saved = new SavedParameterValues;
    saved->values = VeriParamValueTable::GetLocalValues();
    saved->constraints = VeriParamValueTable::GetLocalConstraints();
    VeriParamValueTable::Clear(0);
    if (unit) RegisterParameters(unit, overrides, &saved->owned_values, &saved->owned_types, &saved->classes);
    saved->outer_classes = VeriParamBindings::SwapClassActuals(saved->classes.Size() ? &saved->classes : nullptr);
    return saved;
}

void elab_util::RestoreParameterValues(void *state)
{
    SavedParameterValues *saved = static_cast<SavedParameterValues *>(state);
    if (!saved) return;
    VeriParamBindings::SwapClassActuals(saved->outer_classes);
    VeriParamValueTable::Restore(saved->values, saved->constraints);
    for (unsigned i = 0; i < saved->owned_values.Size(); i++) delete static_cast<VeriBaseValue *>(saved->owned_values.At(i));
    for (unsigned i = 0; i < saved->owned_types.Size(); i++) delete static_cast<VeriConstraint *>(saved->owned_types.At(i));
    delete saved;
}

Netlist *VeriModule::Elaborate(const Map *actual_params, const Array *port_connects, unsigned interface_only)
{
    const unsigned depth = s_active ? s_active->Size() / 2 : 0;
    if (!depth) {
        s_last_top = nullptr;
        VeriParamBindings::ForgetSpecialisations();
        elab_process::ForgetBlockNames();
    }
    char *tree_cell_name = s_next_cell_name, *tree_key_suffix = s_next_key_suffix;
    s_next_cell_name = s_next_key_suffix = nullptr;
    struct FreeTreeNames {
        char *&a, *&b;
        ~FreeTreeNames()
        {
            Strings::free(a);
            Strings::free(b);
        }
    } free_tree_names{tree_cell_name, tree_key_suffix};
    if (port_connects) {
        Error("%s is not yet supported for synthesis", "elaboration with connections");
        return nullptr;
    }
    const int limit = RuntimeVariables::GetInt("veri_max_hierarchy_depth");
    if ((int)depth > limit || !StackHasRoomForUnit()) {
        // Where the stack runs short before the limit, the depth reached is the limit met.
        Error("stack overflow on recursion of '%s'; limit of %d was exceeded", Name(), (int)depth > limit ? limit : (int)depth);
        return nullptr;
    }
    if (!IsVarUsageDone()) {
        AnalyzeVarUsage();
        VeriBindDirective::ReportDirectivesNamingNothing(this);
    }
    if (HasVarUsageErrors()) return nullptr;
    MapIterator overrides;
    const unsigned local_overwrite = actual_params && RuntimeVariables::GetInt("allow_local_param_overwrite");
    for (overrides.First(actual_params); MapItem *entry = overrides.Item(); overrides.Next()) {
        const VeriIdDef *param = entry->Key() ? GetParameter(static_cast<const char *>(entry->Key())) : nullptr;
        const VeriExpression *value = static_cast<const VeriExpression *>(entry->Value());
        // A top's override naming a local parameter (instances and defparams refuse theirs
        // before they get here).
        if (param && param->IsLocalParam() && !local_overwrite) {
            (value ? static_cast<const VeriTreeNode *>(value) : param)
                ->Error("%s '%s' cannot be overwritten", PrintToken(param->GetKind()), param->Name());
            continue;
        }
        if (!param || !param->IsTypeParam()) continue;
        // A data type, the name of one (a typedef, a package type), or a class.
        const VeriIdDef *named = value && !value->IsDataType() ? value->GetReferencedId() : nullptr;
        if (!value ||
            (!value->IsDataType() && !(named && named->IsTypeParam()) && !VeriParamBindings::ClassNamed(value))) {
            Error("%s is not yet supported for synthesis", "a type parameter override");
            return nullptr;
        }
        UndeclaredName undeclared;
        const_cast<VeriExpression *>(value)->Accept(undeclared);
        if (undeclared.name) {
            value->Error("'%s' is not declared", undeclared.name);
            return nullptr;
        }
    }
    // The values of enumeration literals given through type parameters, before the
    // instantiating unit's parameter values are put aside.
    Array literal_values(2);
    char *literal_key = Strings::dup("");
    TakeEnumLiteralValues(actual_params, &literal_values, &literal_key);
    // The parameter values of this elaboration, registered for its span.
    Map *saved_values = VeriParamValueTable::GetLocalValues();
    Map *saved_constraints = VeriParamValueTable::GetLocalConstraints();
    VeriParamValueTable::Clear(0);
    Array values(4), types(1);
    Map classes(POINTER_HASH, 1);
    RegisterParameters(this, actual_params, &values, &types, &classes);
    for (unsigned i = 0; i + 1 < literal_values.Size(); i += 2) {
        VeriBaseValue *value = static_cast<VeriBaseValue *>(literal_values.At(i + 1));
        VeriParamValueTable::Register(static_cast<const VeriIdDef *>(literal_values.At(i)), value, nullptr, 0);
        values.InsertLast(value);
    }
    Map *outer_classes = VeriParamBindings::SwapClassActuals(classes.Size() ? &classes : nullptr);
    auto restore_parameters = [&]() {
        VeriParamBindings::SwapClassActuals(outer_classes);
        VeriParamValueTable::Restore(saved_values, saved_constraints);
        for (unsigned i = 0; i < values.Size(); i++) delete static_cast<VeriBaseValue *>(values.At(i));
        for (unsigned i = 0; i < types.Size(); i++) delete static_cast<VeriConstraint *>(types.At(i));
    };

    // The cell named after the unit and its parameter values, in the library named after the
    // unit's library; a cell of the same unit and values is shared.
    const char *library_name = GetLibrary() && GetLibrary()->GetName() ? GetLibrary()->GetName() : "work";
    Library *library = Libset::Global()->GetLibrary(library_name, 1);
    if (!library) library = Libset::Global()->AddLibrary(new Library(library_name, 0));
    // Under a configuration the cell is named after the unit, the configuration and the
    // rules still in force below it.
    const VeriConfigurationInfo *config = VeriConfigurationInfo::Present();
    char *config_key = nullptr;
    char *config_name = config ? config->GetUniqueUnitName(Name(), this, &config_key) : nullptr;
    const char *cell_unit_name = config_name ? config_name : Name();
    char *key = CreateUnitCellName(cell_unit_name, actual_params, this, 2);
    if (*literal_key) {
        char *longer = Strings::concat(key, literal_key);
        Strings::free(key);
        key = longer;
    }
    Strings::free(literal_key);
    if (config_key) {
        char *longer = Strings::concat(key, "|", config_key);
        Strings::free(key);
        Strings::free(config_key);
        key = longer;
    }
    if (tree_key_suffix) {
        char *longer = Strings::concat(key, tree_key_suffix);
        Strings::free(key);
        key = longer;
    }
    if (IsActive(this, key)) {
        Error("illegal recursive %s instantiation of '%s'", PrintToken(GetKeyword()), Name());
        Strings::free(key);
        Strings::free(config_name);
        restore_parameters();
        return nullptr;
    }
    char *base = tree_cell_name ? Strings::dup(tree_cell_name)
                 : RuntimeVariables::GetInt("veri_create_non_escaped_names")
                     ? CreateUnitCellName(cell_unit_name, actual_params, this, 1)
                     : CreateUnitCellName(cell_unit_name, actual_params, this, 0);
    Strings::free(config_name);
    // Units whose interface ports take their actuals' interfaces are kept apart by them.
    elab_interface::ExtendCellKey(this, &key);
    elab_hier::ExtendCellKey(this, &key);
    elab_bind::ExtendCellKey(this, &key);
    ExtendKeyByTypeDeclarations(actual_params, &key);
    // Type parameters standing for classes are told apart by the class, whatever the text
    // that names it.
    MapIterator bound_classes;
    for (bound_classes.First(&classes); MapItem *entry = bound_classes.Item(); bound_classes.Next()) {
        char text[40];
        snprintf(text, sizeof text, "|%p", static_cast<const void *>(VeriParamBindings::ClassNamed(
                                                 static_cast<const VeriExpression *>(entry->Value()))));
        char *longer = Strings::concat(key, text);
        Strings::free(key);
        key = longer;
    }
    CellQuery query{library, this, key};
    char *cell_name = UniquifyCellName(base, this, CellNameTaken, &query);
    Strings::free(base);
    if (Cell *old = library->GetCell(cell_name, 1)) {
        if (Netlist *shared = Shareable(old, this, key)) {
            Strings::free(key);
            Strings::free(cell_name);
            restore_parameters();
            if (!depth) s_last_top = shared;
            s_last_shared = 1;
            Netlist::SetPresentDesign(shared);
            return shared;
        }
        ForgetMade(old->GetNetlist("rtl", 1));
        library->RemoveCell(old);
        delete old;
    }
    // The announcement is no note of the message before it: a dropped warning of the unit's
    // variable-usage analysis does not take it along.
    MessagePrinter::EndNotes();
    Info("compiling module '%s'", Name());
    Cell *cell = library->AddCell(new Cell(cell_name, GetLinefile()));
    Strings::free(cell_name);
    Netlist *netlist = cell->AddNetlist(new Netlist("rtl", GetLinefile()));
    if (!s_active) s_active = new Array(8);
    s_active->InsertLast(this);
    s_active->InsertLast(key);

    // Each unit counts its own errors; the instantiating unit elaborates an instance only
    // while it has none.
    MessagePrinter::ResetErrorCount();
    const unsigned errors = 0;
    // The enumeration literals' values under this elaboration's parameter values, checked
    // against their base types (a hierarchy tree checks them per node).
    if (!hier_tree::IsElaborating()) VeriStaticElaborator::CheckEnumValues(this);
    db_node_static_object_type saved;
    db_node_static_object_type::SaveGlobals(&saved);
    db_node_static_object_type present(netlist, netlist->Gnd(), netlist->Pwr(), netlist->X(), netlist->Z());
    db_node_static_object_type::RestoreGlobals(&present);
    void *outer_values = elab_util::TakeIdValues();
    void *outer_wired = elab_util::TakeWiredDrivers();
    VeriScope *outer_scope = _present_scope;
    _present_scope = _scope;
    // Types kept from another elaboration of the unit hold that one's parameter values.
    if (_scope) _scope->RetireConstraintCaches();
    elab_process::StartUnit();
    void *outer_initial_writes = elab_process::StartInitialWrites(interface_only ? nullptr : _items);
    void *outer_generate = elab_generate::StartUnit();
    void *outer_memories = elab_readmem::StartUnit();
    void *outer_rams = elab_ram::StartUnit();
    void *outer_owners = elab_interface::StartUnit();
    void *started_hier = elab_hier::StartUnit(this, outer_owners);
    void *started_binds = elab_bind::StartUnit(this);
    void *outer_defparams = elab_defparam::StartUnit(this, actual_params);
    void *outer_fsm = elab_fsm::StartUnit(this, netlist, interface_only ? nullptr : _items);
    Array dynamic(2);
    Array *outer_dynamic = s_dynamic;
    s_dynamic = &dynamic;
    Set refused(POINTER_HASH, 2);
    Set *outer_refused = s_refused;
    s_refused = &refused;
    // Ports in their order, then every other net and variable of the unit's scope.
    Array *repeated = elab_util::RepeatedPortNames(_port_ids);
    for (unsigned i = 0; _port_ids && i < _port_ids->Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(_port_ids->At(i));
        const VeriExpression *header = port && port->IsSecondaryFlag17() ? port->GetActualType() : nullptr;
        const char *again = repeated ? static_cast<const char *>(repeated->At(i)) : nullptr;
        if (again) {
            RepeatPort(netlist, port, again);
        } else if (header && header->GetNamedFormal() && header->GetConnection() != header) {
            ElaborateHeaderPort(netlist, port, header);
        } else if (port && elab_interface::IsInterfacePort(port)) {
            elab_interface::ElaboratePort(netlist, port);
        } else if (port && port->IsPort() && !header) {
            ElaborateDecl(netlist, port, 1);
            // An output variable of the header with an initial value (an input's is a default).
            const VeriExpression *initial = port->GetInitialValue();
            if (initial && port->IsAnsiPort() && !port->IsNet() && !port->IsInput() && port->GetElaboratedValue()) {
                if (elab_util::InitialValueUse(port) == 2 && !elab_process::IsWrittenByInitial(port)) {
                    VeriIdRef ref(port);
                    ref.SetLinefile(initial->GetLinefile());
                    ElaborateAssign(initial, &ref, initial);
                } else if (!ApplyInitialValue(port, initial)) {
                    initial->Error("%s is not yet supported for synthesis", "a variable's initial value");
                }
            }
        } else if (header && header->IsPortOpen() && !header->GetNamedFormal()) {
            // An empty position of the port list (m(a, , b)) names nothing.
        } else if (header && !header->GetNamedFormal() && (header->IsConcat() || header->IsIndexedName())) {
            ElaborateUnnamedHeaderPort(netlist, port, header);
        } else {
            Error("%s is not yet supported for synthesis", "this port");
        }
    }
    elab_util::DeleteRepeatedPortNames(repeated);
    MapIterator ids;
    for (ids.First(_scope ? _scope->GetDeclarations() : nullptr); MapItem *item = ids.Item(); ids.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        if (RefuseClassArray(id)) continue;
        if (!id || id->GetElaboratedValue() || id->IsParam() || (!id->IsNet() && !id->IsVar())) continue;
        if (id->IsFunction() || id->IsTask() || id->IsLetId() || id->IsGenVar() || elab_interface::IsInterfacePort(id)) continue;
        ElaborateDecl(netlist, id, 0);
    }
    void *outer_forces = elab_stmt::StartForces();
    void *outer_dont_cares = elab_stmt::StartCaseDontCares();
    // Item numbers count from 1 within this unit; the instantiating unit's go on afterwards.
    const unsigned outer_numbers = s_numbers_given, outer_item = s_item_number;
    s_numbers_given = s_item_number = 0;
    {
        // The shapes of the unit's identifiers hold across its items until a parameter or an
        // identifier's value changes (a generate loop's variable, a process's variables).
        elab_util::ShapeMemoScope shapes;
        for (unsigned i = 0; !interface_only && _items && i < _items->Size(); i++)
            elab_util::ElaborateUnitItem(static_cast<const VeriModuleItem *>(_items->At(i)));
    }
    // The instantiations that bind directives put into every instance of the unit, and those
    // into chosen instances where this is one.
    const Array *bound = interface_only ? nullptr : GetBoundInstantiations();
    for (unsigned i = 0; bound && i < bound->Size() && MessagePrinter::ErrorCount() == errors; i++) {
        const VeriModuleItem *instantiation = static_cast<const VeriModuleItem *>(bound->At(i));
        const VeriBindDirective *directive = VeriBindDirective::DirectiveOf(instantiation);
        // Through the hierarchy tree, the chosen instances have the bound instance's node.
        const unsigned here = !directive || directive->BindsEveryInstance() ? 1
                              : hier_tree::IsElaborating()                 ? hier_tree::BindsIntoNode(instantiation)
                                                                           : elab_bind::BindsHere(directive);
        if (here == 2)
            directive->Error("%s is not yet supported for synthesis", "a bind directive into chosen instances");
        else if (here)
            elab_util::ElaborateUnitItem(instantiation);
    }
    s_numbers_given = outer_numbers;
    s_item_number = outer_item;
    for (unsigned i = 0; i < dynamic.Size(); i++) RefuseDynamic(static_cast<const VeriIdDef *>(dynamic.At(i)));
    s_dynamic = outer_dynamic;
    s_refused = outer_refused;
    elab_stmt::EndForces(outer_forces, MessagePrinter::ErrorCount() == errors);
    elab_stmt::EndCaseDontCares(outer_dont_cares);
    elab_process::EndInitialWrites(outer_initial_writes);
    elab_fsm::EndUnit(outer_fsm);
    if (MessagePrinter::ErrorCount() == errors) elab_hier::MakeProbePorts(netlist, this);
    elab_defparam::EndUnit(outer_defparams, !interface_only);
    // Before the interface copies go: a pending variable may be a member of one.
    elab_readmem::EndUnit(outer_memories, MessagePrinter::ErrorCount() == errors);
    elab_ram::EndUnit(outer_rams);
    elab_interface::EndUnit(outer_owners);
    elab_hier::EndUnit(started_hier);  // after the ends that may report at the probes it holds
    elab_bind::EndUnit(started_binds);
    elab_generate::EndUnit(outer_generate);
    elab_util::ResolveWiredDrivers(MessagePrinter::ErrorCount() == errors);
    netlist->ResolveWiredNets();
    // The netlist passes run on a unit without errors; they report through the error count.
    if (MessagePrinter::ErrorCount() == errors) netlist->PostElaborationOptimize();
    const unsigned failed = MessagePrinter::ErrorCount() != errors;
    elab_util::PutBackWiredDrivers(outer_wired);
    elab_util::PutBackIdValues(outer_values);
    if (_scope) _scope->RetireConstraintCaches();
    _present_scope = outer_scope;
    db_node_static_object_type::RestoreGlobals(&saved);
    restore_parameters();
    s_active->Remove(s_active->Size() - 1);
    s_active->Remove(s_active->Size() - 1);
    if (!s_active->Size()) {
        delete s_active;
        s_active = nullptr;
        VeriScope::FreeRetiredConstraintCaches();
    }
    if (failed) {
        // A black box: the ports stay, so that the instances of the unit still connect, and the
        // instantiating unit goes on with its items. The errors stay in the total count, which
        // fails the run.
        Info("%s '%s' remains a black box due to errors in its contents", PrintToken(GetKeyword()), Name());
        netlist->ClearContents();
        MessagePrinter::ResetErrorCount();
    }
    if (!s_made) s_made = new Map(POINTER_HASH);
    s_made->Insert(netlist, new MadeNetlist{GetSerial(), key});
    if (!depth) s_last_top = netlist;
    s_last_shared = 0;
    // The unit just elaborated is the present design: a top without nets or instances (an
    // empty module) is no black box and is written.
    Netlist::SetPresentDesign(netlist);
    return netlist;
}

// ---- Configurations ----

namespace {

// The configurations being elaborated, by "library_name": one met again is a recursion.
Set *s_active_configs = nullptr;

} // namespace

Netlist *VeriConfiguration::Elaborate(const Map *actual_params, const Array *port_connects, unsigned interface_only)
{
    if (!_id || !_scope) return nullptr;
    Set *designs = GetConfiguredModules();
    if (s_active && designs && designs->Size() > 1) Error("configuration with multiple designs cannot be instantiated");
    if (!designs || !designs->Size()) {
        delete designs;
        for (unsigned i = 0; _design_clauses && i < _design_clauses->Size(); i++) {
            const VeriExpression *clause = static_cast<const VeriExpression *>(_design_clauses->At(i));
            if (!clause) continue;
            const VeriExpression *prefix = clause->GetClassId() == ID_VeriSelectedName ? clause->GetPrefix() : nullptr;
            const char *cell = prefix ? clause->GetSuffix() : clause->GetName();
            const char *lib_name = prefix && !Strings::equal(prefix->GetName(), "work") ? prefix->GetName()
                                   : GetLibrary() && GetLibrary()->GetName()            ? GetLibrary()->GetName()
                                                                                         : "work";
            if (veri_file::GetLibrary(lib_name, 0, 1))
                clause->Warning("Module '%s' in library '%s' is not yet analyzed", cell ? cell : "", lib_name);
        }
        return nullptr;
    }
    const char *library_name = GetLibrary() && GetLibrary()->GetName() ? GetLibrary()->GetName() : "nested";
    char *key = Strings::concat(library_name, "_", Name());
    const unsigned depth = s_active ? s_active->Size() / 2 : 0;
    const int limit = RuntimeVariables::GetInt("veri_max_hierarchy_depth");
    if ((int)depth > limit || !StackHasRoomForUnit()) {
        Error("stack overflow on recursion of '%s'; limit of %d was exceeded", Name(), (int)depth > limit ? limit : (int)depth);
        Strings::free(key);
        delete designs;
        return nullptr;
    }
    if (s_active_configs && s_active_configs->Get(key)) {
        Error("illegal recursive %s instantiation of '%s'", PrintToken(GetKeyword()), Name());
        Strings::free(key);
        delete designs;
        return nullptr;
    }
    if (!s_active_configs) s_active_configs = new Set(STRING_HASH);
    s_active_configs->Insert(key);
    VeriConfigPaths paths;
    Netlist *netlist = nullptr;
    for (unsigned i = 0; i < designs->Size(); i++) {
        VeriModule *design = static_cast<VeriModule *>(designs->GetAt(i));
        if (!design) continue;
        void *outer_design = VeriConfigurationInfo::StartDesign();
        VeriConfigurationInfo info(this, design, &paths);
        VeriConfigurationInfo *outer = VeriConfigurationInfo::SetPresent(&info);
        // The configuration's values for the top, then the caller's for the others.
        Map *overrides = info.TakeOverrides();
        MapIterator given;
        for (given.First(overrides ? actual_params : nullptr); MapItem *entry = given.Item(); given.Next()) {
            const char *name = static_cast<const char *>(entry->Key());
            const VeriExpression *value = static_cast<const VeriExpression *>(entry->Value());
            if (!name || !value || overrides->GetItem(name)) continue;
            VeriMapForCopy copies(POINTER_HASH, 2);
            overrides->Insert(Strings::dup(name), value->CopyExpr(copies));
        }
        s_last_shared = 0;
        Netlist *made = design->Elaborate(overrides ? overrides : actual_params, port_connects, interface_only);
        elab_util::DeleteInstanceParameterValues(overrides);
        if (made) netlist = made;
        // A netlist made before was checked against the rules when it was made.
        if (!s_last_shared) info.ReportUnusedRules();
        VeriConfigurationInfo::SetPresent(outer);
        VeriConfigurationInfo::EndDesign(outer_design);
    }
    delete designs;
    s_active_configs->Remove(key);
    Strings::free(key);
    if (!s_active_configs->Size()) {
        delete s_active_configs;
        s_active_configs = nullptr;
    }
    return netlist;
}

void elab_util::AppendEnumLiteralImages(const VeriExpression *value, char **key, Array *values)
{
    if (!value || !value->IsDataType()) return;
    MessagePrinter::BeginSuppression();
    VeriConstraint *type = value->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr);
    MessagePrinter::EndSuppression();
    Array ids(2);
    EnumLiteralsOfType(type, &ids, 0);
    delete type;
    for (unsigned i = 0; i < ids.Size(); i++) {
        VeriIdDef *literal = static_cast<VeriIdDef *>(ids.At(i));
        if (!literal) continue;
        VeriEnumVal *own = new VeriEnumVal(literal);
        char *image = own->GetEnumValue() ? own->GetEnumValue()->Image() : nullptr;
        char *longer = Strings::concat(*key, " ", image ? image : "?");
        Strings::free(image);
        Strings::free(*key);
        *key = longer;
        if (!values) {
            delete own;
            continue;
        }
        values->InsertLast(literal);
        values->InsertLast(own);
    }
}

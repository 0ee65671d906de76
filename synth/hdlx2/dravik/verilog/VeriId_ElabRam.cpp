// RTL elaboration of memories extracted as RAMs: one RAM net per memory, a read port per
// word read, a clocked write port per word write of a clocked process (enabled where the
// process reaches the write), each port marked with the number of its process.
#include "VeriElab_Ram.h"

#include <vector>

#include "Array.h"
#include "DesignObj.h"
#include "Instance.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"
#include "VeriConstraint.h"
#include "VeriDataFlow.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriVisitor.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

// The largest RAM: 2^kRamBits bits.
constexpr unsigned kRamBits = 31;

// Whether an always construct is under elaboration.
unsigned s_process = 0;

// The write ports of the process under elaboration, each with its hidden variable.
struct PendingWrite {
    Instance *port;
    VeriIdDef *reached;
};
Array *s_writes = nullptr;
// Their hidden variables.
Set *s_conditions = nullptr;
// The read ports of the process, and whether the process writes part of a word with a
// blocking assignment: the writer forwards only writes of whole words to later reads, so
// the reads of such a process are marked to be forwarded in the netlist.
Array *s_reads = nullptr;
unsigned s_blocking_part = 0;

// The decimal text of n in the buffer (at least 21 characters).
const char *Decimal(unsigned long long n, char *buffer)
{
    char digits[24];
    unsigned count = 0;
    do {
        digits[count++] = (char)('0' + n % 10);
        n /= 10;
    } while (n);
    for (unsigned i = 0; i < count; i++) buffer[i] = digits[count - 1 - i];
    buffer[count] = 0;
    return buffer;
}

unsigned WordBits(const TypeRange *type)
{
    const TypeRange *element = type ? type->ElementType() : nullptr;
    return element ? (unsigned)element->NumBits() : 1;
}

// The process number of a port made now: that of the item whose process makes it, else a
// number of its own.
void MarkPort(Instance *port, const VeriDataFlow *flow)
{
    const unsigned concurrent = !flow || !s_process || !VeriModule::CurrentProcessNumber();
    const unsigned number = concurrent ? elab_util::NewProcessNumber() : VeriModule::CurrentProcessNumber();
    char *text = Strings::itoa((int)number);
    port->AddAtt(new Att(" PROCESS_ID", text));
    Strings::free(text);
    if (concurrent) port->AddAtt(new Att(" is_concurrent", "1"));
}

// The net that is 1 where the index value (bits beyond the address width) lies in the
// address range: the bits above it all 0 (bounds not negative), else all equal to the
// address's sign bit.
Net *InRange(const VeriExpression *name, const VeriNonConstVal *value, unsigned width, const TypeRange *type)
{
    const unsigned negative = type->LeftBound() < 0 || type->RightBound() < 0;
    const unsigned from = negative ? width - 1 : width;
    Net *any = VeriNode::Gnd(), *all = VeriNode::Pwr();
    for (unsigned bit = from; bit < value->Size(); bit++) {
        any = name->OrNets(any, value->GetNet(bit));
        all = name->AndNets(all, value->GetNet(bit));
    }
    Net *none = name->InvertNet(any);
    return negative ? name->OrNets(all, none) : none;
}

// The address nets of id[index] (most significant first), the index brought to the
// address width of the RAM; null after an error. *outside is set for a constant index
// outside the words (with the warning) or one with x or z bits. With in_range, a variable
// index wider than the address gives there the net that is 1 where it addresses a word
// (else Pwr).
Array *AddressNets(const VeriExpression *name, const VeriExpression *index, const VeriIdDef *id, const TypeRange *type,
                   VeriDataFlow *flow, unsigned *outside, Net **in_range = nullptr)
{
    *outside = 0;
    if (in_range) *in_range = VeriNode::Pwr();
    if (!index || index->IsRange()) {
        name->Error("%s is not yet supported for synthesis", "this select of a RAM");
        return nullptr;
    }
    VeriNonConstVal *value = elab_util::Nets(index->Evaluate(0, flow, nullptr, nullptr));
    if (!value) return nullptr;
    elab_util::CutIndexToInteger(value);
    if (!index->IsSignedExpr()) value->ClearSigned();
    if (value->IsConstant()) {
        if (value->HasXZ()) {
            *outside = 1;
        } else {
            const long long v = value->IsSigned() ? (long long)value->LongInteger()
                                                  : (long long)(uint64_t)value->LongInteger();
            const int left = type->LeftBound(), right = type->RightBound();
            const long long low = left < right ? left : right, high = left < right ? right : left;
            if (v < low || v > high) {
                name->Warning("index %d is out of range [%d:%d] for '%s'", (int)v, left, right, id->Name());
                *outside = 1;
            }
        }
    }
    const unsigned width = type->IndexWidth();
    if (in_range && !value->IsConstant()) {
        value->Minimize();
        // A signed index into words of non-negative indices is negative with its sign bit.
        if (value->IsSigned() && value->Size() <= width) value->Resize(width + 1);
        if (value->Size() > width) *in_range = InRange(name, value, width, type);
    }
    value->Resize(width);
    Array *nets = new Array(*value->GetNets());
    delete value;
    return nets;
}


// The index bounds a select of one level of a word covers (an element, or a part of them
// with : +: or -:), constant or constant in the data flow (a loop index); 0 otherwise.
unsigned ConstantIn(const VeriExpression *expr, VeriDataFlow *flow, long long *out)
{
    if (elab_util::ConstantInteger(expr, out)) return 1;
    VeriValue *value = expr && flow ? expr->Evaluate(0, flow, nullptr, nullptr) : nullptr;
    const unsigned ok = value && value->IsConstant() && !value->HasXZ();
    if (ok) *out = value->IsSigned() ? (long long)value->LongInteger() : (long long)(uint64_t)value->LongInteger();
    delete value;
    return ok;
}

unsigned SelectBounds(const VeriExpression *select, VeriDataFlow *flow, long long *low, long long *high)
{
    if (!select->IsRange()) {
        if (!ConstantIn(select, flow, low)) return 0;
        *high = *low;
        return 1;
    }
    const unsigned token = select->GetRangeToken();
    long long a = 0, b = 0;
    if (!ConstantIn(select->GetLeft(), flow, &a) || !ConstantIn(select->GetRight(), flow, &b)) return 0;
    if (token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN) {
        if (b < 1) return 0;
        *low = token == VERI_PARTSELECT_UP ? a : a - b + 1;
        *high = *low + b - 1;
        return 1;
    }
    *low = b;
    *high = a;
    return a >= b;
}

// The memory and the two selects of id[index][select]; null when the name is no such
// select of a RAM.
const VeriIdDef *RamOfWordSelect(const VeriExpression *name, const VeriExpression **index,
                                 const VeriExpression **select)
{
    const Array *indexes = name->GetIndexes();
    const VeriExpression *prefix = name->GetPrefix();
    const VeriIdDef *id = prefix ? prefix->GetReferencedId() : name->GetId();
    if (!id || !elab_ram::RamNetOf(id)) return nullptr;
    if (!indexes || indexes->Size() < 2) return id;
    *index = static_cast<const VeriExpression *>(indexes->At(0));
    if (indexes->Size() == 2) *select = static_cast<const VeriExpression *>(indexes->At(1));
    return id;
}

// Whether a write of a RAM at name may build a clocked write port: in a process with one
// clock edge, not an initial one; else the error.
unsigned WritableHere(const VeriExpression *name, const VeriDataFlow *flow)
{
    if (flow && flow->Clock() && !flow->IsInitial() && s_process && s_writes) return 1;
    name->Error("%s is not yet supported for synthesis", "a write of a RAM outside a process with one clock edge");
    return 0;
}

// The word address of a write of id[index] at name, and where the index addresses a word;
// null after an error (*done 0) or for a write that changes no word (*done 1), the data
// deleted then.
Array *WriteAddress(const VeriExpression *name, const VeriExpression *index, const VeriIdDef *id,
                    const TypeRange *type, VeriDataFlow *flow, VeriNonConstVal *data, unsigned *done, Net **in_range)
{
    *done = 0;
    unsigned outside = 0;
    Array *address = WritableHere(name, flow) ? AddressNets(name, index, id, type, flow, &outside, in_range) : nullptr;
    if (address && !outside) return address;
    *done = address ? 1 : 0;
    delete address;
    delete data;
    return nullptr;
}

// A clocked write port of the address (taken) and data (taken) in the flow's process,
// enabled, once the process ends, where the process reaches it.
unsigned AddWrite(const VeriExpression *name, Net *ram, Array *address, VeriNonConstVal *data, VeriDataFlow *flow,
                  Net *in_range)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    const TypeRange *type = ram->GetTypeRange();
    const unsigned blocking = data->GetFlagBit2();
    // The enable is connected when the process ends; constant 0 until then.
    Instance *port = netlist->AddClockedWritePort(flow->Clock(), VeriNode::Gnd(), address, data->GetNets(), ram,
                                                  name->GetLinefile(), type, nullptr);
    delete address;
    delete data;
    if (!port) {
        name->Error("%s is not yet supported for synthesis", "this write of a RAM");
        return 0;
    }
    MarkPort(port, flow);
    if (blocking) port->SetRamWritePortImmediateUpdate();
    // The hidden variable: 0 where the write is not reached, from the write on 1 where its
    // index addresses a word.
    VeriIdDef *reached = new VeriVariable(Strings::dup(" ram_write_reached"));
    reached->AssignValue(new VeriNonConstVal(VeriNode::Gnd()));
    flow->Assign(reached, new VeriNonConstVal(in_range), 0, 0);
    s_writes->InsertLast(new PendingWrite{port, reached});
    if (s_conditions) s_conditions->Insert(reached);
    return 1;
}

// A write of part of a word, whose address ends with the index of the lowest element of
// the part at level: a blocking write is made one write per element, as the forwarding to
// the later reads of the process tells the bits of a port apart by element.
unsigned AddPartWrite(const VeriExpression *name, Net *ram, Array *address, VeriNonConstVal *data, VeriDataFlow *flow,
                      Net *in_range, const TypeRange *level)
{
    const TypeRange *element = level ? level->ElementType() : nullptr;
    const unsigned element_bits = element ? (unsigned)element->NumBits() : 1;
    const unsigned index_bits = level ? level->IndexWidth() : 0;
    const unsigned count = element_bits ? data->Size() / element_bits : 0;
    if (!data->GetFlagBit2() || count < 2 || count * element_bits != data->Size() || index_bits > address->Size() ||
        index_bits >= 8 * sizeof(unsigned long long))
        return AddWrite(name, ram, address, data, flow, in_range);
    const unsigned at = address->Size() - index_bits;
    unsigned long long low = 0;
    for (unsigned b = 0; b < index_bits; b++) {
        const Net *bit = static_cast<const Net *>(address->At(at + b));
        if (bit != VeriNode::Pwr() && bit != VeriNode::Gnd()) return AddWrite(name, ram, address, data, flow, in_range);
        low = (low << 1) | (bit == VeriNode::Pwr() ? 1 : 0);
    }
    unsigned ok = 1;
    for (unsigned j = 0; ok && j < count; j++) {
        Array *element_address = new Array(address->Size());
        for (unsigned k = 0; k < address->Size(); k++) element_address->InsertLast(address->At(k));
        for (unsigned b = 0; b < index_bits; b++)
            element_address->Insert(at + b, ((low + j) >> (index_bits - 1 - b)) & 1 ? VeriNode::Pwr() : VeriNode::Gnd());
        VeriNonConstVal *part = elab_util::Nets(data->SelectRange(element_bits, j * element_bits, nullptr));
        if (part) part->SetFlagBit2();
        ok = part ? AddWrite(name, ram, element_address, part, flow, in_range) : 0;
        if (!part) delete element_address;
    }
    delete address;
    delete data;
    return ok;
}

// The identifiers each initial construct of a unit names: 1 in statements only, 2 also as
// an argument of a system task or function ($readmem and the like).
class NamesIds : public VeriVisitor {
public:
    explicit NamesIds(Map &found) : _found(found) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetId();
        if (!id) return;
        const uintptr_t level = 1 + (_in_system_call ? 1 : 0);
        if ((uintptr_t)_found.GetValue(id) < level) _found.Insert(id, (const void *)level, 1);
    }
    void VisitSystemTaskEnable(VeriSystemTaskEnable &node) override
    {
        _in_system_call++;
        VeriVisitor::VisitSystemTaskEnable(node);
        _in_system_call--;
    }
    void VisitSystemFunctionCall(VeriSystemFunctionCall &node) override
    {
        _in_system_call++;
        VeriVisitor::VisitSystemFunctionCall(node);
        _in_system_call--;
    }

private:
    Map &_found;
    unsigned _in_system_call = 0;
};

// The actuals instances of a unit (in any generate construct) take whole: identifiers named
// as the actual of a port (by name or by position), and the names of ports connected by
// '.name' or '.*' (an identifier of that name).
class ConnectsWhole : public VeriVisitor {
public:
    ConnectsWhole(Set &ids, Set &names) : _ids(ids), _names(names) {}
    // Processes, assignments, subprograms and declarations hold no instances.
    void VisitAlwaysConstruct(VeriAlwaysConstruct &) override {}
    void VisitInitialConstruct(VeriInitialConstruct &) override {}
    void VisitContinuousAssign(VeriContinuousAssign &) override {}
    void VisitTaskDecl(VeriTaskDecl &) override {}
    void VisitFunctionDecl(VeriFunctionDecl &) override {}
    void VisitNetDecl(VeriNetDecl &) override {}
    void VisitDataDecl(VeriDataDecl &) override {}
    void VisitModuleInstantiation(VeriModuleInstantiation &node) override
    {
        const VeriModule *unit = node.GetInstantiatedUnit();
        const Array *insts = node.GetInstances();
        for (unsigned i = 0; insts && i < insts->Size(); i++) {
            const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(i));
            const Array *connects = inst ? inst->GetPortConnects() : nullptr;
            for (unsigned k = 0; connects && k < connects->Size(); k++) {
                const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(k));
                if (!c) continue;
                const VeriExpression *actual = c->IsDotName() ? c->GetPortName() : c->GetNamedFormal() ? c->GetConnection() : c;
                if (actual && actual->GetClassId() == ID_VeriIdRef && actual->GetReferencedId())
                    _ids.Insert(actual->GetReferencedId());
                if (!actual && c->GetNamedFormal()) _names.Insert(c->GetNamedFormal());
                if (c->IsDotStar() && unit && unit->GetPorts()) {
                    for (unsigned j = 0; j < unit->GetPorts()->Size(); j++) {
                        const VeriIdDef *port = static_cast<const VeriIdDef *>(unit->GetPorts()->At(j));
                        if (port && port->Name()) _names.Insert(port->Name());
                    }
                }
            }
        }
    }

private:
    Set &_ids;
    Set &_names;
};

// What the memories of one unit ask of its items, gathered by one walk on the first
// question (a walk per memory made a unit of many memories quadratic).
struct UnitUses {
    const Array *items = nullptr;
    Set whole_ids{POINTER_HASH};
    Set whole_names{STRING_HASH};
    Map initial_names{POINTER_HASH};
};

// The uses of the unit under elaboration (null outside a unit).
UnitUses *s_unit_uses = nullptr;

const Array *PresentUnitItems()
{
    const VeriIdDef *unit = VeriNode::_present_scope ? VeriNode::_present_scope->GetContainingModule() : nullptr;
    return unit && unit->GetModule() ? unit->GetModule()->GetItems() : nullptr;
}

void GatherUses(UnitUses &uses, const Array *items)
{
    uses.items = items;
    ConnectsWhole connects(uses.whole_ids, uses.whole_names);
    NamesIds names(uses.initial_names);
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        connects.TraverseNode(item);
        if (item->GetClassId() == ID_VeriInitialConstruct) names.TraverseNode(item);
    }
}

// The uses of the present unit's items: those of the unit under elaboration, gathered once;
// for items of another unit (no unit started), gathered into the given local memo.
const UnitUses &UsesOfPresentUnit(UnitUses &local)
{
    const Array *items = PresentUnitItems();
    if (s_unit_uses && s_unit_uses->items == items) return *s_unit_uses;
    if (s_unit_uses && !s_unit_uses->items && items) {
        GatherUses(*s_unit_uses, items);
        return *s_unit_uses;
    }
    GatherUses(local, items);
    return local;
}

// Whether an instance of the unit takes the identifier whole as the actual of a port.
unsigned ConnectedWholeToInstance(const UnitUses &uses, const VeriIdDef *id)
{
    return uses.whole_ids.GetItem(id) || (id->Name() && uses.whole_names.GetItem(id->Name())) ? 1 : 0;
}

// Whether an initial construct of the unit names the identifier: 1 in statements only, 2
// also as an argument of a system task or function.
unsigned InitialConstructNames(const UnitUses &uses, const VeriIdDef *id)
{
    return (unsigned)(uintptr_t)uses.initial_names.GetValue(id);
}

// The RAMs an initial construct names, while it is elaborated: each holds a value of its
// bits (x until written) that the construct's statements read and write as the bits of a
// memory of word nets; its final value is the RAM's initial content.
struct HeldRam {
    VeriIdDef *id;
    VeriValue *ram_value;
};

class NamesRams : public VeriVisitor {
public:
    void VisitIdRef(VeriIdRef &node) override
    {
        VeriIdDef *id = node.GetId();
        if (!id || !elab_ram::RamNetOf(id)) return;
        for (const HeldRam &held : _rams)
            if (held.id == id) return;
        _rams.push_back({id, nullptr});
    }
    std::vector<HeldRam> _rams;
};

} // namespace

namespace elab_ram {

void *StartUnit()
{
    UnitUses *outer = s_unit_uses;
    s_unit_uses = new UnitUses;
    return outer;
}

void EndUnit(void *outer)
{
    delete s_unit_uses;
    s_unit_uses = static_cast<UnitUses *>(outer);
}

unsigned ElaborateDecl(Netlist *netlist, VeriIdDef *id, unsigned *made)
{
    *made = 0;
    if (!netlist || !id || !id->IsMultiPortRamCandidate() || !RuntimeVariables::GetInt("veri_extract_multiport_rams"))
        return 0;
    if (id->GetAttribute("no_ram")) {
        id->ClearMultiPortRamCandidate();
        return 0;
    }
    // Contents given by a declaration or by the statements of initial constructs are the
    // RAM's initial value (bounded as memories of word nets are: the contents are built as
    // bits); given by both, or by $readmem, they are the initial values of word nets.
    UnitUses local;
    const UnitUses &uses = UsesOfPresentUnit(local);
    const unsigned initial = InitialConstructNames(uses, id);
    if (initial == 2 || (initial && id->GetInitialValue())) return 0;
    // A memory connected whole to a port of an instance is the bus of its words' nets.
    if (ConnectedWholeToInstance(uses, id)) return 0;
    // A declaration's value that no statement changes is the value of word nets (a table).
    const unsigned assigned = id->IsAssignedSecondBit() || id->IsAssignedBit18() || id->IsAssignedBit19();
    if (id->GetInitialValue() && (id->IsVariableBit28() || !assigned)) return 0;
    VeriConstraint *constraint = id->CreateConstraintDispatch(nullptr, nullptr, 0);
    const unsigned unpacked = constraint && constraint->IsArrayConstraint() && !constraint->IsPacked();
    const VeriConstraint *element = unpacked ? constraint->GetElementConstraint() : nullptr;
    // Words of packed bits only: no reals, strings, structures or further unpacked levels.
    if (!element || element->IsRealType() || element->IsString() || element->IsRecordConstraint() ||
        (element->IsArrayConstraint() && !element->IsPacked()) || !element->NumOfBits()) {
        delete constraint;
        return 0;
    }
    const long long left = constraint->Left(), right = constraint->Right();
    const unsigned long long words = (unsigned long long)(left > right ? left - right : right - left) + 1;
    const unsigned long long word = element->NumOfBits();
    const unsigned long long limit = 1ull << kRamBits;
    const unsigned too_big = words > limit / word || words * word > limit;
    const unsigned long long bits = too_big ? limit + 1 : words * word;
    const int minimum = RuntimeVariables::GetInt("veri_minimum_ram_size");
    const unsigned forced = id->GetAttribute("force_ram") != nullptr;
    if (words < 2 || (!forced && minimum > 0 && bits < (unsigned long long)minimum)) {
        delete constraint;
        return 0;
    }
    if (too_big) {
        id->Error("memory size is larger than 2**%d bits", (int)kRamBits);
        delete constraint;
        return 1;
    }
    const int array_bits = RuntimeVariables::GetInt("veri_max_array_size");
    if ((initial || id->GetInitialValue()) && array_bits >= 0 && array_bits < 40 && bits > (1ull << array_bits)) {
        delete constraint;
        return 0;
    }
    id->Info("extracting RAM for identifier '%s'", id->Name());
    RamNet *ram = new RamNet(id->Name(), bits, id->GetLinefile());
    netlist->AddNet(ram);
    char depth[24], width[24];
    ram->AddAtt(new Att("ORIG_DEPTH", Decimal(words, depth)));
    ram->AddAtt(new Att("ORIG_WIDTH", Decimal(word, width)));
    ram->SetTypeRange(constraint->CreateTypeRange(3, 0, nullptr));
    VeriMultiPortVal *value = new VeriMultiPortVal(new Array(1), ram);
    if (element->IsSigned()) value->SetSigned();
    id->AssignValue(value);
    delete constraint;
    *made = 1;
    return 1;
}

Net *RamNetOf(const VeriIdDef *id)
{
    const VeriValue *value = id ? id->GetElaboratedValue() : nullptr;
    return value && value->IsMultiPortVal() ? value->GetRamNet() : nullptr;
}

unsigned RefuseOtherUse(const VeriTreeNode *at, const VeriIdDef *id)
{
    if (!RamNetOf(id)) return 0;
    at->Error("%s is not yet supported for synthesis", "this use of a RAM");
    return 1;
}

VeriValue *ReadWord(const VeriExpression *name, const VeriIdDef *id, VeriDataFlow *flow)
{
    return ReadWordAt(name, name->GetDimensions(), id, flow);
}

VeriValue *ReadWordAt(const VeriExpression *name, const VeriExpression *index, const VeriIdDef *id, VeriDataFlow *flow)
{
    Net *ram = RamNetOf(id);
    Netlist *netlist = VeriNode::PresentNetlist();
    const TypeRange *type = ram ? ram->GetTypeRange() : nullptr;
    if (!type || !netlist) return nullptr;
    if (flow && flow->IsInitial()) {
        name->Error("%s is not yet supported for synthesis", "a read of a RAM in an initial construct");
        return nullptr;
    }
    unsigned outside = 0;
    Array *address = AddressNets(name, index, id, type, flow, &outside);
    if (!address) return nullptr;
    const unsigned word = WordBits(type);
    Array *data = new Array(word);
    for (unsigned i = 0; i < word; i++) data->InsertLast(outside ? VeriNode::X() : nullptr);
    if (!outside) {
        Instance *port = netlist->AddReadPort(VeriNode::Pwr(), address, data, ram, name->GetLinefile(), type, nullptr);
        if (!port) {
            name->Error("%s is not yet supported for synthesis", "this read of a RAM");
            delete address;
            delete data;
            return nullptr;
        }
        MarkPort(port, flow);
        if (s_reads) s_reads->InsertLast(port);
    }
    delete address;
    VeriNonConstVal *result = new VeriNonConstVal(data);
    if (type->ElementType() && type->ElementType()->IsSigned()) result->SetSigned();
    return result;
}

VeriValue *ReadPart(const VeriExpression *name, VeriDataFlow *flow)
{
    const VeriExpression *index = nullptr, *select = nullptr;
    const VeriIdDef *id = RamOfWordSelect(name, &index, &select);
    Net *ram = RamNetOf(id);
    const TypeRange *type = ram ? ram->GetTypeRange() : nullptr;
    if (!type || !index || index->IsRange()) {
        name->Error("%s is not yet supported for synthesis", "this select of a RAM");
        return nullptr;
    }
    // The word through a read port, then the selects after the word index in it (packed
    // elements, bits and parts, constant or variable) as in any packed value of its type.
    VeriConstraint *constraint = id->CreateConstraintDispatch(nullptr, nullptr, 0);
    const VeriConstraint *element = constraint ? constraint->GetElementConstraint() : nullptr;
    VeriValue *word = element ? ReadWordAt(name, index, id, flow) : nullptr;
    VeriValue *part = word ? elab_members::ReadSelects(name, const_cast<VeriIdDef *>(id), element, word,
                                                       name->GetIndexes(), 1, flow)
                           : nullptr;
    delete word;
    delete constraint;
    return part;
}

unsigned IsWordSelect(const VeriExpression *name)
{
    const VeriExpression *index = nullptr, *select = nullptr;
    return RamOfWordSelect(name, &index, &select) ? 1 : 0;
}

// The writes of a part of a RAM word at a variable base (+:/-: of count elements of level, or
// one element at a variable index): one write port per base value that the base's nets can
// hold, at that part's address, enabled where the base holds the value; a base value that puts
// the part partly outside the word writes the elements inside it, one wholly outside writes
// nothing. Address and data are taken.
unsigned AddVariablePartWrites(const VeriExpression *name, const VeriExpression *select, const TypeRange *level,
                               long long count, Net *ram, Array *address, VeriNonConstVal *data, VeriDataFlow *flow,
                               Net *in_range)
{
    const long long left = level->LeftBound(), right = level->RightBound();
    const VeriExpression *base_expr = select->IsRange() ? select->GetLeft() : select;
    VeriNonConstVal *base = elab_util::Nets(base_expr->Evaluate(0, flow, nullptr, nullptr));
    if (base && !base_expr->IsSignedExpr()) base->ClearSigned();
    if (base) base->Minimize();
    constexpr unsigned kMaxBaseBits = 12;
    if (!base || !base->Size() || base->Size() > kMaxBaseBits || base->IsSigned()) {
        if (base) name->Error("%s is not yet supported for synthesis", "this select of a RAM word");
        delete base;
        delete address;
        delete data;
        return 0;
    }
    const unsigned bits = base->Size();
    const unsigned token = select->GetRangeToken();
    const unsigned element_bits = data->Size() / (unsigned)count;
    unsigned ok = 1;
    for (long long v = 0; ok && v < (1ll << bits); v++) {
        Net *hit = in_range ? in_range : VeriNode::Pwr();
        for (unsigned b = 0; b < bits && hit != VeriNode::Gnd(); b++) {
            Net *n = base->GetNet(b);
            hit = name->AndNets(hit, ((v >> b) & 1) ? n : name->InvertNet(n));
        }
        if (hit == VeriNode::Gnd()) continue;
        const long long low = token == VERI_PARTSELECT_UP ? v : v - count + 1, high = low + count - 1;
        if (high < right || low > left) continue;
        const long long from = low < right ? right : low, to = high > left ? left : high;
        Array *at = new Array(address->Size() + level->IndexWidth());
        for (unsigned k = 0; k < address->Size(); k++) at->InsertLast(address->At(k));
        for (unsigned b = level->IndexWidth(); b-- > 0;)
            at->InsertLast(((unsigned long long)from >> b) & 1 ? VeriNode::Pwr() : VeriNode::Gnd());
        VeriNonConstVal *part = elab_util::Nets(data->SelectRange((unsigned)(to - from + 1) * element_bits,
                                                                  (unsigned)(from - low) * element_bits, nullptr));
        // A blocking write stays one for the later reads of the process.
        if (part && data->GetFlagBit2()) part->SetFlagBit2();
        ok = part ? AddPartWrite(name, ram, at, part, flow, hit, level) : 0;
        if (!part) delete at;
    }
    delete base;
    delete address;
    delete data;
    return ok;
}

// The writes of a part of a RAM word below an element at a variable index of an earlier
// level: one write port per index value that the index's nets can hold and that the level
// has, its index bits at address position 'at', enabled where the index holds the value; an
// index outside the level writes nothing. A last select at a variable index or base
// (variable) is written per value of it in turn. Address and data are taken.
unsigned AddVariableElementWrites(const VeriExpression *name, const VeriExpression *select, const TypeRange *level,
                                  unsigned at, Net *ram, Array *address, VeriNonConstVal *data, VeriDataFlow *flow,
                                  Net *in_range, const TypeRange *last_level, const VeriExpression *variable,
                                  const TypeRange *variable_level, long long count)
{
    const long long left = level->LeftBound(), right = level->RightBound();
    const unsigned index_bits = level->IndexWidth();
    VeriNonConstVal *index = elab_util::Nets(select->Evaluate(0, flow, nullptr, nullptr));
    if (index && !select->IsSignedExpr()) index->ClearSigned();
    if (index) index->Minimize();
    constexpr unsigned kMaxIndexBits = 12;
    unsigned ok = index && index->Size() && index->Size() <= kMaxIndexBits && !index->IsSigned() &&
                  at + index_bits <= address->Size();
    if (!ok && index) name->Error("%s is not yet supported for synthesis", "this select of a RAM word");
    const unsigned bits = ok ? index->Size() : 0;
    for (long long v = 0; ok && v < (1ll << bits); v++) {
        if (v < right || v > left) continue;
        Net *hit = in_range ? in_range : VeriNode::Pwr();
        for (unsigned b = 0; b < bits && hit != VeriNode::Gnd(); b++) {
            Net *n = index->GetNet(b);
            hit = name->AndNets(hit, ((v >> b) & 1) ? n : name->InvertNet(n));
        }
        if (hit == VeriNode::Gnd()) continue;
        Array *element_address = new Array(address->Size());
        for (unsigned k = 0; k < address->Size(); k++) element_address->InsertLast(address->At(k));
        for (unsigned b = 0; b < index_bits; b++)
            element_address->Insert(at + b, ((unsigned long long)v >> (index_bits - 1 - b)) & 1 ? VeriNode::Pwr() : VeriNode::Gnd());
        VeriNonConstVal *copy = elab_util::Nets(data->SelectRange(data->Size(), 0, nullptr));
        if (copy && data->GetFlagBit2()) copy->SetFlagBit2();
        if (copy && variable)
            ok = AddVariablePartWrites(name, variable, variable_level, count, ram, element_address, copy, flow, hit);
        else
            ok = copy ? AddPartWrite(name, ram, element_address, copy, flow, hit, last_level) : 0;
        if (!copy) delete element_address;
    }
    delete index;
    delete address;
    delete data;
    return ok;
}

unsigned WriteWord(const VeriExpression *name, const VeriIdDef *id, VeriValue *value, VeriDataFlow *flow)
{
    Net *ram = RamNetOf(id);
    Netlist *netlist = VeriNode::PresentNetlist();
    const TypeRange *type = ram ? ram->GetTypeRange() : nullptr;
    VeriNonConstVal *data = elab_util::Nets(value);
    if (!type || !netlist || !data) {
        delete data;
        return 0;
    }
    unsigned done = 0;
    Net *in_range = nullptr;
    Array *address = WriteAddress(name, name->GetDimensions(), id, type, flow, data, &done, &in_range);
    if (!address) return done;
    data->Resize(WordBits(type));
    return AddWrite(name, ram, address, data, flow, in_range);
}

unsigned WritePart(const VeriExpression *name, VeriValue *value, VeriDataFlow *flow)
{
    const VeriExpression *index = nullptr, *select = nullptr;
    const VeriIdDef *id = RamOfWordSelect(name, &index, &select);
    Net *ram = RamNetOf(id);
    const TypeRange *type = ram ? ram->GetTypeRange() : nullptr;
    const Array *indexes = name->GetIndexes();
    VeriNonConstVal *data = elab_util::Nets(value);
    if (!type || !data || !index || index->IsRange() || !indexes || indexes->Size() < 2) {
        if (type && data) name->Error("%s is not yet supported for synthesis", "this select of a RAM");
        delete data;
        return 0;
    }
    // The address bits after the word's, level by level of the word's packed dimensions: the
    // index of the element selected, or of the lowest of a part, at that level's address
    // width (the index itself: the port subtracts the level's low bound).
    Array tail(8);
    unsigned width = 0;
    const TypeRange *level = type->ElementType();
    // A last +:/-: select with a variable base, or a last element at a variable index: its
    // level, element count and element width.
    const VeriExpression *variable = nullptr;
    const TypeRange *variable_level = nullptr;
    long long count = 0;
    unsigned element_bits = 0;
    // A constant last select clipped to the word: the data width it names, and the bits below
    // the word that the clip cuts off.
    unsigned clip_full = 0, clip_cut = 0;
    // An element at a variable index of an earlier level: the select, its level and where
    // its index bits start in the tail.
    const VeriExpression *middle = nullptr;
    const TypeRange *middle_level = nullptr;
    unsigned middle_at = 0;
    // The level of the last constant select, whose index ends the address.
    const TypeRange *last_level = nullptr;
    for (unsigned i = 1; i < indexes->Size(); i++) {
        const VeriExpression *step = static_cast<const VeriExpression *>(indexes->At(i));
        const int left = level ? level->LeftBound() : 0, right = level ? level->RightBound() : 0;
        long long low = 0, high = 0;
        const unsigned token = step && step->IsRange() ? step->GetRangeToken() : 0;
        const unsigned variable_element = step && !step->IsRange() && !ConstantIn(step, flow, &low);
        if (variable_element) count = 1;
        if (step && level && level->IsArray() && left >= right && i + 1 == indexes->Size() &&
            (variable_element || ((token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN) &&
                                  ConstantIn(step->GetRight(), flow, &count) && !ConstantIn(step->GetLeft(), flow, &low))) &&
            count >= 1 && count <= (long long)left - right + 1) {
            variable = step;
            variable_level = level;
            const TypeRange *element = level->ElementType();
            element_bits = (unsigned)(element ? element->NumBits() : 1);
            width = (unsigned)count * element_bits;
            break;
        }
        // An element at a variable index before the last select: its level and the place of
        // its index bits in the tail, written once per index value below.
        if (variable_element && !middle && level && level->IsArray() && left >= right && i + 1 < indexes->Size()) {
            middle = step;
            middle_level = level;
            middle_at = tail.Size();
            for (unsigned b = level->IndexWidth(); b-- > 0;) tail.InsertLast(VeriNode::Gnd());
            level = level->ElementType();
            continue;
        }
        const unsigned bounded = step && level && level->IsArray() && left >= right && SelectBounds(step, flow, &low, &high);
        // A constant select of the last level reaching outside the word writes the elements
        // inside it (none: nothing), with a warning for each end outside.
        const unsigned clipped = bounded && i + 1 == indexes->Size() && (low < right || high > left);
        if (!bounded || (!clipped && (low < right || high > left)) || (step->IsRange() && i + 1 != indexes->Size())) {
            name->Error("%s is not yet supported for synthesis", "this select of a RAM word");
            delete data;
            return 0;
        }
        const TypeRange *element = level->ElementType();
        const unsigned bits = (unsigned)(element ? element->NumBits() : 1);
        if (clipped) {
            const unsigned up = step->IsRange() && step->GetRangeToken() == VERI_PARTSELECT_UP;
            const long long first = up ? low : high, last = up ? high : low;
            if (first < right || first > left)
                name->Warning("index %d is out of range [%d:%d] for '%s'", (int)first, left, right, id->Name());
            if (last != first && (last < right || last > left))
                name->Warning("index %d is out of range [%d:%d] for '%s'", (int)last, left, right, id->Name());
            if (high < right || low > left) {
                delete data;
                return 1;
            }
            const long long from = low < right ? right : low, to = high > left ? left : high;
            clip_full = (unsigned)(high - low + 1) * bits;
            clip_cut = (unsigned)(from - low) * bits;
            low = from;
            high = to;
        }
        width = (unsigned)(high - low + 1) * bits;
        last_level = level;
        for (unsigned b = level->IndexWidth(); b-- > 0;)
            tail.InsertLast(((unsigned long long)low >> b) & 1 ? VeriNode::Pwr() : VeriNode::Gnd());
        level = step->IsRange() ? nullptr : element;
    }
    if (data->GetFlagBit2() && s_process) s_blocking_part = 1;
    unsigned done = 0;
    Net *in_range = nullptr;
    Array *address = WriteAddress(name, index, id, type, flow, data, &done, &in_range);
    if (!address) return done;
    const unsigned middle_bit = address->Size() + middle_at;
    for (unsigned k = 0; k < tail.Size(); k++) address->InsertLast(tail.At(k));
    if (clip_full) {
        data->Resize(clip_full);
        VeriNonConstVal *inside = elab_util::Nets(data->SelectRange(width, clip_cut, nullptr));
        if (inside && data->GetFlagBit2()) inside->SetFlagBit2();
        delete data;
        data = inside;
        if (!data) {
            delete address;
            return 0;
        }
    }
    data->Resize(width);
    if (middle)
        return AddVariableElementWrites(name, middle, middle_level, middle_bit, ram, address, data, flow, in_range, last_level,
                                        variable, variable_level, count);
    if (!variable) return AddPartWrite(name, ram, address, data, flow, in_range, last_level);
    return AddVariablePartWrites(name, variable, variable_level, count, ram, address, data, flow, in_range);
}

unsigned IsWriteCondition(const VeriIdDef *id)
{
    return s_conditions && s_conditions->Get(id) ? 1 : 0;
}

ProcessWrites::ProcessWrites()
{
    s_process = 1;
    if (!s_writes) s_writes = new Array(4);
    if (!s_conditions) s_conditions = new Set(POINTER_HASH);
    if (!s_reads) s_reads = new Array(4);
    s_blocking_part = 0;
}

ProcessWrites::~ProcessWrites()
{
    for (unsigned i = 0; s_writes && i < s_writes->Size(); i++) {
        PendingWrite *write = static_cast<PendingWrite *>(s_writes->At(i));
        write->reached->AssignValue(nullptr);
        delete write->reached;
        delete write;
    }
    delete s_writes;
    s_writes = nullptr;
    delete s_conditions;
    s_conditions = nullptr;
    delete s_reads;
    s_reads = nullptr;
    s_blocking_part = 0;
    s_process = 0;
}

void ProcessWrites::Finish(VeriDataFlow *root)
{
    for (unsigned i = 0; s_writes && i < s_writes->Size(); i++) {
        PendingWrite *write = static_cast<PendingWrite *>(s_writes->At(i));
        const VeriValue *reached = root->GetValue(write->reached);
        Net *enable = reached && reached->Size() == 1 ? reached->GetNet(0) : nullptr;
        Port *control = write->port->View()->GetControl();
        write->port->Disconnect(control);
        write->port->Connect(control, enable ? enable : VeriNode::Gnd());
        root->RemoveValue(write->reached);
    }
    if (!s_blocking_part) return;
    // Each read takes the data of the blocking writes before it in the process in the
    // netlist, once the unit is elaborated (the values of the process hold its nets now).
    for (unsigned i = 0; s_reads && i < s_reads->Size(); i++)
        static_cast<Instance *>(s_reads->At(i))->AddAtt(new Att(" forward_blocking_writes", "1"));
}

void *HoldRamsOfInitial(const VeriModuleItem *construct)
{
    NamesRams visit;
    visit.TraverseNode(const_cast<VeriModuleItem *>(construct));
    if (visit._rams.empty()) return nullptr;
    std::vector<HeldRam> *held = new std::vector<HeldRam>(visit._rams);
    for (HeldRam &ram : *held) {
        VeriValue *value = ram.id->GetElaboratedValue();
        // Bounded when the RAM was made (as memories of word nets are).
        const unsigned bits = (unsigned)RamNetOf(ram.id)->Size();
        Array *nets = new Array(bits);
        for (unsigned k = 0; k < bits; k++) nets->InsertLast(VeriNode::X());
        ram.ram_value = value->Copy();
        VeriNonConstVal *contents = new VeriNonConstVal(nets);
        if (ram.ram_value->IsSigned()) contents->SetSigned();
        ram.id->AssignValue(contents);
    }
    return held;
}

void ReleaseRamsOfInitial(void *held_rams)
{
    std::vector<HeldRam> *held = static_cast<std::vector<HeldRam> *>(held_rams);
    if (!held) return;
    for (HeldRam &ram : *held) ram.id->AssignValue(ram.ram_value);
    delete held;
}

} // namespace elab_ram


// Checks of module, checker and gate instantiations, generate blocks, system timing checks
// and UDP tables.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "veri_file.h"

namespace {

unsigned g_within_generate_region = 0;
// 1 while the branches of an if- or case-generate are resolved with their messages dropped.
unsigned g_suppressing_branches = 0;

unsigned IsChargeStrength(unsigned token) { return token == VERI_LARGE || token == VERI_MEDIUM || token == VERI_SMALL; }

unsigned In(unsigned token, std::initializer_list<unsigned> tokens)
{
    for (unsigned t : tokens)
        if (t == token) return 1;
    return 0;
}

// ---- Parameter actuals ----

// An empty entry between two given ones is an extra comma. A leading empty entry leaves the
// first parameter at its default and a trailing comma after the last actual is accepted as
// the installed yosys maps write it; neither is reported.
void CheckParameterActuals(const VeriModuleInstantiation &inst)
{
    const Array *values = inst.GetParamValues();
    if (!values) return;
    unsigned ordered_seen = 0, named_seen = 0, extra_comma = 0;
    const VeriExpression *before_empty = nullptr, *last = nullptr;
    unsigned empty_pending = 0;
    Set names(STRING_HASH);
    for (unsigned i = 0; i < values->Size(); i++) {
        const VeriExpression *value = static_cast<const VeriExpression *>(values->At(i));
        if (!value || value->IsPortOpen()) {
            if (last && !empty_pending && !extra_comma) before_empty = last;
            if (last) empty_pending = 1;
            continue;
        }
        if (empty_pending) extra_comma = 1;
        empty_pending = 0;
        last = value;
        const char *formal = value->GetNamedFormal();
        if (formal) {
            if (ordered_seen) value->Error("parameter connections cannot be mixed ordered and named");
            named_seen = 1;
            if (!names.Insert(formal)) value->Warning("multiple overrides for parameter '%s'", formal);
        } else {
            if (named_seen) value->Error("parameter connections cannot be mixed ordered and named");
            ordered_seen = 1;
        }
    }
    if (!extra_comma) return;
    const VeriTreeNode *at = before_empty;
    if (!at) at = inst.GetModuleName();
    if (!at) at = &inst;
    at->Error("extra comma in parameter association list is not allowed");
}

// ---- Recursive checker instantiations ----

VeriModule *CheckerNamed(const char *name, VeriScope *scope)
{
    if (!name || !VeriChecker::AnyMade()) return nullptr;
    VeriIdDef *id = scope ? scope->Find(name) : nullptr;
    VeriModule *unit = id && id->IsModuleId() ? id->GetModule() : nullptr;
    if (!unit) {
        VeriLibrary *work = veri_file::GetWorkLibrary();
        unit = work ? work->GetModule(name, 1, 1) : nullptr;
    }
    return unit && unit->IsChecker() ? unit : nullptr;
}

// The checker instantiations among the items (through generate constructs), each with the
// scope it stands in.
void CollectCheckerInstances(const Array *items, VeriScope *scope, Array *insts, Array *scopes, unsigned depth)
{
    if (!items || depth > 64) return;
    for (unsigned i = 0; i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item) continue;
        if (item->GetClassId() == ID_VeriModuleInstantiation) {
            insts->InsertLast(item);
            scopes->InsertLast(scope);
            continue;
        }
        if (item->IsGenerateConstruct() || item->IsGenerateBlock()) {
            VeriScope *own = item->LocalScope();
            CollectCheckerInstances(item->GetItems(), own ? own : scope, insts, scopes, depth + 1);
        }
    }
}

// Walks the checkers instantiated from the checker; an instantiation of a checker that is
// already on the walk is recursive: reported at that instantiation, once.
unsigned WalkCheckers(VeriModule *checker, Set *active, Set *reported, unsigned depth)
{
    if (!checker || depth > 64) return 0;
    unsigned found = 0;
    active->Insert(checker);
    Array insts(4), scopes(4);
    CollectCheckerInstances(checker->GetItems(), checker->LocalScope(), &insts, &scopes, 0);
    for (unsigned i = 0; i < insts.Size(); i++) {
        VeriModuleInstantiation *inst = static_cast<VeriModuleInstantiation *>(insts.At(i));
        VeriModule *target = CheckerNamed(inst->GetInstantiatedUnitName(), static_cast<VeriScope *>(scopes.At(i)));
        if (!target) continue;
        if (active->GetItem(target)) {
            if (reported->Insert(inst))
                inst->Error("illegal recursive %s instantiation of '%s'", "checker", target->Name() ? target->Name() : "");
            found = 1;
            continue;
        }
        found |= WalkCheckers(target, active, reported, depth + 1);
    }
    active->Remove(checker);
    return found;
}

// Instantiations already reported as recursive (kept for the run, so that every outer
// instantiation of the same checker does not report them again).
Set *g_reported_checker_insts = nullptr;

// ---- Gates ----

unsigned IsSwitch(unsigned gate)
{
    return In(gate, {VERI_CMOS, VERI_NMOS, VERI_PMOS, VERI_RCMOS, VERI_RNMOS, VERI_RPMOS, VERI_RTRAN, VERI_RTRANIF0,
                     VERI_RTRANIF1, VERI_TRAN, VERI_TRANIF0, VERI_TRANIF1});
}

void CheckGateStrength(const VeriGateInstantiation &gate)
{
    const VeriStrength *strength = gate.GetStrength();
    if (!strength) return;
    const unsigned type = gate.GetInstType();
    const unsigned pull = type == VERI_PULLUP || type == VERI_PULLDOWN;
    const unsigned first = strength->GetLVal(), second = strength->GetRVal();
    const char *keyword = VeriNode::PrintToken(type);
    if (first && !IsChargeStrength(first) && !second && !pull)
        gate.Error("both strengths are required for %s", "gate instantiation");
    if (IsSwitch(type)) {
        gate.Error("strength is not allowed in %s switch", keyword);
    } else if (pull) {
        if (In(first, {VERI_HIGHZ0, VERI_HIGHZ1}) || In(second, {VERI_HIGHZ0, VERI_HIGHZ1})) {
            gate.Warning("highz1/highz0 is not allowed as %s strength", keyword);
        } else if (first && !second) {
            const unsigned one = VeriStrength::IsStrength1(first);
            if ((type == VERI_PULLUP && !one) || (type == VERI_PULLDOWN && one))
                gate.Warning("illegal %s strength %s; expected %s specification", keyword, VeriNode::PrintToken(first),
                             type == VERI_PULLUP ? "strength1" : "strength0");
        }
    }
}

void CheckGateDelays(const VeriGateInstantiation &gate)
{
    const Array *delays = gate.GetDelay();
    const unsigned n = delays ? delays->Size() : 0;
    if (!n) return;
    const unsigned type = gate.GetInstType();
    if (In(type, {VERI_BUFIF0, VERI_BUFIF1, VERI_CMOS, VERI_NMOS, VERI_NOTIF0, VERI_NOTIF1, VERI_PMOS, VERI_RCMOS,
                  VERI_RNMOS, VERI_RPMOS})) {
        if (n > 3) gate.Error("too many delays in gate instantiation");
    } else if (In(type, {VERI_PULLUP, VERI_PULLDOWN, VERI_RTRAN, VERI_TRAN})) {
        gate.Error("too many delays in gate instantiation");
    } else if (n == 3) {
        gate.Warning("%s delay form with this gate is not supported", "three");
    } else if (n > 3) {
        gate.Error("too many delays in gate instantiation");
    }
}

void CheckGateTerminals(const VeriGateInstantiation &gate, const VeriIdDef *inst)
{
    const unsigned type = gate.GetInstType();
    if (!VeriNode::IsSystemVerilog()) {
        const VeriRange *dims = inst->GetDimensions();
        if (dims && dims->GetNext())
            inst->Error("multiple dimensions in %s instantiation is not allowed in this mode of Verilog", "gate");
    }
    const Array *terminals = inst->GetPortConnects();
    const unsigned n = terminals ? terminals->Size() : 0;
    if (In(type, {VERI_BUFIF0, VERI_BUFIF1, VERI_NMOS, VERI_NOTIF0, VERI_NOTIF1, VERI_PMOS, VERI_RNMOS, VERI_RPMOS,
                  VERI_RTRANIF0, VERI_RTRANIF1, VERI_TRANIF0, VERI_TRANIF1})) {
        if (n != 3) inst->Error("need %d terminals to this gate", 3);
    } else if (In(type, {VERI_CMOS, VERI_RCMOS})) {
        if (n != 4) inst->Error("need %d terminals to this gate", 4);
    } else if (In(type, {VERI_RTRAN, VERI_TRAN})) {
        if (n != 2) inst->Error("need %d terminals to this gate", 2);
    } else if (In(type, {VERI_PULLUP, VERI_PULLDOWN})) {
        if (n != 1) inst->Error("too many actuals in instantiation");
    } else if (n < 2) {
        inst->Error("need at least one output and one input to this gate");
    }
    for (unsigned t = 0; t < n; t++) {
        const VeriExpression *terminal = static_cast<const VeriExpression *>(terminals->At(t));
        if (!terminal || terminal->IsPortOpen()) {
            inst->Error("gate has an unconnected terminal");
        } else if (terminal->GetNamedFormal()) {
            terminal->Error("name-based port connection is not allowed in a gate instantiation");
        }
    }
}

// ---- UDP tables ----

// A table row as printed: every edge code written out.
char *RowText(const char *row)
{
    unsigned len = 1;
    for (const char *c = row; *c; c++) {
        const char *edge = VeriNode::PrintUdpEdge(*c);
        len += edge ? (unsigned)strlen(edge) : 1;
    }
    char *text = Strings::allocate(len);
    char *to = text;
    for (const char *c = row; *c; c++) {
        const char *edge = VeriNode::PrintUdpEdge(*c);
        if (edge) {
            for (const char *e = edge; *e; e++) *to++ = *e;
        } else {
            *to++ = *c;
        }
    }
    *to = 0;
    return text;
}

unsigned IsEdgeSymbol(char c) { return VeriNode::PrintUdpEdge(c) || c == 'r' || c == 'f' || c == 'p' || c == 'n' || c == '*'; }

// Whether a table symbol stands only for itself (a level or an elementary transition): two
// such symbols overlap only when they are equal.
unsigned IsElementaryUdpSymbol(char c)
{
    Set covers(NUMBER_HASH, 2);
    VeriNode::ExpandUdpSymbol(c, &covers);
    return covers.Size() == 1 && covers.GetItem(reinterpret_cast<void *>(static_cast<uintptr_t>(static_cast<unsigned char>(c))));
}

unsigned InputsOverlap(const char *a, const char *b, unsigned inputs)
{
    for (unsigned i = 0; i < inputs; i++)
        if (!VeriNode::UdpSymbolsOverlap(a[i], b[i])) return 0;
    return 1;
}

// Whether two overlapping sequential rows agree (s, n: this row; s2, n2: the earlier one).
unsigned SequentialRowsAgree(char s, char n, char s2, char n2)
{
    if (n == '-') return n2 == '-' || n2 == s || (s == '?' && n2 == s2);
    if (n2 != '-') return n == n2;
    return s2 == n || (s == n && s2 == '?');
}

unsigned IsRegPort(const VeriIdDef *port)
{
    const VeriDataType *type = port->GetDataType();
    return port->GetNetKind() == VERI_REG || port->GetType() == VERI_REG || (type && type->GetType() == VERI_REG);
}

// The ports of a primitive: scalars, one output and first, no inout, reg only for the output
// of a sequential table; nothing declared but the ports.
void CheckUdpPorts(const VeriTable &table, const VeriModule &primitive, VeriScope *scope)
{
    const Array *ports = primitive.GetPorts();
    unsigned outputs = 0;
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        if (!port) continue;
        const VeriDataType *type = port->GetDataType();
        if (port->GetDimensions() || (type && type->GetDimensions())) port->Error("every UDP port must be a scalar");
        const unsigned dir = port->GetDir();
        if (dir == VERI_OUTPUT) {
            outputs++;
            if (i) port->Error("first port of a UDP must be an output port");
        } else if (dir == VERI_INOUT) {
            port->Error("inout ports are not allowed on a UDP");
        }
        const unsigned reg = IsRegPort(port);
        if (table.IsCombinational() && reg) port->Error("combinational UDP port '%s' cannot be reg", port->Name() ? port->Name() : "");
        if (table.IsSequential() && dir == VERI_OUTPUT && !reg)
            port->Error("sequential UDP output port '%s' must be reg", port->Name() ? port->Name() : "");
    }
    if (!outputs) primitive.Error("UDP has no output");
    const Map *decls = scope ? scope->GetDeclarations() : nullptr;
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(decls->GetValueAt(i));
        if (!id || id->IsPort() || id == primitive.GetId()) continue;
        id->Error("identifier '%s' is not in the UDP port list", id->Name() ? id->Name() : "");
    }
}

// The labels of the blocks that form the branches of one if- or case-generate (nested
// conditionals of a branch included, as in else-if chains) land in the scope around the
// construct: the chain is walked with a work list, so long chains use no stack.
void CollectBranchLabels(VeriModuleItem *construct, Array *labels)
{
    Array pending(4);
    pending.InsertLast(construct);
    while (pending.Size()) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(pending.RemoveLast());
        if (!item) continue;
        if (item->IsGenerateBlock()) {
            VeriIdDef *label = item->GetId();
            if (label && !label->HasGeneratedName() && label->Name() && label->Name()[0] != ' ') labels->InsertLast(label);
            continue;
        }
        if (item->GetClassId() == ID_VeriGenerateConditional) {
            const VeriGenerateConditional *cond = static_cast<const VeriGenerateConditional *>(item);
            // Pushed in reverse, so that the then branch is taken first.
            pending.InsertLast(cond->GetElseItem());
            pending.InsertLast(cond->GetThenItem());
        } else if (item->GetClassId() == ID_VeriGenerateCase) {
            const Array *case_items = static_cast<const VeriGenerateCase *>(item)->GetCaseItems();
            for (unsigned i = case_items ? case_items->Size() : 0; i > 0; i--) {
                const VeriGenerateCaseItem *case_item = static_cast<const VeriGenerateCaseItem *>(case_items->At(i - 1));
                if (case_item) pending.InsertLast(case_item->GetItem());
            }
        }
    }
}

} // namespace

unsigned VeriItemChecks::BeginGenerateBranches()
{
    if (g_suppressing_branches || !RuntimeVariables::GetInt("veri_ignore_messages_from_conditional_gen_stmts_during_parsing"))
        return 0;
    g_suppressing_branches = 1;
    MessagePrinter::BeginSuppression();
    return 1;
}

void VeriItemChecks::EndGenerateBranches(unsigned started)
{
    if (!started) return;
    MessagePrinter::EndSuppression();
    g_suppressing_branches = 0;
}

unsigned VeriItemChecks::WithinGenerateRegion() { return g_within_generate_region; }
void VeriItemChecks::SetWithinGenerateRegion(unsigned flag) { g_within_generate_region = flag; }

unsigned VeriItemChecks::ModuleInstantiation(VeriModuleInstantiation &inst, VeriScope *scope, VeriIdDef **found_out,
                                             unsigned *looked)
{
    CheckParameterActuals(inst);
    const VeriStrength *strength = inst.GetStrength();
    if (strength && strength->GetLVal() && !IsChargeStrength(strength->GetLVal()) && !strength->GetRVal())
        inst.Error("both strengths are required for %s", "udp instantiation");
    VeriName *name = inst.GetModuleName();
    if (!name || !name->IsIdRef()) return 0;
    // A package or class named as the unit.
    VeriIdDef *found = scope && name->GetName() ? scope->Find(name->GetName(), &inst) : nullptr;
    if (found && !found->IsModuleId() && found->IsClassOrInterfaceType()) {
        VeriLibrary *work = veri_file::GetWorkLibrary();
        if (!work || !work->GetModule(name->GetName(), 1, 1)) inst.Error("illegal instantiation of %s '%s'", "class", name->GetName());
    } else if (found && found->IsUnitIdOfPackage() && !found->IsCompilationUnitId()) {
        inst.Error("illegal instantiation of %s '%s'", "package", name->GetName());
    }
    VeriModule *checker = CheckerNamed(name->GetName(), scope);
    if (!checker) {
        if (found_out && looked && scope && name->GetName()) {
            *found_out = found;
            *looked = 1;
        }
        return 0;
    }
    // A checker has no parameters: values given to one would be dropped without a word.
    if (const Array *values = inst.GetParamValues()) {
        for (unsigned i = 0; i < values->Size(); i++) {
            const VeriExpression *value = static_cast<const VeriExpression *>(values->At(i));
            if (!value || value->IsPortOpen()) continue;
            const Array *insts = inst.GetInstances();
            const VeriIdDef *first = insts->Size() ? static_cast<const VeriIdDef *>(insts->At(0)) : nullptr;
            value->Error("too many parameters for %s instance '%s'", "checker",
                         first && first->Name() ? first->Name() : "");
            break;
        }
    }
    // A checker instantiating itself, directly or through others.
    VeriIdDef *containing = scope ? scope->GetContainingModule() : nullptr;
    if (containing && containing->GetModule() == checker) return 0; // reported from the outer walk
    Set active(POINTER_HASH);
    if (!g_reported_checker_insts) g_reported_checker_insts = new Set(POINTER_HASH);
    return WalkCheckers(checker, &active, g_reported_checker_insts, 0);
}

void VeriItemChecks::GateInstantiation(const VeriGateInstantiation &gate)
{
    CheckGateStrength(gate);
    CheckGateDelays(gate);
    const Array *insts = gate.GetInstances();
    for (unsigned i = 0; insts && i < insts->Size(); i++)
        if (const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts->At(i))) CheckGateTerminals(gate, inst);
}

void VeriItemChecks::GenerateBlock(const VeriGenerateBlock &block, VeriScope *scope)
{
    if (scope && !(scope->GetFlags() & 2u) && VeriNode::IsSystemVerilog() && !g_within_generate_region)
        block.Warning("generate block is only allowed inside a loop or conditional generate in SystemVerilog mode");
}

void VeriItemChecks::GenerateBlockLabels(const Array *items, VeriScope *scope)
{
    if (!items || !scope) return;
    // name -> the first branch label of that name; label -> the construct it belongs to.
    Map first_label(STRING_HASH), construct_of(POINTER_HASH);
    const Map *declared = scope->GetDeclarations();
    Array regions(2), positions(2);
    regions.InsertLast(const_cast<Array *>(items));
    positions.InsertLast(nullptr);
    Array labels(4);
    while (regions.Size()) {
        const Array *list = static_cast<const Array *>(regions.GetLast());
        const unsigned at = (unsigned)(uintptr_t)positions.GetLast();
        if (at >= list->Size()) {
            regions.RemoveLast();
            positions.RemoveLast();
            continue;
        }
        positions.Insert(positions.Size() - 1, (void *)(uintptr_t)(at + 1));
        VeriModuleItem *item = static_cast<VeriModuleItem *>(list->At(at));
        if (!item) continue;
        if (item->IsGenerateConstruct()) {
            // The items of a generate region belong to the scope around it.
            if (item->GetItems()) {
                regions.InsertLast(item->GetItems());
                positions.InsertLast(nullptr);
            }
            continue;
        }
        if (item->GetClassId() != ID_VeriGenerateConditional && item->GetClassId() != ID_VeriGenerateCase) continue;
        labels.Reset();
        CollectBranchLabels(item, &labels);
        for (unsigned i = 0; i < labels.Size(); i++) {
            VeriIdDef *label = static_cast<VeriIdDef *>(labels.At(i));
            // Branches of one construct may share a label: only one of them is built.
            VeriIdDef *earlier = static_cast<VeriIdDef *>(first_label.GetValue(label->Name()));
            if (earlier && construct_of.GetValue(earlier) == item) continue;
            if (!earlier && declared) earlier = static_cast<VeriIdDef *>(declared->GetValue(label->Name()));
            if (earlier && earlier != label) {
                label->Error("'%s' is already declared", label->Name());
                earlier->Info("previous declaration of '%s' is from here", label->Name());
                continue;
            }
            first_label.Insert(label->Name(), label);
            construct_of.Insert(label, item);
        }
    }
}

namespace {

// The argument rules of the predefined timing checks. Each letter of the role text is one
// argument position: T a terminal, N the notifier, C a constant limit, E an expression.
struct TimingCheckRule {
    const char *name;
    unsigned at_least, at_most, required;
    const char *roles;
};

const TimingCheckRule *FindTimingCheckRule(const char *name)
{
    static const TimingCheckRule kRules[] = {
        {"$setup", 3, 4, 3, "TTCN"},          {"$hold", 3, 4, 3, "TTCN"},
        {"$recovery", 3, 4, 3, "TTCN"},       {"$removal", 3, 4, 3, "TTCN"},
        {"$skew", 3, 4, 3, "TTCN"},           {"$setuphold", 4, 9, 4, "TTCCNEETT"},
        {"$recrem", 4, 9, 4, "TTCCNEETT"},    {"$timeskew", 3, 6, 3, "TTCNCC"},
        {"$fullskew", 4, 7, 4, "TTCCNCC"},    {"$period", 2, 3, 2, "TCN"},
        {"$width", 2, 4, 2, "TCCN"},          {"$nochange", 4, 5, 4, "TTCCN"},
    };
    if (!name) return nullptr;
    // The name as written may carry its '$' or not.
    const char *bare = name[0] == '$' ? name + 1 : name;
    for (const TimingCheckRule &rule : kRules)
        if (!strcmp(rule.name + 1, bare)) return &rule;
    return nullptr;
}

} // namespace

void VeriItemChecks::TimingCheckArguments(const VeriSystemTimingCheck &check)
{
    const TimingCheckRule *rule = FindTimingCheckRule(check.GetTaskName());
    if (!rule) return;
    const char *bare = rule->name + 1;
    const Array *args = check.GetArgs();
    const unsigned n = args ? args->Size() : 0;
    if (n < rule->at_least) check.Warning("'%s' expects at least %d arguments", bare, rule->at_least);
    else if (n > rule->at_most) check.Warning("'%s' expects at most %d arguments", bare, rule->at_most);
    for (unsigned i = 0; i < n && i < rule->required; i++) {
        if (args->At(i)) continue;
        check.Warning("missing or empty argument against format specification for '%s'", bare);
        break;
    }
}

const char *VeriItemChecks::TimingCheckArgumentRoles(const VeriSystemTimingCheck &check)
{
    const TimingCheckRule *rule = FindTimingCheckRule(check.GetTaskName());
    return rule ? rule->roles : nullptr;
}

unsigned VeriItemChecks::TimingCheckArgumentContext(const char *roles, unsigned position)
{
    // Arguments of other tasks, and those past a check's last position, are plain expressions.
    if (!roles) return 65;
    if (position >= strlen(roles)) return 0;
    switch (roles[position]) {
    case 'T': return 29;  // terminal
    case 'N': return 30;  // notifier
    case 'C': return 9;   // constant limit
    default: return 0;
    }
}

void VeriItemChecks::Table(VeriTable &table, VeriScope *scope)
{
    VeriModule *primitive = table.GetPrimitive();
    if (!primitive) return;
    const Array *ports = primitive->GetPorts();
    const unsigned port_count = ports ? ports->Size() : 0;
    const unsigned inputs = port_count ? port_count - 1 : 0;
    const Array *entries = table.GetTableEntries();
    // Rows by input field. A row of elementary symbols only overlaps the row of its own input
    // field and the rows with wider symbols, so only those are compared with it: a long table
    // of plain rows is checked in linear time.
    Map rows(STRING_HASH);
    Array wide_rows(4);
    unsigned char elementary[256] = {};   // 0: not yet known, 1: elementary, 2: wider
    for (unsigned i = 0; entries && i < entries->Size(); i++) {
        const char *row = static_cast<const char *>(entries->At(i));
        if (!row) continue;
        const char *colon = strchr(row, ':');
        if (!colon) {
            table.Error("table entry without ':' I/O separator : %s", row);
            continue;
        }
        const unsigned len = (unsigned)strlen(row);
        if ((unsigned)(colon - row) != inputs) {
            table.Error("incorrect number of inputs for table entry : %s", row);
            continue;
        }
        unsigned sequential = 0;
        if (len == inputs + 4) {
            if (table.IsCombinational()) {
                table.Error("sequential table entry found in combinational table : %s", row);
                continue;
            }
            table.SetSequential();
            sequential = 1;
        } else if (len == inputs + 2) {
            if (table.IsSequential()) {
                table.Error("missing 'present state' field in sequential table : %s", row);
                continue;
            }
            table.SetCombinational();
        } else {
            table.Error("incorrect output field length found in table : %s", row);
            continue;
        }
        if (sequential && row[inputs + 2] != ':') {
            table.Error("present state output field separator ':' is misplaced : %s", row);
            continue;
        }
        for (unsigned k = 0; k < inputs; k++) {
            if (!IsEdgeSymbol(row[k])) continue;
            const char *edge = VeriNode::PrintUdpEdge(row[k]);
            if (!sequential) {
                table.Error("illegal edge %s in a combinational table", edge ? edge : row);
            } else if (edge && (!strcmp(edge, "(00)") || !strcmp(edge, "(11)") || !strcmp(edge, "(xx)"))) {
                table.Warning("invalid edge specification %s in UDP", edge);
            }
            break;
        }
        const char state = sequential ? row[inputs + 1] : 0;
        const char next = sequential ? row[inputs + 3] : row[inputs + 1];
        char *key = Strings::allocate(inputs + 1);
        memcpy(key, row, inputs);
        key[inputs] = 0;
        unsigned plain = 1;
        for (unsigned k = 0; k < inputs; k++) {
            unsigned char &known = elementary[static_cast<unsigned char>(row[k])];
            if (!known) known = IsElementaryUdpSymbol(row[k]) ? 1 : 2;
            if (known == 2) plain = 0;
        }
        const char *same_inputs = static_cast<const char *>(rows.GetValue(key));
        const unsigned candidates = plain ? wide_rows.Size() + 1 : rows.Size();
        unsigned conflict = 0;
        for (unsigned r = 0; r < candidates && !conflict; r++) {
            const char *earlier = !plain                ? static_cast<const char *>(rows.GetValueAt(r))
                                  : r < wide_rows.Size() ? static_cast<const char *>(wide_rows.At(r))
                                                         : same_inputs;
            if (!earlier || strlen(earlier) != len || !InputsOverlap(earlier, row, inputs)) continue;
            if (!sequential) {
                conflict = earlier[inputs + 1] != next;
                continue;
            }
            const char state2 = earlier[inputs + 1], next2 = earlier[inputs + 3];
            if (state != state2 && state != '?' && state2 != '?') continue;
            conflict = !SequentialRowsAgree(state, next, state2, next2);
        }
        if (conflict) {
            char *text = RowText(row);
            table.Warning("UDP table entry %s conflicts with a previous entry", text);
            Strings::free(text);
        }
        // Keyed on the input field: a row whose inputs are already there is not added.
        if (rows.GetItem(key)) {
            Strings::free(key);
        } else {
            rows.Insert(key, row);
            if (!plain) wide_rows.InsertLast(const_cast<char *>(row));
        }
    }
    for (unsigned r = 0; r < rows.Size(); r++) Strings::free(static_cast<char *>(rows.GetKeyAt(r)));
    CheckUdpPorts(table, *primitive, scope);
}

// RTL elaboration of names that reach into module instances of the unit being elaborated
// (u.x, u.g_impl.c[5], g[2].u.y, u.v.w), read after the instance. The instance's unit is
// elaborated again with one more output port per such name (a probe port), driven by the
// rest of the name evaluated in that unit's scope at the end of its items; the instance
// takes the new netlist (kept apart from the unit's plain one by its cell key) and the probe
// port drives fresh nets of this unit, which the name then reads; a parameter read so is a
// constant kept on the netlist, no port. A name through several instances asks each level
// for the rest of it. A continuous assignment to such a name drives it through an input
// port made the same way. A name out of the unit (`top.u.x`, `u.x` of an instance of a
// unit around it, `$root.top.u.x`, `top.g` of a net or variable of a unit around it,
// `top.g[1].w` of one of a generated scope of that unit) is read through an input port of
// the unit, which the unit that reaches the instance connects when it makes this unit's
// instance (units between pass it on through ports of their own, also for a copy made first
// below another unit); a scope that unit elaborates after the instance sizes the port by its
// declaration and takes fresh nets, joined with the scope's when it is elaborated. A constant
// select of such a name reads the bits of the port carrying it whole. A continuous assignment
// to a net of a unit
// around drives it through an output port made the same way, when nothing else drives that
// net. A process assigning a name inside an instance assigns a variable of its own that
// drives the port. A function of an instance called from outside is computed there from
// input ports its arguments drive. Names into instances elaborated later and names with
// variable indices are refused.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Array.h"
#include "DesignObj.h"
#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriDataFlow.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriUtil_Stat.h"
#include "VeriBaseValue.h"
#include "VeriValue_Elab.h"
#include "hier_tree.h"
#include "veri_file.h"

namespace {

// An instance (one element of an instance array) of a module in the unit being elaborated:
// what it was elaborated with, and the names read through it.
struct Record {
    VeriModule *unit = nullptr;
    const VeriIdDef *inst = nullptr;
    Map *values = nullptr;  // parameter values: name -> constant expression (owned)
    Instance *instance = nullptr;
    Array probes{2};         // the rest texts asked for (owned), in order
    Array probe_lines{2};    // where each was written (LineFileWord)
    Map read{STRING_HASH};   // rest text -> value of this unit's nets (both owned)
    Map written{STRING_HASH};  // rest texts assigned from this unit (owned keys)
    unsigned reelaborating = 0;  // set while the unit is elaborated again for probes
};

struct State {
    Map records{STRING_HASH};  // instance name in the netlist -> Record (both owned)
    Array *probes = nullptr;   // the probes this unit was asked for (owned texts)
    Array *probe_lines = nullptr;  // where each was written (LineFileWord)
    Array names{2};            // the probes analysed (owned): they outlive the unit's other ends
    Map inbound{STRING_HASH};  // upward path text -> value of the input port made for it (both owned)
    Map outbound{STRING_HASH};  // upward path text -> value of the output port driving it (both owned)
    // The nets of this unit that instances drive for upward names (owned copies), and where
    // each port was made: no other driver may join them.
    Array driven_from_below{2};
    Array driven_lines{2};
    const VeriModule *unit = nullptr;
    Netlist *netlist = nullptr;  // the unit's netlist being built
    // Calls through instances sized before they are evaluated, by call and instance (a call
    // in a loop scope reaches an instance per iteration): the probe made for the size (owned
    // text), which the call's first evaluation there takes; the size and sign (keys owned).
    Map sized_probes{STRING_HASH};
    Map call_sizes{STRING_HASH};
    // Names inside instances that processes assign: "instance|rest" -> a variable of no scope
    // whose nets drive the instance's input port for the name (both owned).
    Map process_targets{STRING_HASH};
    // The unit's parameter values while it is elaborated (kept by its elaboration).
    Map *param_values = nullptr;
    Map *param_constraints = nullptr;
    State *outer = nullptr;
    // The values the unit around kept of its generated scopes (elab_interface's, not owned).
    const void *around = nullptr;
    // Upward path text -> x bits sizing a name into a generated scope a unit around elaborates
    // after this unit's instance (both owned).
    Map later{STRING_HASH};
    // Upward path text -> the type a unit around declares a net or variable with, whose
    // selects this unit reads (both owned).
    Map upward_types{STRING_HASH};
    // Upward path text -> the identifier of a later scope's net or variable sized in later.
    Map later_ids{STRING_HASH};
    ~State();
};

State *s_state = nullptr;
// The probes of the next elaboration of s_request_unit (owned texts) and where they were written.
Array *s_request = nullptr;
Array *s_request_lines = nullptr;
const VeriModule *s_request_unit = nullptr;

void FreeTexts(Array *texts)
{
    for (unsigned i = 0; texts && i < texts->Size(); i++) Strings::free(static_cast<char *>(texts->At(i)));
}

State::~State()
{
    MapIterator items;
    for (items.First(&records); MapItem *item = items.Item(); items.Next()) {
        Record *record = static_cast<Record *>(const_cast<void *>(item->Value()));
        VeriModule::DeleteParameterOverrides(record->values);
        FreeTexts(&record->probes);
        MapIterator reads;
        for (reads.First(&record->read); MapItem *read = reads.Item(); reads.Next()) {
            Strings::free(static_cast<char *>(const_cast<void *>(read->Key())));
            delete static_cast<VeriValue *>(const_cast<void *>(read->Value()));
        }
        MapIterator writes;
        for (writes.First(&record->written); MapItem *write = writes.Item(); writes.Next())
            Strings::free(static_cast<char *>(const_cast<void *>(write->Key())));
        delete record;
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    }
    FreeTexts(probes);
    delete probes;
    delete probe_lines;
    for (unsigned i = 0; i < names.Size(); i++) delete static_cast<VeriExpression *>(names.At(i));
    MapIterator targets;
    for (targets.First(&process_targets); MapItem *item = targets.Item(); targets.Next()) {
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
        VeriIdDef *temp = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        temp->AssignValue(nullptr);
        delete temp;
    }
    MapIterator sized;
    for (sized.First(&sized_probes); MapItem *item = sized.Item(); sized.Next()) {
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
        Strings::free(static_cast<char *>(const_cast<void *>(item->Value())));
    }
    MapIterator sizes;
    for (sizes.First(&call_sizes); MapItem *item = sizes.Item(); sizes.Next())
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    for (unsigned i = 0; i < driven_from_below.Size(); i++) delete static_cast<VeriValue *>(driven_from_below.At(i));
    MapIterator ids;
    for (ids.First(&later_ids); MapItem *item = ids.Item(); ids.Next())
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
    MapIterator types;
    for (types.First(&upward_types); MapItem *item = types.Item(); types.Next()) {
        Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
        delete static_cast<VeriConstraint *>(const_cast<void *>(item->Value()));
    }
    for (Map *ports : {&inbound, &outbound, &later}) {
        MapIterator paths;
        for (paths.First(ports); MapItem *item = paths.Item(); paths.Next()) {
            Strings::free(static_cast<char *>(const_cast<void *>(item->Key())));
            delete static_cast<VeriValue *>(const_cast<void *>(item->Value()));
        }
    }
}

void Refuse(const VeriTreeNode *at, const char *what) { at->Error("%s is not yet supported for synthesis", what); }

// The bounds text ("[3:1]") of a name ending in a part-select of constant bounds
// (`u.c[3:1]`); null for any other name.
char *PartSelectText(const VeriExpression *name)
{
    if (name->GetClassId() != ID_VeriIndexedId || !name->GetPrefix()) return nullptr;
    const VeriExpression *range = name->GetDimensions();
    long long left = 0, right = 0;
    if (!range || !range->IsRange() || range->GetRangeToken() || !range->GetLeft() || !range->GetRight() ||
        !elab_util::ConstantInteger(range->GetLeft(), &left) || !elab_util::ConstantInteger(range->GetRight(), &right) ||
        left < -0x7fffffffll || left > 0x7fffffffll || right < -0x7fffffffll || right > 0x7fffffffll)
        return nullptr;
    char bounds[48];
    snprintf(bounds, sizeof bounds, "[%d:%d]", (int)left, (int)right);
    return Strings::dup(bounds);
}

// The path of a name ending in a part-select of constant bounds (`u.c[3:1]`): its prefix's
// path (by the given function) and "[3:1]"; null for any other name.
char *PathWithPartSelect(const VeriExpression *name, char *(*prefix_path)(const VeriExpression *))
{
    char *bounds = PartSelectText(name);
    char *prefix = bounds ? prefix_path(name->GetPrefix()) : nullptr;
    char *path = prefix ? Strings::concat(prefix, bounds) : nullptr;
    Strings::free(prefix);
    Strings::free(bounds);
    return path;
}

// The path of a name from `$root` ("top.u.x" of `$root.top.u.x`); null for any other name or
// a select that is not a constant index.
char *RootedPath(const VeriExpression *name)
{
    Array chain(4);
    const VeriExpression *base = name;
    for (; base && base->GetPrefix(); base = base->GetPrefix()) {
        const unsigned cls = base->GetClassId();
        if (cls != ID_VeriIndexedId && (cls != ID_VeriSelectedName || !base->GetSuffix())) return nullptr;
        chain.InsertLast(const_cast<VeriExpression *>(base));
    }
    if (!base || base->GetClassId() != ID_VeriKeyword || base->GetKeywordToken() != VERI_DOLLAR_ROOT || !chain.Size())
        return nullptr;
    char *path = nullptr;
    for (unsigned k = chain.Size(); k-- > 0;) {
        const VeriExpression *step = static_cast<const VeriExpression *>(chain.At(k));
        char *longer = nullptr;
        long long index = 0;
        if (step->GetClassId() == ID_VeriSelectedName) {
            longer = path ? Strings::concat(path, ".", step->GetSuffix()) : Strings::dup(step->GetSuffix());
        } else if (path && step->GetDimensions() && !step->GetDimensions()->IsRange() &&
                   elab_util::ConstantInteger(step->GetDimensions(), &index)) {
            longer = elab_util::PathWithIndex(path, index);
        }
        Strings::free(path);
        path = longer;
        if (!path) return nullptr;
    }
    return path;
}

// The record of the shortest dotted prefix of the path, ending past its first skip
// characters, that the state holds with something after it, and that rest (*rest, owned);
// null when no such prefix is recorded.
Record *RecordOfPrefix(const State *state, const char *path, size_t skip, char **rest)
{
    Record *found = nullptr;
    char *head = Strings::dup(path);
    for (char *dot = strchr(head + skip, '.'); dot && !found; dot = strchr(dot + 1, '.')) {
        *dot = 0;
        found = static_cast<Record *>(const_cast<void *>(state->records.GetValue(head)));
        *dot = '.';
        if (found && dot[1]) *rest = Strings::dup(dot + 1);
        else found = nullptr;
    }
    Strings::free(head);
    return found;
}

// The record of the instance a name reaches into and the rest of the name below it; null when
// the name reaches into no instance elaborated so far. The name's path is looked up from the
// present scope path outwards (an instance of an enclosing generated scope or of the unit).
Record *Find(const VeriExpression *name, char **rest)
{
    *rest = nullptr;
    if (!s_state || !s_state->records.Size() || !name) return nullptr;
    const unsigned cls = name->GetClassId();
    if (cls != ID_VeriSelectedName && cls != ID_VeriIndexedId) return nullptr;
    // A name of a net, variable or parameter (a structure's member, a select) is no path,
    // also where an instance of an enclosing scope has the same name.
    const VeriExpression *base = name;
    while (base->GetPrefix() && base->GetClassId() != ID_VeriIdRef) base = base->GetPrefix();
    const VeriIdDef *first = base->GetClassId() == ID_VeriIdRef ? base->GetReferencedId() : nullptr;
    if (first && (first->IsNet() || first->IsVar() || first->IsParam())) return nullptr;
    // `$root.top.u.x` read in the top top is `top.u.x` (also with a part-select).
    char *path = RootedPath(name);
    if (!path) path = PathWithPartSelect(name, RootedPath);
    if (path && s_state->outer) {
        Strings::free(path);
        return nullptr;
    }
    if (!path) path = elab_interface::PathText(name);
    if (!path) path = PathWithPartSelect(name, elab_interface::PathText);
    if (!path) return nullptr;
    const char *prefix = elab_util::ScopePrefix();
    // A path from the unit's own name (`top.u.x` in top) starts at the unit.
    const char *unit_name = s_state->unit ? s_state->unit->Name() : nullptr;
    const size_t unit_length = unit_name ? strlen(unit_name) : 0;
    const unsigned from_unit = unit_length && !strncmp(path, unit_name, unit_length) && path[unit_length] == '.' &&
                               (!first || first->IsModuleId());
    if (from_unit) {
        char *below = Strings::dup(path + unit_length + 1);
        Strings::free(path);
        path = below;
    }
    Record *found = nullptr;
    for (size_t length = from_unit ? 0 : strlen(prefix); !found;) {
        char *head = Strings::dup(prefix);
        head[length] = 0;
        char *full = Strings::concat(head, path);
        Strings::free(head);
        // The outermost instance of the path: the shortest head of it that names one.
        found = RecordOfPrefix(s_state, full, length, rest);
        Strings::free(full);
        if (found || !length) break;
        length--;
        while (length && prefix[length - 1] != '.') length--;
    }
    Strings::free(path);
    return found;
}


// The record of the instance an upward name reaches (`top.u.x` read below top, or `u.x`
// naming an instance of a unit around the present one), the state of the unit it is made in
// and the rest below it; null for any other name. The units around are searched outwards:
// the first whose name is the name's first part, or that declares that part, is the one (an
// instance it has not made yet is not reached). Only instances at the unit level are reached.
Record *FindUpward(const VeriExpression *name, char **path, char **rest, State **owner)
{
    *path = nullptr;
    *rest = nullptr;
    *owner = nullptr;
    if (!s_state || !s_state->outer || !name) return nullptr;
    const unsigned cls = name->GetClassId();
    if (cls != ID_VeriSelectedName && cls != ID_VeriIndexedId) return nullptr;
    // `$root.top.u.x` read below the top top.
    char *rooted = RootedPath(name);
    State *outermost = s_state;
    while (outermost->outer) outermost = outermost->outer;
    if (rooted) {
        const char *top = outermost->unit ? outermost->unit->Name() : nullptr;
        const size_t length = top ? strlen(top) : 0;
        Record *found = length && !strncmp(rooted, top, length) && rooted[length] == '.'
                            ? RecordOfPrefix(outermost, rooted + length + 1, 0, rest)
                            : nullptr;
        if (found) {
            *path = rooted;
            *owner = outermost;
        } else {
            Strings::free(rooted);
        }
        return found;
    }
    const VeriExpression *base = name;
    while (base->GetPrefix() && base->GetClassId() != ID_VeriIdRef) base = base->GetPrefix();
    if (base->GetClassId() != ID_VeriIdRef || !base->GetName()) return nullptr;
    // The first name is nothing of the present unit.
    const VeriIdDef *first = base->GetReferencedId();
    if (first && !first->IsModuleId()) return nullptr;
    VeriScope *scope = s_state->unit ? s_state->unit->LocalScope() : nullptr;
    const VeriIdDef *local = scope ? scope->Find(base->GetName()) : nullptr;
    if ((local && !local->IsModuleId()) || (s_state->unit && Strings::equal(base->GetName(), s_state->unit->Name())))
        return nullptr;
    State *outer = s_state->outer;
    for (; outer && outer->unit; outer = outer->outer) {
        if (Strings::equal(base->GetName(), outer->unit->Name())) break;
        VeriScope *around = outer->unit->LocalScope();
        const VeriIdDef *declared = around ? around->Find(base->GetName()) : nullptr;
        if (declared && !declared->IsModuleId()) break;
    }
    if (!outer || !outer->unit || !outer->records.Size()) return nullptr;
    char *text = elab_interface::PathText(name);
    if (!text) return nullptr;
    // From the unit's name, or from an instance of it.
    const char *below = text;
    const size_t outer_length = strlen(outer->unit->Name());
    if (!strncmp(text, outer->unit->Name(), outer_length) && text[outer_length] == '.') below = text + outer_length + 1;
    Record *found = RecordOfPrefix(outer, below, 0, rest);
    if (found) {
        *path = text;
        *owner = outer;
    } else {
        Strings::free(text);
    }
    return found;
}

unsigned IsValueParam(const VeriIdDef *id) { return id && id->IsParam() && !id->IsTypeParam(); }

// The value of a parameter as the bits a port carries (owned); null for a real one (no bits).
VeriValue *ParamBits(const VeriIdDef *param)
{
    VeriValue *value = param->EvaluateValueOnDemand();
    if (value && value->IsReal()) {
        delete value;
        return nullptr;
    }
    return value;
}

// The value of a parameter of the unit of owner (`top.R` below top) as bits, evaluated with
// that unit's parameter values; owned by the caller.
VeriValue *OuterParamValue(const VeriIdDef *param, const State *owner)
{
    Map *values = VeriParamValueTable::GetLocalValues();
    Map *constraints = VeriParamValueTable::GetLocalConstraints();
    VeriParamValueTable::Clear(0);
    VeriParamValueTable::Restore(owner->param_values, owner->param_constraints);
    VeriValue *value = ParamBits(param);
    // Maps the evaluation made where the unit had none are not the unit's: deleted.
    if (VeriParamValueTable::GetLocalValues() == owner->param_values &&
        VeriParamValueTable::GetLocalConstraints() == owner->param_constraints)
        VeriParamValueTable::Clear(0);
    VeriParamValueTable::Restore(values, constraints);
    return value;
}

// The net, variable or parameter of a unit around the present one that an upward name of the
// form `unit.x` reads (`top.g` below top); *path is the name's text (owned), *owner the state of
// that unit. Null for any other name.
const VeriIdDef *FindUpwardNet(const VeriExpression *name, char **path, State **owner)
{
    *path = nullptr;
    *owner = nullptr;
    if (!s_state || !s_state->outer || !s_state->unit || !name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix())
        return nullptr;
    const VeriExpression *base = name->GetPrefix();
    // `$root.top.x`: the top's own, read the same as `top.x`.
    const VeriExpression *root = base && base->GetClassId() == ID_VeriSelectedName ? base->GetPrefix() : nullptr;
    if (root && root->GetClassId() == ID_VeriKeyword && root->GetKeywordToken() == VERI_DOLLAR_ROOT && base->GetSuffix()) {
        State *top = s_state->outer;
        while (top->outer) top = top->outer;
        if (!top->unit || !top->netlist || !Strings::equal(base->GetSuffix(), top->unit->Name())) return nullptr;
        VeriScope *top_scope = top->unit->LocalScope();
        const VeriIdDef *id = top_scope ? top_scope->FindLocal(name->GetSuffix()) : nullptr;
        if (!id || (!id->IsNet() && !id->IsVar()) || id->DimensionCount()) return nullptr;
        *path = Strings::concat(top->unit->Name(), ".", name->GetSuffix());
        *owner = top;
        return id;
    }
    if (!base || base->GetClassId() != ID_VeriIdRef || !base->GetName()) return nullptr;
    const VeriIdDef *first = base->GetReferencedId();
    if (first && !first->IsModuleId()) return nullptr;
    // The first name is nothing of the present unit, nor the unit itself.
    VeriScope *scope = s_state->unit->LocalScope();
    const VeriIdDef *local = scope ? scope->Find(base->GetName()) : nullptr;
    if ((local && !local->IsModuleId()) || Strings::equal(base->GetName(), s_state->unit->Name())) return nullptr;
    State *outer = s_state->outer;
    while (outer && outer->unit && !Strings::equal(base->GetName(), outer->unit->Name())) outer = outer->outer;
    if (!outer || !outer->unit || !outer->netlist) return nullptr;
    VeriScope *around = outer->unit->LocalScope();
    const VeriIdDef *id = around ? around->FindLocal(name->GetSuffix()) : nullptr;
    if (!id || (!id->IsNet() && !id->IsVar() && !IsValueParam(id))) return nullptr;
    // A memory or array is not read whole.
    if (id->DimensionCount()) return nullptr;
    *path = elab_interface::PathText(name);
    if (!*path) return nullptr;
    *owner = outer;
    return id;
}

const VeriValue *LaterScopedShape(const char *path, const char *below, LineFileWord at, const State *owner);

// The value of a net or variable of a generated scope of a unit around the present one that an
// upward name reads (`top.g[1].w`, `$root.top.b.w` below top), as that unit kept it when the
// scope's items were done; *path is the name's text from the unit's name (owned), *owner the
// state of that unit, *id (when asked for) its identifier. Null for any other name, and for a
// scope not elaborated yet.
const VeriValue *FindUpwardScoped(const VeriExpression *name, char **path, State **owner, const VeriIdDef **id = nullptr,
                                  const VeriConstraint **type = nullptr)
{
    *path = nullptr;
    *owner = nullptr;
    if (!s_state || !s_state->outer || !s_state->unit || !name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix())
        return nullptr;
    State *outer = nullptr;
    char *text = RootedPath(name);
    if (text) {
        for (outer = s_state->outer; outer->outer;) outer = outer->outer;
    } else {
        const VeriExpression *base = name;
        while (base->GetPrefix()) base = base->GetPrefix();
        if (base->GetClassId() != ID_VeriIdRef || !base->GetName()) return nullptr;
        const VeriIdDef *first = base->GetReferencedId();
        if (first && !first->IsModuleId()) return nullptr;
        // The first name is nothing of the present unit, nor the unit itself.
        VeriScope *scope = s_state->unit->LocalScope();
        const VeriIdDef *local = scope ? scope->Find(base->GetName()) : nullptr;
        if ((local && !local->IsModuleId()) || Strings::equal(base->GetName(), s_state->unit->Name())) return nullptr;
        for (outer = s_state->outer; outer && outer->unit && !Strings::equal(base->GetName(), outer->unit->Name());)
            outer = outer->outer;
        text = outer && outer->unit ? elab_interface::PathText(name) : nullptr;
    }
    const size_t length = outer && outer->unit && text ? strlen(outer->unit->Name()) : 0;
    const char *below = length && !strncmp(text, outer->unit->Name(), length) && text[length] == '.' ? text + length + 1 : nullptr;
    // A name through scopes: the unit's own nets are FindUpwardNet's.
    const VeriValue *value = nullptr;
    if (below && outer->netlist && strpbrk(below, ".[")) {
        // The unit just inside that one was started with its table.
        const State *inside = s_state;
        while (inside->outer != outer) inside = inside->outer;
        value = elab_interface::KeptNetValue(inside->around, below, id, type);
        // A scope that unit elaborates later is read whole by the shape its declaration gives.
        if (!value && !id && !type) value = LaterScopedShape(text, below, name->GetLinefile(), outer);
    }
    if (!value || !value->Size()) {
        Strings::free(text);
        return nullptr;
    }
    *path = text;
    *owner = outer;
    return value;
}

// The rest of a name as source text: every identifier escaped, so that any name (keywords of
// later standards too) reads back as written.
char *SourceText(const char *rest)
{
    size_t length = strlen(rest);
    char *text = Strings::allocate(3 * length + 4);
    char *out = text;
    unsigned in_name = 0;
    for (const char *c = rest; *c; c++) {
        if (c == rest && *c == '=') continue;  // an assigned name's mark
        const unsigned name_char = *c != '.' && *c != '[' && *c != ']';
        if (name_char && !in_name && (c == rest || c[-1] == '.')) *out++ = '\\';
        if (!name_char && in_name) *out++ = ' ';
        in_name = name_char && (in_name || c == rest || c[-1] == '.');
        *out++ = *c;
    }
    if (in_name) *out++ = ' ';
    *out = 0;
    return text;
}

// The name the rest of a probe text gives, analysed in the unit's mode at the line and kept
// with the state (freed with it); null when it does not read back.
VeriExpression *ProbeName(const char *rest, const VeriModule *unit, LineFileWord at)
{
    char *text = nullptr;
    // A leading name the unit declares with dots or brackets in it (`\g[1].m`, as static
    // elaboration names what it took out of generated scopes) is one identifier, not a path:
    // the longest such head wins.
    VeriScope *scope = unit ? unit->LocalScope() : nullptr;
    const char *written = rest + (*rest == '=');
    char *head = scope && strpbrk(written, ".[") ? Strings::dup(written) : nullptr;
    for (size_t end = head ? strlen(written) : 0; end > 0 && !text; end--) {
        const char c = written[end];
        if (c && c != '.' && c != '[') continue;
        head[end] = 0;  // shortened from the end: the longest head comes first
        if (strpbrk(head, ".[") && scope->FindLocal(head)) {
            char *tail = written[end] ? SourceText(written + end) : Strings::dup("");
            text = Strings::concat("\\", head, " ", tail);
            Strings::free(tail);
        }
    }
    Strings::free(head);
    if (!text) text = SourceText(rest);
    VeriExpression *name = veri_file::AnalyzeExpr(text, unit->GetAnalysisMode(), at);
    Strings::free(text);
    if (!name) return nullptr;
    name->SetLinefile(at);
    s_state->names.InsertLast(name);
    return name;
}

// The x bits that size a read of a net or variable of a generated scope of the unit of owner
// that the unit elaborates after the instance being elaborated (`top.g[1].w` below top, from
// an instance made before the loop; below is the path in that unit): as wide and signed as its
// declaration under that unit's parameter values, kept with the state under path. Null for
// any other name and for a shape that the scope alone gives (by its loop index).
const VeriValue *LaterScopedShape(const char *path, const char *below, LineFileWord at, const State *owner)
{
    if (const MapItem *known = s_state->later.GetItem(path)) return static_cast<const VeriValue *>(known->Value());
    VeriModule *unit = const_cast<VeriModule *>(owner->unit);
    VeriExpression *name = unit && unit->LocalScope() ? ProbeName(below, unit, at) : nullptr;
    if (!name) return nullptr;
    VeriScope *saved = VeriNode::_present_scope;
    VeriNode::_present_scope = unit->LocalScope();
    MessagePrinter::BeginSuppression();
    VeriResolve::Expr(name, unit->LocalScope(), 0);
    const VeriIdDef *target = elab_interface::DeclaredThroughScopes(name, unit);
    // Only generate blocks lead there (not the named block of a process).
    for (const VeriScope *up = target ? target->GetDeclaringScope() : nullptr; up && up != unit->LocalScope(); up = up->Upper())
        if (up->Owner() && !(up->GetFlags() & 2u)) target = nullptr;
    VeriValue *value = nullptr;
    if (target && (target->IsNet() || target->IsVar()) && !target->IsParam() && !target->IsVariableBit25()) {
        Map *values = VeriParamValueTable::GetLocalValues();
        Map *constraints = VeriParamValueTable::GetLocalConstraints();
        VeriParamValueTable::Clear(0);
        VeriParamValueTable::Restore(owner->param_values, owner->param_constraints);
        // Its type for selects of it (through loop iterations, by the indices the name gives):
        // the unit gives the forward nets it connects the same one, and refuses them when the
        // scope gives the identifier another.
        VeriConstraint *type = elab_interface::LaterScopeType(name, target);
        elab_util::IdShape shape;
        if (type) {
            shape.width = type->NumOfBits();
            shape.is_signed = type->IsSigned();
        } else if (!elab_util::ShapeOf(target, &shape)) {
            shape.width = 0;
        }
        const unsigned width = shape.width;
        if (!type && width) type = target->CreateConstraintDispatch(nullptr, nullptr, 0);
        if (type && !s_state->upward_types.GetItem(path)) {
            s_state->upward_types.Insert(Strings::dup(path), type);
            s_state->later_ids.Insert(Strings::dup(path), target);
        } else {
            delete type;
        }
        if (VeriParamValueTable::GetLocalValues() == owner->param_values &&
            VeriParamValueTable::GetLocalConstraints() == owner->param_constraints)
            VeriParamValueTable::Clear(0);
        VeriParamValueTable::Restore(values, constraints);
        Array *bits = width ? new Array(width) : nullptr;
        for (unsigned k = 0; k < width; k++) bits->InsertLast(VeriNode::X());
        if (bits) value = new VeriNonConstVal(bits);
        if (value && shape.is_signed) value->SetSigned();
    }
    MessagePrinter::EndSuppression();
    VeriNode::_present_scope = saved;
    s_state->later.Insert(Strings::dup(path), value);
    return value;
}

// The nets of this unit an instance's input port for an upward name into a generated scope
// of this unit connects to (below: the path from the unit) when the scope is elaborated after
// the instance: fresh nets, joined with the scope's when it is. Null for any other name.
const VeriValue *LaterScopedNets(const char *below, LineFileWord at)
{
    VeriModule *unit = const_cast<VeriModule *>(s_state->unit);
    VeriExpression *name = unit && unit->LocalScope() ? ProbeName(below, unit, at) : nullptr;
    if (!name) return nullptr;
    VeriScope *saved = VeriNode::_present_scope;
    VeriNode::_present_scope = unit->LocalScope();
    MessagePrinter::BeginSuppression();
    VeriResolve::Expr(name, unit->LocalScope(), 0);
    MessagePrinter::EndSuppression();
    VeriNode::_present_scope = saved;
    VeriIdDef *id = nullptr;
    unsigned forward = 0;
    const VeriValue *value = elab_interface::FindScopeValue(name, &id, nullptr, &forward);
    // (A value kept under another path is a scope of the present one's of that name.)
    if (!value || !forward || !id || (!id->IsNet() && !id->IsVar()) || id->IsParam()) return nullptr;
    elab_interface::NoteForwardRead(value);  // the instance's port reads it
    return value;
}

// The probe port of the netlist made for rest; null for none.
PortBus *ProbePort(const Netlist *netlist, const char *rest)
{
    MapIterator buses;
    for (buses.First(netlist ? netlist->GetPortBuses() : nullptr); MapItem *item = buses.Item(); buses.Next()) {
        PortBus *bus = static_cast<PortBus *>(const_cast<void *>(item->Value()));
        const char *probe = bus ? bus->GetAttValue(" probe") : nullptr;
        if (probe && Strings::equal(probe, rest)) return bus;
    }
    return nullptr;
}

// The name of the netlist attribute that holds the value of a probe that is a constant (a
// parameter of the instance): "FLAGS:BITS", no port made for it.
char *ConstantAttName(const char *rest) { return Strings::concat(" probe_const ", rest); }

// Keeps a real constant on the netlist for rest ("r:" and the value in hexadecimal, read back
// exactly); 0 for a value that is no real constant.
unsigned KeepRealConstant(Netlist *netlist, const char *rest, const VeriValue *value)
{
    if (!value || !value->IsConstant() || !value->IsReal()) return 0;
    char text[64];
    snprintf(text, sizeof text, "r:%a", value->Real());
    char *att = ConstantAttName(rest);
    netlist->AddAtt(new Att(att, text));
    Strings::free(att);
    return 1;
}

// The constant value the netlist holds for rest; null for none.
VeriValue *ProbeConstant(const Netlist *netlist, const char *rest)
{
    char *att = ConstantAttName(rest);
    const char *text = netlist ? netlist->GetAttValue(att) : nullptr;
    Strings::free(att);
    const char *bits = text ? strchr(text, ':') : nullptr;
    if (!bits) return nullptr;
    if (*text == 'r') return new VeriRealValue(strtod(bits + 1, nullptr));
    VeriConstValue *value = new VeriConstValue(bits + 1, 0);
    value->SetFlags((unsigned)strtoul(text, nullptr, 10));
    return value;
}

// Elaborates the record's unit again with its probes and rest, and moves the instance over to
// the netlist made; 0 when that netlist has no port for rest (after errors there: each unit
// counts its own errors, so the caller reports the refusal in this one).
unsigned Reelaborate(Record *record, const char *rest, LineFileWord at)
{
    Array *request = new Array(record->probes.Size() + 1);
    Array *lines = new Array(record->probes.Size() + 1);
    for (unsigned i = 0; i < record->probes.Size(); i++) {
        request->InsertLast(Strings::dup(static_cast<const char *>(record->probes.At(i))));
        lines->InsertLast(record->probe_lines.At(i));
    }
    request->InsertLast(Strings::dup(rest));
    lines->InsertLast(reinterpret_cast<void *>(static_cast<uintptr_t>(at)));
    FreeTexts(s_request);
    delete s_request;
    delete s_request_lines;
    s_request = request;
    s_request_lines = lines;
    s_request_unit = record->unit;
    void *bound = elab_interface::BindPorts(record->unit, record->inst);
    // The instance's name in this netlist: the scope path it was made in and its own name.
    elab_bind::NextInstance(record->inst ? record->inst->Name() : nullptr, record->instance->Name(),
                            record->inst && record->inst->GetDimensions());
    // Through the hierarchy tree the instance's node elaborates it (its instances have nodes).
    Netlist *view = hier_tree::IsElaborating()
                        ? hier_tree::ElaborateInstanceAgain(record->instance)
                        : record->unit->Elaborate(record->values, nullptr, RuntimeVariables::GetInt("veri_one_level_elaboration"));
    elab_bind::NextInstance(nullptr, nullptr, 0);
    elab_interface::UnbindPorts(bound);
    FreeTexts(s_request);
    delete s_request;
    delete s_request_lines;
    s_request = nullptr;
    s_request_lines = nullptr;
    s_request_unit = nullptr;
    VeriValue *constant = view ? ProbeConstant(view, rest) : nullptr;
    char *size_att = Strings::concat(" probe_size ", rest);
    const unsigned made = constant || (view && (ProbePort(view, rest) || view->GetAttValue(size_att)));
    Strings::free(size_att);
    delete constant;
    if (!made) return 0;
    record->probes.InsertLast(Strings::dup(rest));
    record->probe_lines.InsertLast(reinterpret_cast<void *>(static_cast<uintptr_t>(at)));
    if (view != record->instance->View()) record->instance->ReplaceView(view, 1, 0);
    return 1;
}

// The value of this unit's nets the probe port of rest drives (made on first use); null after
// an error.
const VeriValue *ProbeValue(const VeriExpression *at, Record *record, const char *rest)
{
    if (const MapItem *known = record->read.GetItem(rest)) return static_cast<const VeriValue *>(known->Value());
    Instance *instance = record->instance;
    PortBus *bus = ProbePort(instance->View(), rest);
    VeriValue *constant = bus ? nullptr : ProbeConstant(instance->View(), rest);
    // A unit being elaborated again asks through an upward name for a probe of itself (its
    // own instance named from above): refused, not elaborated once more (that would not end).
    if (!bus && !constant && record->reelaborating) {
        Refuse(at, "this name into the instance being elaborated");
        return nullptr;
    }
    // A unit with errors so far is not elaborated again (that would restart its error count).
    if (!bus && !constant && !MessagePrinter::ErrorCount()) {
        record->reelaborating = 1;
        const unsigned again = Reelaborate(record, rest, at->GetLinefile());
        record->reelaborating = 0;
        if (again) {
            bus = ProbePort(instance->View(), rest);
            constant = bus ? nullptr : ProbeConstant(instance->View(), rest);
        }
    }
    if (constant) {
        record->read.Insert(Strings::dup(rest), constant);
        return constant;
    }
    if (!bus) {
        // Refused once; the name reads nothing after that.
        Refuse(at, "this name into an instance");
        record->read.Insert(Strings::dup(rest), nullptr);
        return nullptr;
    }
    Netlist *parent = instance->Owner();
    Array *nets = new Array(bus->Size());
    for (unsigned k = 0; k < bus->Size(); k++) {
        Port *bit = bus->GetPortAt(k);
        Net *net = bit ? instance->GetNet(bit) : nullptr;
        if (bit && !net) {
            char *name = Strings::concat(instance->Name(), ".", bit->Name());
            net = parent->AddNet(new Net(name, at->GetLinefile()));
            Strings::free(name);
            instance->Connect(bit, net, at->GetLinefile());
        }
        nets->InsertLast(net ? net : VeriNode::X());
    }
    VeriValue *value = new VeriNonConstVal(nets);
    if (bus->GetAtt(" signed_port")) value->SetSigned();
    record->read.Insert(Strings::dup(rest), value);
    return value;
}

// A new port bus of the netlist named after the name (made unique), with one net per bit;
// the nets (most significant first) in *bits.
PortBus *AddProbeBus(Netlist *netlist, const char *name, unsigned width, unsigned direction, LineFileWord at,
                     Array *bits)
{
    char *port_name = Strings::dup(name);
    for (unsigned n = 1; netlist->GetPort(port_name) || netlist->GetPortBus(port_name) || netlist->GetNet(port_name); n++) {
        char *number = Strings::itoa((int)n);
        Strings::free(port_name);
        port_name = Strings::concat(name, "_", number);
        Strings::free(number);
    }
    PortBus *bus = netlist->AddPortBus(new PortBus(port_name, (int)width - 1, 0, direction, at));
    for (unsigned k = width; k-- > 0;) {
        char *number = Strings::itoa((int)k);
        char *bit_name = Strings::concat(port_name, "[", number, "]");
        Strings::free(number);
        Port *port = netlist->AddPort(new Port(bit_name, direction, at));
        bus->AddPort(port);
        Net *net = netlist->AddNet(new Net(bit_name, at));
        net->ConnectPort(port);
        bits->InsertLast(net);
        Strings::free(bit_name);
    }
    Strings::free(port_name);
    return bus;
}

// The nets of a new input port of the unit of the state that carries an upward name.
VeriValue *InboundPort(State *state, const char *path, unsigned width, unsigned is_signed, LineFileWord at)
{
    Netlist *netlist = state->netlist;
    if (!netlist) return nullptr;
    Array *nets = new Array(width);
    PortBus *bus = AddProbeBus(netlist, path, width, DIR_IN, at, nets);
    bus->AddAtt(new Att(" inbound", path));
    VeriValue *value = new VeriNonConstVal(nets);
    if (is_signed) value->SetSigned();
    return value;
}

const VeriValue *MakeInbound(const VeriExpression *at, const char *path, unsigned width, unsigned is_signed, State *owner);

// The nets of the input port of the present unit that carries an upward name (made on first
// use): as wide as the value the unit of owner reads through its instance. Each unit between
// gets such a port too; each connects the port of the instance it makes to its own, and the
// unit of owner connects it to what it reads. Null after an error.
const VeriValue *InboundValue(const VeriExpression *at, const char *path, Record *record, const char *rest, State *owner)
{
    if (const MapItem *known = s_state->inbound.GetItem(path)) return static_cast<const VeriValue *>(known->Value());
    const VeriValue *outer_value = ProbeValue(at, record, rest);
    if (outer_value && outer_value->Size()) return MakeInbound(at, path, outer_value->Size(), outer_value->IsSigned(), owner);
    if (outer_value) Refuse(at, "this name into an instance");
    s_state->inbound.Insert(Strings::dup(path), nullptr);
    return nullptr;
}

// The input port of the present unit for an upward name that the unit of owner reads as a
// value of that width and sign, and the ports of the units between.
const VeriValue *MakeInbound(const VeriExpression *at, const char *path, unsigned width, unsigned is_signed, State *owner)
{
    for (State *between = s_state->outer; between && between != owner; between = between->outer) {
        if (between->inbound.GetItem(path)) continue;
        between->inbound.Insert(Strings::dup(path), InboundPort(between, path, width, is_signed, at->GetLinefile()));
    }
    VeriValue *value = InboundPort(s_state, path, width, is_signed, at->GetLinefile());
    s_state->inbound.Insert(Strings::dup(path), value);
    return value;
}

// Whether some net of the value has a driver already (every net joined to it, its wired ring,
// counts): a constant, a driving instance or assignment, an input or inout port.
unsigned IsDriven(const VeriValue *value)
{
    unsigned driven = 0;
    for (unsigned k = 0; value && k < value->Size() && !driven; k++) {
        const Net *net = value->GetNet(k);
        driven = !net;
        for (const Net *member = net; member && !driven;) {
            driven = member->IsConstant() || member->NumOfDriverRefs() || member->GetPortByDir(DIR_IN) ||
                     member->GetPortByDir(DIR_INOUT);
            member = member->WiredNext();
            if (member == net) break;
        }
    }
    return driven;
}

// The nets of the output port of the present unit that drives an upward name of a net of the
// unit of owner (made on first use), and the ports of the units between, each driven by the
// instance it makes of the unit inside it.
const VeriValue *MakeOutbound(const char *path, unsigned width, LineFileWord at, State *owner)
{
    for (State *state = s_state; state && state != owner; state = state->outer) {
        if (state->outbound.GetItem(path) || !state->netlist) continue;
        Array *nets = new Array(width);
        PortBus *bus = AddProbeBus(state->netlist, path, width, DIR_OUT, at, nets);
        bus->AddAtt(new Att(" outbound", path));
        state->outbound.Insert(Strings::dup(path), new VeriNonConstVal(nets));
    }
    return static_cast<const VeriValue *>(s_state->outbound.GetValue(path));
}

// The width of the net of a unit around that an upward name drives (`top.x`, `top.g[1].w`),
// its path (owned) and the state of that unit; 0 for any other name (also a variable or a
// parameter there).
unsigned UpwardNetWidth(const VeriExpression *name, char **path, State **owner)
{
    if (const VeriIdDef *net = FindUpwardNet(name, path, owner)) {
        const VeriValue *value = net->IsNet() ? elab_util::OuterIdValue(net) : nullptr;
        if (value && value->Size()) return value->Size();
    } else {
        const VeriIdDef *id = nullptr;
        const VeriValue *value = FindUpwardScoped(name, path, owner, &id);
        if (value && id && id->IsNet()) return value->Size();
    }
    Strings::free(*path);
    *path = nullptr;
    return 0;
}

// A continuous assignment to a net of a unit around: an output port of this unit, driven by
// the value (consumed), drives it; one assignment per name. 0 when refused.
unsigned WriteUpward(const VeriExpression *name, VeriValue *value)
{
    char *path = nullptr;
    State *owner = nullptr;
    const unsigned width = UpwardNetWidth(name, &path, &owner);
    const unsigned again = width && s_state->outbound.GetItem(path);
    const VeriValue *port = width && !again ? MakeOutbound(path, width, name->GetLinefile(), owner) : nullptr;
    Strings::free(path);
    if (!port) {
        delete value;
        Refuse(name, again ? "a second assignment to a name out of this unit" : "an assignment to a name out of this unit");
        return 0;
    }
    value->Resize(width);
    VeriValue *target = port->Copy();
    target->DriveNets(value, 0, width, 0, 0, name);
    delete target;
    return 1;
}

// Connects the output port of an instance made here that drives an upward name: to the net
// the name names, when it is of this unit and nothing drives it yet; else to this unit's own
// port for the name (made when a copy elaborated first below another unit brings it).
void ConnectOutbound(Instance *instance, PortBus *bus, const char *path)
{
    VeriIdRef at(static_cast<VeriIdDef *>(nullptr));
    at.SetLinefile(bus->Linefile());
    const char *unit_name = s_state->unit ? s_state->unit->Name() : "";
    const size_t length = strlen(unit_name);
    const unsigned from_unit = !strncmp(path, unit_name, length) && path[length] == '.';
    const VeriValue *target = nullptr;
    if (from_unit) {
        const char *below = path + length + 1;
        const VeriIdDef *id = nullptr;
        if (strpbrk(below, ".[")) {
            target = elab_interface::KeptNetValue(elab_interface::PresentScopeValues(), below, &id);
        } else if (VeriScope *scope = s_state->unit->LocalScope()) {
            id = scope->FindLocal(below);
            target = id && !id->DimensionCount() ? id->GetElaboratedValue() : nullptr;
        }
        if (!id || !id->IsNet()) target = nullptr;
        if (target && IsDriven(target)) {
            Refuse(&at, "an assignment from an instance to a name its unit drives");
            return;
        }
    } else {
        target = static_cast<const VeriValue *>(s_state->outbound.GetValue(path));
        // The unit around named first (as FindUpwardNet searches).
        const char *dot = strchr(path, '.');
        State *owner = s_state->outer;
        while (!target && dot && owner && owner->unit &&
               (strncmp(path, owner->unit->Name(), (size_t)(dot - path)) || owner->unit->Name()[dot - path]))
            owner = owner->outer;
        if (!target && dot && owner && owner->unit) target = MakeOutbound(path, bus->Size(), bus->Linefile(), owner);
    }
    if (!target || target->Size() != bus->Size()) {
        if (!MessagePrinter::ErrorCount())
            at.Error("%s is not yet supported for synthesis", "a name from an instance out to this unit");
        return;
    }
    VeriValue *copy = target->Copy();
    copy->ConnectPortBus(instance, bus);
    if (from_unit) {
        s_state->driven_from_below.InsertLast(copy);
        s_state->driven_lines.InsertLast(reinterpret_cast<void *>(static_cast<uintptr_t>(bus->Linefile())));
    } else {
        delete copy;
    }
}

// Reports a net of this unit that an instance drives for an upward name and that something
// else drives too (an assignment after the instance): it would have two drivers.
void CheckDrivenFromBelow()
{
    for (unsigned i = 0; i < s_state->driven_from_below.Size(); i++) {
        const VeriValue *value = static_cast<const VeriValue *>(s_state->driven_from_below.At(i));
        unsigned drivers = 0;
        for (unsigned k = 0; k < value->Size() && drivers < 2; k++) {
            const Net *net = value->GetNet(k);
            drivers = 0;
            for (const Net *member = net; member;) {
                drivers += member->NumOfDriverRefs() + (member->IsConstant() || member->GetPortByDir(DIR_IN) ||
                                                        member->GetPortByDir(DIR_INOUT));
                member = member->WiredNext();
                if (member == net) break;
            }
        }
        if (drivers < 2) continue;
        VeriIdRef at(static_cast<VeriIdDef *>(nullptr));
        at.SetLinefile(static_cast<LineFileWord>(reinterpret_cast<uintptr_t>(s_state->driven_lines.At(i))));
        Refuse(&at, "an assignment from an instance to a name its unit drives");
        return;
    }
}

// The input port of the present unit for the upward name path that an instance made here
// carries without this unit having read it (a copy elaborated below another unit first),
// made as a read of the name here would make it; null when no unit around reaches it.
const VeriValue *OutwardValue(const VeriExpression *at, const char *path)
{
    const char *dot = strchr(path, '.');
    if (!s_state->outer || !dot || dot == path) return nullptr;
    char *first = Strings::dup(path);
    first[dot - path] = 0;
    // The first unit around named so, or declaring the name (as FindUpward searches).
    State *outer = s_state->outer;
    for (; outer && outer->unit; outer = outer->outer) {
        if (Strings::equal(first, outer->unit->Name())) break;
        VeriScope *around = outer->unit->LocalScope();
        const VeriIdDef *declared = around ? around->Find(first) : nullptr;
        if (declared && !declared->IsModuleId()) break;
    }
    const unsigned from_unit = outer && outer->unit && Strings::equal(first, outer->unit->Name());
    Strings::free(first);
    if (!outer || !outer->unit) return nullptr;
    const char *below = from_unit ? dot + 1 : path;
    char *rest = nullptr;
    Record *record = RecordOfPrefix(outer, below, 0, &rest);
    const VeriValue *outer_value = record ? ProbeValue(at, record, rest) : nullptr;
    VeriValue *made = nullptr;
    Strings::free(rest);
    if (!record && from_unit && !strpbrk(below, ".[")) {
        // A net or variable of that unit (`top.g`).
        VeriScope *around = outer->unit->LocalScope();
        const VeriIdDef *id = around ? around->FindLocal(below) : nullptr;
        if (id && (id->IsNet() || id->IsVar()) && !id->DimensionCount()) outer_value = elab_util::OuterIdValue(id);
        if (IsValueParam(id) && !id->DimensionCount()) outer_value = made = OuterParamValue(id, outer);
    }
    if (!record && from_unit && strpbrk(below, ".[")) {
        // A net or variable of a generated scope of that unit (`top.g[1].w`), kept in the
        // table the unit just inside it was started with.
        const State *inside = s_state;
        while (inside->outer != outer) inside = inside->outer;
        outer_value = elab_interface::KeptNetValue(inside->around, below);
    }
    const VeriValue *inbound =
        outer_value && outer_value->Size() ? MakeInbound(at, path, outer_value->Size(), outer_value->IsSigned(), outer) : nullptr;
    delete made;
    return inbound;
}

// Connects the input ports that carry upward names of an instance made in the present unit
// to what the names read here; an upward name this unit cannot read is reported.
void ConnectInbound(Instance *instance)
{
    Netlist *view = instance->View();
    MapIterator buses;
    for (buses.First(view ? view->GetPortBuses() : nullptr); MapItem *item = buses.Item(); buses.Next()) {
        PortBus *bus = static_cast<PortBus *>(const_cast<void *>(item->Value()));
        if (const char *driven = bus ? bus->GetAttValue(" outbound") : nullptr) {
            ConnectOutbound(instance, bus, driven);
            continue;
        }
        const char *path = bus ? bus->GetAttValue(" inbound") : nullptr;
        if (!path) continue;
        const char *unit_name = s_state->unit ? s_state->unit->Name() : "";
        const size_t length = strlen(unit_name);
        const unsigned from_unit = !strncmp(path, unit_name, length) && path[length] == '.';
        const char *below = from_unit ? path + length + 1 : path;
        // A name from an instance's name is looked up from the scope the instance is made in
        // outwards; one from the unit's name at the unit level.
        const char *prefix = from_unit ? "" : elab_util::ScopePrefix();
        char *head = nullptr;
        Record *found = nullptr;
        const char *rest = nullptr;
        for (size_t scope_length = strlen(prefix); !found;) {
            char *scope = Strings::dup(prefix);
            scope[scope_length] = 0;
            Strings::free(head);
            head = Strings::concat(scope, below);
            Strings::free(scope);
            for (char *dot = strchr(head + scope_length, '.'); dot && !found; dot = strchr(dot + 1, '.')) {
                *dot = 0;
                found = static_cast<Record *>(const_cast<void *>(s_state->records.GetValue(head)));
                *dot = '.';
                if (found && dot[1]) rest = dot + 1;
                else found = nullptr;
            }
            if (found || !scope_length) break;
            scope_length--;
            while (scope_length && prefix[scope_length - 1] != '.') scope_length--;
        }
        // A name the instance reads from the unit around it cannot come from here.
        VeriIdRef at(static_cast<VeriIdDef *>(nullptr));
        at.SetLinefile(bus->Linefile());
        VeriValue *made = nullptr;
        const VeriValue *value = found ? ProbeValue(&at, found, rest) : nullptr;
        // A name that reaches further out: the port this unit got for it.
        if (!found) value = static_cast<const VeriValue *>(s_state->inbound.GetValue(path));
        // A net or variable of this unit named by the unit's name (`top.g`).
        if (!found && !value && from_unit && s_state->unit && !strpbrk(below, ".[")) {
            VeriScope *scope = s_state->unit->LocalScope();
            const VeriIdDef *id = scope ? scope->FindLocal(below) : nullptr;
            if (id && (id->IsNet() || id->IsVar()) && !id->DimensionCount()) value = id->GetElaboratedValue();
            // A parameter of this unit: its value here.
            if (IsValueParam(id) && !id->DimensionCount()) value = made = ParamBits(id);
        }
        // A net or variable of a generated scope of this unit (`top.g[1].w`).
        if (!found && !value && from_unit && strpbrk(below, ".[")) {
            value = elab_interface::KeptNetValue(elab_interface::PresentScopeValues(), below);
            if (!value) value = LaterScopedNets(below, bus->Linefile());
        }
        if (!found && !value && !s_state->inbound.GetItem(path)) value = OutwardValue(&at, path);
        if (!value || value->Size() != bus->Size()) {
            if (!MessagePrinter::ErrorCount())
                at.Error("%s is not yet supported for synthesis", "a name from an instance out to this unit");
            delete made;
            Strings::free(head);
            continue;
        }
        VeriValue *copy = value->Copy();
        copy->ConnectPortBus(instance, bus);
        delete copy;
        delete made;
        Strings::free(head);
    }
}

// The input port of an assigned name ("=rest"): as wide as the name, driving its nets as a
// continuous assignment of the port to it would. Consumes the value read.
void MakeWritePort(Netlist *netlist, const VeriModule *unit, VeriExpression *name, const char *rest, VeriValue *value)
{
    const unsigned width = value ? value->Size() : 0;
    // A name the instance drives itself would get a second driver: its nets would merge.
    const unsigned driven = width && IsDriven(value);
    delete value;
    if (!width) {
        if (!MessagePrinter::ErrorCount()) name->Error("external reference '%s' remains unresolved", rest + 1);
        return;
    }
    if (driven) {
        Refuse(name, "an assignment from outside to a name its instance drives");
        return;
    }
    char *port_name = Strings::dup(rest + 1);
    for (unsigned n = 1; netlist->GetPort(port_name) || netlist->GetPortBus(port_name) || netlist->GetNet(port_name); n++) {
        char *number = Strings::itoa((int)n);
        Strings::free(port_name);
        port_name = Strings::concat(rest + 1, "_", number);
        Strings::free(number);
    }
    PortBus *bus = netlist->AddPortBus(new PortBus(port_name, (int)width - 1, 0, DIR_IN, unit->GetLinefile()));
    bus->AddAtt(new Att(" probe", rest));
    Array *bits = new Array(width);
    for (unsigned k = width; k-- > 0;) {
        char *number = Strings::itoa((int)k);
        char *bit_name = Strings::concat(port_name, "[", number, "]");
        Strings::free(number);
        Port *port = netlist->AddPort(new Port(bit_name, DIR_IN, unit->GetLinefile()));
        bus->AddPort(port);
        Net *net = netlist->AddNet(new Net(bit_name, unit->GetLinefile()));
        net->ConnectPort(port);
        bits->InsertLast(net);
        Strings::free(bit_name);
    }
    Strings::free(port_name);
    name->EvaluateTarget(nullptr, new VeriNonConstVal(bits), 0);
}

// A continuous assignment to a name inside an instance: the instance's unit is elaborated
// again with an input port driving the name, which the value drives. Consumes the value.
unsigned Write(const VeriExpression *at, Record *record, const char *rest, VeriValue *value)
{
    char *mark = Strings::concat("=", rest);
    Instance *instance = record->instance;
    if (record->written.GetItem(rest)) {
        delete value;
        Strings::free(mark);
        Refuse(at, "a second assignment to a name inside an instance");
        return 0;
    }
    PortBus *bus = ProbePort(instance->View(), mark);
    if (!bus && !MessagePrinter::ErrorCount() && Reelaborate(record, mark, at->GetLinefile()))
        bus = ProbePort(instance->View(), mark);
    Strings::free(mark);
    if (!bus) {
        delete value;
        Refuse(at, "an assignment to a name inside an instance");
        return 0;
    }
    record->written.Insert(Strings::dup(rest), nullptr);
    value->Resize(bus->Size());
    value->ConnectPortBus(instance, bus);
    delete value;
    return 1;
}

// The text of a call probe: "(SERIAL:COUNT)path" for a call with COUNT arguments; an
// argument's port is marked "(SERIAL:COUNT)path#I".
char *CallProbeText(unsigned serial, unsigned count, const char *path)
{
    char head[40];
    snprintf(head, sizeof head, "(%u:%u)", serial, count);
    return Strings::concat(head, path);
}

char *ArgumentProbeText(const char *probe, unsigned index)
{
    char number[16];
    snprintf(number, sizeof number, "#%u", index);
    return Strings::concat(probe, number);
}

// A call of a function of this unit from outside (probe "(SERIAL:COUNT)path"): one input port
// per argument given, as wide as its formal, and an output port with the function's value
// for them (a constant result is kept on the netlist, no port). Formals past the arguments
// take their defaults.
void MakeCallPorts(Netlist *netlist, VeriModule *unit, const char *rest, LineFileWord at)
{
    const char *colon = strchr(rest, ':');
    const char *close = colon ? strchr(colon, ')') : nullptr;
    if (!close || !close[1]) return;
    const unsigned count = (unsigned)strtoul(colon + 1, nullptr, 10);
    const char *path = close + 1;
    VeriExpression *name = ProbeName(path, unit, at);
    if (!name) return;
    VeriScope *saved = VeriNode::_present_scope;
    VeriNode::_present_scope = unit->LocalScope();
    name->Resolve(unit->LocalScope(), 23);  // as the name of a call
    VeriIdDef *function = MessagePrinter::ErrorCount() ? nullptr : name->GetId();
    const VeriModuleItem *decl = function ? function->GetModuleItem() : nullptr;
    const Array *formals = decl ? decl->GetPorts() : nullptr;
    if (!decl || decl->GetClassId() != ID_VeriFunctionDecl) {
        if (!MessagePrinter::ErrorCount()) name->Error("external reference '%s' remains unresolved", path);
        VeriNode::_present_scope = saved;
        return;
    }
    if (count > (formals ? formals->Size() : 0)) {
        name->Error("'%s' requires %d arguments", function->Name(), formals ? (int)formals->Size() : 0);
        VeriNode::_present_scope = saved;
        return;
    }
    // The arguments: variables of no scope holding the nets of their input ports.
    Array actuals(formals->Size() + 1), temps(count + 1);
    unsigned ok = 1;
    for (unsigned k = 0; k < formals->Size() && ok; k++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(k));
        if (k >= count) {
            actuals.InsertLast(nullptr);
            continue;
        }
        VeriIdRef sized(formal);
        sized.SetLinefile(at);
        const unsigned width = formal && formal->IsInput() && !formal->IsRef() ? sized.ElaboratedSize(nullptr) : 0;
        if (!width) {
            Refuse(name, "a call from outside the instance with this argument");
            ok = 0;
            break;
        }
        char *probe = ArgumentProbeText(rest, k);
        char *port = Strings::concat(path, "_", formal->Name());
        Array *bits = new Array(width);
        PortBus *bus = AddProbeBus(netlist, port, width, DIR_IN, unit->GetLinefile(), bits);
        bus->AddAtt(new Att(" probe", probe));
        VeriVariable *temp = new VeriVariable(port);  // takes the name over
        Strings::free(probe);
        temp->AssignValue(new VeriNonConstVal(bits));
        temps.InsertLast(temp);
        VeriIdRef *ref = new VeriIdRef(temp);
        ref->SetLinefile(at);
        actuals.InsertLast(ref);
    }
    VeriDataFlow *call = ok ? elab_process::CallSubprogram(decl, &actuals, nullptr, name) : nullptr;
    const VeriValue *result = call ? call->GetValue(function) : nullptr;
    VeriValue *value = result ? result->Copy() : nullptr;
    delete call;
    for (unsigned k = 0; k < actuals.Size(); k++) delete static_cast<VeriIdRef *>(actuals.At(k));
    for (unsigned k = 0; k < temps.Size(); k++) {
        VeriVariable *temp = static_cast<VeriVariable *>(temps.At(k));
        temp->AssignValue(nullptr);
        delete temp;
    }
    VeriNode::_present_scope = saved;
    if (!ok || KeepRealConstant(netlist, rest, value)) {
        delete value;
        return;
    }
    if (value && value->IsConstant() && !value->IsReal()) {
        if (VeriConstValue *constant = value->ToConstValue()) {
            char *att = ConstantAttName(rest);
            char *flags = Strings::itoa((int)constant->GetFlags());
            char *bits = Strings::concat(flags, ":", constant->GetBits());
            netlist->AddAtt(new Att(att, bits));
            Strings::free(bits);
            Strings::free(flags);
            Strings::free(att);
            delete constant;
            delete value;
            return;
        }
    }
    VeriNonConstVal *nets = value ? elab_util::Nets(value) : nullptr;
    if (!nets || !nets->Size()) {
        if (!MessagePrinter::ErrorCount()) Refuse(name, "a call from outside the instance of this function");
        delete nets;
        return;
    }
    const unsigned width = nets->Size();
    Array *bits = new Array(width);
    PortBus *bus = AddProbeBus(netlist, path, width, DIR_OUT, unit->GetLinefile(), bits);
    bus->AddAtt(new Att(" probe", rest));
    if (function->IsSigned()) bus->AddAtt(new Att(" signed_port", "1"));
    VeriNonConstVal target(bits);
    target.DriveNets(nets, 0, width, 0, 0, name);  // takes the nets over
}

unsigned s_call_serial = 0;

// The key of a call through the record's instance in the tables of sized calls.
char *CallKey(const VeriExpression *call, const Record *record)
{
    char text[40];
    snprintf(text, sizeof text, "%p|", static_cast<const void *>(call));
    return Strings::concat(text, record->instance->Name());
}

// The size of a name of this unit asked for from outside (probe "%name", for $bits): kept on
// the netlist, no port, and nothing of the name evaluated.
void MakeSizeAtt(Netlist *netlist, VeriModule *unit, const char *rest, LineFileWord at)
{
    VeriExpression *name = ProbeName(rest + 1, unit, at);
    if (!name) return;
    VeriScope *saved = VeriNode::_present_scope;
    VeriNode::_present_scope = unit->LocalScope();
    VeriResolve::Expr(name, unit->LocalScope(), 0);
    const unsigned size = MessagePrinter::ErrorCount() ? 0 : name->ElaboratedSize(nullptr);
    VeriNode::_present_scope = saved;
    if (!size) {
        if (!MessagePrinter::ErrorCount()) name->Error("external reference '%s' remains unresolved", rest + 1);
        return;
    }
    char *att = Strings::concat(" probe_size ", rest);
    char *number = Strings::itoa((int)size);
    netlist->AddAtt(new Att(att, number));
    Strings::free(number);
    Strings::free(att);
}

// An assignment in a process to a name inside an instance: the process assigns a variable of
// its own (one per name, for every process and assignment of it), whose nets drive the name
// through an input port of the instance as a continuous assignment would. Consumes the value.
unsigned WriteInProcess(const VeriExpression *at, Record *record, const char *rest, VeriValue *value, VeriDataFlow *flow)
{
    char *key = Strings::concat(record->instance->Name(), "|", rest);
    VeriIdDef *temp = static_cast<VeriIdDef *>(const_cast<void *>(s_state->process_targets.GetValue(key)));
    if (!temp) {
        char *mark = Strings::concat("=", rest);
        Instance *instance = record->instance;
        PortBus *bus = record->written.GetItem(rest) ? nullptr : ProbePort(instance->View(), mark);
        if (!bus && !record->written.GetItem(rest) && !MessagePrinter::ErrorCount() &&
            Reelaborate(record, mark, at->GetLinefile()))
            bus = ProbePort(instance->View(), mark);
        Strings::free(mark);
        if (!bus) {
            Strings::free(key);
            delete value;
            Refuse(at, record->written.GetItem(rest) ? "a second assignment to a name inside an instance"
                                                     : "an assignment in a process to a name inside an instance");
            return 0;
        }
        record->written.Insert(Strings::dup(rest), nullptr);
        // Nets of this unit that drive the port.
        Netlist *parent = instance->Owner();
        Array *nets = new Array(bus->Size());
        for (unsigned k = 0; k < bus->Size(); k++) {
            Port *bit = bus->GetPortAt(k);
            char *net_name = Strings::concat(instance->Name(), ".", bit ? bit->Name() : "");
            Net *net = parent->AddNet(new Net(net_name, at->GetLinefile()));
            Strings::free(net_name);
            if (bit) instance->Connect(bit, net, at->GetLinefile());
            nets->InsertLast(net);
        }
        char *temp_name = Strings::concat(instance->Name(), ".", rest);
        temp = new VeriVariable(temp_name);  // takes the name over
        temp->AssignValue(new VeriNonConstVal(nets));
        s_state->process_targets.Insert(key, temp);
    } else {
        Strings::free(key);
    }
    const VeriValue *own = temp->GetElaboratedValue();
    value->Resize(own ? own->Size() : 0);
    return flow->Assign(temp, value, 0, 0);
}

} // namespace

void *elab_hier::StartUnit(const VeriModule *unit, const void *around)
{
    State *state = new State;
    state->outer = s_state;
    state->unit = unit;
    state->around = around;
    state->netlist = VeriNode::PresentNetlist();
    if (s_request && s_request_unit == unit) {
        state->probes = s_request;
        state->probe_lines = s_request_lines;
        s_request = nullptr;
        s_request_lines = nullptr;
        s_request_unit = nullptr;
    }
    state->param_values = VeriParamValueTable::GetLocalValues();
    state->param_constraints = VeriParamValueTable::GetLocalConstraints();
    s_state = state;
    return state;
}

const Array *elab_hier::Probes() { return s_state ? s_state->probes : nullptr; }

void elab_hier::EndUnit(void *started)
{
    State *state = static_cast<State *>(started);
    if (!state || state != s_state) return;
    s_state = state->outer;
    delete state;
}

void elab_hier::ExtendCellKey(const VeriModule *unit, char **key)
{
    if (!s_request || s_request_unit != unit || !*key) return;
    for (unsigned i = 0; i < s_request->Size(); i++) {
        char *longer = Strings::concat(*key, " probe=", static_cast<const char *>(s_request->At(i)));
        Strings::free(*key);
        *key = longer;
    }
}

void elab_hier::RecordInstance(Instance *instance, VeriModule *unit, const VeriIdDef *inst, const Map *values)
{
    if (s_state && instance) ConnectInbound(instance);
    if (!s_state || !instance || !instance->Name() || s_state->records.GetItem(instance->Name())) return;
    Record *record = new Record;
    record->unit = unit;
    record->inst = inst;
    record->instance = instance;
    if (values && values->Size()) {
        record->values = new Map(STRING_HASH);
        MapIterator entries;
        for (entries.First(values); MapItem *entry = entries.Item(); entries.Next()) {
            VeriMapForCopy copies(POINTER_HASH, 2);
            const VeriExpression *value = static_cast<const VeriExpression *>(entry->Value());
            record->values->Insert(Strings::dup(static_cast<const char *>(entry->Key())),
                                   value ? value->CopyExpr(copies) : nullptr);
        }
    }
    s_state->records.Insert(Strings::dup(instance->Name()), record);
}

void elab_hier::MakeProbePorts(Netlist *netlist, VeriModule *unit)
{
    if (s_state) CheckDrivenFromBelow();
    if (!s_state || !s_state->probes || !netlist) return;
    for (unsigned i = 0; i < s_state->probes->Size(); i++) {
        const char *rest = static_cast<const char *>(s_state->probes->At(i));
        // Messages about the probe point at the name that asked for it.
        const LineFileWord at = s_state->probe_lines && i < s_state->probe_lines->Size()
                                    ? static_cast<LineFileWord>(reinterpret_cast<uintptr_t>(s_state->probe_lines->At(i)))
                                    : unit->GetLinefile();
        if (*rest == '(') {
            MakeCallPorts(netlist, unit, rest, at);
            continue;
        }
        if (*rest == '%') {
            MakeSizeAtt(netlist, unit, rest, at);
            continue;
        }
        VeriExpression *name = ProbeName(rest, unit, at);
        if (!name) continue;
        VeriScope *saved = VeriNode::_present_scope;
        VeriNode::_present_scope = unit->LocalScope();
        VeriResolve::Expr(name, unit->LocalScope(), 0);
        VeriValue *value = MessagePrinter::ErrorCount() ? nullptr : name->Evaluate(0, nullptr, nullptr, nullptr);
        if (*rest == '=') {
            // Assigned from outside: an input port driving the name.
            MakeWritePort(netlist, unit, name, rest, value);
            VeriNode::_present_scope = saved;
            continue;
        }
        VeriNode::_present_scope = saved;
        // A constant (a parameter of the unit) is kept on the netlist: no port.
        if (KeepRealConstant(netlist, rest, value)) {
            delete value;
            continue;
        }
        if (value && value->IsConstant() && !value->IsReal()) {
            VeriConstValue *constant = value->ToConstValue();
            if (constant) {
                char *att = ConstantAttName(rest);
                char *flags = Strings::itoa((int)constant->GetFlags());
                char *text = Strings::concat(flags, ":", constant->GetBits());
                netlist->AddAtt(new Att(att, text));
                Strings::free(text);
                Strings::free(flags);
                Strings::free(att);
                delete constant;
                continue;
            }
            value = nullptr;
        }
        VeriNonConstVal *nets = value ? elab_util::Nets(value) : nullptr;
        if (!nets || !nets->Size()) {
            if (!MessagePrinter::ErrorCount()) name->Error("external reference '%s' remains unresolved", rest);
            delete nets;
            continue;
        }
        // An output port of its own, named after the name (made unique), driven by its value.
        char *port_name = Strings::dup(rest);
        for (unsigned n = 1; netlist->GetPort(port_name) || netlist->GetPortBus(port_name) || netlist->GetNet(port_name);
             n++) {
            char *number = Strings::itoa((int)n);
            Strings::free(port_name);
            port_name = Strings::concat(rest, "_", number);
            Strings::free(number);
        }
        const unsigned width = nets->Size();
        PortBus *bus = netlist->AddPortBus(new PortBus(port_name, (int)width - 1, 0, DIR_OUT, unit->GetLinefile()));
        bus->AddAtt(new Att(" probe", rest));
        if (nets->IsSigned()) bus->AddAtt(new Att(" signed_port", "1"));
        Array *bits = new Array(width);
        for (unsigned k = width; k-- > 0;) {
            char *number = Strings::itoa((int)k);
            char *bit_name = Strings::concat(port_name, "[", number, "]");
            Strings::free(number);
            Port *port = netlist->AddPort(new Port(bit_name, DIR_OUT, unit->GetLinefile()));
            bus->AddPort(port);
            Net *net = netlist->AddNet(new Net(bit_name, unit->GetLinefile()));
            net->ConnectPort(port);
            bits->InsertLast(net);
            Strings::free(bit_name);
        }
        Strings::free(port_name);
        VeriNonConstVal target(bits);
        target.DriveNets(nets, 0, width, 0, 0, name);
    }
}

unsigned elab_hier::IsThroughInstance(const VeriExpression *name)
{
    char *rest = nullptr;
    const Record *record = Find(name, &rest);
    Strings::free(rest);
    if (record) return 1;
    char *path = nullptr;
    State *owner = nullptr;
    record = FindUpward(name, &path, &rest, &owner);
    Strings::free(path);
    Strings::free(rest);
    if (record) return 1;
    const VeriIdDef *net = FindUpwardNet(name, &path, &owner);
    Strings::free(path);
    if (net) return 1;
    const VeriValue *scoped = FindUpwardScoped(name, &path, &owner);
    Strings::free(path);
    return scoped ? 1 : 0;
}

VeriValue *elab_hier::Read(const VeriExpression *name)
{
    char *rest = nullptr;
    Record *record = Find(name, &rest);
    if (record) {
        // A process that assigns the name would read its own value there, not the name's.
        char *key = Strings::concat(record->instance->Name(), "|", rest);
        const unsigned assigned = s_state->process_targets.GetItem(key) != nullptr;
        Strings::free(key);
        if (assigned) {
            Strings::free(rest);
            Refuse(name, "a read of a name inside an instance that a process assigns");
            return nullptr;
        }
        const VeriValue *value = ProbeValue(name, record, rest);
        Strings::free(rest);
        return value ? value->Copy() : nullptr;
    }
    char *path = nullptr;
    State *owner = nullptr;
    record = FindUpward(name, &path, &rest, &owner);
    const VeriValue *value = record ? InboundValue(name, path, record, rest, owner) : nullptr;
    Strings::free(path);
    Strings::free(rest);
    if (!record) {
        if (const VeriIdDef *net = FindUpwardNet(name, &path, &owner)) {
            // The port is as wide as the nets the unit around gave the declaration.
            const MapItem *known = s_state->inbound.GetItem(path);
            VeriValue *param_value = !known && IsValueParam(net) ? OuterParamValue(net, owner) : nullptr;
            const VeriValue *outer_value = known ? nullptr : param_value ? param_value : elab_util::OuterIdValue(net);
            if (known) {
                value = static_cast<const VeriValue *>(known->Value());
            } else if (outer_value && outer_value->Size()) {
                value = MakeInbound(name, path, outer_value->Size(), outer_value->IsSigned(), owner);
            } else {
                Refuse(name, "this name");
                s_state->inbound.Insert(Strings::dup(path), nullptr);
            }
            delete param_value;
        } else if (const VeriValue *scoped = FindUpwardScoped(name, &path, &owner)) {
            const MapItem *known = s_state->inbound.GetItem(path);
            value = known ? static_cast<const VeriValue *>(known->Value())
                          : MakeInbound(name, path, scoped->Size(), scoped->IsSigned(), owner);
        }
        Strings::free(path);
    }
    return value ? value->Copy() : nullptr;
}

VeriValue *elab_hier::ReadOuterName(const VeriExpression *ref, unsigned *handled)
{
    *handled = 0;
    const VeriIdDef *id = ref ? ref->GetReferencedId() : nullptr;
    if (!s_state || !s_state->unit || !id || !id->Name() || (!id->IsNet() && !id->IsVar())) return nullptr;
    const VeriScope *scope = s_state->unit->LocalScope();
    if (!scope || scope->FindLocal(id->Name()) == id) return nullptr;
    // The innermost unit around that declares it, as `unit.name` reads it.
    const State *outer = s_state->outer;
    for (; outer && outer->unit; outer = outer->outer) {
        const VeriScope *around = outer->unit->LocalScope();
        if (around && around->FindLocal(id->Name()) == id) break;
    }
    if (!outer || !outer->unit || !outer->unit->Name()) return nullptr;
    VeriIdRef *unit = new VeriIdRef(Strings::dup(outer->unit->Name()));
    unit->SetLinefile(ref->GetLinefile());
    VeriSelectedName *name = new VeriSelectedName(unit, Strings::dup(id->Name()));
    name->SetLinefile(ref->GetLinefile());
    s_state->names.InsertLast(name);
    if (!IsThroughInstance(name)) return nullptr;
    *handled = 1;
    return Read(name);
}

int64_t elab_hier::SizeSign(const VeriExpression *name)
{
    // A name a process assigns: the width of the variable standing for it.
    char *rest = nullptr;
    const Record *record = Find(name, &rest);
    char *key = record ? Strings::concat(record->instance->Name(), "|", rest) : nullptr;
    const VeriIdDef *temp = key ? static_cast<const VeriIdDef *>(s_state->process_targets.GetValue(key)) : nullptr;
    Strings::free(key);
    Strings::free(rest);
    const VeriValue *own = temp ? temp->GetElaboratedValue() : nullptr;
    if (own) return (int64_t)own->Size();
    // A net or variable of a unit around: as wide as its value there (sized without a port,
    // as the target of an assignment is).
    char *path = nullptr;
    State *owner = nullptr;
    const VeriValue *outer = nullptr;
    if (!record) {
        const VeriIdDef *net = FindUpwardNet(name, &path, &owner);
        Strings::free(path);
        path = nullptr;
        outer = net && !net->IsParam() ? elab_util::OuterIdValue(net) : net ? nullptr : FindUpwardScoped(name, &path, &owner);
        Strings::free(path);
    }
    if (outer && outer->Size()) return outer->IsSigned() ? -(int64_t)outer->Size() : (int64_t)outer->Size();
    VeriValue *value = Read(name);
    const int64_t size = value ? (int64_t)value->Size() : 0;
    const unsigned is_signed = value && value->IsSigned();
    delete value;
    return is_signed ? -size : size;
}

unsigned elab_hier::RefuseTarget(const VeriExpression *name, VeriValue *value, const VeriDataFlow *flow)
{
    char *rest = nullptr;
    Record *record = !value ? nullptr : Find(name, &rest);
    if (record && flow) {
        const unsigned done = WriteInProcess(name, record, rest, value, const_cast<VeriDataFlow *>(flow));
        Strings::free(rest);
        return done;
    }
    if (record) {
        const unsigned done = Write(name, record, rest, value);
        Strings::free(rest);
        return done;
    }
    Strings::free(rest);
    // A net of a unit around this one (`top.x`, `top.g[1].w` below top) is driven from here by
    // a continuous assignment; a name through an instance of that unit is not.
    char *path = nullptr;
    State *owner = nullptr;
    rest = nullptr;
    unsigned upward = FindUpward(name, &path, &rest, &owner) != nullptr;
    Strings::free(path);
    Strings::free(rest);
    if (!upward && !flow && value) return WriteUpward(name, value);
    delete value;
    if (!upward) {
        upward = FindUpwardNet(name, &path, &owner) != nullptr;
        Strings::free(path);
    }
    if (!upward) {
        upward = FindUpwardScoped(name, &path, &owner) != nullptr;
        Strings::free(path);
    }
    if (upward)
        Refuse(name, flow ? "an assignment in a process to a name out of this unit" : "an assignment to a name out of this unit");
    else
        Refuse(name, flow ? "an assignment in a process to a name inside an instance" : "an assignment to a name inside an instance");
    return 0;
}

unsigned elab_hier::IsCallThroughInstance(const VeriExpression *call)
{
    return call && call->GetClassId() == ID_VeriFunctionCall && IsThroughInstance(call->GetPrefix());
}

VeriValue *elab_hier::Call(const VeriExpression *call, int context, VeriDataFlow *flow)
{
    const VeriExpression *name = call->GetPrefix();
    char *rest = nullptr;
    Record *record = Find(name, &rest);
    if (!record) {
        Strings::free(rest);
        Refuse(call, "a call through a name out of this unit");
        return nullptr;
    }
    const Array *args = call->GetArguments();
    const unsigned count = args ? args->Size() : 0;
    for (unsigned i = 0; i < count; i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
        if (!arg || arg->GetNamedFormal()) {
            Strings::free(rest);
            Refuse(arg ? arg : call, "this argument of a call through an instance");
            return nullptr;
        }
    }
    // Each evaluation of the call its own ports: the arguments differ from one to the next.
    // The first takes the ports made when the call was sized.
    char *key = CallKey(call, record);
    char *probe = nullptr;
    if (MapItem *sized = s_state->sized_probes.GetItem(key)) {
        probe = static_cast<char *>(const_cast<void *>(sized->Value()));
        char *owned = static_cast<char *>(const_cast<void *>(sized->Key()));
        s_state->sized_probes.Remove(key);
        Strings::free(owned);
    }
    Strings::free(key);
    if (!probe) probe = CallProbeText(++s_call_serial, count, rest);
    Strings::free(rest);
    const VeriValue *result = ProbeValue(call, record, probe);
    VeriValue *value = result ? result->Copy() : nullptr;
    Instance *instance = record->instance;
    for (unsigned i = 0; value && i < count; i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
        char *text = ArgumentProbeText(probe, i);
        PortBus *bus = ProbePort(instance->View(), text);
        Strings::free(text);
        // As an input formal takes it: sized by the larger of the formal and the argument.
        const unsigned n = bus ? bus->Size() : 0, a = n ? arg->ElaboratedSize(flow) : 0;
        const int magnitude = (int)(n > a ? n : a);
        const int sized = arg->IsSignedExpr() ? -magnitude : magnitude;
        VeriNonConstVal *nets = n ? elab_util::Nets(elab_util::Fit(arg->Evaluate(sized, flow, nullptr, nullptr), sized)) : nullptr;
        if (!nets) {
            delete value;
            value = nullptr;
            if (!MessagePrinter::ErrorCount()) Refuse(arg, "this argument of a call through an instance");
            break;
        }
        nets->Resize(n);
        nets->ConnectPortBus(instance, bus);
        delete nets;
    }
    Strings::free(probe);
    return value ? elab_util::Fit(value, context) : nullptr;
}

int64_t elab_hier::CallSizeSign(const VeriExpression *call)
{
    const VeriExpression *name = call->GetPrefix();
    char *rest = nullptr;
    Record *record = Find(name, &rest);
    if (!record) {
        Strings::free(rest);
        return 0;
    }
    char *key = CallKey(call, record);
    if (const MapItem *known = s_state->call_sizes.GetItem(key)) {
        Strings::free(key);
        Strings::free(rest);
        return (int64_t)reinterpret_cast<intptr_t>(known->Value());
    }
    const Array *args = call->GetArguments();
    char *probe = CallProbeText(++s_call_serial, args ? args->Size() : 0, rest);
    Strings::free(rest);
    const VeriValue *result = ProbeValue(call, record, probe);
    const int64_t size = result ? (result->IsSigned() ? -(int64_t)result->Size() : (int64_t)result->Size()) : 0;
    if (result) s_state->sized_probes.Insert(Strings::dup(key), probe);
    else Strings::free(probe);
    s_state->call_sizes.Insert(key, reinterpret_cast<void *>(static_cast<intptr_t>(size)));
    return size;
}

VeriBaseValue *elab_hier::StaticValue(const VeriExpression *name, int size)
{
    if (!IsThroughInstance(name)) return nullptr;
    VeriValue *value = Read(name);
    // (A constant value may give itself.)
    VeriConstValue *constant = value && value->IsConstant() && !value->IsReal() ? value->ToConstValue() : nullptr;
    const unsigned is_signed = constant && constant->IsSigned();
    char *bits = constant && constant->GetBits() ? Strings::dup(constant->GetBits()) : nullptr;
    if (constant != value) delete constant;
    const unsigned read = value != nullptr;
    delete value;
    if (!bits) {
        if (read) Refuse(name, "this name into an instance in a constant expression");
        return nullptr;
    }
    const unsigned width = (unsigned)strlen(bits), wanted = (unsigned)(size < 0 ? -(int64_t)size : size);
    if (size && wanted != width) {
        char *resized = BitStrings::Resize(bits, wanted, is_signed);
        Strings::free(bits);
        bits = resized;
    }
    return bits ? VeriBasedNumber::FromBits(bits, is_signed) : nullptr;
}

unsigned elab_hier::SizeThroughInstance(const VeriExpression *name)
{
    char *rest = nullptr;
    Record *record = Find(name, &rest);
    if (!record) {
        // A name out of the unit: the port that carries it.
        Strings::free(rest);
        const int64_t size = SizeSign(name);
        return (unsigned)(size < 0 ? -size : size);
    }
    char *probe = Strings::concat("%", rest);
    Strings::free(rest);
    char *att = Strings::concat(" probe_size ", probe);
    const char *text = record->instance->View() ? record->instance->View()->GetAttValue(att) : nullptr;
    if (!text && !MessagePrinter::ErrorCount() && Reelaborate(record, probe, name->GetLinefile()))
        text = record->instance->View()->GetAttValue(att);
    const unsigned size = text ? (unsigned)strtoul(text, nullptr, 10) : 0;
    Strings::free(att);
    Strings::free(probe);
    if (!size && !MessagePrinter::ErrorCount()) Refuse(name, "this name into an instance");
    return size;
}

const VeriValue *elab_hier::UpwardSelected(const VeriExpression *name, const VeriIdDef **id, const VeriConstraint **type)
{
    *id = nullptr;
    *type = nullptr;
    if (!s_state || !s_state->outer || !name || name->GetClassId() != ID_VeriSelectedName) return nullptr;
    char *path = nullptr;
    State *owner = nullptr;
    const VeriIdDef *declared = FindUpwardNet(name, &path, &owner);
    const VeriConstraint *declared_type = nullptr;
    if (declared && declared->IsParam()) declared = nullptr;  // a constant, read as one
    if (declared && !s_state->upward_types.GetItem(path)) {
        // Its type as that unit declares it, under its parameter values.
        Map *values = VeriParamValueTable::GetLocalValues();
        Map *constraints = VeriParamValueTable::GetLocalConstraints();
        VeriParamValueTable::Clear(0);
        VeriParamValueTable::Restore(owner->param_values, owner->param_constraints);
        VeriConstraint *made = declared->CreateConstraintDispatch(nullptr, nullptr, 0);
        if (VeriParamValueTable::GetLocalValues() == owner->param_values &&
            VeriParamValueTable::GetLocalConstraints() == owner->param_constraints)
            VeriParamValueTable::Clear(0);
        VeriParamValueTable::Restore(values, constraints);
        s_state->upward_types.Insert(Strings::dup(path), made);
    }
    if (declared) declared_type = static_cast<const VeriConstraint *>(s_state->upward_types.GetValue(path));
    if (!declared) {
        Strings::free(path);
        path = nullptr;
        // A generated scope's, with the type the scope gave it.
        if (!FindUpwardScoped(name, &path, &owner, &declared, &declared_type)) declared = nullptr;
        // One elaborated later: its declaration's type.
        if (!declared) {
            Strings::free(path);
            path = nullptr;
            if (FindUpwardScoped(name, &path, &owner) && path) {
                declared = static_cast<const VeriIdDef *>(s_state->later_ids.GetValue(path));
                declared_type = static_cast<const VeriConstraint *>(s_state->upward_types.GetValue(path));
            }
        }
    }
    if (!declared || !declared_type) {
        Strings::free(path);
        return nullptr;
    }
    VeriValue *read = Read(name);  // makes the port, kept under the path
    delete read;
    const VeriValue *value = static_cast<const VeriValue *>(s_state->inbound.GetValue(path));
    Strings::free(path);
    if (!value || value->Size() != declared_type->NumOfBits()) return nullptr;
    *id = declared;
    *type = declared_type;
    return value;
}

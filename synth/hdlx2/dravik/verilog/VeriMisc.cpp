// Attribute instances and their specs, attributes made from pragmas, case items, clocking
// directions, strengths, paths, net and defparam assignments, configuration rules and
// use clauses, randsequence productions.
#include "VeriMisc.h"

#include <climits>

#include "KernelAssert.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriItemSupport.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_file.h"

using namespace veri_item;

namespace {

// Signature of a spec: class id, name and value's signature of the given kind.
template <unsigned (VeriTreeNode::*SIG)() const>
unsigned SpecSignature(unsigned h, const char *name, const VeriExpression *value)
{
    for (const char *c = name; c && *c; c++) h = h * 33 + static_cast<unsigned char>(*c);
    if (value) h = h * 33 + (value->*SIG)();
    return h;
}

// Signature of an instance: class id and the signatures of its non-internal specs.
template <unsigned (VeriAttributeSpec::*SIG)() const>
unsigned InstanceSignature(unsigned h, const Map *specs)
{
    if (!specs) return h;
    MapIterator iter;
    for (iter.First(specs); MapItem *item = iter.Item(); iter.Next()) {
        const VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value());
        if (spec && !spec->IsInternal()) h = h * 33 + (spec->*SIG)();
    }
    return h;
}

} // namespace

// ==== VeriAttributeSpec ====

VeriAttributeSpec::VeriAttributeSpec(VeriIdRef *name, VeriExpression *value)
    : _name(name), _value(value), _owner(nullptr)
{
    if (!_value) {
        _value = new VeriIntVal(1);
        _value->SetLinefile(0);
    }
}

VeriAttributeSpec::~VeriAttributeSpec()
{
    DeleteNode(_name);
    DeleteNode(_value);
}

const char *VeriAttributeSpec::GetAttributeName() const { return _name ? _name->GetName() : nullptr; }

unsigned VeriAttributeSpec::HasImplicitValue() const { return _value && !_value->Linefile() ? 1 : 0; }

void VeriAttributeSpec::SetOwner(VeriAttributeInstance *owner)
{
    DRAVIK_ASSERT(!_owner || !owner);
    _owner = owner;
}

VeriExpression *VeriAttributeSpec::SetValue(VeriExpression *value)
{
    VeriExpression *old = _value;
    _value = value;
    return old;
}

VeriExpression *VeriAttributeSpec::TakeValue() { return SetValue(nullptr); }

unsigned VeriAttributeSpec::IsInternal() const
{
    const char *name = Name();
    return name && name[0] == ' ' ? 1 : 0;
}

unsigned VeriAttributeSpec::CalculateSignature() const
{
    if (!Name() || IsInternal()) return 0;
    return SpecSignature<&VeriTreeNode::CalculateSignature>(GetClassId(), Name(), _value);
}

unsigned VeriAttributeSpec::CalculateElabSignature() const
{
    if (!Name() || IsInternal()) return 0;
    return SpecSignature<&VeriTreeNode::CalculateElabSignature>(GetClassId(), Name(), _value);
}

// ==== VeriAttributeInstance ====

VeriAttributeInstance::VeriAttributeInstance(const char *name, VeriExpression *value) : _specs(nullptr)
{
    DRAVIK_ASSERT(name);
    if (!name) {
        delete value;
        return;
    }
    VeriAttributeSpec *spec = new VeriAttributeSpec(new VeriIdRef(Strings::dup(name)), value);
    _specs = new Map(STRING_HASH, 1);
    spec->SetOwner(this);
    _specs->Insert(spec->GetAttributeName(), spec);
}

VeriAttributeInstance::VeriAttributeInstance(Map *specs) : _specs(specs)
{
    if (!_specs) return;
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next())
        if (VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value())) spec->SetOwner(this);
}

VeriAttributeInstance::~VeriAttributeInstance()
{
    if (!_specs) return;
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next())
        delete static_cast<VeriAttributeSpec *>(item->Value());
    delete _specs;
}

VeriAttributeSpec *VeriAttributeInstance::GetSpec(const char *name) const
{
    if (!name || !_specs) return nullptr;
    MapItem *item = _specs->GetItem(name);
    return item ? static_cast<VeriAttributeSpec *>(item->Value()) : nullptr;
}

unsigned VeriAttributeInstance::AddSpec(VeriAttributeSpec *spec)
{
    if (!spec) return 0;
    if (!_specs) _specs = new Map(STRING_HASH, 2);
    spec->SetOwner(this);
    _specs->Insert(spec->GetAttributeName(), spec, 0, 1);
    return 1;
}

unsigned VeriAttributeInstance::SetSpecValue(const char *name, VeriExpression *value)
{
    VeriAttributeSpec *spec = GetSpec(name);
    if (!spec) return 0;
    if (value) delete spec->SetValue(value);
    return 1;
}

unsigned VeriAttributeInstance::RemoveSpec(VeriAttributeSpec *spec)
{
    const char *name = spec ? spec->GetAttributeName() : nullptr;
    if (!name || !_specs) return 0;
    for (MapItem *item = _specs->GetItem(name); item; item = _specs->GetNextSameKeyItem(item)) {
        if (item->Value() != spec) continue;
        _specs->RemoveItem(item);
        spec->SetOwner(nullptr);
        delete spec;
        TidySpecs();
        return 1;
    }
    return 0;
}

unsigned VeriAttributeInstance::RemoveSpecs(const char *name)
{
    if (!name || !_specs) return 0;
    unsigned count = 0;
    while (MapItem *item = _specs->GetItem(name)) {
        VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value());
        _specs->RemoveItem(item);
        delete spec;
        count++;
    }
    if (count) TidySpecs();
    return count;
}

void VeriAttributeInstance::CompactSpecs()
{
    if (!_specs || !_specs->Size() || !_specs->HasGarbage()) return;
    Array specs(_specs->Size());
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next()) specs.InsertLast(item->Value());
    _specs->Reset();
    for (unsigned i = 0; i < specs.Size(); i++) {
        VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(specs.At(i));
        _specs->Insert(spec->GetAttributeName(), spec, 0, 1);
    }
}

void VeriAttributeInstance::TidySpecs()
{
    CompactSpecs();
    if (_specs && !_specs->Size()) {
        delete _specs;
        _specs = nullptr;
    }
}

unsigned VeriAttributeInstance::NumSpecs() const { return _specs ? _specs->Size() : 0; }

unsigned VeriAttributeInstance::IsInternalOnly() const
{
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next()) {
        const VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value());
        if (spec && !spec->IsInternal()) return 0;
    }
    return 1;
}

unsigned VeriAttributeInstance::CalculateSignature() const
{
    if (IsInternalOnly()) return 0;
    return InstanceSignature<&VeriAttributeSpec::CalculateSignature>(GetClassId(), _specs);
}

unsigned VeriAttributeInstance::CalculateElabSignature() const
{
    return InstanceSignature<&VeriAttributeSpec::CalculateElabSignature>(GetClassId(), _specs);
}

// ==== Attributes made from pragmas ====

namespace {

unsigned IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value node of one pragma text.
VeriExpression *PragmaValue(const char *text)
{
    if (!text) return nullptr;
    unsigned long n = Strings::len(text);
    unsigned has_tick = 0;
    for (const char *c = text; *c; c++) has_tick |= *c == '\'';
    if (text[0] != '"' && has_tick) return NewBasedLiteral(text);
    if (n && IsDigit(text[0]) && IsDigit(text[n - 1])) {
        // Digits that do not fit 31 bits keep their text.
        int overflow = 0;
        uint32_t value = Strings::dec_to_uint32(text, &overflow);
        if (!overflow && value <= static_cast<uint32_t>(INT_MAX))
            return new VeriIntVal(static_cast<int>(value));
        return NewStringLiteral(text);
    }
    if (n >= 2 && text[0] == '"' && text[n - 1] == '"') {
        char *inner = Strings::allocate(n - 1);
        for (unsigned long i = 1; i + 1 < n; i++) inner[i - 1] = text[i];
        inner[n - 2] = 0;
        VeriExpression *literal = NewStringLiteral(inner);
        Strings::free(inner);
        return literal;
    }
    return NewStringLiteral(text);
}

} // namespace

Array *VeriNode::MakeAttributesFromPragmas(Map *pragmas)
{
    if (!pragmas) return nullptr;
    Map *specs = nullptr;
    MapIterator iter;
    for (iter.First(pragmas); MapItem *item = iter.Item(); iter.Next()) {
        const char *name = static_cast<const char *>(item->Key());
        const char *text = static_cast<const char *>(item->Value());
        if (name) {
            if (!specs) specs = new Map(STRING_HASH, pragmas->Size());
            // Values of pragma attributes have no location: that is what tells them from
            // attributes written in (* *).
            VeriExpression *value = PragmaValue(text);
            if (value) value->SetLinefile(0);
            VeriAttributeSpec *spec = new VeriAttributeSpec(new VeriIdRef(Strings::dup(name)), value);
            // A later pragma of the same name replaces an earlier one.
            if (MapItem *earlier = specs->GetItem(spec->GetAttributeName())) {
                delete static_cast<VeriAttributeSpec *>(earlier->Value());
                specs->RemoveItem(earlier);
            }
            specs->Insert(spec->GetAttributeName(), spec);
        }
        Strings::free(name);
        Strings::free(text);
    }
    delete pragmas;
    if (!specs) return nullptr;
    VeriAttributeInstance *instance = new VeriAttributeInstance(specs);
    instance->CompactSpecs();
    instance->SetLinefile(0);
    Array *instances = new Array(1);
    instances->InsertLast(instance);
    return instances;
}

// ==== Case items ====

VeriCaseItem::VeriCaseItem(Array *conditions, VeriStatement *stmt, VeriScope *scope)
    : _conditions(conditions), _stmt(stmt), _extra(nullptr), _scope(scope)
{
}

VeriCaseItem::~VeriCaseItem()
{
    DeleteNodes(_conditions);
    _conditions = nullptr;
    DeleteNode(_stmt);
    _stmt = nullptr;
    DeleteNode(_extra);
    _extra = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

VeriCaseOperatorItem::VeriCaseOperatorItem(Array *conditions, VeriExpression *property_expr)
    : _conditions(conditions), _property_expr(property_expr)
{
}

VeriCaseOperatorItem::~VeriCaseOperatorItem()
{
    DeleteNodes(_conditions);
    _conditions = nullptr;
    DeleteNode(_property_expr);
    _property_expr = nullptr;
}

VeriGenerateCaseItem::VeriGenerateCaseItem(Array *conditions, VeriModuleItem *item, VeriScope *scope)
    : _conditions(conditions), _item(item), _scope(scope)
{
    if (_scope) _scope->SetGenerateScope();
}

VeriGenerateCaseItem::~VeriGenerateCaseItem()
{
    DeleteNodes(_conditions);
    _conditions = nullptr;
    veri_item::ForgetBranchName(_scope, _item);
    DeleteNode(_item);
    _item = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    if (!scope) return;
    if (VeriIdDef *owner = scope->Owner())
        if (owner->ScopeOfDeclaredItem() == scope) owner->SetScopeOfDeclaredItem(nullptr);
    delete scope;
}

// ==== Clocking directions, strengths, paths, assignments ====

VeriClockingDirection::VeriClockingDirection(unsigned direction, unsigned edge, VeriDelayOrEventControl *control)
    : _direction(direction), _edge(edge), _control(control)
{
}

VeriClockingDirection::~VeriClockingDirection()
{
    DeleteNode(_control);
    _control = nullptr;
}

VeriStrength::VeriStrength(unsigned lval, unsigned rval) : _lval(lval), _rval(rval) {}

unsigned VeriStrength::IsStrength1(unsigned token)
{
    return token == VERI_HIGHZ1 || token == VERI_PULL1 || token == VERI_STRONG1 || token == VERI_SUPPLY1 ||
                   token == VERI_WEAK1
               ? 1
               : 0;
}

VeriPath::VeriPath(unsigned edge, Array *in_terminals, unsigned polarity, unsigned path_token, Array *out_terminals,
                   unsigned data_polarity, VeriExpression *data_source)
    : _polarity(polarity), _path_token(path_token), _edge(edge), _in_terminals(in_terminals),
      _out_terminals(out_terminals), _data_polarity(data_polarity), _data_source(data_source)
{
}

VeriPath::VeriPath(Array *in_terminals, unsigned polarity, unsigned path_token, Array *out_terminals)
    : VeriPath(0, in_terminals, polarity, path_token, out_terminals, 0, nullptr)
{
}

VeriPath::~VeriPath()
{
    DeleteNodes(_in_terminals);
    DeleteNodes(_out_terminals);
    _in_terminals = _out_terminals = nullptr;
    DeleteNode(_data_source);
    _data_source = nullptr;
}

VeriNetRegAssign::VeriNetRegAssign(VeriExpression *lval, VeriExpression *val) : _lval(lval), _val(val) {}

VeriNetRegAssign::~VeriNetRegAssign()
{
    DeleteNode(_lval);
    DeleteNode(_val);
    _lval = _val = nullptr;
}

VeriDefParamAssign::VeriDefParamAssign(VeriName *lval, VeriExpression *val) : _lval(lval), _val(val)
{
    ClearFunctionType(_lval);
}

VeriDefParamAssign::~VeriDefParamAssign()
{
    DeleteNode(_lval);
    DeleteNode(_val);
    _lval = nullptr;
    _val = nullptr;
}

// ==== Configuration rules ====

VeriUseClause::VeriUseClause(VeriName *cell_name, unsigned is_config, Array *param_assigns)
    : _cell_name(cell_name), _is_config(is_config ? 1 : 0), _param_assigns(param_assigns)
{
    if (!_param_assigns) return;
    if (_param_assigns->Size() == 1 && !_param_assigns->At(0)) {
        _param_assigns->Reset();
        return;
    }
    for (unsigned i = 0; i < _param_assigns->Size(); i++) {
        const VeriExpression *value = static_cast<VeriExpression *>(_param_assigns->At(i));
        if (!value || value->GetPortRefName() || value->IsPortOpen()) continue;
        value->Error("only named parameter assignments are allowed in a 'use' clause");
    }
}

VeriUseClause::~VeriUseClause()
{
    DeleteNode(_cell_name);
    _cell_name = nullptr;
    DeleteNodes(_param_assigns);
    _param_assigns = nullptr;
}

const char *VeriUseClause::GetName() const { return _cell_name ? _cell_name->GetName() : nullptr; }

const char *VeriUseClause::GetLibraryName() const { return PrefixName(_cell_name); }

VeriModule *VeriUseClause::GetDesignUnit(VeriLibrary *current_library) const
{
    const char *name = GetName();
    if (!name) return nullptr;
    auto look_up = [this, name](VeriLibrary *library) -> VeriModule * {
        if (!library) return nullptr;
        return _is_config ? library->GetConfiguration(name, 1, 1) : library->GetModule(name, 1, 1);
    };
    const char *library_name = GetLibraryName();
    unsigned is_work = Strings::equal(library_name, "work");
    if (library_name) {
        VeriLibrary *first = is_work ? current_library : veri_file::GetLibrary(library_name, 1);
        if (VeriModule *unit = look_up(first)) return unit;
    }
    if (VeriModule *unit = look_up(current_library)) return unit;
    if (!is_work || !current_library) return nullptr;
    // 'work' names the current library first and the library named work second.
    if (Strings::equal(current_library->GetName(), "work")) return nullptr;
    return look_up(veri_file::GetLibrary("work", 1));
}

VeriConfigRule::VeriConfigRule(Array *liblist) : _liblist(liblist) {}

VeriConfigRule::~VeriConfigRule()
{
    for (unsigned i = 0; _liblist && i < _liblist->Size(); i++) Strings::free(static_cast<char *>(_liblist->At(i)));
    delete _liblist;
    _liblist = nullptr;
}

void VeriConfigRule::AddUseClauseCell(const VeriUseClause *use_clause, Set *names, const char *library_name)
{
    const char *name = use_clause ? use_clause->GetName() : nullptr;
    if (!names || !name) return;
    const char *clause_library = use_clause->GetLibraryName();
    if (!library_name || !clause_library || Strings::equal(clause_library, "work") ||
        Strings::equal(clause_library, library_name))
        names->Insert(name);
}

VeriDefaultConfig::VeriDefaultConfig(Array *liblist) : VeriConfigRule(liblist) {}

VeriCellConfig::VeriCellConfig(VeriName *cell_name, Array *liblist)
    : VeriConfigRule(liblist), _cell_name(cell_name), _use_clause(nullptr)
{
    if (IsHierarchicalName(_cell_name) && _liblist && _liblist->Size())
        Error("configuration cell clause cannot contain a cell library and a liblist");
}

VeriCellConfig::VeriCellConfig(VeriName *cell_name, VeriUseClause *use_clause)
    : VeriConfigRule(nullptr), _cell_name(cell_name), _use_clause(use_clause)
{
}

VeriCellConfig::~VeriCellConfig()
{
    DeleteNode(_cell_name);
    DeleteNode(_use_clause);
    _cell_name = nullptr;
    _use_clause = nullptr;
}

void VeriCellConfig::ResolveCell(Set *names, const char *library_name) const
{
    AddUseClauseCell(_use_clause, names, library_name);
}

VeriInstanceConfig::VeriInstanceConfig(VeriName *inst_name, Array *liblist)
    : VeriConfigRule(liblist), _inst_name(inst_name), _use_clause(nullptr)
{
}

VeriInstanceConfig::VeriInstanceConfig(VeriName *inst_name, VeriUseClause *use_clause)
    : VeriConfigRule(nullptr), _inst_name(inst_name), _use_clause(use_clause)
{
}

VeriInstanceConfig::~VeriInstanceConfig()
{
    DeleteNode(_inst_name);
    DeleteNode(_use_clause);
    _inst_name = nullptr;
    _use_clause = nullptr;
}

void VeriInstanceConfig::ResolveCell(Set *names, const char *library_name) const
{
    AddUseClauseCell(_use_clause, names, library_name);
}

void VeriInstanceConfig::CheckInstancePath(const Array *design_names) const
{
    if (!_inst_name) return;
    const VeriExpression *first = OutermostPrefix(_inst_name);
    const char *top = first ? first->GetName() : nullptr;
    for (unsigned i = 0; top && design_names && i < design_names->Size(); i++) {
        const VeriExpression *design = static_cast<VeriExpression *>(design_names->At(i));
        if (design && Strings::equal(design->GetName(), top)) return;
    }
    const char *path = _inst_name->GetName();
    Warning("hierarchical path of instance '%s' should start with one of the specified designs", path ? path : "");
}

// ==== Randsequence productions ====

VeriProduction::VeriProduction(VeriDataType *data_type, VeriIdDef *id, Array *ports, Array *rules, VeriScope *scope)
    : _data_type(data_type), _id(id), _ports(ports), _rules(rules), _port_ids(nullptr), _scope(scope), _link(nullptr)
{
    if (_id) _id->SetProduction(this);
    _port_ids = new Array(2);
    for (unsigned i = 0; _ports && i < _ports->Size(); i++) AppendIds(_port_ids, static_cast<VeriTreeNode *>(_ports->At(i)));
}

VeriProduction::~VeriProduction()
{
    VeriIdDef *id = _id;
    _id = nullptr;
    if (id) {
        if (id->GetProduction() == this) id->SetProduction(nullptr);
        id->DetachFromItem();
    }
    DeleteNode(_data_type);
    _data_type = nullptr;
    DeleteNodes(_ports);
    DeleteNodes(_rules);
    _ports = _rules = nullptr;
    delete _port_ids;
    _port_ids = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

VeriProductionItem::VeriProductionItem(unsigned is_rand_join, VeriExpression *rand_join_expr, Array *items)
    : _is_rand_join(is_rand_join ? 1 : 0), _rand_join_expr(rand_join_expr), _items(items), _weight(nullptr),
      _code_block(nullptr)
{
}

VeriProductionItem::~VeriProductionItem()
{
    DeleteNode(_rand_join_expr);
    _rand_join_expr = nullptr;
    DeleteNodes(_items);
    _items = nullptr;
    DeleteNode(_weight);
    _weight = nullptr;
    DeleteNode(_code_block);
    _code_block = nullptr;
}

void VeriProductionItem::SetWeight(VeriExpression *weight)
{
    if (weight == _weight) return;
    delete _weight;
    _weight = weight;
}

void VeriProductionItem::SetCodeBlock(VeriStatement *code_block)
{
    if (code_block == _code_block) return;
    delete _code_block;
    _code_block = code_block;
}

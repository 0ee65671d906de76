// Verilog-AMS classes: construction, the identifier links of natures, disciplines and
// branches, and destruction.
#include "VeriAms.h"

#include "Map.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriItemSupport.h"
#include "VeriTokens.h"

using namespace veri_item;

// ==== Expressions ====

VeriAmsAnalogEventExpr::VeriAmsAnalogEventExpr(unsigned event_token, Array *args)
    : _event_token(event_token), _args(args)
{
}

// The node owns its argument list. Setting the pointer to null after deletion leaves no stale
// address while the base class destructors run.
VeriAmsAnalogEventExpr::~VeriAmsAnalogEventExpr()
{
    DeleteNodes(_args);
    _args = nullptr;
}

VeriAmsBuiltInFuncCall::VeriAmsBuiltInFuncCall(unsigned function_token, Array *args)
    : _function_token(function_token), _args(args)
{
}

VeriAmsBuiltInFuncCall::~VeriAmsBuiltInFuncCall()
{
    DeleteNodes(_args);
    _args = nullptr;
}

unsigned VeriAmsBuiltInFuncCall::IsAnalogOperator() const
{
    // Relies on the numbering of the tokens: every value from VERI_DDT to VERI_LAST_CROSSING, both
    // included, counts as an analog operator. A token added between these two joins the group, and
    // an operator numbered outside them is not recognised.
    return _function_token >= VERI_DDT && _function_token <= VERI_LAST_CROSSING ? 1 : 0;
}

// The answer comes from the arguments alone: the first one that is not constant decides for 0.
// Null entries are skipped, so a call without a list, with an empty one or with null entries only
// is constant.
unsigned VeriAmsBuiltInFuncCall::IsConstExpr() const
{
    for (unsigned i = 0; _args && i < _args->Size(); i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(_args->At(i));
        if (arg && !arg->IsConstExpr()) return 0;
    }
    return 1;
}

// Folds a nonzero argument to 1, so is_negative = 4 is stored as 1 and _token holds just 0 or 1.
VeriAmsInf::VeriAmsInf(unsigned is_negative) : _token(is_negative ? 1 : 0) {}

VeriDisciplinedType::VeriDisciplinedType(unsigned type, unsigned signing, VeriRange *dimensions,
                                         VeriName *discipline_name)
    : VeriDataType(type, signing, dimensions), _discipline_name(discipline_name)
{
    // Runs for each disciplined type made, even when discipline_name is null. The call is static,
    // so the note is not tied to one identifier.
    VeriIdDef::NoteDisciplineMade();
}

VeriDisciplinedType::~VeriDisciplinedType()
{
    DeleteNode(_discipline_name);
    _discipline_name = nullptr;
}

// Nothing is cached here: the id is asked of the name on each call, so the answer follows whatever
// the name is linked to at that moment. Null without a name.
VeriIdDef *VeriDisciplinedType::GetDisciplineId() const { return _discipline_name ? _discipline_name->GetId() : nullptr; }

// ==== Statements ====

VeriAmsBranchContribution::VeriAmsBranchContribution(VeriExpression *target, VeriExpression *value)
    : _target(target), _value(value)
{
}

VeriAmsBranchContribution::~VeriAmsBranchContribution()
{
    DeleteNode(_target);
    DeleteNode(_value);
    _target = _value = nullptr;
}

VeriAmsIndirectBranchAssign::VeriAmsIndirectBranchAssign(VeriExpression *target, VeriExpression *equation)
    : _target(target), _equation(equation)
{
}

VeriAmsIndirectBranchAssign::~VeriAmsIndirectBranchAssign()
{
    DeleteNode(_target);
    DeleteNode(_equation);
    _target = _equation = nullptr;
}

VeriAmsParamsetStmt::VeriAmsParamsetStmt(char *param_name, VeriExpression *value)
    : _param_name(param_name), _value(value), _param_id(nullptr)
{
}

VeriAmsParamsetStmt::~VeriAmsParamsetStmt()
{
    // The name is a character string, not a tree node, so it goes back through Strings::free and
    // has to come from the matching allocator.
    Strings::free(_param_name);
    _param_name = nullptr;
    DeleteNode(_value);
    _value = nullptr;
    // Only forgotten, not deleted: the statement refers to the parameter's id without owning it.
    _param_id = nullptr;
}

// ==== Module items ====

VeriAmsAliasParamDecl::VeriAmsAliasParamDecl(VeriIdDef *alias, VeriName *target) : _alias(alias), _target(target)
{
    // Back link from the id to its declaration; the destructor has to undo it, or the id would
    // keep pointing at a deleted node.
    if (_alias) _alias->SetModuleItem(this);
}

VeriAmsAliasParamDecl::~VeriAmsAliasParamDecl()
{
    // The member is cleared before DetachId runs, so during that call this node no longer leads to
    // the alias.
    VeriIdDef *alias = _alias;
    _alias = nullptr;
    DetachId(alias, nullptr);
    DeleteNode(_target);
    _target = nullptr;
}

VeriAmsAnalogBlock::VeriAmsAnalogBlock(VeriStatement *stmt) : _stmt(stmt) {}

VeriAmsAnalogBlock::~VeriAmsAnalogBlock()
{
    DeleteNode(_stmt);
    _stmt = nullptr;
}

VeriAmsBranchDecl::VeriAmsBranchDecl(Array *terminals, Array *branch_ids) : _terminals(terminals), _branch_ids(branch_ids)
{
    // One declaration can name several branches, and each non-null id gets the same back link to
    // it.
    for (unsigned i = 0; _branch_ids && i < _branch_ids->Size(); i++)
        if (VeriIdDef *id = static_cast<VeriIdDef *>(_branch_ids->At(i))) id->SetModuleItem(this);
}

VeriAmsBranchDecl::~VeriAmsBranchDecl()
{
    // Ids are detached one by one while the array still exists; the plain delete that follows
    // frees the array itself.
    for (unsigned i = 0; _branch_ids && i < _branch_ids->Size(); i++) DetachId(static_cast<VeriIdDef *>(_branch_ids->At(i)), nullptr);
    delete _branch_ids;
    _branch_ids = nullptr;
    DeleteNodes(_terminals);
    _terminals = nullptr;
}

VeriAmsConnectRule::VeriAmsConnectRule(VeriIdDef *id, Array *items) : _id(id), _items(items) {}

VeriAmsConnectRule::~VeriAmsConnectRule()
{
    // The constructor stored this id without linking it back to the rule, so there is no link to
    // undo here.
    _id = nullptr;
    DeleteNodes(_items);
    _items = nullptr;
}

VeriAmsDiscipline::VeriAmsDiscipline(VeriIdDef *id, Array *items) : _id(id), _items(items)
{
    if (_id) _id->SetDiscipline(this);
}

VeriAmsDiscipline::~VeriAmsDiscipline()
{
    // The id may have been given to another discipline since. If A and then B are built on one id,
    // it points at B: deleting A must leave that link alone, while deleting B clears it.
    if (_id && _id->GetDiscipline() == this) _id->SetDiscipline(nullptr);
    _id = nullptr;
    DeleteNodes(_items);
    _items = nullptr;
}

VeriAmsNature::VeriAmsNature(VeriIdDef *id, VeriName *parent, Array *attributes)
    : _id(id), _parent(parent), _attributes(attributes), _attribute_map(nullptr)
{
    if (_id) _id->SetNature(this);
    // Needs _attributes set and _attribute_map already null, since the rebuild starts by deleting
    // the old map.
    RebuildAttributeMap();
}

VeriAmsNature::~VeriAmsNature()
{
    // Same guard as for disciplines: the link is cleared only if it still leads to this nature.
    if (_id && _id->GetNature() == this) _id->SetNature(nullptr);
    _id = nullptr;
    DeleteNode(_parent);
    _parent = nullptr;
    DeleteNodes(_attributes);
    _attributes = nullptr;
    // The map holds value pointers that belong to the attributes, so freeing it releases the
    // lookup table and no expression.
    delete _attribute_map;
    _attribute_map = nullptr;
}

// Builds the name lookup from scratch out of the attribute list. The map is a snapshot: after a
// change to the list or to an attribute's value it must be rebuilt, or GetNatureAttribute answers
// from old pointers.
void VeriAmsNature::RebuildAttributeMap()
{
    delete _attribute_map;
    _attribute_map = nullptr;
    for (unsigned i = 0; _attributes && i < _attributes->Size(); i++) {
        const VeriAmsNatureAttr *attribute = static_cast<VeriAmsNatureAttr *>(_attributes->At(i));
        const char *name = attribute && attribute->GetName() ? attribute->GetName()->GetName() : nullptr;
        if (!name) continue;
        // Made at the first named attribute, so a nature without one keeps a null map.
        if (!_attribute_map) _attribute_map = new Map(STRING_HASH, _attributes->Size());
        // A refused insertion means the name is taken. With abstol, access, abstol the third entry
        // is refused, and the error is placed at that later attribute.
        if (!_attribute_map->Insert(name, attribute->GetValue()))
            attribute->Error("'%s' attribute of nature is already declared", name);
    }
}

VeriExpression *VeriAmsNature::GetNatureAttribute(const char *name) const
{
    // Null does not prove that the attribute is absent: one recorded with a null value gives null
    // too.
    return _attribute_map && name ? static_cast<VeriExpression *>(_attribute_map->GetValue(name)) : nullptr;
}

// ==== Discipline items ====

VeriAmsNatureBinding::VeriAmsNatureBinding(char *keyword, VeriName *nature) : _keyword(keyword), _nature(nature) {}

VeriAmsNatureBinding::~VeriAmsNatureBinding()
{
    Strings::free(_keyword);
    _keyword = nullptr;
    DeleteNode(_nature);
    _nature = nullptr;
}

VeriAmsDomainBinding::VeriAmsDomainBinding(unsigned domain) : _domain(domain) {}

VeriAmsAttributeOverride::VeriAmsAttributeOverride(VeriName *name, VeriExpression *value) : _name(name), _value(value) {}

VeriAmsAttributeOverride::~VeriAmsAttributeOverride()
{
    DeleteNode(_name);
    DeleteNode(_value);
    _name = nullptr;
    _value = nullptr;
}

VeriAmsDisciplineAttr::VeriAmsDisciplineAttr(VeriName *name, VeriExpression *value) : _name(name), _value(value) {}

VeriAmsDisciplineAttr::~VeriAmsDisciplineAttr()
{
    DeleteNode(_name);
    DeleteNode(_value);
    _name = nullptr;
    _value = nullptr;
}

// ==== Connect-rule items ====

VeriAmsConnectInsertion::VeriAmsConnectInsertion(VeriName *module_name, int mode, Array *param_overrides,
                                                 unsigned first_direction, VeriName *first_discipline,
                                                 unsigned second_direction, VeriName *second_discipline)
    : _module_name(module_name), _mode(mode), _param_overrides(param_overrides), _first_discipline(first_discipline),
      _second_discipline(second_discipline), _first_direction(first_direction), _second_direction(second_direction)
{
}

// Deletes the three names and the override list; the mode and the two directions are plain numbers
// that need no release.
VeriAmsConnectInsertion::~VeriAmsConnectInsertion()
{
    DeleteNode(_module_name);
    _module_name = nullptr;
    DeleteNodes(_param_overrides);
    _param_overrides = nullptr;
    DeleteNode(_first_discipline);
    DeleteNode(_second_discipline);
    _first_discipline = _second_discipline = nullptr;
}

VeriAmsConnectResolution::VeriAmsConnectResolution(Array *disciplines, VeriName *resolved)
    : _disciplines(disciplines), _resolved(resolved)
{
}

VeriAmsConnectResolution::~VeriAmsConnectResolution()
{
    DeleteNodes(_disciplines);
    _disciplines = nullptr;
    DeleteNode(_resolved);
    _resolved = nullptr;
}

// ==== Nature attributes and value ranges ====

VeriAmsNatureAttr::VeriAmsNatureAttr(VeriName *name, VeriExpression *value) : _name(name), _value(value) {}

VeriAmsNatureAttr::~VeriAmsNatureAttr()
{
    DeleteNode(_name);
    DeleteNode(_value);
    _name = nullptr;
    _value = nullptr;
}

// Packs both open ends into _flags: bit 0 for the low end, bit 1 for the high end. Arguments count
// as zero or nonzero, so low_open = 5 with high_open = 0 gives 1, both open give 3, both closed 0.
VeriAmsRangeConstraint::VeriAmsRangeConstraint(VeriExpression *low, VeriExpression *high, unsigned low_open,
                                               unsigned high_open)
    : _low(low), _high(high), _flags((low_open ? 1u : 0) | (high_open ? 2u : 0))
{
}

VeriAmsRangeConstraint::~VeriAmsRangeConstraint()
{
    DeleteNode(_low);
    DeleteNode(_high);
    _low = _high = nullptr;
}

// ==== Design units ====

VeriAmsParamSet::VeriAmsParamSet(VeriIdDef *id, VeriName *target_name, Array *items, Array *paramset_stmts,
                                 VeriScope *scope)
    : VeriModule(id, nullptr, nullptr, items, scope), _target_name(target_name), _paramset_stmts(paramset_stmts)
{
}

VeriAmsParamSet::~VeriAmsParamSet()
{
    DeleteNode(_target_name);
    _target_name = nullptr;
    DeleteNodes(_paramset_stmts);
    _paramset_stmts = nullptr;
    // Comes last, once the paramset's own parts are gone, and still inside this destructor, where
    // the object counts as a VeriAmsParamSet; the VeriModule destructor runs afterwards.
    DestroyUnit();
}

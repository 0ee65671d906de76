/*
 * Builds, owns and releases the parse-tree nodes that sit between VHDL statements, declarations
 * and expressions. A constructor takes over the nodes passed to it, and some constructors check
 * them at once and report on them; the destructor deletes them, and CollectChildren hands them to
 * whoever walks the tree. Where a class overrides LocalSignature, it folds in plain values that no
 * child node carries. Loop schemes also create identifiers and declare them in the shared present
 * scope, so that scope has to be set before they are built. Block configurations further check
 * that no instance is bound twice.
 */
#include "VhdlMisc.h"

#include "Array.h"
#include "HashKinds.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlSpecification.h"

namespace {

// The order of mixing matters: from 7, mixing 2 and then 1 gives 233 and then 7690, while 1 and
// then 2 gives 232 and then 7658. Overflow simply wraps, as the arithmetic is unsigned.
inline unsigned Mix(unsigned h, unsigned value) { return h * 33 + value; }

// The class tag is passed as a pointer value only to suit HashNumber's parameter; it is a number,
// not an address of anything. Starting from it keeps nodes of different classes apart when their
// fields are equal.
inline unsigned TagHash(const VhdlTreeNode *node) { return HashNumber((const void *)(uintptr_t)node->GetClassId()); }

// An implicit label of a loop or generate, declared in the present scope.
VhdlIdDef *ImplicitLabel(const char *name)
{
    VhdlIdDef *label = new VhdlLabelId(Strings::dup(name));
    // Without a present scope the label is still made, but declared nowhere. Either way the scheme
    // that asked for it deletes it.
    if (VhdlNode::_present_scope) VhdlNode::_present_scope->Declare(label);
    return label;
}

// Deletes an identifier a scheme declared.
void DeleteId(VhdlIdDef *id) { VhdlTreeNode::DeleteNode(id); }

} // namespace

VhdlSignature::VhdlSignature(Array *type_marks, VhdlName *return_type) : _type_marks(type_marks), _return_type(return_type)
{
}

VhdlSignature::~VhdlSignature()
{
    DeleteNodes(_type_marks);
    DeleteNode(_return_type);
}

void VhdlSignature::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_type_marks);
    children.Add(_return_type);
}

VhdlFileOpenInfo::VhdlFileOpenInfo(VhdlExpression *open_kind, unsigned mode, VhdlExpression *logical_name)
    : _open_kind(open_kind), _logical_name(logical_name), _mode(mode)
{
}

VhdlFileOpenInfo::~VhdlFileOpenInfo()
{
    DeleteNode(_open_kind);
    DeleteNode(_logical_name);
}

void VhdlFileOpenInfo::CollectChildren(VhdlChildren &children) const
{
    children.Add(_open_kind);
    children.Add(_logical_name);
}

// The mode is a plain number and not a child node, so it has to be mixed in here for two modes to
// give different signatures.
unsigned VhdlFileOpenInfo::LocalSignature() const { return Mix(TagHash(this), _mode); }

VhdlBindingIndication::VhdlBindingIndication(VhdlName *entity_aspect, Array *generic_map, Array *port_map)
    : _entity_aspect(entity_aspect), _generic_map(generic_map), _port_map(port_map)
{
}

// The bound unit is left alone, since the indication only refers to it.
VhdlBindingIndication::~VhdlBindingIndication()
{
    DeleteNode(_entity_aspect);
    DeleteNodes(_generic_map);
    DeleteNodes(_port_map);
}

// The bound unit is not listed, so a walk over the children stays within the written indication
// and does not cross into another design unit.
void VhdlBindingIndication::CollectChildren(VhdlChildren &children) const
{
    children.Add(_entity_aspect);
    children.AddList(_generic_map);
    children.AddList(_port_map);
}

// ==== Schemes ====

VhdlForScheme::VhdlForScheme(VhdlIdRef *parameter, VhdlDiscreteRange *range, unsigned generate)
    : _parameter(parameter), _range(range), _parameter_id(nullptr)
{
    // The leading space keeps these names apart from anything in the source, because no VHDL
    // identifier can begin with a space.
    _exit_label = ImplicitLabel(" exit_label");
    _next_label = ImplicitLabel(" next_label");
    // The parameter is declared only at the end of the constructor, so at this point a range that
    // uses the same name cannot find the parameter itself.
    if (range) range->TypeInfer(nullptr, nullptr, 347, nullptr);
    VhdlName::CheckRangeBounds(range);
    // The parameter is of the range's type where the text tells it (else of no known type).
    VhdlIdDef *type = VhdlName::DiscreteRangeType(range);
    // A loop or generate parameter counts through a discrete range: not a real one.
    const VhdlIdDef *kind = VhdlName::KnownType(type);
    // The tag is compared first because the static_cast does no check of its own; another form of
    // range leaves bounds null and skips the literal test.
    const VhdlRange *bounds = (range && range->GetClassId() == 0xc0000063u) ? static_cast<const VhdlRange *>(range) : nullptr;
    // Both bounds must be real literals. This covers a range such as 0.0 to 3.0 when no type was
    // found for it, which the test of the known type cannot judge.
    const unsigned real_literals = bounds && bounds->GetLeftExpression() && bounds->GetRightExpression() &&
                                   bounds->GetLeftExpression()->GetClassId() == 0xc0000078u &&
                                   bounds->GetRightExpression()->GetClassId() == 0xc0000078u;
    // A type that is known and not discrete is reported by its name. With no type found, only the
    // real literals are reported; any other range of unknown type passes without a message here.
    if (kind && kind->Name() && !kind->IsDiscreteType())
        range->Error("type error near discrete range ; type '%s' is not a discrete type", kind->Name());
    else if (!type && real_literals)
        range->Error("type error near discrete range ; type '%s' is not a discrete type", "universal_real");
    // A generate statement is expanded at elaboration: a signal or a variable has no value then.
    if (generate && range && VhdlName::NamesNonStaticObject(range, 1)) range->Warning("range of for-generate statement must be static");
    // Without a named parameter no identifier is made, and GetParameterId returns null.
    if (parameter && parameter->Name()) {
        _parameter_id = new VhdlConstantId(Strings::dup(parameter->Name()));
        _parameter_id->SetLinefile(parameter->Linefile());
        _parameter_id->DeclareConstant(type, 0, generate ? 0 : 1, 1, 1, 1);
        // Declared even after a type error was reported above, so that the name can still be found
        // in the scope.
        if (_present_scope) _present_scope->Declare(_parameter_id);
    }
}

// The scheme owns the identifiers it made as well as the written nodes, even though the
// identifiers were also declared in a scope.
VhdlForScheme::~VhdlForScheme()
{
    DeleteNode(_parameter);
    DeleteNode(_range);
    DeleteId(_parameter_id);
    DeleteId(_exit_label);
    DeleteId(_next_label);
}

// Only the written parts are children. The parameter's identifier and the two implicit labels are
// reached through their own accessors.
void VhdlForScheme::CollectChildren(VhdlChildren &children) const
{
    children.Add(_parameter);
    children.Add(_range);
}

// A plain loop comes here with a null condition and still gets both implicit labels.
VhdlWhileScheme::VhdlWhileScheme(VhdlExpression *condition) : _condition(condition)
{
    _exit_label = ImplicitLabel(" exit_label");
    _next_label = ImplicitLabel(" next_label");
}

VhdlWhileScheme::~VhdlWhileScheme()
{
    DeleteNode(_condition);
    DeleteId(_exit_label);
    DeleteId(_next_label);
}

void VhdlWhileScheme::CollectChildren(VhdlChildren &children) const { children.Add(_condition); }

VhdlAlternativeScheme::VhdlAlternativeScheme(VhdlIdRef *label) : _label_name(label), _label(nullptr)
{
    // With no label written, or one without a name, the identifier stays null, which is what
    // GetAlternativeLabel then returns.
    if (label && label->Name()) {
        _label = new VhdlLabelId(Strings::dup(label->Name()));
        // The identifier takes the place of the written label, so that messages about it point
        // there.
        _label->SetLinefile(label->Linefile());
    }
}

VhdlAlternativeScheme::~VhdlAlternativeScheme()
{
    DeleteNode(_label_name);
    DeleteId(_label);
}

void VhdlAlternativeScheme::CollectChildren(VhdlChildren &children) const { children.Add(_label_name); }

// The elsif and else schemes are built through this constructor too. An else has a null condition
// and skips the check; a condition that fails it draws only a warning, and the scheme is built as
// usual.
VhdlIfScheme::VhdlIfScheme(VhdlExpression *condition, VhdlIdRef *label)
    : VhdlAlternativeScheme(label), _condition(condition)
{
    // The condition chooses the statements at elaboration: a signal or a variable has no value
    // then.
    if (_condition && VhdlName::NamesNonStaticObject(_condition, 1))
        _condition->Warning("condition of if-generate statement must be static ");
}

// Only the condition is deleted here; the base destructor runs afterwards and deletes the label
// and its identifier.
VhdlIfScheme::~VhdlIfScheme() { DeleteNode(_condition); }

// The condition is listed before the label, although the label is written first, so walks meet
// them in that order.
void VhdlIfScheme::CollectChildren(VhdlChildren &children) const
{
    children.Add(_condition);
    VhdlAlternativeScheme::CollectChildren(children);
}

VhdlCaseItemScheme::VhdlCaseItemScheme(Array *choices, VhdlIdRef *label) : VhdlAlternativeScheme(label), _choices(choices)
{
}

VhdlCaseItemScheme::~VhdlCaseItemScheme() { DeleteNodes(_choices); }

void VhdlCaseItemScheme::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_choices);
    VhdlAlternativeScheme::CollectChildren(children);
}

// ==== Delay mechanisms and options ====

VhdlInertialDelay::VhdlInertialDelay(VhdlExpression *reject, unsigned token) : _reject(reject), _token(token)
{
    // A pulse rejection limit is a time.
    VhdlName::CheckValueOfStandardType(_reject, "time");
}

VhdlInertialDelay::~VhdlInertialDelay() { DeleteNode(_reject); }

void VhdlInertialDelay::CollectChildren(VhdlChildren &children) const { children.Add(_reject); }

VhdlOptions::VhdlOptions(unsigned guarded, VhdlDelayMechanism *delay) : _guarded(guarded), _delay(delay) {}

VhdlOptions::~VhdlOptions() { DeleteNode(_delay); }

void VhdlOptions::CollectChildren(VhdlChildren &children) const { children.Add(_delay); }

// The guarded mark is no child node, so it is mixed in here; otherwise a guarded and an unguarded
// assignment with the same delay would give equal local values.
unsigned VhdlOptions::LocalSignature() const { return Mix(TagHash(this), _guarded); }

// ==== Conditional and selected values ====

VhdlConditionalWaveform::VhdlConditionalWaveform(Array *waveform, VhdlExpression *condition)
    : _waveform(waveform), _condition(condition)
{
}

VhdlConditionalWaveform::~VhdlConditionalWaveform()
{
    DeleteNodes(_waveform);
    DeleteNode(_condition);
}

void VhdlConditionalWaveform::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_waveform);
    children.Add(_condition);
}

VhdlSelectedWaveform::VhdlSelectedWaveform(Array *waveform, Array *choices) : _waveform(waveform), _choices(choices)
{
    // The names in the choices are checked as soon as the node is built. A null list ends the loop
    // at once, and the waveform is not looked at here.
    for (unsigned i = 0; _choices && i < _choices->Size(); i++) VhdlName::CheckNamesOf((const VhdlTreeNode *)_choices->At(i), 0);
}

VhdlSelectedWaveform::~VhdlSelectedWaveform()
{
    DeleteNodes(_waveform);
    DeleteNodes(_choices);
}

void VhdlSelectedWaveform::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_waveform);
    children.AddList(_choices);
}

VhdlConditionalExpression::VhdlConditionalExpression(VhdlExpression *value, VhdlExpression *condition)
    : _value(value), _condition(condition)
{
}

VhdlConditionalExpression::~VhdlConditionalExpression()
{
    DeleteNode(_value);
    DeleteNode(_condition);
}

void VhdlConditionalExpression::CollectChildren(VhdlChildren &children) const
{
    children.Add(_value);
    children.Add(_condition);
}

VhdlSelectedExpression::VhdlSelectedExpression(VhdlExpression *value, Array *choices) : _value(value), _choices(choices)
{
    // Same check as for a selected waveform: the choices are examined, the value is not.
    for (unsigned i = 0; _choices && i < _choices->Size(); i++) VhdlName::CheckNamesOf((const VhdlTreeNode *)_choices->At(i), 0);
}

VhdlSelectedExpression::~VhdlSelectedExpression()
{
    DeleteNode(_value);
    DeleteNodes(_choices);
}

void VhdlSelectedExpression::CollectChildren(VhdlChildren &children) const
{
    children.Add(_value);
    children.AddList(_choices);
}

// ==== Block headers and alternatives ====

VhdlBlockGenerics::VhdlBlockGenerics(Array *generic_clause, Array *generic_map)
    : _generic_clause(generic_clause), _generic_map(generic_map)
{
}

VhdlBlockGenerics::~VhdlBlockGenerics()
{
    DeleteNodes(_generic_clause);
    DeleteNodes(_generic_map);
}

void VhdlBlockGenerics::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_generic_clause);
    children.AddList(_generic_map);
}

VhdlBlockPorts::VhdlBlockPorts(Array *port_clause, Array *port_map) : _port_clause(port_clause), _port_map(port_map) {}

VhdlBlockPorts::~VhdlBlockPorts()
{
    DeleteNodes(_port_clause);
    DeleteNodes(_port_map);
}

void VhdlBlockPorts::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_port_clause);
    children.AddList(_port_map);
}

VhdlCaseStatementAlternative::VhdlCaseStatementAlternative(Array *choices, Array *statements)
    : _choices(choices), _statements(statements)
{
    // The names of the choices are declared.
    for (unsigned i = 0; _choices && i < _choices->Size(); i++) VhdlName::CheckNamesOf((const VhdlTreeNode *)_choices->At(i), 0);
}

VhdlCaseStatementAlternative::~VhdlCaseStatementAlternative()
{
    DeleteNodes(_choices);
    DeleteNodes(_statements);
}

void VhdlCaseStatementAlternative::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_choices);
    children.AddList(_statements);
}

VhdlElsif::VhdlElsif(VhdlExpression *condition, Array *statements) : _condition(condition), _statements(statements) {}

VhdlElsif::~VhdlElsif()
{
    DeleteNode(_condition);
    DeleteNodes(_statements);
}

void VhdlElsif::CollectChildren(VhdlChildren &children) const
{
    children.Add(_condition);
    children.AddList(_statements);
}

// Both values are cut to 16 bits when stored, so they have to stay below 65536 to come back
// unchanged.
VhdlEntityClassEntry::VhdlEntityClassEntry(unsigned entity_class, unsigned box)
    : _entity_class((unsigned short)entity_class), _box((unsigned short)box)
{
}

// The entry has no child nodes, so its class and box mark can show only through this value.
unsigned VhdlEntityClassEntry::LocalSignature() const { return Mix(Mix(TagHash(this), _entity_class), _box); }

VhdlModeViewElement::VhdlModeViewElement(Array *element_names, VhdlModeViewIndication *indication)
    : _element_names(element_names), _indication(indication)
{
}

VhdlModeViewElement::~VhdlModeViewElement()
{
    DeleteNodes(_element_names);
    DeleteNode(_indication);
}

void VhdlModeViewElement::CollectChildren(VhdlChildren &children) const
{
    children.AddList(_element_names);
    children.Add(_indication);
}

// ==== Configurations ====

VhdlBlockConfiguration::VhdlBlockConfiguration(VhdlName *block_spec, Array *use_clauses, Array *items, VhdlScope *scope)
    : _block_spec(block_spec), _use_clauses(use_clauses), _items(items), _scope(scope)
{
    // Runs on the finished list while the configuration is being built; it reads the items and
    // reports, but changes none of them.
    CheckInstancesConfiguredOnce(_items);
}

// For a specification such as gen(3) the result is gen, taken from the prefix. A null
// specification fails the cast, stays null and gives null. The text belongs to the name node and
// is not copied.
const char *VhdlBlockConfiguration::BlockName() const
{
    const VhdlName *spec = _block_spec;
    if (const VhdlIndexedName *indexed = dynamic_cast<const VhdlIndexedName *>(spec)) spec = indexed->GetPrefix();
    return spec ? spec->Name() : nullptr;
}

// Goes through the items in order and keeps one record per component, holding the labels bound so
// far. Each specification is compared with that record and then added to it, so the later of two
// clashing bindings gets the error. With u1 bound for adder in one item and again in a later one,
// the second is reported as already bound. A null list reports nothing.
void VhdlBlockConfiguration::CheckInstancesConfiguredOnce(const Array *items)
{
    // Per component (by simple name): the instances configured by label, and whether 'others'
    // or 'all' configured its instances. 'all' names every instance of the component, 'others'
    // those not named before. Only what names an instance by label is judged: whether 'all'
    // or 'others' name any instance is not known here.
    struct Configured {
        // This pointer and those in the label list point into the tree's name nodes and are not
        // copies, so a record is valid only while the items exist.
        const char *component;
        Array labels;
        unsigned others_or_all = 0;
    };
    Array seen(4);
    // Extended identifiers keep their case.
    auto Same = [](const char *a, const char *b) {
        // Plain names match in any letter case, so U1 equals u1. As soon as either name starts
        // with a backslash, the match has to be exact.
        return (*a == '\\' || *b == '\\') ? Strings::equal(a, b) : Strings::equal_nocase(a, b);
    };
    auto Named = [&Same](const Configured *entry, const char *label) {
        for (unsigned k = 0; k < entry->labels.Size(); k++)
            if (Same((const char *)entry->labels.At(k), label)) return 1;
        return 0;
    };
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VhdlTreeNode *item = (const VhdlTreeNode *)items->At(i);
        const unsigned item_tag = item ? item->GetClassId() : 0;
        // Only component configurations and configuration specifications bind instances by
        // component. Other items, such as nested block configurations or the declarations of a
        // declarative part, are passed over, and so are null entries, whose tag is 0.
        if (item_tag != 0xc0000042u && item_tag != 0xc0000020u) continue;
        const VhdlComponentSpec *spec = item_tag == 0xc0000042u
                                            ? static_cast<const VhdlComponentConfiguration *>(item)->GetComponentSpec()
                                            : static_cast<const VhdlConfigurationSpec *>(item)->GetComponentSpec();
        const VhdlName *component = spec ? spec->GetComponentName() : nullptr;
        const Array *labels = spec ? spec->GetInstantiationLabels() : nullptr;
        // A component written in any form other than this one class of name is skipped, as are
        // specifications without a label list, so their instances are not compared.
        if (!component || component->GetClassId() != 0xc0000080u || !component->Name() || !labels) continue;
        Configured *entry = nullptr;
        for (unsigned j = 0; j < seen.Size() && !entry; j++)
            if (Same(((Configured *)seen.At(j))->component, component->Name())) entry = (Configured *)seen.At(j);
        if (!entry) {
            entry = new Configured{component->Name(), Array(2)};
            seen.InsertLast(entry);
        }
        // The first clashing label is kept for the message. The mark for 'others' or 'all' stays
        // local until the list is done, so a specification does not clash with its own mark.
        const char *bound = nullptr;
        unsigned others_or_all = 0;
        for (unsigned j = 0; j < labels->Size(); j++) {
            const VhdlTreeNode *designator = (const VhdlTreeNode *)labels->At(j);
            const unsigned tag = designator ? designator->GetClassId() : 0;
            // An 'all' after u1 and u2 were bound clashes with both, and the first, u1, is
            // reported. An 'others' leaves out labels named before, so it does not clash here.
            if (tag == 0xc0000015u && entry->labels.Size() && !bound) bound = (const char *)entry->labels.At(0);
            if (tag == 0xc0000015u || tag == 0xc00000a4u) others_or_all = 1;
            if (tag != 0xc0000080u || !static_cast<const VhdlName *>(designator)->Name()) continue;
            const char *label = static_cast<const VhdlName *>(designator)->Name();
            // After an 'others' or 'all' for the component, any label that follows counts as bound
            // already, even if it was not named before.
            if (!bound && (entry->others_or_all || Named(entry, label))) bound = label;
            // Added at once, and not after the loop, so that a label repeated within one
            // specification is found as well: for u1, u1 the second u1 meets the first.
            entry->labels.InsertLast((void *)label);
        }
        // At most one error is given per specification, however many of its labels clash.
        if (bound) spec->Error("'%s' already has a binding", bound);
        entry->others_or_all |= others_or_all;
    }
    // The list holds untyped pointers, so the records are cast back and deleted here, which also
    // destroys their label arrays.
    for (unsigned j = 0; j < seen.Size(); j++) delete (Configured *)seen.At(j);
}

// The scope belongs to the configuration and is deleted last, after the nodes.
VhdlBlockConfiguration::~VhdlBlockConfiguration()
{
    DeleteNode(_block_spec);
    DeleteNodes(_use_clauses);
    DeleteNodes(_items);
    delete _scope;
}

// The scope is not a child; it is handed out through LocalScope.
void VhdlBlockConfiguration::CollectChildren(VhdlChildren &children) const
{
    children.Add(_block_spec);
    children.AddList(_use_clauses);
    children.AddList(_items);
}

VhdlComponentConfiguration::VhdlComponentConfiguration(VhdlComponentSpec *component_spec, VhdlBindingIndication *binding,
                                                       VhdlBlockConfiguration *block_configuration, VhdlScope *scope)
    : _component_spec(component_spec), _binding(binding), _block_configuration(block_configuration), _scope(scope)
{
}

// The nested block configuration is owned here, so deleting a component configuration takes the
// whole hierarchy below it along.
VhdlComponentConfiguration::~VhdlComponentConfiguration()
{
    DeleteNode(_component_spec);
    DeleteNode(_binding);
    DeleteNode(_block_configuration);
    delete _scope;
}

// The nested block configuration is listed as a child, which lets a walk descend level by level
// through the configured hierarchy.
void VhdlComponentConfiguration::CollectChildren(VhdlChildren &children) const
{
    children.Add(_component_spec);
    children.Add(_binding);
    children.Add(_block_configuration);
}

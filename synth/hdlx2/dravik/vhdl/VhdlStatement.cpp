/*
 * Builds and judges the concurrent and sequential statements of a VHDL syntax tree. A constructor
 * takes over the parts it is given and usually checks them at once, first the names and then
 * types, targets and choices; the destructor deletes those parts, and CollectChildren lists the
 * child nodes after the label. The checks look names up in the shared _present_scope, so a
 * statement must be built while its enclosing scope is the present one. Several checks compare
 * MessagePrinter::ErrorCount with an earlier reading, so that one mistake does not set off further
 * messages. What the text alone cannot decide is left unreported.
 */
#include "VhdlStatement.h"

#include <cstdlib>
#include <initializer_list>

#include "Array.h"
#include "HashKinds.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlTokens.h"

namespace {

// Before VHDL-2008 a static name is a simple, selected, indexed or slice name: the implicit
// signals that 'stable, 'quiet, 'delayed and 'transaction denote have no static signal name.
unsigned IsImplicitSignalBefore2008(const VhdlName *name)
{
    // The class id stands for the dynamic type of a node: it is compared first, and the
    // static_cast that follows is valid only because of that. The same pattern recurs throughout
    // these checks.
    if (!name || name->GetClassId() != 0xc00000a5u || VhdlNode::IsVhdl2008()) return 0;
    const VhdlName *designator = static_cast<const VhdlAttributeName *>(name)->GetDesignator();
    const char *text = (designator && designator->GetClassId() == 0xc0000080u) ? designator->Name() : nullptr;
    // A declaration visible under the same name, for instance an attribute the user declared as
    // stable, means the name may not denote the predefined attribute, so the check gives way.
    if (!text || (VhdlNode::_present_scope && VhdlNode::_present_scope->Find(text))) return 0;
    static const char *const kImplicit[] = {"stable", "quiet", "delayed", "transaction"};
    for (const char *implicit : kImplicit)
        if (Strings::equal_nocase(text, implicit)) return 1;
    return 0;
}

// Whether a name of a sensitivity list is no static name: an index or a slice of it reads a
// signal, a variable or a loop parameter.
unsigned HasNonStaticIndex(const VhdlName *name)
{
    // The walk goes from the outermost name inwards through its prefixes. For r.a(i) it tests the
    // index i, passes the selection and ends at the simple name r. The depth limit ends the walk
    // on an extremely long chain.
    for (unsigned depth = 0; name && VhdlNode::_present_scope && depth < 10000; depth++) {
        const unsigned tag = name->GetClassId();
        if (tag == 0xc0000009u) {
            const Array *indices = static_cast<const VhdlIndexedName *>(name)->GetAssocList();
            for (unsigned i = 0; indices && i < indices->Size(); i++)
                if (VhdlName::ReadsObjectValue((const VhdlTreeNode *)indices->At(i), VhdlNode::_present_scope)) return 1;
        } else if (tag != 0xc000002eu) {
            return 0;
        }
        name = name->GetPrefix();
    }
    return 0;
}

// One step of a multiplicative hash. The order of the values counts, and overflow simply wraps
// because the arithmetic is unsigned.
inline unsigned Mix(unsigned h, unsigned value) { return h * 33 + value; }

inline unsigned TagHash(const VhdlTreeNode *node) { return HashNumber((const void *)(uintptr_t)node->GetClassId()); }

// Whether a closing name names the label: basic names in any letter case.
unsigned NamesLabel(const VhdlName *closing, const VhdlIdDef *label)
{
    // A missing name on either side counts as a match, so an incomplete tree gives no message
    // about its label.
    const char *written = closing ? closing->Name() : nullptr;
    const char *name = label ? label->Name() : nullptr;
    if (!written || !name) return 1;
    if (written[0] == '\\' || name[0] == '\\') return Strings::equal(written, name);
    return Strings::equal_nocase(written, name);
}

// Reports a closing name that does not name the label, then deletes it.
void CheckAgainstLabel(VhdlName *closing, const VhdlIdDef *label)
{
    // The closing name is used up here whether it matches or not. A caller that keeps a pointer to
    // it must clear that pointer afterwards.
    if (!closing) return;
    if (label && !NamesLabel(closing, label)) closing->Error("mismatch on label; expected '%s'", label->Name());
    VhdlTreeNode::DeleteNode(closing);
}

// The choices of the alternatives (an array of choice lists) are locally static (below).
void CheckChoicesStatic(const Array *alternatives);

} // namespace

// ==== The base ====

VhdlStatement::~VhdlStatement()
{
    // The label points back to its statement. That link is cut before the label is given up, but
    // only when it still leads to this statement.
    if (_label) {
        if (_label->GetStatement() == this) _label->SetStatement(nullptr);
        DeleteNode(_label);
    }
    // A name is still waiting here only when a closing label was written and neither a label nor
    // TakeClosingLabel came for it.
    DeleteNode(_closing);
}

// The waiting closing name is not listed as a child, because it exists only until it has been
// compared with the label.
void VhdlStatement::CollectChildren(VhdlChildren &children) const { children.Add(_label); }

void VhdlStatement::SetLabel(VhdlIdDef *label, unsigned postponed)
{
    _postponed = postponed;
    // The closing name arrived before the label and waited in _closing. It is compared with the
    // new label, or with the present one if none is given; with neither it is deleted without a
    // message.
    if (_closing) {
        CheckAgainstLabel(_closing, label ? label : _label);
        _closing = nullptr;
    }
    // Setting the label the statement already has must stop here. ClearLabel would delete that
    // very label, and the next line would store a pointer to a deleted node.
    if (!label || label == _label) return;
    ClearLabel();
    _label = label;
    label->SetStatement(this);
}

// Unlike SetLabel this does not replace a label, change _postponed or look at a waiting closing
// name. When the statement is labelled already, the argument is ignored and the statement does not
// take it over.
void VhdlStatement::AttachLabel(VhdlIdDef *label)
{
    if (_label || !label) return;
    _label = label;
    label->SetStatement(this);
}

void VhdlStatement::ClearLabel()
{
    VhdlIdDef *label = _label;
    // The member is cleared before the label is deleted, so the statement does not hold a pointer
    // to a deleted node at any point.
    _label = nullptr;
    if (!label) return;
    if (label->GetStatement() == this) label->SetStatement(nullptr);
    DeleteNode(label);
}

// Takes over the closing name. With a label present it is compared and deleted at once; otherwise
// it is kept until SetLabel brings the label it has to match.
void VhdlStatement::CheckClosingLabel(VhdlName *closing)
{
    if (!closing) return;
    if (_label) {
        CheckAgainstLabel(closing, _label);
        return;
    }
    // A second closing name that arrives before the label replaces the first, which has to be
    // deleted here or it would be lost.
    DeleteNode(_closing);
    _closing = closing;
}

// Passes the waiting name and the duty to delete it to the caller. The member is cleared so that
// neither the destructor nor SetLabel deletes it too; a second call returns null.
VhdlName *VhdlStatement::TakeClosingLabel()
{
    VhdlName *closing = _closing;
    _closing = nullptr;
    return closing;
}

// ==== Concurrent statements ====

VhdlProcessStatement::VhdlProcessStatement(Array *sensitivity_list, Array *decls, Array *stmts, VhdlScope *scope)
    : _sensitivity_list(sensitivity_list), _decl_part(decls), _statement_part(stmts), _scope(scope)
{
    VhdlName::CheckNamesDeclared(_sensitivity_list);
    // Only signals are waited on.
    for (unsigned i = 0; _sensitivity_list && _present_scope && i < _sensitivity_list->Size(); i++) {
        const VhdlName *name = (const VhdlName *)_sensitivity_list->At(i);
        // Only a simple name is looked up for its kind. For a null, indexed or selected name id
        // stays null and the second branch decides; both helpers there answer 0 for a null name,
        // so Error is not called on one.
        const VhdlIdDef *id = (name && name->GetClassId() == 0xc0000080u && name->Name()) ? _present_scope->Find(name->Name()) : nullptr;
        // An alias or an element of a package instance is not judged by its kind, since the id
        // found does not itself show what object it stands for.
        if (id && !id->IsAlias() && !id->IsPackageInstElement() &&
            (id->IsVariable() || id->IsConstant() || id->IsSubprogram() || id->IsEnumerationLiteral() || id->IsType() ||
             id->IsSubtype()))
            name->Error("illegal name on the sensitivity list");
        else if (IsImplicitSignalBefore2008(name) || HasNonStaticIndex(name))
            name->Error("sensitivity list can only have static signal names");
    }
}

VhdlProcessStatement::~VhdlProcessStatement()
{
    DeleteNodes(_sensitivity_list);
    DeleteNodes(_decl_part);
    DeleteNodes(_statement_part);
    // The process owns its scope, which is not among the nodes given to DeleteNodes and so is
    // deleted separately, after the declarations and statements that belong to it.
    delete _scope;
}

void VhdlProcessStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.AddList(_sensitivity_list);
    children.AddList(_decl_part);
    children.AddList(_statement_part);
}

namespace {

// The statement part of an entity holds passive statements only: no block, generate or
// instance. The region is the statement's enclosing one (its own scope's upper, when it has one).
void CheckEntityStatement(const VhdlTreeNode *statement, const VhdlScope *own, const char *what)
{
    // A statement with a scope of its own asks for the region around that scope, because the scope
    // itself lies inside the statement. An instantiation passes null, and the present scope is
    // then its region.
    const VhdlScope *region = own ? own->Upper() : VhdlNode::_present_scope;
    const VhdlIdDef *owner = region ? region->GetOwner() : nullptr;
    if (owner && owner->IsEntity()) statement->Error("%s are not allowed inside an entity declaration statement", what);
}

} // namespace

VhdlBlockStatement::VhdlBlockStatement(VhdlExpression *guard, VhdlBlockGenerics *generics, VhdlBlockPorts *ports,
                                       Array *decls, Array *stmts, VhdlScope *scope)
    : _guard(guard), _generics(generics), _ports(ports), _decl_part(decls), _statement_part(stmts), _scope(scope)
{
    VhdlBlockConfiguration::CheckInstancesConfiguredOnce(_decl_part);
    CheckEntityStatement(this, _scope, "block statements");
}

VhdlBlockStatement::~VhdlBlockStatement()
{
    DeleteNode(_guard);
    DeleteNode(_generics);
    DeleteNode(_ports);
    DeleteNodes(_decl_part);
    DeleteNodes(_statement_part);
    // The statement owns this id although it does not come in through the constructor and is not
    // listed by CollectChildren.
    DeleteNode(_guard_id);
    delete _scope;
}

void VhdlBlockStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_guard);
    children.Add(_generics);
    children.Add(_ports);
    children.AddList(_decl_part);
    children.AddList(_statement_part);
}

VhdlComponentInstantiationStatement::VhdlComponentInstantiationStatement(VhdlName *instantiated_unit,
                                                                         Array *generic_map, Array *port_map)
    : _instantiated_unit(instantiated_unit), _generic_map(generic_map), _port_map(port_map)
{
    // An instantiation opens no scope, so null is passed and the present scope is taken as the
    // region it stands in.
    CheckEntityStatement(this, nullptr, "component instantiations");
    VhdlName::CheckNamesDeclared(_generic_map, 0);
    VhdlName::CheckNamesDeclared(_port_map, 0);
    // The actual of a port is a value (a type, a unit or a label is none).
    for (unsigned i = 0; _port_map && _present_scope && i < _port_map->Size(); i++) {
        // In a named association such as clk => c the actual is the part after the arrow, while in
        // a positional one the element itself is the actual. Only an actual written as a simple,
        // not extended, name is looked up.
        VhdlDiscreteRange *element = (VhdlDiscreteRange *)_port_map->At(i);
        const VhdlTreeNode *actual = (element && element->IsNamedAssociation()) ? element->ActualPart() : element;
        const char *name = (actual && actual->GetClassId() == 0xc0000080u) ? static_cast<const VhdlName *>(actual)->Name() : nullptr;
        if (name && *name != '\\') VhdlName::ReportNonValue(actual, _present_scope->Find(name));
    }
    VhdlIdDef *unit = _instantiated_unit ? _instantiated_unit->ResolveUnitName() : nullptr;
    // A component named by a simple name (with or without the keyword) must be declared.
    const VhdlName *component = _instantiated_unit;
    // After this step component is the name written alone or after the keyword component, and null
    // when another entity class was written. Both messages below test it, so they cannot fall on a
    // direct entity or configuration instantiation.
    if (component && component->GetClassId() == 0xc0000089u) {
        const VhdlInstantiatedUnit *written = static_cast<const VhdlInstantiatedUnit *>(component);
        component = written->GetEntityClass() == 299 ? written->GetName() : nullptr;
    }
    // An unresolved name counts as undeclared only when the scope says that it sees every name.
    // Otherwise the declaration may simply not be known here, and a message could be wrong.
    if (!unit && component && component->GetClassId() == 0xc0000080u && component->Name() && _present_scope &&
        _present_scope->SeesEveryName())
        component->Error("'%s' is not declared", component->Name());
    // Without the keyword entity or configuration the unit instantiated is a component.
    if (unit && component && component->GetClassId() == 0xc0000080u && component->Name() && !unit->IsComponent() &&
        !unit->IsAlias() && !unit->IsPackageInstElement()) {
        // The constructor ends after this message, so the generic and port maps are not matched
        // against something that is not a component.
        component->Error("'%s' is not a component", component->Name());
        return;
    }
    // Aliases and elements of package instances pass the test above without a message. They go on
    // to association only if they also answer as an entity, component or configuration.
    if (!unit || !(unit->IsEntity() || unit->IsComponent() || unit->IsConfiguration())) return;
    // The number tells which interface list the actuals are matched with: 313 goes with the
    // generic map and 342 with the port map, so the two must not be exchanged.
    unit->AssociateActuals(_generic_map, 313, 0, this);
    unit->AssociateActuals(_port_map, 342, 0, this);
}

VhdlComponentInstantiationStatement::~VhdlComponentInstantiationStatement()
{
    DeleteNode(_instantiated_unit);
    DeleteNodes(_generic_map);
    DeleteNodes(_port_map);
}

void VhdlComponentInstantiationStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_instantiated_unit);
    children.AddList(_generic_map);
    children.AddList(_port_map);
}

VhdlProcedureCallStatement::VhdlProcedureCallStatement(VhdlName *call) : _call(call)
{
    // A call without actuals (one with actuals was associated as an indexed name).
    VhdlName::CheckNamesDeclared(_call, 0);
    // The names are checked first, then whether the call denotes a procedure, and only then are
    // actuals considered. SoleCallee may give null, in which case nothing is associated.
    VhdlName::CheckProcedureCall(_call);
    if (VhdlIdDef *callee = VhdlName::SoleCallee(call)) callee->AssociateActuals(nullptr, 0, 0, this);
}

VhdlProcedureCallStatement::~VhdlProcedureCallStatement() { DeleteNode(_call); }

void VhdlProcedureCallStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_call);
}

// ---- Generates ----

VhdlGenerateStatement::VhdlGenerateStatement(VhdlIterScheme *scheme, Array *decls, Array *stmts, VhdlScope *scope,
                                             LineFileWord body_location)
    : _scheme(scheme), _decl_part(decls), _statement_part(stmts), _scope(scope), _body_location(body_location)
{
    VhdlBlockConfiguration::CheckInstancesConfiguredOnce(_decl_part);
    CheckEntityStatement(this, _scope, "generate statements");
}

VhdlGenerateStatement::~VhdlGenerateStatement()
{
    DeleteNode(_scheme);
    DeleteNodes(_decl_part);
    DeleteNodes(_statement_part);
    delete _scope;
}

void VhdlGenerateStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_scheme);
    children.AddList(_decl_part);
    children.AddList(_statement_part);
}

// Gives up ownership without deleting. The if-generate that absorbs this statement has copied the
// pointers by then, and without this step its parts would be deleted once with each of the two
// nodes.
void VhdlGenerateStatement::ForgetParts()
{
    _scheme = nullptr;
    _decl_part = nullptr;
    _statement_part = nullptr;
    _scope = nullptr;
}

// The end label closes the alternative written last, so it is compared with that alternative's
// label and not with the label of the whole statement.
void VhdlGenerateStatement::CheckAlternativeEndLabel(VhdlName *end_label)
{
    if (!end_label) return;
    VhdlGenerateStatement *last = LastAlternative();
    // If the last alternative has no scheme or no label, null is passed on, and CheckAgainstLabel
    // deletes the end label without a message.
    const VhdlIterScheme *scheme = last ? last->GetScheme() : nullptr;
    CheckAgainstLabel(end_label, scheme ? scheme->GetAlternativeLabel() : nullptr);
}

// The statement replaces itself: a new node takes over its parts and this one is deleted. The
// caller must continue with the returned pointer and drop the old one. Label and waiting closing
// name are not carried over, so alternatives have to be added before those are set.
VhdlGenerateStatement *VhdlGenerateStatement::AddAlternative(VhdlGenerateStatement *alternative)
{
    VhdlIfElsifGenerateStatement *whole = new VhdlIfElsifGenerateStatement(this);
    // The new node must exist before this line, because its constructor takes the parts out of
    // this one. After it no member may be touched; the last line uses only the local pointer.
    DeleteNode(this);
    return whole->AddAlternative(alternative);
}

// The set collects the labels of the whole region, so the caller passes the same set to every
// statement in it. Insert refuses a name already there, and the message then falls on the later
// label.
void VhdlGenerateStatement::DeclareAlternativeLabels(Set &region)
{
    VhdlIdDef *label = _scheme ? _scheme->GetAlternativeLabel() : nullptr;
    if (!label || !label->Name()) return;
    if (!region.Insert(label->Name())) label->Error("'%s' is already declared in this region", label->Name());
}

VhdlIfElsifGenerateStatement::VhdlIfElsifGenerateStatement(VhdlGenerateStatement *first)
    : VhdlGenerateStatement(first->GetScheme(), first->GetDeclPart(), first->GetStatementPart(), first->LocalScope(),
                            first->GetBodyLocation())
{
    // The whole statement is placed where its first alternative stood, so messages about it point
    // to the start of the generate.
    SetLinefile(first->Linefile());
    // This must follow the base constructor, which reads the parts from first. From here on this
    // node alone owns them, and first can be deleted without harm to them.
    first->ForgetParts();
}

VhdlIfElsifGenerateStatement::~VhdlIfElsifGenerateStatement()
{
    DeleteNodes(_elsif_list);
    DeleteNode(_else);
}

void VhdlIfElsifGenerateStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlGenerateStatement::CollectChildren(children);
    children.AddList(_elsif_list);
    children.Add(_else);
}

// The statement already has room for further alternatives, so it stays the same node and returns
// itself, unlike the base method that builds a new one.
VhdlGenerateStatement *VhdlIfElsifGenerateStatement::AddAlternative(VhdlGenerateStatement *alternative)
{
    if (!alternative) return this;
    // An else is recognised as an elsif or else scheme without a condition. An alternative with
    // any other scheme, or none, goes to the elsif list.
    const VhdlElsifElseScheme *scheme = dynamic_cast<const VhdlElsifElseScheme *>(alternative->GetScheme());
    if (scheme && !scheme->GetCondition()) {
        // With two else branches the message falls on the later one, which then takes the place of
        // the earlier. The earlier is deleted, since nothing would point to it any more.
        if (_else) {
            alternative->Error("Illegal if generate syntax, else branch should appear last");
            DeleteNode(_else);
        }
        _else = alternative;
        return this;
    }
    if (!_elsif_list) _elsif_list = new Array(2);
    _elsif_list->InsertLast(alternative);
    return this;
}

void VhdlIfElsifGenerateStatement::DeclareAlternativeLabels(Set &region)
{
    // The labels go in as first alternative, elsif branches and else, so that of two equal labels
    // among them the one visited later gets the message.
    VhdlGenerateStatement::DeclareAlternativeLabels(region);
    for (unsigned i = 0; _elsif_list && i < _elsif_list->Size(); i++)
        ((VhdlGenerateStatement *)_elsif_list->At(i))->DeclareAlternativeLabels(region);
    if (_else) _else->DeclareAlternativeLabels(region);
}

// The else is last if there is one, then the last elsif. With neither, the statement itself is the
// answer, because it holds the first alternative in its own base part.
VhdlGenerateStatement *VhdlIfElsifGenerateStatement::LastAlternative()
{
    if (_else) return _else;
    if (_elsif_list && _elsif_list->Size()) return (VhdlGenerateStatement *)_elsif_list->GetLast();
    return this;
}

VhdlCaseGenerateStatement::VhdlCaseGenerateStatement(VhdlExpression *expr, Array *alternatives)
    : _expr(expr), _alternatives(alternatives)
{
    VhdlName::CheckNamesDeclared(_expr);
    // The expression chooses the alternative at elaboration, and the choices are locally static.
    if (_expr && VhdlName::NamesNonStaticObject(_expr, 1))
        _expr->Warning("expression of a case-generate statement must be globally static");
    // Gathers the choice lists in the form CheckChoicesStatic expects. The array only borrows
    // them, since they belong to the schemes of the alternatives; an alternative without a case
    // scheme or choices is left out.
    Array choices(_alternatives ? _alternatives->Size() : 1);
    for (unsigned i = 0; _alternatives && i < _alternatives->Size(); i++) {
        const VhdlGenerateStatement *alternative = (const VhdlGenerateStatement *)_alternatives->At(i);
        const VhdlCaseItemScheme *scheme =
            alternative ? dynamic_cast<const VhdlCaseItemScheme *>(alternative->GetScheme()) : nullptr;
        if (scheme && scheme->GetChoices()) choices.InsertLast(scheme->GetChoices());
    }
    CheckChoicesStatic(&choices);
}

VhdlCaseGenerateStatement::~VhdlCaseGenerateStatement()
{
    DeleteNode(_expr);
    DeleteNodes(_alternatives);
}

void VhdlCaseGenerateStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_expr);
    children.AddList(_alternatives);
}

void VhdlCaseGenerateStatement::DeclareAlternativeLabels(Set &region)
{
    for (unsigned i = 0; _alternatives && i < _alternatives->Size(); i++)
        if (VhdlGenerateStatement *alternative = (VhdlGenerateStatement *)_alternatives->At(i))
            alternative->DeclareAlternativeLabels(region);
}

// ---- Concurrent signal assignments ----

namespace {

// The conditions of conditional waveforms or expressions are conditions, judged where the
// values gave no error.
void CheckConditionsOf(const Array *alternatives, unsigned errors)
{
    // The caller passes the error count it read before checking names and values. If it read 3 and
    // a value raised the count to 4, no condition is judged; a faulty condition likewise ends the
    // loop.
    for (unsigned i = 0; alternatives && i < alternatives->Size() && MessagePrinter::ErrorCount() == errors; i++) {
        const VhdlTreeNode *alternative = (const VhdlTreeNode *)alternatives->At(i);
        const unsigned tag = alternative ? alternative->GetClassId() : 0;
        if (tag == 0xc0000035u) VhdlName::CheckCondition(static_cast<const VhdlConditionalWaveform *>(alternative)->GetCondition());
        else if (tag == 0xc00000b5u)
            VhdlName::CheckCondition(static_cast<const VhdlConditionalExpression *>(alternative)->GetCondition());
    }
}

// A guarded concurrent assignment sees a signal GUARD (a guarded block's); an assignment to a
// guarded signal (a signal of kind bus or register, named whole or in part) is itself guarded.
void CheckGuardedTarget(const VhdlExpression *target, const VhdlOptions *options)
{
    // Only concurrent assignments are judged here. Inside a process or a subprogram the function
    // returns at once.
    VhdlScope *scope = VhdlTreeNode::_present_scope;
    if (!target || !scope || scope->GetContainingProcessScope() || scope->GetContainingSubprogram()) return;
    // A guarded assignment needs only a visible GUARD, and the kind of its target no longer
    // matters, so this branch returns. A missing GUARD is reported only if the scope sees every
    // name.
    if (options && options->IsGuarded()) {
        if (!scope->Find("guard") && scope->SeesEveryName()) target->Error("guarded signal assignment is not in a guarded block");
        return;
    }
    // An aggregate has no single name to follow. Any other name is stripped of its prefixes, so
    // s(3)(1) leads to s. For a signal selected from a package the walk ends at the package name,
    // which is no signal, and nothing is reported.
    const VhdlName *name = target->GetClassId() == 0xc0000098u ? nullptr : dynamic_cast<const VhdlName *>(target);
    for (unsigned depth = 0; name && name->GetPrefix() && depth < 10000; depth++) name = name->GetPrefix();
    const char *text = (name && name->GetClassId() == 0xc0000080u) ? name->Name() : nullptr;
    const VhdlIdDef *id = (text && *text != '\\') ? scope->Find(text) : nullptr;
    if (!id || !id->IsSignal() || id->IsAlias() || id->IsPackageInstElement()) return;
    const unsigned kind = id->GetSignalKind();
    if (kind == 349 || kind == 297) target->Error("signal assignment must be guarded because the target is guarded");
}

// A null waveform element turns a driver off: only a guarded signal's driver can be, and only by
// a sequential assignment.
void CheckNullWaveform(const VhdlExpression *target, const Array *waveform)
{
    VhdlScope *scope = VhdlTreeNode::_present_scope;
    if (!scope || !waveform) return;
    // The place of the statement, not its class, tells whether it is sequential: anything within a
    // process or a subprogram is.
    const unsigned sequential = scope->GetContainingProcessScope() || scope->GetContainingSubprogram();
    for (unsigned i = 0; i < waveform->Size(); i++) {
        const VhdlExpression *element = (const VhdlExpression *)waveform->At(i);
        // An element with a time wraps its value in a waveform element, while one without is the
        // value itself. Unwrapping first lets null be found in both forms.
        const VhdlExpression *value = (element && element->GetClassId() == 0xc0000083u)
                                          ? static_cast<const VhdlWaveformElement *>(element)->GetValue() : element;
        // Before VHDL-2008 unaffected is a waveform of concurrent assignments only.
        if (value && value->GetClassId() == 0xc000009au && sequential && !VhdlTreeNode::IsVhdl2008())
            element->Error("'unaffected' is not allowed in a sequential signal assignment statement");
        if (!value || value->GetClassId() != 0xc0000032u) continue;
        if (!sequential) {
            element->Error("cannot use a null waveform in a concurrent signal assignment");
            continue;
        }
        // The target is followed to the signal it is part of. A name that does not lead to a
        // plainly declared signal gives no message, as its kind is not known.
        const VhdlName *name = (!target || target->GetClassId() == 0xc0000098u) ? nullptr : dynamic_cast<const VhdlName *>(target);
        for (unsigned depth = 0; name && name->GetPrefix() && depth < 10000; depth++) name = name->GetPrefix();
        const char *text = (name && name->GetClassId() == 0xc0000080u) ? name->Name() : nullptr;
        const VhdlIdDef *id = (text && *text != '\\') ? scope->Find(text) : nullptr;
        // A signal kind of zero is what marks a signal as not guarded, so null is accepted for any
        // signal that has a kind.
        if (id && id->IsSignal() && !id->IsAlias() && !id->IsPackageInstElement() && !id->GetSignalKind())
            element->Error("cannot assign a null waveform to a non-guarded signal");
    }
}

// The elements of an aggregate target are names the analysis can tell apart: none indexes or
// slices by the value of a signal or a variable (nested aggregates likewise).
void CheckAggregateTarget(const VhdlExpression *target)
{
    // Nested aggregates are kept on a work list instead of being handled by recursion. For ((a,
    // b), c) the inner pair is put back and read in a later round. A target that is no aggregate
    // has no elements, so the loop ends at once.
    Array pending(2);
    pending.InsertLast(target);
    while (pending.Size()) {
        const VhdlTreeNode *aggregate = (const VhdlTreeNode *)pending.RemoveLast();
        const Array *elements = (aggregate && aggregate->GetClassId() == 0xc0000098u)
                                    ? static_cast<const VhdlAggregate *>(aggregate)->GetElementAssocList() : nullptr;
        for (unsigned i = 0; elements && i < elements->Size(); i++) {
            const VhdlTreeNode *element = (const VhdlTreeNode *)elements->At(i);
            // In a named element the target is the expression behind the choice, so the
            // association is unwrapped before its tag is examined.
            if (element && element->GetClassId() == 0xc000009bu) element = static_cast<const VhdlElementAssoc *>(element)->GetExpression();
            if (element && element->GetClassId() == 0xc0000098u) {
                pending.InsertLast(element);
                continue;
            }
            // A literal or an operator names nothing to assign.
            const unsigned tag = element ? element->GetClassId() : 0;
            if (tag == 0xc0000038u || tag == 0xc000007du || tag == 0xc0000078u || tag == 0xc000009cu || tag == 0xc000008eu ||
                tag == 0xc0000016u || tag == 0xc0000032u || tag == 0xc000002du) {
                element->Error("aggregate targets in an assignment must all be locally static names");
                continue;
            }
            const VhdlName *name = element ? element->AsName() : nullptr;
            unsigned dynamic = 0;
            // Each index on the way to the simple name is tested. In (a(i), b) with a variable i
            // the first element is dynamic and is reported, while a(3) passes. The walk stops at
            // the first index found to be dynamic.
            for (unsigned depth = 0; name && !dynamic && depth < 10000; depth++) {
                const unsigned tag = name->GetClassId();
                if (tag == 0xc0000009u) {
                    const Array *indices = static_cast<const VhdlIndexedName *>(name)->GetAssocList();
                    for (unsigned j = 0; indices && j < indices->Size() && !dynamic; j++)
                        dynamic = VhdlName::NamesNonStaticObject((const VhdlTreeNode *)indices->At(j), 1);
                } else if (tag != 0xc000002eu) {
                    break;
                }
                name = name->GetPrefix();
            }
            if (dynamic) element->Error("aggregate targets in an assignment must all be locally static names");
        }
    }
}

// A procedure declared outside every process drives only its own signal parameters (or those of
// the subprograms it is declared in): a signal it names from outside them is an error.
void CheckSubprogramDriver(const VhdlExpression *target)
{
    VhdlScope *present = VhdlNode::_present_scope;
    if (!target || !present) return;
    // One walk out to a process (most assignments) or a subprogram, and past it to a process.
    unsigned in_subprogram = 0;
    // The walk does not stop at a subprogram, because one declared inside a process may drive
    // signals through that process. Only when no process encloses it does the rest of the check
    // apply.
    for (const VhdlScope *scope = present; scope; scope = scope->Upper()) {
        if (scope->GetFlags() & VHDL_SCOPE_PROCESS) return;
        if (scope->GetOwner() && scope->GetOwner()->IsSubprogram()) in_subprogram = 1;
    }
    if (!in_subprogram) return;
    const VhdlName *name = target->AsName();
    const VhdlIdDef *id = nullptr;
    for (unsigned depth = 0; name && !id && depth < 10000; depth++) {
        const unsigned tag = name->GetClassId();
        if (tag == 0xc0000080u) {
            if (!name->Name()) return;
            id = present->Find(name->Name());
            break;
        }
        if (tag == 0xc000002eu) {
            // A selected name is first tried as a whole, which finds a signal in a package. If it
            // is not a signal it may be an element of a record, and the walk goes on to the
            // prefix.
            const VhdlIdDef *named = name->FindByName(present);
            if (named && named->IsSignal()) id = named;
        } else if (tag != 0xc0000009u) {
            return;
        }
        name = name->GetPrefix();
    }
    if (!id || !id->IsSignal() || id->IsAlias() || id->IsPackageInstElement() || !id->Name()) return;
    // The scopes out to the outermost subprogram's: a signal declared in one is its own.
    const VhdlScope *declaring = id->DeclaringScope();
    // If a procedure nested in another assigns a signal parameter of the outer one, the walk
    // reaches the outer scope, finds it declares the signal and returns without a message.
    for (const VhdlScope *scope = present; scope; scope = scope->Upper()) {
        if (scope == declaring) return;
        const VhdlIdDef *owner = scope->GetOwner();
        // A subprogram with no other subprogram around it is the outermost. Scopes beyond it do
        // not count as its own, so the search ends there and the message follows.
        if (owner && owner->IsSubprogram() && !(scope->Upper() && scope->Upper()->GetContainingSubprogram())) break;
    }
    target->Error("cannot assign signal '%s' from within a subprogram", id->Name());
}

// A target names an object: a function call names none (an indexed name whose prefix denotes a
// function; an object of that name would hide the function). The elements of an aggregate
// target are judged as above.
void CheckTarget(const VhdlExpression *target, unsigned variable = 0)
{
    // The implicit guard signal is driven by its block alone; a variable of a protected type is
    // never assigned as a whole.
    if (target && target->GetClassId() == 0xc0000080u) {
        const char *name = target->Name();
        // The name is looked up only where the answer matters: for any variable target, and for a
        // signal target called guard in any letter case.
        const unsigned guard = !variable && name && Strings::equal_nocase(name, "guard");
        const VhdlIdDef *id = ((guard || variable) && name && *name != '\\' && VhdlNode::_present_scope)
                                  ? VhdlNode::_present_scope->Find(name) : nullptr;
        if (!id || id->IsAlias() || id->IsPackageInstElement()) return;
        // A signal the user declared under the name guard has another kind and may be driven, so
        // the name alone is not enough for the message.
        if (guard && id->IsSignal() && id->GetSignalKind() == VHDL_implicit_guard)
            target->Error("cannot drive implicit signal guard");
        const VhdlIdDef *kind = (variable && id->IsVariable()) ? VhdlName::KnownType(id->Type()) : nullptr;
        if (kind && kind->IsProtectedType())
            target->Error("variable %s of protected type cannot be the target of a variable assignment statement", name);
        return;
    }
    if (!target || target->GetClassId() != 0xc0000009u) {
        // A null target also comes this way; CheckAggregateTarget finds no elements in it and
        // returns.
        CheckAggregateTarget(target);
        return;
    }
    // In f(x) the prefix f is looked up, and a function there means the target is a call. If an
    // array of that name were visible instead, the lookup would find the object and no message
    // would follow.
    const VhdlName *prefix = static_cast<const VhdlIndexedName *>(target)->GetPrefix();
    const char *name = (prefix && prefix->GetClassId() == 0xc0000080u) ? prefix->Name() : nullptr;
    const VhdlIdDef *id = (name && *name != '\\' && VhdlNode::_present_scope) ? VhdlNode::_present_scope->Find(name) : nullptr;
    // (The index of the value of an access type names the object it designates.)
    const VhdlIdDef *result = (id && id->IsFunction()) ? VhdlName::KnownType(id->Type()) : nullptr;
    if (id && id->IsFunction() && !(result && result->IsAccessType())) target->Error("illegal target for assignment");
}

// Every waveform element after the first is given its time by an after clause: without one it
// would fall at the same time as the element before it. The message names the token that ends
// the element, where a time was due.
void CheckWaveformDelays(const Array *waveform, const char *end)
{
    // The count starts at 1 because the first element may do without a time. In '1', '0', '1'
    // after 5 ns the second element lacks one and another follows, so the message names the comma;
    // for a last element it names the token in end.
    for (unsigned i = 1; waveform && i < waveform->Size(); i++) {
        const VhdlExpression *element = (const VhdlExpression *)waveform->At(i);
        if (element && element->GetClassId() != 0xc0000083u && element->GetClassId() != 0xc000009au)
            element->Error("syntax error near '%s'", i + 1 < waveform->Size() ? "," : end);
    }
}

} // namespace

VhdlConditionalSignalAssignment::VhdlConditionalSignalAssignment(VhdlExpression *target, VhdlOptions *options,
                                                                 Array *conditional_waveforms,
                                                                 VhdlDelayMechanism *delay)
    : _target(target), _options(options), _delay(delay), _conditional_waveforms(conditional_waveforms)
{
    // The count is read before any check, so an error in the target or in a waveform keeps
    // CheckConditionsOf from judging the conditions.
    const unsigned errors = MessagePrinter::ErrorCount();
    VhdlName::CheckNamesDeclared(_target, 0);
    VhdlName::CheckNamesDeclared(_conditional_waveforms);
    for (unsigned i = 0; _conditional_waveforms && i < _conditional_waveforms->Size(); i++)
        if (const VhdlConditionalWaveform *choice = (const VhdlConditionalWaveform *)_conditional_waveforms->At(i)) {
            VhdlName::CheckValuesOfTarget(_target, choice->GetWaveform());
            CheckNullWaveform(_target, choice->GetWaveform());
            // A waveform with a condition is ended by when, and one without a condition by the
            // semicolon of the statement.
            CheckWaveformDelays(choice->GetWaveform(), choice->GetCondition() ? "when" : ";");
        }
    CheckConditionsOf(_conditional_waveforms, errors);
    CheckGuardedTarget(_target, _options);
    CheckTarget(_target);
    CheckSubprogramDriver(_target);
}

VhdlConditionalSignalAssignment::~VhdlConditionalSignalAssignment()
{
    DeleteNode(_target);
    DeleteNode(_options);
    DeleteNode(_delay);
    DeleteNodes(_conditional_waveforms);
}

void VhdlConditionalSignalAssignment::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_target);
    children.Add(_options);
    children.Add(_delay);
    children.AddList(_conditional_waveforms);
}

namespace {
// The bodies stand further down beside the checks of the case statement. The selected signal
// assignment needs them earlier and shares them, since its choices obey the same rules.
const Array *ChoicesOf(const Array *alternatives, unsigned selected);
unsigned CaseLeavesValues(const VhdlExpression *selector, const Array *alternatives);
void CheckChoiceLiterals(const VhdlExpression *selector, const Array *alternatives);
void CheckSelectorType(const VhdlTreeNode *statement, const VhdlExpression *selector);
} // namespace

VhdlSelectedSignalAssignment::VhdlSelectedSignalAssignment(VhdlExpression *expr, VhdlExpression *target,
                                                           VhdlOptions *options, Array *selected_waveforms,
                                                           VhdlDelayMechanism *delay, unsigned matching)
    : _expr(expr), _target(target), _options(options), _delay(delay), _selected_waveforms(selected_waveforms),
      _matching(matching)
{
    VhdlName::CheckNamesDeclared(_expr);
    VhdlName::CheckNamesDeclared(_target, 0);
    VhdlName::CheckNamesDeclared(_selected_waveforms);
    for (unsigned i = 0; _selected_waveforms && i < _selected_waveforms->Size(); i++)
        if (const VhdlSelectedWaveform *choice = (const VhdlSelectedWaveform *)_selected_waveforms->At(i)) {
            VhdlName::CheckValuesOfTarget(_target, choice->GetWaveform());
            CheckNullWaveform(_target, choice->GetWaveform());
            CheckWaveformDelays(choice->GetWaveform(), "when");
        }
    // The count is read after the name checks, so selector_typed tells about CheckSelectorType
    // alone. A matching form skips that check and counts as typed.
    const unsigned errors = MessagePrinter::ErrorCount();
    if (!_matching) CheckSelectorType(this, _expr);
    const unsigned selector_typed = MessagePrinter::ErrorCount() == errors;
    // The choices are compared with the selector only if its type was accepted; otherwise every
    // choice could repeat the same mistake in another message.
    if (selector_typed) CheckChoiceLiterals(_expr, ChoicesOf(_selected_waveforms, 1));
    CheckGuardedTarget(_target, _options);
    CheckTarget(_target);
    // ChoicesOf is called anew because its result is one shared array. A matching selection is not
    // tested for coverage.
    if (!_matching && selector_typed && CaseLeavesValues(_expr, ChoicesOf(_selected_waveforms, 1)))
        Error("%s statement does not cover all choices; 'others' clause is needed", "selected signal assignment");
}

VhdlSelectedSignalAssignment::~VhdlSelectedSignalAssignment()
{
    DeleteNode(_expr);
    DeleteNode(_target);
    DeleteNode(_options);
    DeleteNode(_delay);
    DeleteNodes(_selected_waveforms);
}

void VhdlSelectedSignalAssignment::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_expr);
    children.Add(_target);
    children.Add(_options);
    children.Add(_delay);
    children.AddList(_selected_waveforms);
}

// The matching flag is not a child node, so a comparison of children would miss it. Mixing it in
// gives the two forms of the statement different signatures.
unsigned VhdlSelectedSignalAssignment::LocalSignature() const { return Mix(TagHash(this), _matching); }

// ==== Sequential statements ====

VhdlAssertionStatement::VhdlAssertionStatement(VhdlExpression *condition, VhdlExpression *report,
                                               VhdlExpression *severity)
    : _condition(condition), _report(report), _severity(severity)
{
    // The names of the condition are checked before it is judged as a condition. Report and
    // severity follow the same order, names first and then the standard type each must have.
    VhdlName::CheckNamesDeclared(_condition);
    VhdlName::CheckCondition(_condition);
    VhdlName::CheckNamesDeclared(_report);
    VhdlName::CheckNamesDeclared(_severity);
    VhdlName::CheckValueOfStandardType(_report, "string");
    VhdlName::CheckValueOfStandardType(_severity, "severity_level");
}

VhdlAssertionStatement::~VhdlAssertionStatement()
{
    DeleteNode(_condition);
    DeleteNode(_report);
    DeleteNode(_severity);
}

void VhdlAssertionStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_condition);
    children.Add(_report);
    children.Add(_severity);
}

VhdlReportStatement::VhdlReportStatement(VhdlExpression *report, VhdlExpression *severity)
    : _report(report), _severity(severity)
{
    VhdlName::CheckNamesDeclared(_report);
    VhdlName::CheckNamesDeclared(_severity);
    VhdlName::CheckValueOfStandardType(_report, "string");
    VhdlName::CheckValueOfStandardType(_severity, "severity_level");
}

VhdlReportStatement::~VhdlReportStatement()
{
    DeleteNode(_report);
    DeleteNode(_severity);
}

void VhdlReportStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_report);
    children.Add(_severity);
}

VhdlWaitStatement::VhdlWaitStatement(Array *sensitivity_clause, VhdlExpression *condition, VhdlExpression *timeout)
    : _sensitivity_clause(sensitivity_clause), _condition(condition), _timeout(timeout)
{
    // The scope is told of the wait statement with a pointer to this node. The body of the
    // constructor has only begun, but the members are already set.
    if (_present_scope) _present_scope->MarkWaitStatement(this);
    VhdlName::CheckNamesDeclared(_sensitivity_clause);
    // Only signals are waited on.
    for (unsigned i = 0; _sensitivity_clause && _present_scope && i < _sensitivity_clause->Size(); i++) {
        const VhdlName *name = (const VhdlName *)_sensitivity_clause->At(i);
        // The same judgement as for the sensitivity list of a process, except that both branches
        // here give the same message. A name whose kind cannot be found goes on to the test for
        // static names.
        const VhdlIdDef *id = (name && name->GetClassId() == 0xc0000080u && name->Name()) ? _present_scope->Find(name->Name()) : nullptr;
        if (id && !id->IsAlias() && !id->IsPackageInstElement() &&
            (id->IsVariable() || id->IsConstant() || id->IsSubprogram() || id->IsEnumerationLiteral() || id->IsType() ||
             id->IsSubtype()))
            name->Error("sensitivity list can only have static signal names");
        else if (IsImplicitSignalBefore2008(name) || HasNonStaticIndex(name))
            name->Error("sensitivity list can only have static signal names");
    }
    VhdlName::CheckNamesDeclared(_condition);
    VhdlName::CheckCondition(_condition);
    VhdlName::CheckNamesDeclared(_timeout);
    VhdlName::CheckValueOfStandardType(_timeout, "time");
}

VhdlWaitStatement::~VhdlWaitStatement()
{
    DeleteNodes(_sensitivity_clause);
    DeleteNode(_condition);
    DeleteNode(_timeout);
}

void VhdlWaitStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.AddList(_sensitivity_clause);
    children.Add(_condition);
    children.Add(_timeout);
}

VhdlSignalAssignmentStatement::VhdlSignalAssignmentStatement(VhdlExpression *target, VhdlDelayMechanism *delay,
                                                             Array *waveform)
    : _target(target), _delay(delay), _waveform(waveform)
{
    VhdlName::CheckNamesDeclared(_target, 0);
    VhdlName::CheckNamesDeclared(_waveform, 1, 1);
    VhdlName::CheckValuesOfTarget(_target, _waveform);
    CheckNullWaveform(_target, _waveform);
    // A sequential waveform has no condition after it, so the token that ends its last element is
    // the semicolon.
    CheckWaveformDelays(_waveform, ";");
    // CheckGuardedTarget is not called, as it judges concurrent assignments only.
    CheckTarget(_target);
    CheckSubprogramDriver(_target);
}

VhdlSignalAssignmentStatement::~VhdlSignalAssignmentStatement()
{
    DeleteNode(_target);
    DeleteNode(_delay);
    DeleteNodes(_waveform);
}

void VhdlSignalAssignmentStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_target);
    children.Add(_delay);
    children.AddList(_waveform);
}

VhdlForceAssignmentStatement::VhdlForceAssignmentStatement(VhdlExpression *target, unsigned force_mode,
                                                           VhdlExpression *value)
    : _target(target), _value(value), _force_mode(force_mode)
{
    VhdlName::CheckNamesDeclared(_target, 0);
    VhdlName::CheckNamesDeclared(_value);
    // CheckValuesOfTarget takes a list of values, so the single one is wrapped in a local array.
    // The array only borrows it; the statement remains the owner.
    Array values(1);
    values.InsertLast(_value);
    VhdlName::CheckValuesOfTarget(_target, &values);
    if (_target && _target->GetClassId() == 0xc0000098u)
        _target->Error("aggregate is not allowed as the target of signal %s", "force");
}

VhdlForceAssignmentStatement::~VhdlForceAssignmentStatement()
{
    DeleteNode(_target);
    DeleteNode(_value);
}

void VhdlForceAssignmentStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_target);
    children.Add(_value);
}

// The force mode is a number and not a child, so it reaches the signature only through this step.
unsigned VhdlForceAssignmentStatement::LocalSignature() const { return Mix(TagHash(this), _force_mode); }

VhdlConditionalForceAssignmentStatement::VhdlConditionalForceAssignmentStatement(VhdlExpression *target,
                                                                                 unsigned force_mode,
                                                                                 Array *conditional_expressions)
    : _target(target), _conditional_expressions(conditional_expressions), _force_mode(force_mode)
{
    VhdlName::CheckNamesDeclared(_target, 0);
    VhdlName::CheckNamesDeclared(_conditional_expressions);
    VhdlName::CheckValuesOfTarget(_target, _conditional_expressions);
}

VhdlConditionalForceAssignmentStatement::~VhdlConditionalForceAssignmentStatement()
{
    DeleteNode(_target);
    DeleteNodes(_conditional_expressions);
}

void VhdlConditionalForceAssignmentStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_target);
    children.AddList(_conditional_expressions);
}

unsigned VhdlConditionalForceAssignmentStatement::LocalSignature() const { return Mix(TagHash(this), _force_mode); }

VhdlSelectedForceAssignment::VhdlSelectedForceAssignment(VhdlExpression *expr, unsigned matching,
                                                         VhdlExpression *target, unsigned force_mode,
                                                         Array *selected_expressions)
    : _expr(expr), _target(target), _selected_expressions(selected_expressions), _matching(matching),
      _force_mode(force_mode)
{
    VhdlName::CheckNamesDeclared(_expr);
    VhdlName::CheckNamesDeclared(_target, 0);
    VhdlName::CheckNamesDeclared(_selected_expressions);
    VhdlName::CheckValuesOfTarget(_target, _selected_expressions);
    CheckChoiceLiterals(_expr, ChoicesOf(_selected_expressions, 1));
    // Coverage is judged only for the ordinary form. A list that holds others, or a choice lost to
    // an error, makes CaseLeavesValues answer 0, so no message is given.
    if (!_matching && CaseLeavesValues(_expr, ChoicesOf(_selected_expressions, 1)))
        Error("%s statement does not cover all choices; 'others' clause is needed", "selected assignment");
}

VhdlSelectedForceAssignment::~VhdlSelectedForceAssignment()
{
    DeleteNode(_expr);
    DeleteNode(_target);
    DeleteNodes(_selected_expressions);
}

void VhdlSelectedForceAssignment::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_expr);
    children.Add(_target);
    children.AddList(_selected_expressions);
}

unsigned VhdlSelectedForceAssignment::LocalSignature() const
{
    // The nesting keeps the two numbers apart. From a start h, matching 1 with mode 0 gives 1089h
    // + 33, and matching 0 with mode 1 gives 1089h + 1; a plain sum would be the same for both.
    return Mix(Mix(TagHash(this), _matching), _force_mode);
}

VhdlReleaseAssignmentStatement::VhdlReleaseAssignmentStatement(VhdlExpression *target, unsigned force_mode)
    : _target(target), _force_mode(force_mode)
{
    // A release carries no value, so there is no type to compare with the target and only its form
    // is judged here.
    if (_target && _target->GetClassId() == 0xc0000098u)
        _target->Error("aggregate is not allowed as the target of signal %s", "release");
}

VhdlReleaseAssignmentStatement::~VhdlReleaseAssignmentStatement() { DeleteNode(_target); }

void VhdlReleaseAssignmentStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_target);
}

unsigned VhdlReleaseAssignmentStatement::LocalSignature() const { return Mix(TagHash(this), _force_mode); }

VhdlVariableAssignmentStatement::VhdlVariableAssignmentStatement(VhdlExpression *target, VhdlExpression *value)
    : _target(target), _value(value)
{
    VhdlName::CheckNamesDeclared(_target, 0);
    VhdlName::CheckNamesDeclared(_value, 1, 1);
    Array values(1);
    values.InsertLast(_value);
    VhdlName::CheckValuesOfTarget(_target, &values);
    // The second argument turns on the test for protected types and turns off the one for the
    // implicit guard signal, which concerns signals only.
    CheckTarget(_target, 1);
}

VhdlVariableAssignmentStatement::~VhdlVariableAssignmentStatement()
{
    DeleteNode(_target);
    DeleteNode(_value);
}

void VhdlVariableAssignmentStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_target);
    children.Add(_value);
}

VhdlConditionalVariableAssignmentStatement::VhdlConditionalVariableAssignmentStatement(VhdlExpression *target,
                                                                                       Array *conditional_expressions)
    : _target(target), _conditional_expressions(conditional_expressions)
{
    // Read first, so that an error among the names, the values or the target leaves the conditions
    // unjudged at the end.
    const unsigned errors = MessagePrinter::ErrorCount();
    VhdlName::CheckNamesDeclared(_target, 0);
    VhdlName::CheckNamesDeclared(_conditional_expressions);
    VhdlName::CheckValuesOfTarget(_target, _conditional_expressions);
    CheckTarget(_target);
    CheckConditionsOf(_conditional_expressions, errors);
}

VhdlConditionalVariableAssignmentStatement::~VhdlConditionalVariableAssignmentStatement()
{
    DeleteNode(_target);
    DeleteNodes(_conditional_expressions);
}

void VhdlConditionalVariableAssignmentStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_target);
    children.AddList(_conditional_expressions);
}

VhdlSelectedVariableAssignmentStatement::VhdlSelectedVariableAssignmentStatement(VhdlExpression *expr,
                                                                                 VhdlExpression *target,
                                                                                 Array *selected_expressions,
                                                                                 unsigned matching)
    : _expr(expr), _target(target), _selected_expressions(selected_expressions), _matching(matching)
{
    VhdlName::CheckNamesDeclared(_expr);
    VhdlName::CheckNamesDeclared(_target, 0);
    VhdlName::CheckNamesDeclared(_selected_expressions);
    VhdlName::CheckValuesOfTarget(_target, _selected_expressions);
    CheckChoiceLiterals(_expr, ChoicesOf(_selected_expressions, 1));
    CheckTarget(_target);
    // The choices are fetched a second time instead of being kept from the call above, because
    // ChoicesOf returns a shared array that any later call refills.
    if (!_matching && CaseLeavesValues(_expr, ChoicesOf(_selected_expressions, 1)))
        Error("%s statement does not cover all choices; 'others' clause is needed", "selected assignment");
}

VhdlSelectedVariableAssignmentStatement::~VhdlSelectedVariableAssignmentStatement()
{
    DeleteNode(_expr);
    DeleteNode(_target);
    DeleteNodes(_selected_expressions);
}

void VhdlSelectedVariableAssignmentStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_expr);
    children.Add(_target);
    children.AddList(_selected_expressions);
}

unsigned VhdlSelectedVariableAssignmentStatement::LocalSignature() const { return Mix(TagHash(this), _matching); }

VhdlIfStatement::VhdlIfStatement(VhdlExpression *condition, Array *if_statements, Array *elsif_list,
                                 Array *else_statements)
    : _condition(condition), _if_statements(if_statements), _elsif_list(elsif_list), _else_statements(else_statements)
{
    VhdlName::CheckNamesDeclared(_condition);
    VhdlName::CheckCondition(_condition);
    // The conditions of the elsif branches are kept in nodes of their own, yet they are checked
    // here with the first condition. An entry lost to an error is null and is skipped.
    for (unsigned i = 0; _elsif_list && i < _elsif_list->Size(); i++)
        if (const VhdlElsif *elsif = (const VhdlElsif *)_elsif_list->At(i)) {
            VhdlName::CheckNamesDeclared(elsif->GetCondition());
            VhdlName::CheckCondition(elsif->GetCondition());
        }
}

VhdlIfStatement::~VhdlIfStatement()
{
    DeleteNode(_condition);
    DeleteNodes(_if_statements);
    DeleteNodes(_elsif_list);
    DeleteNodes(_else_statements);
}

void VhdlIfStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_condition);
    children.AddList(_if_statements);
    children.AddList(_elsif_list);
    children.AddList(_else_statements);
}

namespace {

// Both ends belong to the interval. Null ranges are dropped before one is stored, so low is not
// above high.
struct Interval {
    long long low, high;
};

int CompareIntervals(const void *a, const void *b)
{
    // The ends are compared and not subtracted, because a difference of two long long values need
    // not fit the int that qsort expects. Equal lower ends may come in any order; the sweep that
    // reads them allows for that.
    const long long x = static_cast<const Interval *>(a)->low, y = static_cast<const Interval *>(b)->low;
    return x < y ? -1 : x > y ? 1 : 0;
}

// The value of an integer literal, negated or not; 0 when the expression is no such literal.
unsigned IntegerLiteral(const VhdlExpression *expr, long long &value)
{
    // When the answer is 0 the value is left untouched, so callers set it beforehand and test the
    // result before they use it.
    if (!expr) return 0;
    if (expr->GetClassId() == 0xc000007du) {
        value = static_cast<const VhdlInteger *>(expr)->GetValue();
        return 1;
    }
    return 0;
}

// Whether a subtype indication, and every subtype it names on the way to its type, adds no
// range: a type mark alone or with a resolution function.
unsigned AddsNoRange(const VhdlTreeNode *indication)
{
    // Each round moves from a subtype to the indication in its declaration. With s1 declared as t
    // and s2 as s1, starting at s2 reaches the type t and gives 1. A range on the way leaves no
    // type mark and gives 0, which also stands for not known.
    for (unsigned depth = 0; indication && depth < 1000; depth++) {
        const VhdlName *mark = nullptr;
        if (indication->GetClassId() == 0xc0000080u) mark = static_cast<const VhdlName *>(indication);
        else if (indication->GetClassId() == 0xc0000067u &&
                 !static_cast<const VhdlExplicitSubtypeIndication *>(indication)->GetRangeConstraint())
            mark = static_cast<const VhdlExplicitSubtypeIndication *>(indication)->TypeMark();
        if (!mark || mark->GetClassId() != 0xc0000080u || !mark->Name() || !VhdlTreeNode::_present_scope) return 0;
        const VhdlIdDef *id = VhdlTreeNode::_present_scope->Find(mark->Name());
        if (!id || id->IsAlias() || id->IsPackageInstElement()) return 0;
        if (!id->IsSubtype()) return id->IsType();
        const VhdlDeclaration *decl = id->GetDecl();
        indication = decl ? decl->GetSubtypeIndication() : nullptr;
    }
    return 0;
}

// The same for a one-dimensional array of enumeration elements whose subtype indication gives
// literal bounds: choices of string literals of its length, fewer than its values.
unsigned ArrayCaseLeavesValues(const VhdlIdDef *type, const VhdlTreeNode *indication, const Array *alternatives)
{
    if (type->NumOfDimensions() != 1) return 0;
    const VhdlIdDef *element = type->ElementType();
    // The element may be declared by a subtype, so the chain is followed to the type whose
    // literals can be counted.
    for (unsigned depth = 0; element && element->IsSubtype() && depth < 1000; depth++) element = element->Type();
    if (!element || !element->IsEnumerationType() || !element->NumOfEnums()) return 0;
    // Only an index constraint written in the indication itself gives bounds. A type mark alone
    // leaves constraint null, and the function answers 0.
    const Array *constraint = (indication && indication->GetClassId() == 0xc0000009u)
                                  ? static_cast<const VhdlIndexedName *>(indication)->GetAssocList() : nullptr;
    const VhdlTreeNode *range = (constraint && constraint->Size() == 1) ? (const VhdlTreeNode *)constraint->At(0) : nullptr;
    long long left = 0, right = 0;
    if (!range || range->GetClassId() != 0xc0000063u ||
        !IntegerLiteral(static_cast<const VhdlRange *>(range)->GetLeftExpression(), left) ||
        !IntegerLiteral(static_cast<const VhdlRange *>(range)->GetRightExpression(), right))
        return 0;
    // Direction 366 is the ascending one: 0 to 3 gives 3 - 0 + 1 = 4, and 7 downto 0 gives 7 - 0 +
    // 1 = 8. A null range comes out below 1 and is turned away on the next line.
    const long long length = static_cast<const VhdlRange *>(range)->GetDir() == 366 ? right - left + 1 : left - right + 1;
    if (length < 1 || length > 62) return 0;
    // The number of values, bounded well above any list of choices.
    long long values = 1;
    // The product stops growing once it reaches 2 to the 40th, which keeps it from overflowing for
    // long arrays. An element type of 9 literals and a length of 2 gives the exact 81.
    for (long long i = 0; i < length && values < (1ll << 40); i++) values *= (long long)element->NumOfEnums();
    Set distinct(STRING_HASH, 8);
    Array images(8);
    unsigned known = 1;
    for (unsigned i = 0; known && i < alternatives->Size(); i++) {
        // The lists and choices are used without a test for null because CaseLeavesValues, the
        // caller, has already returned on a missing one.
        const Array *list = (const Array *)alternatives->At(i);
        for (unsigned j = 0; known && j < list->Size(); j++) {
            const VhdlTreeNode *choice = (const VhdlTreeNode *)list->At(j);
            char *image = choice->GetClassId() == 0xc000009cu ? static_cast<const VhdlStringLiteral *>(choice)->StringImage() : nullptr;
            // A choice that is no string literal, or one of another length, ends the count: known
            // becomes 0 and the function reports nothing.
            known = image && (long long)Strings::len(image) == length;
            // The image is stored even if its length is wrong, so that the loop at the end frees
            // every string that was made.
            if (image) images.InsertLast(image);
            if (known) distinct.Insert(image);
        }
    }
    // Equal strings count once. For two elements of BIT there are 4 values, so the choices "00",
    // "01" and "10" leave one and the answer is 1. The size is read before the strings in the set
    // are freed.
    const unsigned leaves = known && (long long)distinct.Size() < values;
    for (unsigned i = 0; i < images.Size(); i++) Strings::free((char *)images.At(i));
    return leaves;
}

// The lists of choices of case alternatives (selected waveforms or expressions with selected),
// kept until the next call; an alternative lost to an error gives a null list.
const Array *ChoicesOf(const Array *alternatives, unsigned selected)
{
    // One static array serves all callers. Two results cannot be held at once, and a caller must
    // be done with the list before anything calls this again.
    static Array lists(8);
    lists.Reset();
    for (unsigned i = 0; alternatives && i < alternatives->Size(); i++) {
        const void *alternative = alternatives->At(i);
        const Array *list = nullptr;
        if (alternative && !selected) list = ((const VhdlCaseStatementAlternative *)alternative)->GetChoices();
        else if (alternative && ((const VhdlTreeNode *)alternative)->GetClassId() == 0xc000006fu)
            list = ((const VhdlSelectedWaveform *)alternative)->GetChoices();
        else if (alternative && ((const VhdlTreeNode *)alternative)->GetClassId() == 0xc00000b4u)
            list = ((const VhdlSelectedExpression *)alternative)->GetChoices();
        // A null list is stored too and not skipped. CaseLeavesValues gives up when it meets one,
        // since the lost choices might have covered the remaining values.
        lists.InsertLast(list);
    }
    return alternatives ? &lists : nullptr;
}

// The literal choices of the alternatives of a case statement over a simple name of an object
// are of its type, and the ranges with a literal bound of one type.
// A choice named by a simple name is a value or a type mark, and when each declaration of the
// name visible here is an enumeration literal, one of them is a literal of the selector's type.
void CheckChoiceName(const VhdlName *choice, const VhdlIdDef *selector_type)
{
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    const char *name = choice->Name();
    if (!name || *name == '\\' || !scope) return;
    const VhdlIdDef *first = scope->Find(name);
    // A type mark names a discrete range of choices.
    if (!first || first->IsType() || first->IsSubtype() || VhdlName::ReportNonValue(choice, first)) return;
    auto EnumerationOf = [](const VhdlIdDef *type) {
        const VhdlIdDef *known = VhdlName::KnownType(type);
        return known && known->IsEnumerationType() ? known : nullptr;
    };
    // If the selector is not known to be of an enumeration type there is nothing to compare with,
    // and the choice is accepted.
    const VhdlIdDef *wanted = EnumerationOf(selector_type);
    if (!wanted || !selector_type->Name()) return;
    // The answer has three values: 1 for a literal of the wanted type, 0 for a literal of another
    // enumeration, and 2 where no judgement is possible. The callers treat 1 and 2 alike, so doubt
    // does not lead to a message.
    auto Fits = [&](const VhdlIdDef *id) {
        if (!id->IsEnumerationLiteral() || id->IsAlias() || id->IsPackageInstElement()) return 2;  // not judged
        const VhdlIdDef *type = EnumerationOf(id->Type());
        return !type ? 2 : type == wanted ? 1 : 0;
    };
    if (Fits(first)) return;
    // Enumeration literals can be overloaded, so red may belong to two types. If the first one
    // found does not fit, the other visible declarations are tried, and the error comes only when
    // none of them fits.
    Set visible(POINTER_HASH, 4);
    scope->FindAllVisible(name, visible);
    SetIterator iter;
    for (iter.First(&visible); iter.Item(); iter.Next())
        if (Fits((const VhdlIdDef *)iter.Item()->Key())) return;
    choice->Error("type error near '%s'; expected type '%s'", name, selector_type->Name());
}

// A choice is locally static: one naming a signal or a variable (or an alias of one) never is;
// nor is one naming a generic, a deferred constant or a constant of such a value, though it is
// globally static (a warning). The prefix of an attribute is not read for its value.
void CheckChoicesStatic(const Array *alternatives)
{
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    for (unsigned i = 0; scope && alternatives && i < alternatives->Size(); i++) {
        const Array *list = (const Array *)alternatives->At(i);
        for (unsigned j = 0; list && j < list->Size(); j++) {
            const VhdlTreeNode *choice = (const VhdlTreeNode *)list->At(j);
            // The choice others, or one lost to an error, has no value that could be static.
            if (!choice || choice->GetClassId() == 0xc00000a4u) continue;
            // Before VHDL-2008 no aggregate is locally static (one positional element in
            // parentheses is an expression).
            if (choice->GetClassId() == 0xc0000098u && !VhdlNode::IsVhdl2008()) {
                const Array *elements = static_cast<const VhdlAggregate *>(choice)->GetElementAssocList();
                const VhdlTreeNode *first = (elements && elements->Size()) ? (const VhdlTreeNode *)elements->At(0) : nullptr;
                // Two elements, as in ('0', '1'), or a named one, as in (0 => '1'), make a true
                // aggregate and are reported. A single positional element is only an expression in
                // parentheses and goes on to the test below.
                if (elements && (elements->Size() > 1 || (first && first->GetClassId() == 0xc000009bu))) {
                    choice->Error("case choice must be a locally static expression");
                    continue;
                }
            }
            // An alias of a signal or a variable named alone is not locally static either.
            const char *name = choice->GetClassId() == 0xc0000080u ? static_cast<const VhdlName *>(choice)->Name() : nullptr;
            const VhdlIdDef *id = (name && *name != '\\') ? scope->Find(name) : nullptr;
            // Level 0 passes, level 2 is an error and any other level only a warning. An
            // expression is judged as a whole, a simple name by its object; an alias of a signal
            // or variable is set to 2 here.
            const unsigned level = !name ? VhdlName::NonStaticLevel(choice, 2)
                                   : (id && id->IsAlias() && (id->IsSignal() || id->IsVariable())) ? 2
                                                                                                 : VhdlName::ObjectStaticLevel(id);
            if (level == 2) choice->Error("case choice must be a locally static expression");
            else if (level) choice->Warning("case choice must be a locally static expression");
        }
    }
}

// The selector of a case statement or a selected assignment named by a simple name is of a
// discrete type or a one-dimensional array of characters (matching forms have rules of their own).
void CheckSelectorType(const VhdlTreeNode *statement, const VhdlExpression *selector)
{
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    if (!selector || selector->GetClassId() != 0xc0000080u || !selector->Name() || !scope) return;
    const VhdlIdDef *object = scope->Find(selector->Name());
    if (!object || object->IsAlias() || object->IsPackageInstElement() ||
        !(object->IsSignal() || object->IsVariable() || object->IsConstant()) || object->IsEnumerationLiteral())
        return;
    const VhdlIdDef *type = VhdlName::KnownType(object->Type());
    // A generic or incomplete type does not yet tell what it will be, so it is not judged.
    if (!type || !type->Name() || type->IsGenericType() || type->IsIncompleteOrUnsetType()) return;
    // A record or an array of two dimensions fails the second part of the test, while access and
    // file types are turned away by name. Discrete types and arrays of one dimension continue.
    if (type->IsAccessType() || type->IsFileType() || (!type->IsDiscreteType() && type->NumOfDimensions() != 1))
        statement->Error("case expression type '%s' is not a discrete or 1-dimensional character array type", type->Name());
    else if (!type->IsDiscreteType()) {
        const VhdlIdDef *element = VhdlName::KnownType(type->ElementType());
        // An unknown or generic element type counts as characters, so only a known type can lead
        // to the message.
        unsigned characters = !element || element->IsGenericType();
        // One character literal among the element's literals is enough. Such a literal has a name
        // that begins with a quote: BIT has '0', while BOOLEAN has only false and true and is
        // reported.
        for (unsigned i = 0; element && !characters && i < element->NumOfEnums(); i++) {
            const VhdlIdDef *literal = element->GetEnumAt(i);
            characters = literal && literal->Name() && literal->Name()[0] == '\'';
        }
        if (!characters)
            statement->Error("case expression type '%s' is not a character array type", type->Name());
    }
}

void CheckChoiceLiterals(const VhdlExpression *selector, const Array *alternatives)
{
    // Whether the choices are static does not depend on the selector, so this runs first and for
    // any selector. What follows needs an object named by a simple name.
    CheckChoicesStatic(alternatives);
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    if (!selector || selector->GetClassId() != 0xc0000080u || !selector->Name() || !scope || !alternatives) return;
    const VhdlIdDef *object = scope->Find(selector->Name());
    if (!object || object->IsAlias() || object->IsPackageInstElement() ||
        !(object->IsSignal() || object->IsVariable() || object->IsConstant()) || object->IsEnumerationLiteral())
        return;
    // The count is read after the static check, so messages from there do not stop the loops. The
    // first message from the loops themselves ends both.
    const unsigned errors = MessagePrinter::ErrorCount();
    // An array selector of literal bounds: each string or bit-string choice has its length.
    const long long length = VhdlName::NamedObjectLength(static_cast<const VhdlName *>(selector));
    for (unsigned i = 0; i < alternatives->Size() && MessagePrinter::ErrorCount() == errors; i++) {
        const Array *list = (const Array *)alternatives->At(i);
        for (unsigned j = 0; list && j < list->Size() && MessagePrinter::ErrorCount() == errors; j++) {
            const VhdlTreeNode *choice = (const VhdlTreeNode *)list->At(j);
            const unsigned tag = choice ? choice->GetClassId() : 0;
            // A negative length means that the selector's bounds are not known, and then no
            // lengths are compared. With a selector of 4 elements the choice "101" gives 3 and is
            // reported as needing 4.
            const long long given = length >= 0 ? VhdlName::LiteralLength(static_cast<const VhdlExpression *>(choice)) : -1;
            if (given >= 0 && given != length)
                choice->Error("choice %s should have %d elements", static_cast<const VhdlExpression *>(choice)->Name(), (int)length);
            else if (tag == 0xc000007du || tag == 0xc0000078u || tag == 0xc0000038u || tag == 0xc000009cu ||
                tag == 0xc000008eu || tag == 0xc000002du)
                VhdlName::CheckLiteralOfType(static_cast<const VhdlExpression *>(choice), object->Type(), nullptr);
            else if (tag == 0xc0000063u) {
                VhdlName::CheckRangeBounds(choice);
                // Literal bounds of a range choice are of the selector's type.
                const VhdlRange *range = static_cast<const VhdlRange *>(choice);
                // The error count is tested again for each bound, so a wrong left bound is not
                // followed by a second message about the right one.
                for (const VhdlExpression *bound : {range->GetLeftExpression(), range->GetRightExpression()}) {
                    const unsigned of = bound ? bound->GetClassId() : 0;
                    if (MessagePrinter::ErrorCount() == errors && (of == 0xc000007du || of == 0xc0000078u || of == 0xc0000038u))
                        VhdlName::CheckLiteralOfType(bound, object->Type(), nullptr);
                }
            } else if (tag == 0xc0000080u)
                CheckChoiceName(static_cast<const VhdlName *>(choice), object->Type());
        }
    }
}

// Whether the alternatives of a case statement over a simple name of an object leave values of
// its subtype without a choice, where that can be told from the text: an enumeration subtype
// that adds no range and choices of its literals, or an integer subtype with literal bounds (or
// INTEGER, NATURAL, POSITIVE) and choices of literals and literal ranges. No 'others'.
unsigned CaseLeavesValues(const VhdlExpression *selector, const Array *alternatives)
{
    // alternatives: the list of choices of each alternative.
    const VhdlScope *scope = VhdlTreeNode::_present_scope;
    // The answer 1 means that a value is surely left without a choice. The answer 0 means either
    // full coverage or that the text does not tell, so the callers report only certain gaps.
    if (!selector || !scope || !alternatives) return 0;
    // An object named by a simple name, or an element of a record object so named.
    if (selector->GetClassId() != 0xc0000080u && selector->GetClassId() != 0xc000002eu) return 0;
    const VhdlName *whole = static_cast<const VhdlName *>(selector), *element_name = nullptr;
    if (selector->GetClassId() == 0xc000002eu) {
        // For rec.state the object looked up is rec, and the values to be covered are those of its
        // element state. A deeper selection such as a.b.c has a prefix that is no simple name and
        // is not judged.
        whole = static_cast<const VhdlSelectedName *>(selector)->GetPrefix();
        element_name = static_cast<const VhdlSelectedName *>(selector)->GetSuffix();
        if (!element_name || element_name->GetClassId() != 0xc0000080u || !element_name->Name()) return 0;
    }
    if (!whole || whole->GetClassId() != 0xc0000080u || !whole->Name()) return 0;
    const VhdlIdDef *object = scope->Find(whole->Name());
    if (!object || object->IsAlias() || object->IsPackageInstElement() ||
        !(object->IsSignal() || object->IsVariable() || object->IsConstant()))
        return 0;
    // Follows subtypes to the type beneath them and gives null for a generic type or a type of a
    // package instance, whose values cannot be counted here.
    auto BaseType = [](const VhdlIdDef *type) {
        for (unsigned depth = 0; type && type->IsSubtype() && depth < 1000; depth++) type = type->Type();
        return (type && type->IsType() && !type->IsGenericType() && !type->IsPackageInstElement()) ? type : nullptr;
    };
    const VhdlIdDef *type = BaseType(object->Type());
    const VhdlTreeNode *indication = object->GetSubtypeIndication();
    if (type && element_name) {
        const VhdlIdDef *element = type->IsRecordType() ? type->GetElement(element_name->Name()) : nullptr;
        if (!element) return 0;
        // From here on the record element takes the place of the object: both its type and its own
        // subtype indication are used.
        type = BaseType(element->Type());
        indication = element->GetSubtypeIndication();
    }
    if (!type) return 0;
    // This pass counts the choices, which later sets the size of the interval array, and proves
    // that no list and no choice is null. The loops below rely on both.
    unsigned choices = 0;
    for (unsigned i = 0; i < alternatives->Size(); i++) {
        const Array *list = (const Array *)alternatives->At(i);
        if (!list) return 0;
        for (unsigned j = 0; j < list->Size(); j++) {
            const VhdlDiscreteRange *choice = (const VhdlDiscreteRange *)list->At(j);
            if (!choice || choice->GetClassId() == 0xc00000a4u) return 0;  // others, or a choice lost to an error
            choices++;
        }
    }
    if (type->IsEnumerationType()) {
        // A subtype with a range has fewer values than its type, so comparing with the full number
        // of literals would report gaps that do not exist.
        if (!type->NumOfEnums() || !AddsNoRange(indication)) return 0;
        Set covered(POINTER_HASH, 8);
        for (unsigned i = 0; i < alternatives->Size(); i++) {
            const Array *list = (const Array *)alternatives->At(i);
            for (unsigned j = 0; j < list->Size(); j++) {
                const VhdlDiscreteRange *choice = (const VhdlDiscreteRange *)list->At(j);
                const unsigned tag = choice->GetClassId();
                // Only choices written as single literals are counted. Anything else, a range for
                // instance, ends the judgement with 0.
                if ((tag != 0xc0000080u && tag != 0xc0000038u) || !choice->Name()) return 0;
                if (!type->GetEnum(choice->Name())) return 0;  // not one of its literals: left to resolution
                covered.Insert(type->GetEnum(choice->Name()));
            }
        }
        // The set holds ids, so a literal given twice counts once. A type of 3 literals with 2
        // different ones among the choices gives 2 < 3, which leaves a value.
        return covered.Size() < type->NumOfEnums();
    }
    if (type->IsArrayType()) return ArrayCaseLeavesValues(type, indication, alternatives);
    if (!type->IsIntegerType()) return 0;
    long long low = 0, high = 0;
    const VhdlTreeNode *range = nullptr;
    if (indication && indication->GetClassId() == 0xc0000067u)
        range = static_cast<const VhdlExplicitSubtypeIndication *>(indication)->GetRangeConstraint();
    if (range) {
        if (range->GetClassId() != 0xc0000063u) return 0;
        const VhdlRange *bounds = static_cast<const VhdlRange *>(range);
        long long left = 0, right = 0;
        if (!IntegerLiteral(bounds->GetLeftExpression(), left) || !IntegerLiteral(bounds->GetRightExpression(), right))
            return 0;
        // The bounds are put in ascending order whatever the direction: 7 downto 0 becomes low 0
        // and high 7. If low is still above high, the subtype has no values to cover.
        low = bounds->GetDir() == 366 ? left : right;
        high = bounds->GetDir() == 366 ? right : left;
        if (low > high) return 0;
    } else if (indication && indication->GetClassId() == 0xc0000080u &&
               static_cast<const VhdlName *>(indication)->Name()) {
        // The integer subtypes of STANDARD: finitely many single values can never cover them.
        const char *name = static_cast<const VhdlName *>(indication)->Name();
        if (!Strings::equal(name, "integer") && !Strings::equal(name, "natural") && !Strings::equal(name, "positive")) return 0;
        // The name alone is not enough, because a user's own type called natural could hide the
        // standard one. The declaration found must lie in the scope that STANDARD owns.
        const VhdlIdDef *mark = scope->Find(name);
        if (!mark || mark->IsAlias() || !mark->DeclaringScope() || !mark->DeclaringScope()->GetOwner() ||
            !mark->DeclaringScope()->GetOwner()->Name() || !Strings::equal(mark->DeclaringScope()->GetOwner()->Name(), "standard"))
            return 0;
        // These are not the real bounds of INTEGER, NATURAL or POSITIVE. They only have to span
        // more values than a list of single choices can fill, and are not fit for judging ranges.
        low = 0;
        high = 1ll << 40;  // larger than any list of single values
    } else {
        return 0;
    }
    // One interval for each choice is the most that can be stored, as null ranges add none. The
    // size is kept at 1 or more, and the array is freed at the single exit below.
    Interval *intervals = new Interval[choices ? choices : 1];
    unsigned n = 0, known = 1, single = 1;
    for (unsigned i = 0; known && i < alternatives->Size(); i++) {
        const Array *list = (const Array *)alternatives->At(i);
        for (unsigned j = 0; known && j < list->Size(); j++) {
            const VhdlDiscreteRange *choice = (const VhdlDiscreteRange *)list->At(j);
            long long a = 0, b = 0;
            if (choice->GetClassId() == 0xc0000063u) {
                const VhdlRange *r = static_cast<const VhdlRange *>(choice);
                single = 0;
                known = IntegerLiteral(r->GetLeftExpression(), a) && IntegerLiteral(r->GetRightExpression(), b);
                // A descending choice is turned round, so 7 downto 4 is stored as 4 to 7. The swap
                // comes before the test for a null range, which is why that test holds for both
                // directions.
                if (r->GetDir() != 366) {
                    const long long t = a;
                    a = b;
                    b = t;
                }
                if (known && a > b) continue;  // a null range covers nothing
            } else {
                // A single value becomes an interval whose two ends are equal. A choice that is no
                // integer literal sets known to 0 and the whole judgement is dropped.
                known = IntegerLiteral(const_cast<VhdlDiscreteRange *>(choice)->AsExpression(), a);
                b = a;
            }
            if (known) intervals[n++] = {a, b};
        }
    }
    unsigned leaves = 0;
    // With the assumed bounds of the standard subtypes a range choice could cover all real values
    // and still not reach high. Such a case is left unjudged.
    if (known && !(high == (1ll << 40) && !single)) {
        qsort(intervals, n, sizeof(Interval), CompareIntervals);
        // next is the smallest value not yet covered. For 0 to 7 with choices 0 to 3, 5 and 6 to 7
        // it moves to 4, then finds 5 above it and stops, so 4 is left. With 4 added it reaches 8
        // and nothing is left.
        long long next = low;
        for (unsigned i = 0; i < n && next <= high; i++) {
            if (intervals[i].low > next) break;
            // An interval that lies within those already read must not move next back, hence the
            // test. Overlapping and repeated choices therefore do no harm.
            if (intervals[i].high >= next) next = intervals[i].high + 1;
        }
        leaves = next <= high;
    }
    delete[] intervals;
    return leaves;
}

// Whether a subtype indication gives an array subtype that is not locally static: an
// unconstrained type, or an index constraint naming an object that is not locally static (also
// through the declarations of the subtypes it names).
unsigned NonStaticIndication(const VhdlTreeNode *indication, const VhdlScope *scope)
{
    for (unsigned depth = 0; indication && scope && depth < 64; depth++) {
        const unsigned tag = indication->GetClassId();
        // An index constraint settles the question by itself: it is not static exactly when
        // NamesNonStaticObject finds such an object in it.
        if (tag == 0xc0000009u) return VhdlName::NamesNonStaticObject(indication);
        const char *name = tag == 0xc0000080u ? static_cast<const VhdlName *>(indication)->Name() : nullptr;
        const VhdlIdDef *mark = (name && *name != '\\') ? scope->Find(name) : nullptr;
        if (!mark || mark->IsAlias() || mark->IsPackageInstElement()) return 0;
        if (!mark->IsSubtype()) return mark->IsType() && mark->IsUnconstrainedArrayType();
        const VhdlDeclaration *decl = mark->GetDecl();
        indication = decl ? decl->GetSubtypeIndication() : nullptr;
        // The next indication was written where the subtype was declared, so its names are looked
        // up from that scope. At the place of use the same name could mean something else.
        if (mark->DeclaringScope()) scope = mark->DeclaringScope();
    }
    return 0;
}

// Before VHDL-2008 a case expression of an array type has a locally static subtype. Whether the
// text tells it has not: an object (or an alias of one) of such a subtype indication, a slice
// by a range naming an object that is not locally static, a conversion to an unconstrained type
// or to a subtype of such an indication, or a concatenation with an array object.
unsigned NonStaticCaseSubtype(const VhdlTreeNode *expr, const VhdlScope *scope)
{
    for (unsigned depth = 0; expr && depth < 64; depth++) {
        const unsigned tag = expr->GetClassId();
        // A concatenation with an array object is of its array type, of no static bounds.
        if (tag == 0xc0000016u && static_cast<const VhdlOperator *>(expr)->GetOperatorToken() == VHDL_AMPERSAND) {
            const VhdlOperator *op = static_cast<const VhdlOperator *>(expr);
            // Only operands written as simple names of objects are examined. If neither is known
            // to be an array object, as with two literals, the answer is 0.
            for (const VhdlExpression *operand : {op->GetLeftExpression(), op->GetRightExpression()}) {
                const char *name = (operand && operand->GetClassId() == 0xc0000080u) ? operand->Name() : nullptr;
                const VhdlIdDef *object = (name && *name != '\\') ? scope->Find(name) : nullptr;
                const VhdlIdDef *type = (object && !object->IsAlias() && !object->IsPackageInstElement() &&
                                         (object->IsSignal() || object->IsVariable() || object->IsConstant()))
                                            ? VhdlName::KnownType(object->Type()) : nullptr;
                if (type && type->IsArrayType()) return 1;
            }
            return 0;
        }
        if (tag == 0xc0000009u) {
            const VhdlName *prefix = static_cast<const VhdlIndexedName *>(expr)->GetPrefix();
            const Array *assocs = static_cast<const VhdlIndexedName *>(expr)->GetAssocList();
            // A conversion and a slice both have one argument. With several, the name is a call or
            // an element of an array of more dimensions, and no judgement is made.
            if (!prefix || !assocs || assocs->Size() != 1) return 0;
            const VhdlTreeNode *argument = (const VhdlTreeNode *)assocs->At(0);
            const char *name = prefix->GetClassId() == 0xc0000080u ? prefix->Name() : nullptr;
            const VhdlIdDef *mark = (name && *name != '\\') ? scope->Find(name) : nullptr;
            // A prefix that denotes a type makes this a conversion, whose subtype is that of the
            // type mark. Otherwise it may be a slice, such as v(n downto 0) with a variable n,
            // which is judged by its range on the line after.
            if (mark && !mark->IsAlias() && !mark->IsPackageInstElement() && (mark->IsType() || mark->IsSubtype()))
                return VhdlName::KnownType(mark) && VhdlName::KnownType(mark)->IsArrayType() && NonStaticIndication(prefix, scope);
            return argument && argument->GetClassId() == 0xc0000063u && VhdlName::NamesNonStaticObject(argument);
        }
        const char *name = tag == 0xc0000080u ? static_cast<const VhdlName *>(expr)->Name() : nullptr;
        const VhdlIdDef *object = (name && *name != '\\') ? scope->Find(name) : nullptr;
        if (!object || object->IsPackageInstElement()) return 0;
        if (object->IsAlias()) {
            // An alias without a subtype indication has the subtype of the name it aliases.
            if (object->GetSubtypeIndication()) return NonStaticIndication(object->GetSubtypeIndication(), scope);
            // The loop continues with the aliased name, so an alias of a slice is judged by the
            // slice. The depth limit ends a long chain of aliases.
            expr = object->GetAliasTargetName();
            continue;
        }
        const VhdlIdDef *type = VhdlName::KnownType(object->Type());
        // Only signals and variables of an array type are judged by their indication. A constant
        // gives 0, so no message follows for it.
        if (!(object->IsSignal() || object->IsVariable()) || !type || !type->IsArrayType()) return 0;
        return NonStaticIndication(object->GetSubtypeIndication(), scope);
    }
    return 0;
}

} // namespace

VhdlCaseStatement::VhdlCaseStatement(VhdlExpression *expr, Array *alternatives, unsigned matching)
    : _expr(expr), _alternatives(alternatives), _matching(matching)
{
    VhdlName::CheckNamesDeclared(_expr);
    if (!IsVhdl2008() && _present_scope && NonStaticCaseSubtype(_expr, _present_scope))
        Error("array type case expression must be of a locally static subtype");
    // The count is read after the test for a static subtype, so an error from that test does not
    // keep the choices from being checked.
    const unsigned errors = MessagePrinter::ErrorCount();
    if (!_matching) CheckSelectorType(this, _expr);
    // A selector of an unsuitable type makes it pointless to compare the choices with it. Leaving
    // the constructor early is harmless, because the members are set before its body begins.
    if (MessagePrinter::ErrorCount() != errors) return;
    CheckChoiceLiterals(_expr, ChoicesOf(_alternatives, 0));
    // The choices are fetched with 0, which reads them as case statement alternatives and not as
    // selected waveforms or expressions. Matching forms are not tested for coverage.
    if (!_matching && CaseLeavesValues(_expr, ChoicesOf(_alternatives, 0)))
        Error("%s statement does not cover all choices; 'others' clause is needed", "case");
}

VhdlCaseStatement::~VhdlCaseStatement()
{
    DeleteNode(_expr);
    DeleteNodes(_alternatives);
}

void VhdlCaseStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_expr);
    children.AddList(_alternatives);
}

unsigned VhdlCaseStatement::LocalSignature() const { return Mix(TagHash(this), _matching); }

VhdlLoopStatement::VhdlLoopStatement(VhdlIterScheme *scheme, Array *statements, VhdlScope *scope)
    : _scheme(scheme), _statements(statements), _scope(scope)
{
    VhdlName::CheckSchemeNames(_scheme);
}

VhdlLoopStatement::~VhdlLoopStatement()
{
    DeleteNode(_scheme);
    DeleteNodes(_statements);
    // The loop owns its scope. It is no child node and so does not appear in CollectChildren, but
    // it has to be deleted with the statement.
    delete _scope;
}

void VhdlLoopStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_scheme);
    children.AddList(_statements);
}

VhdlLoopControlStatement::VhdlLoopControlStatement(VhdlName *label_name, VhdlExpression *condition)
    : _label_name(label_name), _condition(condition)
{
    // Only the condition is checked here. The label name is kept as it was written and is not
    // looked up in this constructor.
    VhdlName::CheckNamesDeclared(_condition);
    VhdlName::CheckCondition(_condition);
}

VhdlLoopControlStatement::~VhdlLoopControlStatement()
{
    DeleteNode(_label_name);
    DeleteNode(_condition);
}

void VhdlLoopControlStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_label_name);
    children.Add(_condition);
}

VhdlReturnStatement::VhdlReturnStatement(VhdlExpression *expr, VhdlIdDef *subprogram, VhdlExpression *condition)
    : _expr(expr), _condition(condition), _subprogram(subprogram)
{
    VhdlName::CheckNamesDeclared(_expr, 1, 1);
    VhdlName::CheckNamesDeclared(_condition);
    // Only a function has a result type to compare a literal with. In a procedure, or with no
    // subprogram given, the expression has just its names checked.
    if (_subprogram && _subprogram->IsFunction()) VhdlName::CheckLiteralOfType(_expr, _subprogram->Type(), nullptr);
    // Nor does an unconstrained result type give others its index range.
    const VhdlIdDef *result = (_subprogram && _subprogram->IsFunction()) ? _subprogram->Type() : nullptr;
    // With a result of an unconstrained array type, (others => '0') has no index range to fill and
    // is reported. If the result is a subtype it is not judged here, since it may carry bounds of
    // its own.
    if (result && result->IsType() && !result->IsSubtype() && !result->IsAlias() && !result->IsPackageInstElement() &&
        result->IsUnconstrainedArrayType() && VhdlName::ChoosesOthers(_expr))
        _expr->Error("illegal aggregate choice 'others' for an unconstrained target");
}

VhdlReturnStatement::~VhdlReturnStatement()
{
    // The subprogram is only referred to and belongs to its declaration, so it is not deleted with
    // the statement, nor does CollectChildren list it.
    DeleteNode(_expr);
    DeleteNode(_condition);
}

void VhdlReturnStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.Add(_expr);
    children.Add(_condition);
}

// The block has no expression of its own to judge, so the constructor only takes over its parts,
// the scope included.
VhdlSeqBlockStatement::VhdlSeqBlockStatement(Array *decls, Array *stmts, VhdlScope *scope)
    : _decl_part(decls), _statement_part(stmts), _scope(scope)
{
}

VhdlSeqBlockStatement::~VhdlSeqBlockStatement()
{
    DeleteNodes(_decl_part);
    DeleteNodes(_statement_part);
    delete _scope;
}

void VhdlSeqBlockStatement::CollectChildren(VhdlChildren &children) const
{
    VhdlStatement::CollectChildren(children);
    children.AddList(_decl_part);
    children.AddList(_statement_part);
}

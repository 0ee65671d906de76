// The routines the VHDL grammar's actions call: design units and their filing, declarations
// and types, statements and their labels, names and expressions, and the discarding of what
// error recovery throws away.
#include <cstdint>
#include <cstdio>

#include "Array.h"
#include "DesignStack.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlSpecification.h"
#include "VhdlStatement.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "vhdl_lex.h"
#include "vhdl_yacc.h"
#include "vhdl_yacc_parser.hh"
#include "vhdl_yacc_state.h"

namespace {

// Returned by reference so that it can be assigned as well as read: RecoverAtUnitLevel clears it
// and SubprogramBody sets it back to the subprogram's own scope. It may be null, for instance
// after recovery, which is why most callers test it before use.
VhdlScope *&Present() { return VhdlNode::_present_scope; }

unsigned ImplicitLabels() { return vhdl_yacc::CreatesImplicitLabels(); }

VhdlLibrary *WorkLibrary() { return vhdl_file::GetWorkLib(); }

// Gives an empty string, not null, for a null node, a node that is no name and a name without
// text, so the result can go straight into a message or a string comparison.
const char *NameOf(const VhdlTreeNode *node)
{
    const VhdlName *name = node ? node->AsName() : nullptr;
    return (name && name->Name()) ? name->Name() : "";
}

// The primary unit of a name in the work library.
VhdlPrimaryUnit *WorkUnit(const char *name)
{
    VhdlLibrary *work = WorkLibrary();
    // Null stands both for "no work library" and for "no such unit"; callers treat the two alike
    // and report the unit as not compiled.
    return (work && name) ? work->GetPrimUnit(name, 1, 0) : nullptr;
}

// Remembers a type identifier that no type declaration has taken yet. FullTypeDecl and
// IncompleteTypeDecl take it out again, and DiscardTypeId uses membership to tell a type whose
// definition was thrown away. The set is made on first use.
void RegisterTypeId(VhdlIdDef *id)
{
    if (!id) return;
    if (!vhdl_parser_state.pending_type_ids) vhdl_parser_state.pending_type_ids = new Set(POINTER_HASH, 4);
    vhdl_parser_state.pending_type_ids->Insert(id);
}

// The result tells whether the identifier was still pending. FullTypeDecl relies on that to decide
// whether a replaced identifier is its to delete.
unsigned UnregisterTypeId(VhdlIdDef *id)
{
    return (id && vhdl_parser_state.pending_type_ids) ? vhdl_parser_state.pending_type_ids->Remove(id) : 0;
}

// A new protected type identifier that takes the place of the type identifier in last_label.
VhdlIdDef *ReplaceByProtectedType()
{
    // The identifier TypeIdDef made turns out to name a protected type, so one of another class
    // takes over its name and position. The old one is neither deleted nor unregistered here: it
    // stays pending until FullTypeDecl sees that the definition carries a different identifier and
    // deletes it.
    VhdlIdDef *old = vhdl_yacc::_last_label;
    if (!old) return nullptr;
    // The old identifier leaves the scope before the new one enters, because both have the same
    // name and would otherwise clash.
    if (Present()) {
        if (old->IsLabel()) Present()->UndeclareLabel(old);
        else Present()->Undeclare(old);
    }
    VhdlIdDef *id = vhdl_yacc::Declared(new VhdlProtectedTypeId(Strings::dup(old->OrigName())));
    id->SetLinefile(old->Linefile());
    // An earlier incomplete declaration of the same name may already be referred to, for instance
    // by an access type. Making it a subtype of the new identifier lets those references reach the
    // full type.
    VhdlIdDef *existing = vhdl_yacc::_existing_type_id;
    if (existing && existing != old && existing->IsType() && !existing->IsSubtype() &&
        existing->IsIncompleteOrUnsetType())
        existing->DeclareSubtypeOf(id);
    RegisterTypeId(id);
    return id;
}

// The interface identifiers of a list.
void ForEachInterfaceId(Array *interfaces, void (*action)(VhdlIdDef *, unsigned), unsigned kind)
{
    // Walks the identifiers of each declaration in source order and hands kind unchanged to
    // action. A null list, a null declaration and a null identifier are skipped, so callers need
    // not test for an absent clause.
    for (unsigned i = 0; interfaces && i < interfaces->Size(); i++) {
        const VhdlDeclaration *decl = (const VhdlDeclaration *)interfaces->At(i);
        const Array *ids = decl ? decl->GetIds() : nullptr;
        for (unsigned j = 0; ids && j < ids->Size(); j++)
            if (VhdlIdDef *id = (VhdlIdDef *)ids->At(j)) action(id, kind);
    }
}

void CheckInterface(VhdlIdDef *id, unsigned kind) { id->DeclareInterfaceChecks(kind); }

// Used where a whole list is declared at its end (ports and subprogram formals). Generics go
// through CheckInterface instead, since DeclareGenerics has declared them one declaration at a
// time.
void DeclareAndCheckInterface(VhdlIdDef *id, unsigned kind)
{
    if (Present()) Present()->Declare(id);
    id->DeclareInterfaceChecks(kind);
}


// The choices of the alternatives of a case statement, a selected assignment or a case generate:
// 'others' alone and last, no literal or simple name twice (integers by value; names are not
// evaluated), and no integer covered by two choices where ranges of integer literals are among
// them. Choices(alternative) gives the choices of an alternative.
template <class Alternative, class ChoicesOf> void CheckChoices(const Array *alternatives, ChoicesOf Choices)
{
    if (!alternatives) return;
    // One map per kind of choice: simple names, character, string and bit-string literals.
    const unsigned kinds[] = {0xc0000080u, 0xc0000038u, 0xc000009cu, 0xc000008eu};
    // Each map is made when the first choice of its kind turns up, so a case statement over
    // integers allocates no text maps. They are all deleted at the end of the function.
    Map *texts[4] = {nullptr, nullptr, nullptr, nullptr};
    Map *integers = nullptr;
    // The integers and the non-null ranges of integer literals chosen so far, each as its low
    // and high bound (two integers apart are told by the map).
    Array covered(4);
    // Counts the non-null literal ranges seen. While it is zero, integers are told apart by the
    // map alone and the linear scan of Overlaps is skipped.
    unsigned ranges = 0;
    // Stores an interval as two consecutive entries, the bounds cast to pointers. Overlaps steps
    // through the array by two, so nothing else may be inserted into it.
    auto Cover = [&](long long low, long long high) {
        covered.InsertLast(reinterpret_cast<const void *>(static_cast<intptr_t>(low)));
        covered.InsertLast(reinterpret_cast<const void *>(static_cast<intptr_t>(high)));
    };
    auto Overlaps = [&](long long low, long long high) {
        for (unsigned k = 0; k + 1 < covered.Size(); k += 2) {
            const long long l = static_cast<long long>(reinterpret_cast<intptr_t>(covered.At(k)));
            const long long h = static_cast<long long>(reinterpret_cast<intptr_t>(covered.At(k + 1)));
            // Two closed intervals meet when each starts no later than the other ends: 5 against 1
            // to 5 gives 5 <= 5 and 1 <= 5, an overlap. Two single integers are left out, since
            // inserting them in the map already told whether they are equal.
            if (low <= h && l <= high && !(l == h && low == high)) return 1;
        }
        return 0;
    };
    for (unsigned i = 0; i < alternatives->Size(); i++) {
        const Alternative *alternative = static_cast<const Alternative *>(alternatives->At(i));
        const Array *choices = alternative ? Choices(alternative) : nullptr;
        for (unsigned j = 0; choices && j < choices->Size(); j++) {
            const VhdlDiscreteRange *choice = static_cast<const VhdlDiscreteRange *>(choices->At(j));
            if (!choice) continue;
            const unsigned tag = choice->GetClassId();
            if (tag == 0xc00000a4u) {
                // The two messages exclude each other: 'others' mixed with further choices is
                // reported as such, and its position is judged only when it stands alone. It then
                // skips the duplicate check, as it has no value to compare.
                if (choices->Size() > 1) choice->Error("'others' should be the only choice in the alternative");
                else if (i + 1 < alternatives->Size()) choice->Error("'others' choice should be last in alternatives");
                continue;
            }
            // Stays 1 for a choice of a kind not handled below, such as a general expression, so
            // nothing is reported about it.
            unsigned fresh = 1;
            char number[64];
            const char *text = choice->Name();
            if (tag == 0xc000007du) {
                const long long value = static_cast<const VhdlInteger *>(choice)->GetValue();
                // The message shows the value, not the source spelling, so 16#A# and 10 both
                // appear as 10.
                snprintf(number, sizeof number, "%lld", value);
                text = number;
                if (!integers) integers = new Map(NUMBER_HASH);
                // Insert yields zero when the value is already a key, which is how a repeated
                // integer is found.
                fresh = integers->Insert(reinterpret_cast<const void *>(static_cast<intptr_t>(value)), choice);
                if (fresh && ranges && Overlaps(value, value)) fresh = 0;
                // Recorded even while no range has been seen, because a later range must be
                // compared with the integers before it: after the choice 3, the range 1 to 5 finds
                // the pair (3, 3).
                if (fresh) Cover(value, value);
            } else if (tag == 0xc0000063u) {
                const VhdlRange *range = static_cast<const VhdlRange *>(choice);
                const VhdlExpression *left = range->GetLeftExpression(), *right = range->GetRightExpression();
                // Bounds that are not both integer literals would need evaluation, so such a range
                // is neither reported nor recorded.
                if (!left || !right || left->GetClassId() != 0xc000007du || right->GetClassId() != 0xc000007du) continue;
                const long long l = static_cast<const VhdlInteger *>(left)->GetValue();
                const long long r = static_cast<const VhdlInteger *>(right)->GetValue();
                // Brings both directions to low and high: 7 downto 4 has l = 7 and r = 4 and
                // becomes low 4, high 7. A range written 4 to 1 gives low 4, high 1 and is dropped
                // by the next line as null.
                const long long low = range->GetDir() == 366 ? l : r, high = range->GetDir() == 366 ? r : l;
                if (low > high) continue;  // a null range chooses nothing
                snprintf(number, sizeof number, "%lld %s %lld", l, range->GetDir() == 366 ? "to" : "downto", r);
                text = number;
                // Counted before the comparison, so that integers that come later are also checked
                // against ranges.
                ranges++;
                fresh = !Overlaps(low, high);
                if (fresh) Cover(low, high);
            } else {
                // The four kinds are distinct, so at most one map is consulted. Literals of
                // different kinds with the same text are kept apart by having a map each.
                for (unsigned k = 0; k < 4; k++) {
                    if (tag != kinds[k] || !text) continue;
                    if (!texts[k]) texts[k] = new Map(STRING_HASH);
                    fresh = texts[k]->Insert(text, choice);
                }
            }
            if (!fresh) choice->Error("choice '%s' is already covered", text);
        }
    }
    for (Map *map : texts) delete map;
    delete integers;
}

template <class Alternative> void CheckChoices(const Array *alternatives)
{
    CheckChoices<Alternative>(alternatives, [](const Alternative *alternative) { return alternative->GetChoices(); });
}

// Each instance a component specification names by label is a labelled statement of the region
// (the scope, or the scope it extends) that instantiates the component named (a component
// instance by its simple name, and a direct entity or configuration instance, are judged;
// other forms are not).
void CheckSpecifiedLabels(const VhdlComponentSpec *spec, const VhdlScope *scope)
{
    // The component name may be absent or not a simple name; labels are then still looked up and
    // checked to be labels, but no component is compared.
    const VhdlName *component = spec ? spec->GetComponentName() : nullptr;
    const Array *labels = spec ? spec->GetInstantiationLabels() : nullptr;
    for (unsigned j = 0; labels && j < labels->Size(); j++) {
        const VhdlName *designator = (const VhdlName *)labels->At(j);
        // Designators of another class than a simple name are passed over, as they name no
        // particular label.
        const char *name = (designator && designator->GetClassId() == 0xc0000080u) ? designator->Name() : nullptr;
        if (!name) continue;
        const VhdlIdDef *label = scope->FindLocal(name);
        // The second look-up serves scopes that continue another one: an architecture extends its
        // entity, and a block configuration extends the block it configures, which is where the
        // labels of a component configuration are found.
        if (!label && scope->GetExtendedScope()) label = scope->GetExtendedScope()->FindLocal(name);
        if (!label) {
            designator->Error("'%s' is not declared", name);
            continue;
        }
        if (!label->IsLabel()) {
            designator->Error("'%s' is not a label", name);
            continue;
        }
        const VhdlStatement *statement = label->GetStatement();
        // Statements of other classes have no instantiated unit to compare, so a label on a
        // process, for instance, gets no message from the comparison below.
        const VhdlName *unit = (statement && statement->GetClassId() == 0xc000002cu)
                                   ? statement->GetInstantiatedUnit() : nullptr;
        // wanted and given are set only for simple names. If either is null the names are not
        // compared, which leaves selected names and other forms unjudged.
        const char *wanted = (component && component->GetClassId() == 0xc0000080u) ? component->Name() : nullptr;
        const char *given = (unit && unit->GetClassId() == 0xc0000080u) ? unit->Name() : nullptr;
        // A direct instantiation of an entity or a configuration instantiates no component.
        const unsigned direct = unit && unit->GetClassId() == 0xc0000089u &&
                                (static_cast<const VhdlInstantiatedUnit *>(unit)->GetEntityClass() == 307 ||
                                 static_cast<const VhdlInstantiatedUnit *>(unit)->GetEntityClass() == 300);
        // A direct entity or configuration instance contradicts any named component. Otherwise the
        // names are compared without regard to letter case, which holds for basic identifiers
        // only; a name that starts with a backslash is an extended identifier, where case counts,
        // and is left alone.
        if (wanted && direct)
            designator->Error("'%s' does not instantiate component '%s'", name, wanted);
        else if (wanted && given && *wanted != '\\' && *given != '\\' && !Strings::equal_nocase(wanted, given))
            designator->Error("'%s' does not instantiate component '%s'", name, wanted);
    }
}

// At the end of an architecture or a block: the configuration specifications of its
// declarative part name instances of the region, and its attribute specifications of labels,
// subprograms, literals and units name declarations of the region.
void CheckConfiguredLabels(const Array *decls, const VhdlScope *scope)
{
    // Needs the region's scope with its labels still in it, so ArchitectureEnd and BlockEnd call
    // this before they pop the scope and before the declarations move into the new node.
    if (!scope) return;
    VhdlAttributeSpec::CheckDeferredEntities(decls, scope);
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VhdlTreeNode *decl = (const VhdlTreeNode *)decls->At(i);
        if (!decl || decl->GetClassId() != 0xc0000020u) continue;
        CheckSpecifiedLabels(static_cast<const VhdlConfigurationSpec *>(decl)->GetComponentSpec(), scope);
    }
}

// A component configuration names instances of the block its block configuration resolved to
// (nothing is judged when that block is unknown).
void CheckConfiguredInstances(const VhdlTreeNode *spec)
{
    // Present() must still be the scope of the enclosing block configuration, whose extended scope
    // BlockConfigurationStart set to the resolved block. The callers therefore run this before
    // they push the scope of the component configuration.
    const VhdlScope *scope = Present();
    if (spec && scope && scope->GetExtendedScope()) CheckSpecifiedLabels((const VhdlComponentSpec *)spec, scope);
}

// At the end of a package body: each subprogram the package declares has its body, each
// deferred constant its full declaration, each protected type its protected body (messages at
// the body).
void CheckPackageCompleted(const VhdlPrimaryUnit *package, const VhdlTreeNode *body)
{
    // The package may be null or not a package at all; both were reported at the body's header, so
    // decls stays null and nothing more is said.
    const VhdlIdDef *package_id = package ? package->Id() : nullptr;
    const Array *decls = (package_id && package_id->IsPackage()) ? package->GetDeclPart() : nullptr;
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VhdlDeclaration *decl = static_cast<const VhdlDeclaration *>(decls->At(i));
        if (!decl) continue;
        const unsigned tag = decl->GetClassId();
        // Null or nameless identifiers, left by earlier errors, are skipped by the checks below.
        const VhdlIdDef *id = decl->GetId();
        if (tag == 0xc0000069u) {
            if (id && id->Name() && !id->GetBody()) body->Error("subprogram '%s' does not have a body", id->Name());
        } else if (tag == 0xc0000092u && id && id->Name() && !id->GetProtectedTypeBodyId() &&
                   static_cast<const VhdlFullTypeDecl *>(decl)->GetTypeDef() &&
                   static_cast<const VhdlFullTypeDecl *>(decl)->GetTypeDef()->GetClassId() == 0xc00000adu) {
            // (An instance of a protected type, VHDL-2019, takes the body of the type it instantiates.)
            body->Error("missing full type definition for '%s'", id->Name());
        } else if (tag == 0xc000001bu && !decl->GetInitialValue()) {
            // One declaration can defer several constants, and each is completed on its own: for
            // `constant a, b : integer;` with only a completed in the body, one message names b.
            const Array *ids = decl->GetIds();
            for (unsigned k = 0; ids && k < ids->Size(); k++) {
                const VhdlIdDef *id = static_cast<const VhdlIdDef *>(ids->At(k));
                if (id && id->Name() && !id->GetConstantTwin())
                    body->Error("deferred constant '%s' needs an initial value", id->Name());
            }
        }
    }
}
} // namespace

// ==== Lists, comments and edition checks ====

Array *vhdl_yacc::Append(Array *list, VhdlTreeNode *item)
{
    // A null item, which an action yields after an error or for something filed elsewhere, leaves
    // the list as it was. A list may therefore still be null at its end, and readers take null as
    // empty.
    if (!item) return list;
    // Most lists keep one element: it stays in the array itself.
    if (!list) list = new Array(1);
    list->InsertLast(item);
    return list;
}

// Like Append, but first sorts out comments that were gathered with this item although they follow
// the previous element on its line.
Array *vhdl_yacc::AppendListElement(Array *list, VhdlTreeNode *item)
{
    if (!item) return list;
    // A comment on the line of the previous element belongs to it.
    if (list && list->Size()) {
        VhdlTreeNode *previous = (VhdlTreeNode *)list->GetLast();
        // The item gives up its comments only when there is a previous element to offer them to.
        // What the previous element does not take comes back in later and is returned to the item
        // below.
        if (Array *comments = previous ? item->TakeComments() : nullptr) {
            Array *later = previous->AttachTrailingComments(comments);
            // The remainder can hold null entries, so the live ones are copied to a fresh array.
            // An array left empty is deleted rather than attached.
            Array *kept = new Array(2);
            for (unsigned i = 0; later && i < later->Size(); i++)
                if (later->At(i)) kept->InsertLast(later->At(i));
            delete later;
            if (kept->Size()) item->AddComments(kept);
            else delete kept;
        }
    }
    return Append(list, item);
}

Array *vhdl_yacc::AppendDeclaration(Array *list, VhdlDeclaration *decl)
{
    if (!decl) return list;
    list = Append(list, decl);
    // A package declared inside another region is told which list it stands in. Append goes on
    // using the same array once it exists, so the pointer also covers declarations added after the
    // package.
    if (decl->IsPackageDecl()) decl->SetDeclarativePart(list);
    return list;
}

// Carries a generic clause and a generic map through one grammar value. Position tells them apart,
// entry 0 the clause and entry 1 the map, so null entries are stored too. PackageEnd, TakeHeader
// and ProtectedTypeEnd unpack it; DiscardHeaderPair deletes it with its contents.
Array *vhdl_yacc::Pair(Array *first, Array *second)
{
    Array *pair = new Array(2);
    pair->InsertLast(first);
    pair->InsertLast(second);
    return pair;
}

Array *vhdl_yacc::TakeComments() { return vhdl_lex::TakeComments(); }

void vhdl_yacc::AttachComments(VhdlTreeNode *node, Array *before, Array *after)
{
    // The routine takes over both arrays, so with no node to hold them they have to be deleted
    // here.
    if (!node) {
        VhdlTreeNode::DeleteCommentArray(before);
        VhdlTreeNode::DeleteCommentArray(after);
        return;
    }
    node->AddComments(before);
    // Without trailing comments the lexer's pending comments are left untouched; the call at the
    // end replaces them.
    if (!after) return;
    // Those on later lines precede the next item.
    Array *later = node->AttachTrailingComments(after);
    Array *pending = nullptr;
    for (unsigned i = 0; later && i < later->Size(); i++) {
        if (!later->At(i)) continue;
        if (!pending) pending = new Array(2);
        pending->InsertLast(later->At(i));
    }
    delete later;
    // Hands the leftovers back to the lexer, from which TakeComments fetches them for the next
    // item. Null is passed when the node took every comment.
    vhdl_lex::SetPendingComments(pending);
}

VhdlDeclaration *vhdl_yacc::DeclarativeItem(VhdlDeclaration *decl, Array *before, Array *after)
{
    // Comments are attached before the declaration may be dropped from the list: a package body is
    // still a live node at this point, held by its package. Append then ignores the null returned
    // for it.
    AttachComments(decl, before, after);
    // A nested package body lives in its package.
    return (decl && decl->IsPackageBody()) ? nullptr : decl;
}

void vhdl_yacc::NeverReached() { KernelAssertFailed("0", __FILE__, __LINE__); }

// Reports and nothing more: the node stays in the tree and parsing goes on, so a file read under
// an older edition gets a message for each newer construct that is checked.
void vhdl_yacc::Check2008(VhdlTreeNode *node)
{
    if (node && !VhdlNode::IsVhdl2008()) node->Error("this construct is only supported in VHDL 1076-2008");
}

void vhdl_yacc::CheckAttributeEdition(VhdlName *designator)
{
    // 'subtype and 'element came with VHDL-2008 (an attribute declared as element is the user's).
    const char *name = (designator && designator->GetClassId() == 0xc0000080u) ? designator->Name() : nullptr;
    if (!name || VhdlNode::IsVhdl2008()) return;
    // The two names differ because subtype is a reserved word and cannot be a user's attribute,
    // while element is an ordinary identifier in older editions. A visible declaration of element
    // therefore silences the message.
    if (Strings::equal_nocase(name, "subtype") || (Strings::equal_nocase(name, "element") && !(Present() && Present()->Find(name))))
        Check2008(designator);
}

void vhdl_yacc::Check2019(VhdlTreeNode *node)
{
    if (node && !VhdlNode::IsVhdl2019()) node->Error("this construct is only supported in VHDL 1076-2019");
}

namespace {

// The first character of a bit string's value that its base refuses: before VHDL-2008 every
// character is a digit of the base; from it on other graphic characters stand for themselves,
// but a binary value takes no digit above 1 and a decimal one digits only. 0 when none.
char BadBitStringDigit(const char *text)
{
    const char *c = text;
    while (*c >= '0' && *c <= '9') c++;
    // The text has the form length, optional S or U, base letter, quoted value, as in 12SX"0F".
    // The digits were skipped above and the sign is skipped here, which leaves c on the base
    // letter.
    if (*c == 'S' || *c == 's' || *c == 'U' || *c == 'u') c++;
    // Setting bit 0x20 lowers an ASCII letter, so X and x compare equal. The same trick serves for
    // the digits below.
    const char base = (char)(*c | 0x20);
    // A text of another shape is not judged. The character after the base letter is also the
    // closing delimiter the loop below looks for.
    if ((c[1] != '"' && c[1] != '%') || (base != 'b' && base != 'o' && base != 'x' && base != 'd')) return 0;
    const unsigned later = VhdlNode::IsVhdl2008();
    for (const char *d = c + 2; *d && *d != c[1]; d++) {
        const char lower = (char)(*d | 0x20);
        const unsigned decimal = *d >= '0' && *d <= '9';
        const unsigned digit = base == 'b' ? (*d == '0' || *d == '1')
                               : base == 'o' ? (*d >= '0' && *d <= '7')
                               : base == 'x' ? (decimal || (lower >= 'a' && lower <= 'f')) : decimal;
        if (*d == '_' || digit) continue;
        // Reached for a character that is no digit of the base. X"1G" yields G before VHDL-2008
        // and nothing from it on; B"12" yields 2 in either case, and so does a letter in a decimal
        // value.
        if (!later || base == 'd' || (base == 'b' && decimal)) return *d;
    }
    return 0;
}

} // namespace

VhdlName *vhdl_yacc::BitString(char *text)
{
    // The text is read again below, after the literal has been given it, both for the messages and
    // for the length check.
    VhdlBitStringLiteral *literal = new VhdlBitStringLiteral(text);
    // (A value read outside a design unit, a -G override, is judged where it is given.)
    if (const char bad = VhdlNode::_present_scope ? BadBitStringDigit(text) : 0)
        literal->Error("digit '%c' is larger than the base of %s", bad, text);
    // Before 2008 the base is the first character and B, O or X.
    const char base = text[0];
    // Tells the old form by its first two characters: X"F" passes, while 8X"F" starts with a
    // digit, UX"F" with a sign and D"10" with a base that is not among the three, so all of those
    // are checked against the edition.
    const unsigned plain = (base == 'B' || base == 'b' || base == 'O' || base == 'o' || base == 'X' || base == 'x') &&
                           (text[1] == '"' || text[1] == '%');
    if (!plain) Check2008(literal);
    CheckBitStringTruncation(literal, text);
    return literal;
}

namespace {

// The value of a bit-string digit: 0-9, then A (or a) 10 upwards; 99 for no digit.
unsigned BitStringDigit(char c)
{
    if (c >= '0' && c <= '9') return (unsigned)(c - '0');
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return (unsigned)((c | 0x20) - 'a' + 10);
    return 99;
}

} // namespace

// A length shorter than the expanded value drops characters on the left: each must be '0' (or,
// signed, equal its right neighbour); every one that is not is an error. A decimal value of more
// digits than are worth converting is not checked.
void vhdl_yacc::CheckBitStringTruncation(VhdlTreeNode *literal, const char *text)
{
    const unsigned kMaxDecimalDigits = 4096;
    unsigned long long length = 0;
    const char *c = text;
    // Accumulation stops once the length has reached 2 to the power 40, which keeps the arithmetic
    // inside 64 bits however many digits are written. Such a length exceeds the value's size
    // anyway, so its exact amount does not matter.
    for (; *c >= '0' && *c <= '9'; c++) length = length < (1ull << 40) ? length * 10 + (unsigned)(*c - '0') : length;
    // No length, or a length of zero, leaves nothing to check here.
    if (!length) return;
    const unsigned is_signed = *c == 'S' || *c == 's';
    if (*c == 'S' || *c == 's' || *c == 'U' || *c == 'u') c++;
    const char base_letter = (char)(*c | 0x20);
    // Bits per digit of the base. Zero marks a decimal value, which has no fixed number of bits
    // per digit and takes the conversion branch below, or an unknown base, which the next test
    // turns away.
    const unsigned bits = base_letter == 'b' ? 1 : base_letter == 'o' ? 3 : base_letter == 'x' ? 4 : 0;
    if ((!bits && base_letter != 'd') || (c[1] != '"' && c[1] != '%')) return;
    const char quote = c[1];
    const char *digits = c + 2;
    unsigned count = 0;
    // Underscores separate digits and add nothing to the value, so they are not counted.
    for (const char *d = digits; *d && *d != quote; d++) count += *d != '_';
    // The expansion, built only for the characters it may drop.
    char *expansion = nullptr;
    unsigned long long size = 0;
    if (bits) {
        size = (unsigned long long)count * bits;
        // The value fits and is extended rather than cut, so nothing can be lost. Past this point
        // size - length is at least 1.
        if (size <= length) return;
        expansion = new char[(size_t)(size - length + 2)];
        // Fills one character more than will be dropped, because the signed test compares a
        // dropped character with its right neighbour. For 8X"1FF" size is 12, four characters are
        // dropped, and the first five, 00011, are built.
        unsigned long long at = 0;
        for (const char *d = digits; *d && *d != quote && at < size - length + 1; d++) {
            if (*d == '_') continue;
            // A digit of the base becomes its bits, highest first, so A gives 1010. Any other
            // character stands for itself and is repeated once per bit: Z in a hexadecimal value
            // gives ZZZZ.
            const unsigned value = BitStringDigit(*d);
            for (unsigned b = 0; b < bits && at < size - length + 1; b++, at++)
                expansion[at] = value < (1u << bits) ? (char)('0' + ((value >> (bits - 1 - b)) & 1u)) : *d;
        }
    } else {
        // Each halving below runs over all remaining digits, so the work grows with the square of
        // the length. The limit keeps a huge literal from stalling the parser.
        if (count > kMaxDecimalDigits) return;
        // Repeated halving of the decimal digits gives the bits, least significant first; the
        // value has at least as many bits as digits were written.
        char *number = new char[count + 1];
        // n counts the digits stored, without underscores. They are kept as values 0 to 9, not
        // characters, and a character that is no decimal digit counts as 0, which keeps the
        // division below within range.
        unsigned n = 0;
        for (const char *d = digits; *d && *d != quote; d++)
            if (*d != '_') number[n++] = (char)(BitStringDigit(*d) < 10 ? BitStringDigit(*d) : 0);
        // A decimal digit is worth less than 16, so count digits need at most 4 * count bits. The
        // array also covers the padding up to count.
        char *reversed = new char[4 * (size_t)count + 2];
        unsigned first = 0;
        // Each pass divides the whole number by two and yields its remainder as the next bit. For
        // 10 the passes leave 5, 2, 1 and 0 with remainders 0, 1, 0 and 1, stored as 0101 and read
        // backwards as 1010. A value of zero still makes one pass and yields a single 0.
        while (first < n) {
            unsigned remainder = 0;
            for (unsigned i = first; i < n; i++) {
                // The remainder is 0 or 1, so value is at most 19 and its half at most 9: each
                // quotient stays one digit.
                const unsigned value = remainder * 10 + (unsigned)number[i];
                number[i] = (char)(value / 2);
                remainder = value % 2;
            }
            reversed[size++] = (char)('0' + remainder);
            while (first < n && !number[first]) first++;
        }
        while (size < count) reversed[size++] = '0';
        delete[] number;
        // Compared only after padding, since leading zeros as written count towards the size.
        // 3D"10" has size 4 and goes on to lose its top bit, 1, which is an error.
        if (size <= length) {
            delete[] reversed;
            return;
        }
        expansion = new char[(size_t)size + 1];
        // Turns the bits round so that index 0 is the leftmost, the same order as in the other
        // branch. The array is read by index and needs no terminator.
        for (unsigned long long i = 0; i < size; i++) expansion[i] = reversed[size - 1 - i];
        delete[] reversed;
    }
    // The literal as shown: sign, base and the digits below the base upper-cased.
    char *shown = Strings::dup(text);
    for (char *p = shown; *p && *p != '"' && *p != '%'; p++)
        if (*p >= 'a' && *p <= 'z') *p = (char)(*p - 'a' + 'A');
    // 2, 8 or 16 for the bases with a fixed digit width, otherwise 10.
    const unsigned base = bits ? (1u << bits) : 10;
    for (char *p = shown + (digits - text); *p && *p != quote; p++)
        if (BitStringDigit(*p) < base && *p >= 'a' && *p <= 'z') *p = (char)(*p - 'a' + 'A');
    // Runs over exactly the size - length dropped characters. For 8X"1FF" they are 0001, and the
    // last one gives the single message. In 8SX"FFF" the dropped 1111 is followed by 1, each
    // character equals its neighbour, and nothing is reported.
    for (unsigned long long i = 0; i < size - length; i++) {
        const unsigned kept = is_signed ? expansion[i] == expansion[i + 1] : expansion[i] == '0';
        if (!kept) literal->Error("cannot truncate illegal sized bit string literal %s", shown);
    }
    // The upper-cased copy is needed by every message of the loop above, so it is freed after it.
    Strings::free(shown);
    delete[] expansion;
}

// Returns its argument so that an identifier can be made, declared and stored in one expression.
// Without a scope the identifier is handed back undeclared.
VhdlIdDef *vhdl_yacc::Declared(VhdlIdDef *id)
{
    if (id && Present()) Present()->Declare(id);
    return id;
}

// ==== Design units ====

Array *vhdl_yacc::AppendContextItem(Array * /*clause*/, VhdlDeclaration *item)
{
    // Items gather in _context_clause whatever list the grammar passes in, since the unit headers
    // and ends read the clause from there.
    if (!_context_clause) _context_clause = new Array(4);
    return Append(_context_clause, item);
}

void vhdl_yacc::RecoverAtUnitLevel()
{
    // Back at the level of design units: the next unit starts afresh.
    DeleteContextClause();
    // design_stack_depth counts the primary entries this parser still has open, so entries that
    // were there before it are left alone.
    while (vhdl_parser_state.design_stack_depth) {
        DesignStack::PopPrimaryUnit();
        vhdl_parser_state.design_stack_depth--;
    }
    // The scopes of the broken unit are abandoned as a whole, not popped one at a time. The state
    // below goes with them: a leftover nesting level would make the next package look nested, and
    // a stale _last_label or _existing_type_id would point into the discarded unit.
    Present() = nullptr;
    _unit_nesting_level = 0;
    _in_generic_clause = 0;
    _last_label = nullptr;
    _existing_type_id = nullptr;
}

// Set by FilePrimaryUnit when the library refuses a unit and errors have been counted.
unsigned vhdl_yacc::Abandoned() { return vhdl_parser_state.abandoned; }

void vhdl_yacc::AppendImplicitUseClause()
{
    // use std.standard.all;
    VhdlName *standard = new VhdlSelectedName(VhdlIdRef::Make(Strings::dup("std")), VhdlIdRef::Make(Strings::dup("standard")));
    Array *names = new Array(1);
    names->InsertLast(new VhdlSelectedName(standard, new VhdlAll()));
    _context_clause = Append(_context_clause, new VhdlUseClause(names, 1));
}

VhdlDesignUnit *vhdl_yacc::FilePrimaryUnit(VhdlPrimaryUnit *unit, unsigned pop_design_stack)
{
    VhdlLibrary *work = WorkLibrary();
    // With no work library nobody takes the unit, so it is deleted on the next line. After a
    // refusal this routine does not touch the unit again.
    const unsigned accepted = work ? work->AddPrimUnit(unit, 1) : 0;
    if (!work) VhdlTreeNode::DeleteNode(unit);
    // A refusal counts as abandonment only when errors have been printed. This return leaves the
    // design stack entry in place; RecoverAtUnitLevel unwinds whatever is still counted.
    if (!accepted && MessagePrinter::ErrorCount()) {
        vhdl_parser_state.abandoned = 1;
        return nullptr;
    }
    // The flag is 0 for a package instantiation, whose header pushes nothing on the design stack.
    // Popping there would remove the entry of another unit.
    if (pop_design_stack && vhdl_parser_state.design_stack_depth) {
        DesignStack::PopPrimaryUnit();
        vhdl_parser_state.design_stack_depth--;
    }
    return accepted ? unit : nullptr;
}

unsigned vhdl_yacc::FileSecondaryUnit(VhdlPrimaryUnit *primary, VhdlSecondaryUnit *unit)
{
    // A unit whose primary unit is missing was reported at its header; it goes.
    unsigned accepted = 0;
    if (primary) accepted = primary->AddSecondaryUnit(unit);
    else VhdlTreeNode::DeleteNode(unit);
    // Undoes the two pushes made by the headers of architectures and package bodies, in reverse
    // order: first the secondary entry, then the primary one. This happens whether or not the unit
    // was accepted.
    DesignStack::PopSecondaryUnit();
    if (vhdl_parser_state.design_stack_depth) {
        DesignStack::PopPrimaryUnit();
        vhdl_parser_state.design_stack_depth--;
    }
    return accepted;
}

void vhdl_yacc::ContextHeader(VhdlIdDef *id)
{
    // One item is let through without a message; the clause as a whole is discarded below in
    // either case.
    if (_context_clause && _context_clause->Size() > 1)
        id->Error("non-empty context clause cannot precede a context declaration");
    DeleteContextClause();
    if (Present()) {
        // Clears what the discarded clause had made visible. The context's own name is declared
        // after this, at the end of the routine, or it would be cleared too.
        Present()->ClearDeclarations();
        Present()->SetOwner(id);
    }
    _context_clause = new Array(2);
    Declared(id);
}

VhdlDesignUnit *vhdl_yacc::ContextEnd(Array *items, VhdlIdDef *id, VhdlName *closing)
{
    // Popping the scope here gives it to the unit. The unit is filed directly and not through
    // FilePrimaryUnit, as ContextHeader pushes no design stack entry that would have to be popped.
    VhdlContextDecl *unit = new VhdlContextDecl(items, id, VhdlScope::Pop());
    DeleteContextClause();
    unit->CheckClosingLabel(closing);
    VhdlLibrary *work = WorkLibrary();
    if (!work) {
        VhdlTreeNode::DeleteNode(unit);
        return nullptr;
    }
    return work->AddPrimUnit(unit, 1) ? unit : nullptr;
}

void vhdl_yacc::EntityHeader(VhdlIdDef *id)
{
    // The level tells a package header whether it stands alone or inside a unit, so each unit
    // header raises it and the matching end lowers it.
    _unit_nesting_level++;
    PushDesignStack(id->Name(), 0, 0);
    if (Present()) Present()->SetOwner(id);
    // Added before the entity's own name is declared and before its body is read, so the names of
    // std.standard are available to everything inside.
    AppendImplicitUseClause();
    id->Info("analyzing entity '%s'", id->Name());
    Declared(id);
    _implicit_label_count = 0;
}

VhdlDesignUnit *vhdl_yacc::EntityEnd(VhdlIdDef *id, Array *generics, Array *ports, Array *decls, Array *stmts,
                                     VhdlName *closing)
{
    VhdlEntityDecl *unit = new VhdlEntityDecl(_context_clause, id, generics, ports, decls, stmts, VhdlScope::Pop());
    // The unit now owns the clause. The pointer is dropped before filing, which may delete the
    // unit, so that the next unit starts with an empty clause.
    _context_clause = nullptr;
    if (_unit_nesting_level) _unit_nesting_level--;
    // Checked before filing, because a unit may be gone after that.
    unit->CheckClosingLabel(closing);
    return FilePrimaryUnit(unit, 1);
}

Array *vhdl_yacc::GenericClauseEnd(Array *interfaces)
{
    // Checks without declaring: DeclareGenerics has already declared each generic at the end of
    // its own declaration, which is how a later generic can refer to an earlier one.
    ForEachInterfaceId(interfaces, CheckInterface, 313);
    // From here on InterfaceIdDef treats new interface identifiers as pending ones, which is what
    // ports and formals need.
    _in_generic_clause = 0;
    return interfaces;
}

Array *vhdl_yacc::PortClauseEnd(Array *interfaces)
{
    for (unsigned i = 0; interfaces && i < interfaces->Size(); i++) {
        const VhdlDeclaration *decl = (const VhdlDeclaration *)interfaces->At(i);
        if (!decl) continue;
        const char *what = decl->IsInterfaceTypeDecl()      ? "type"
                           : decl->IsInterfaceSubprogDecl() ? "subprogram"
                           : decl->IsInterfacePackageDecl() ? "package"
                                                            : nullptr;
        // The message is all that happens: the offending interface is still declared below, so
        // later uses of its name do not draw further errors.
        if (what) decl->Error("%s cannot be used as a port", what);
    }
    // Ports become visible together at the end of the clause. Until then InterfaceIdDef has kept
    // them as pending identifiers, and that list is emptied once they are declared.
    ForEachInterfaceId(interfaces, DeclareAndCheckInterface, 342);
    if (Present()) Present()->ClearPendingIds();
    return interfaces;
}

void vhdl_yacc::ArchitectureHeader(VhdlIdDef *id, VhdlName *entity_name)
{
    _unit_nesting_level++;
    const char *entity_text = NameOf(entity_name);
    VhdlPrimaryUnit *entity = WorkUnit(entity_text);
    if (!entity) entity_name->Error("entity '%s' is not yet compiled", entity_text);
    // Both entries are pushed even when the entity is missing, since FileSecondaryUnit pops both
    // in any case.
    PushDesignStack(entity_text, 0, 0);
    PushDesignStack(id->Name(), 1, 0);
    if (Present()) Present()->SetOwner(id);
    id->Info("analyzing architecture '%s'", id->Name());
    if (entity) {
        VhdlIdDef *entity_id = entity->Id();
        if (entity_id && entity_id->IsEntity()) {
            id->DeclareArchitecture(entity_id);
            // Names not found in the architecture are then sought in the entity, so its generics,
            // ports and declarations are visible without being copied.
            if (Present()) Present()->SetExtendedScope(entity->LocalScope());
        } else {
            entity_name->Error("'%s' is not an entity", entity_text);
        }
    }
    // The architecture's name is no homograph of the entity's declarations (a port or generic
    // may share it): it is declared only where the entity declares nothing of that name.
    const VhdlScope *entity_scope = entity ? entity->LocalScope() : nullptr;
    if (!entity_scope || !entity_scope->FindLocal(id->Name())) Declared(id);
    if (ImplicitLabels() && entity && entity->LocalScope()) {
        // After the implicit labels the entity's own statements took.
        unsigned n = 0;
        // Stops at the first name the entity does not have: with _p0 and _p1 taken, n ends at 2
        // and the architecture's implicit labels start with _p2.
        for (char name[32];; n++) {
            snprintf(name, sizeof name, "_p%u", n);
            if (!entity->LocalScope()->FindLocal(name)) break;
        }
        _implicit_label_count = n;
    }
}

VhdlDesignUnit *vhdl_yacc::ArchitectureEnd(VhdlIdDef *id, VhdlName *entity_name, Array *decls, Array *stmts,
                                           VhdlName *closing)
{
    // Has to come first: the check looks labels up in the scope that the next statement pops and
    // hands to the unit.
    CheckConfiguredLabels(decls, Present());
    VhdlArchitectureBody *unit =
        new VhdlArchitectureBody(_context_clause, id, entity_name, decls, stmts, VhdlScope::Pop());
    _context_clause = nullptr;
    if (_unit_nesting_level) _unit_nesting_level--;
    _implicit_label_count = 0;
    unit->CheckClosingLabel(closing);
    // The entity is looked up again by name, not remembered from the header. If it is still
    // missing, FileSecondaryUnit deletes the unit and null is returned.
    return FileSecondaryUnit(WorkUnit(NameOf(entity_name)), unit) ? unit : nullptr;
}

void vhdl_yacc::ConfigurationHeader(VhdlIdDef *id)
{
    _unit_nesting_level++;
    // Only a primary entry is pushed: a configuration is filed as a unit of its own, and
    // FilePrimaryUnit pops just this one.
    PushDesignStack(id->Name(), 0, 0);
    if (Present()) Present()->SetOwner(id);
    AppendImplicitUseClause();
    Declared(id);
}

void vhdl_yacc::ConfigurationEntity(VhdlIdDef *id, VhdlName *entity_name)
{
    id->Info("analyzing configuration '%s'", id->Name());
    const char *entity_text = NameOf(entity_name);
    VhdlPrimaryUnit *entity = WorkUnit(entity_text);
    if (!entity) {
        entity_name->Error("entity '%s' is not yet compiled", entity_text);
        return;
    }
    VhdlIdDef *entity_id = entity->Id();
    if (entity_id && entity_id->IsEntity()) {
        // Records the entity in the configuration's identifier. BlockConfigurationStart reads it
        // back to tell which entity the outermost block configuration belongs to, so this must
        // have run before the block configuration starts.
        id->DeclareConfiguration(entity_id);
        // Without this link the entity's scope would not be known as something the configuration
        // is built on. It is a dependency, not an extended scope as in an architecture.
        if (Present()) Present()->DependsOn(entity->LocalScope(), entity_name);
    } else {
        entity_name->Error("'%s' is not an entity", entity_text);
    }
}

VhdlDesignUnit *vhdl_yacc::ConfigurationEnd(VhdlIdDef *id, VhdlName *entity_name, Array *decls,
                                            VhdlTreeNode *block_configuration, VhdlName *closing)
{
    if (_unit_nesting_level) _unit_nesting_level--;
    VhdlConfigurationDecl *unit = new VhdlConfigurationDecl(_context_clause, id, entity_name, decls,
                                                            (VhdlBlockConfiguration *)block_configuration,
                                                            VhdlScope::Pop());
    _context_clause = nullptr;
    unit->CheckClosingLabel(closing);
    return FilePrimaryUnit(unit, 1);
}

void vhdl_yacc::BlockConfigurationStart(VhdlName *block_spec)
{
    // Resolved before the new scope is pushed, so the specification is looked up in the enclosing
    // block or declaration.
    VhdlIdDef *block = block_spec ? block_spec->ResolveBlockSpecification() : nullptr;
    // The block configuration of a configuration declaration names an architecture of its entity.
    VhdlIdDef *unit_id = Present() ? Present()->GetOwner() : nullptr;
    // The scope pushed below has no owner, so for a nested block configuration unit_id is null and
    // the message about a missing architecture is confined to the outermost one.
    VhdlIdDef *entity = (unit_id && unit_id->IsConfiguration()) ? unit_id->GetEntityId() : nullptr;
    VhdlPrimaryUnit *entity_unit = (entity && entity->IsEntity()) ? entity->GetPrimaryUnit() : nullptr;
    if (!block && entity_unit && !entity_unit->IsConvertedFromVerilog() && block_spec &&
        block_spec->GetClassId() == 0xc0000080u && block_spec->Name())
        block_spec->Error("cannot find architecture '%s' in entity '%s'", block_spec->Name(), entity->Name());
    VhdlScope::Push(nullptr, 0);
    // The extended scope is what lets component configurations inside find the block's instances;
    // CheckConfiguredInstances judges nothing without it.
    if (block && block->LocalScope()) Present()->SetExtendedScope(block->LocalScope());
}

void vhdl_yacc::ComponentConfigurationStart(VhdlTreeNode *spec, VhdlTreeNode *binding)
{
    // Comes before the push, while Present() is still the block configuration's scope and leads to
    // the block's labels.
    CheckConfiguredInstances(spec);
    VhdlScope::Push(nullptr, 0);
    if (spec) ((VhdlComponentSpec *)spec)->ResolveBinding((VhdlBindingIndication *)binding, 1);
}

// Returns the bound identifier only for a unit converted from Verilog, in which case messages are
// suppressed until BoundComponentConfigurationEnd. Null means an ordinary binding, or none, with
// messages left on.
VhdlIdDef *vhdl_yacc::BoundComponentConfigurationStart(VhdlTreeNode *spec, VhdlTreeNode *binding)
{
    CheckConfiguredInstances(spec);
    VhdlScope::Push(nullptr, 0);
    VhdlIdDef *bound = spec ? ((VhdlComponentSpec *)spec)->ResolveBinding((VhdlBindingIndication *)binding, 1) : nullptr;
    if (!bound) return nullptr;
    VhdlPrimaryUnit *unit = bound->GetPrimaryUnit();
    if (bound->IsEntity() && unit) {
        // The architectures of the entity are visible to the nested block configuration.
        Present()->DependsOn(unit->LocalScope(), nullptr);
        // Collected so that a nested block configuration can name an architecture directly, as in
        // `for rtl`, although architectures are filed under their entity and not declared in this
        // region.
        Set architectures(POINTER_HASH, 4);
        for (unsigned i = 0; i < unit->NumOfSecondaryUnits(); i++) {
            VhdlSecondaryUnit *architecture = unit->GetSecondaryUnitAt(i);
            if (!architecture || !architecture->Id()) continue;
            architectures.Insert(architecture->Id());
            Present()->DependsOn(architecture->LocalScope(), nullptr);
        }
        Present()->MakeVisible(&architectures);
    }
    if (!unit || !unit->IsConvertedFromVerilog()) return nullptr;
    // Nothing is reported from inside the block configuration of a converted Verilog module.
    MessagePrinter::BeginSuppression();
    // The count mirrors the printer's suppression, so that EndSuppressionOf ends only what was
    // begun here.
    vhdl_parser_state.suppressions++;
    return bound;
}

void vhdl_yacc::EndSuppressionOf(VhdlIdDef *bound)
{
    // A null identifier means nothing was suppressed for this configuration, and a zero count that
    // it has already ended; neither may reach the printer.
    if (!bound || !vhdl_parser_state.suppressions) return;
    MessagePrinter::EndSuppression();
    vhdl_parser_state.suppressions--;
}

VhdlTreeNode *vhdl_yacc::BoundComponentConfigurationEnd(VhdlTreeNode *spec, VhdlTreeNode *binding, VhdlIdDef *bound,
                                                        VhdlTreeNode *block_configuration)
{
    VhdlScope *scope = VhdlScope::Pop();
    // The ordinary case keeps the nested block configuration. The other path builds the node
    // without it and deletes it at the end.
    if (!bound)
        return new VhdlComponentConfiguration((VhdlComponentSpec *)spec, (VhdlBindingIndication *)binding,
                                              (VhdlBlockConfiguration *)block_configuration, scope);
    VhdlComponentConfiguration *configuration = new VhdlComponentConfiguration(
        (VhdlComponentSpec *)spec, (VhdlBindingIndication *)binding, nullptr, scope);
    // Must precede the warning below, which would otherwise be suppressed with the rest.
    EndSuppressionOf(bound);
    // The warning is placed at the ignored block configuration while that node still exists, or at
    // the component configuration if there is none.
    const VhdlTreeNode *at = block_configuration ? block_configuration : configuration;
    at->Warning("ignoring block configuration for Verilog module '%s'", bound->Name() ? bound->Name() : "");
    VhdlTreeNode::DeleteNode(block_configuration);
    return configuration;
}

VhdlTreeNode *vhdl_yacc::Binding(VhdlName *entity_aspect, Array *generic_map, Array *port_map)
{
    VhdlBindingIndication *binding = new VhdlBindingIndication(entity_aspect, generic_map, port_map);
    // An entity aspect of open leaves the instance unbound, so there are no generics or ports for
    // a map to refer to. The binding is returned all the same.
    if (entity_aspect && entity_aspect->IsOpen() && (generic_map || port_map))
        binding->Error("port map aspect and generic map aspect are not allowed if entity aspect is open");
    return binding;
}

void vhdl_yacc::PackageHeader(VhdlIdDef *id)
{
    // Read before the level is raised at the end of this routine, while PackageEnd lowers it
    // before reading. Both therefore agree: an outer package sees 0 at both ends, one nested
    // directly in it sees 1.
    const unsigned nested = _unit_nesting_level ? 1 : 0;
    // A nested package opens its own scope here, while a library unit uses the one already
    // present.
    if (nested) VhdlScope::Push(nullptr, 0);
    PushDesignStack(id->Name(), 0, 1);
    if (Present()) Present()->SetOwner(id);
    id->Info("analyzing package '%s'", id->Name());
    if (!nested) {
        VhdlLibrary *work = WorkLibrary();
        // The package standard of library std cannot use itself, as it is just being analysed.
        // Every other library-level package gets the clause.
        if (!Strings::equal(id->Name(), "standard") || !work || !Strings::equal(work->Name(), "std"))
            AppendImplicitUseClause();
        Declared(id);
    } else if (VhdlScope *upper = Present() ? Present()->Upper() : nullptr) {
        // The name belongs to the enclosing region, not to the scope just pushed. It may repeat
        // the name of the unit that owns that region, or a library name, without counting as a
        // redeclaration.
        VhdlIdDef *existing = upper->FindLocal(id->Name());
        if (existing && existing != upper->GetOwner() && !existing->IsLibrary())
            id->Error("'%s' is already declared in this region", existing->Name());
        else upper->Declare(id);
    }
    _unit_nesting_level++;
}

Array *vhdl_yacc::PackageGenerics(Array *generic_clause, Array *generic_map)
{
    VhdlIdDef *owner = Present() ? Present()->GetOwner() : nullptr;
    if (owner) {
        // The package's generics must be known before the map is associated, since the actuals are
        // matched against them.
        owner->DeclarePackage(owner->CollectDeclaredIds(generic_clause));
        if (generic_map) owner->AssociateActuals(generic_map, 313, 0, owner);
    }
    return Pair(generic_clause, generic_map);
}

VhdlDeclaration *vhdl_yacc::PackageEnd(VhdlIdDef *id, Array *header, Array *decls, VhdlName *closing)
{
    Array *generics = header ? (Array *)header->At(0) : nullptr;
    Array *generic_map = header ? (Array *)header->At(1) : nullptr;
    if (header) {
        // Just the pair is deleted; the two lists it held pass to the new unit. Its presence alone
        // marks the VHDL-2008 form.
        delete header;
        Check2008(id);
    }
    if (_unit_nesting_level) _unit_nesting_level--;
    const unsigned nested = _unit_nesting_level ? 1 : 0;
    // A nested package gets no context clause: the one at hand belongs to the enclosing unit,
    // which takes it at its own end.
    VhdlPackageDecl *unit =
        new VhdlPackageDecl(nested ? nullptr : _context_clause, id, generics, generic_map, decls, VhdlScope::Pop());
    if (!nested) _context_clause = nullptr;
    unit->CheckClosingLabel(closing);
    if (!nested) return (VhdlPackageDecl *)FilePrimaryUnit(unit, 1);
    Check2008(unit);
    // A nested package does not pass through FilePrimaryUnit, so the entry its header pushed is
    // popped here. It is returned as a declaration for the enclosing list.
    if (vhdl_parser_state.design_stack_depth) {
        DesignStack::PopPrimaryUnit();
        vhdl_parser_state.design_stack_depth--;
    }
    return unit;
}

void vhdl_yacc::PackageBodyHeader(VhdlIdDef *id)
{
    const unsigned nested = _unit_nesting_level ? 1 : 0;
    if (nested) VhdlScope::Push(nullptr, 0);
    // A package body is a secondary unit, so it takes a primary entry for its package and a
    // secondary one for itself. FileSecondaryUnit pops both.
    PushDesignStack(id->Name(), 0, 1);
    PushDesignStack(id->Name(), 1, 0);
    if (Present()) Present()->SetOwner(id);
    id->Info("analyzing package body '%s'", id->Name());
    VhdlPrimaryUnit *package = nullptr;
    if (nested) {
        // For a nested body Present() is the scope pushed above, so its package is looked up one
        // level out, in the region that declares both.
        VhdlScope *upper = Present() ? Present()->Upper() : nullptr;
        VhdlIdDef *package_id = upper ? upper->FindLocal(id->Name()) : nullptr;
        package = package_id ? package_id->GetPrimaryUnit() : nullptr;
    } else {
        package = WorkUnit(id->Name());
    }
    if (!package) {
        id->Error("package declaration '%s' is not yet compiled", id->Name());
    } else if (!package->Id() || !package->Id()->IsPackage()) {
        id->Error("'%s' is not a package", id->Name());
    } else {
        // Gives the body sight of the package's declarations, as an architecture has of its
        // entity.
        if (Present()) Present()->SetExtendedScope(package->LocalScope());
        // A body analysed before gives way to the new one, before any of the new body's
        // declarations are read.
        if (VhdlSecondaryUnit *earlier = package->GetSecondaryUnit(id->Name())) delete earlier;
    }
    _unit_nesting_level++;
}

VhdlDeclaration *vhdl_yacc::PackageBodyEnd(VhdlIdDef *id, Array *decls, VhdlName *closing)
{
    if (_unit_nesting_level) _unit_nesting_level--;
    const unsigned nested = _unit_nesting_level ? 1 : 0;
    VhdlPackageBody *unit = new VhdlPackageBody(nested ? nullptr : _context_clause, id, decls, VhdlScope::Pop());
    if (!nested) _context_clause = nullptr;
    unit->CheckClosingLabel(closing);
    VhdlPrimaryUnit *package = nullptr;
    if (nested) {
        // The body's scope has been popped by now, so Present() is the enclosing region and is
        // searched directly, where the header had to go through Upper().
        VhdlIdDef *package_id = Present() ? Present()->FindLocal(id->Name()) : nullptr;
        package = package_id ? package_id->GetPrimaryUnit() : nullptr;
    } else {
        package = WorkUnit(id->Name());
    }
    // A nested body's subprograms are not paired with their declarations: only a library unit is checked.
    if (!nested) CheckPackageCompleted(package, unit);
    // A nested body that was accepted is owned by its package; DeclarativeItem then keeps it out
    // of the enclosing declaration list, so it is not held twice.
    return FileSecondaryUnit(package, unit) ? unit : nullptr;
}

void vhdl_yacc::PackageInstantiationHeader(VhdlIdDef *id)
{
    // An instantiation has no body of its own, so neither the nesting level nor the design stack
    // changes here. PackageInstantiationEnd can read the same level and reach the same answer.
    const unsigned nested = _unit_nesting_level ? 1 : 0;
    if (nested) VhdlScope::Push(nullptr, 0);
    if (Present()) Present()->SetOwner(id);
    if (!nested) {
        AppendImplicitUseClause();
        Declared(id);
        return;
    }
    if (VhdlScope *upper = Present() ? Present()->Upper() : nullptr) {
        // Any local declaration of the name clashes, without the allowances PackageHeader makes
        // for the region's owner and for libraries.
        if (upper->FindLocal(id->Name())) id->Error("'%s' is already declared in this region", id->Name());
        else upper->Declare(id);
    }
}

VhdlDeclaration *vhdl_yacc::PackageInstantiationEnd(VhdlIdDef *id, VhdlName *name, Array *generic_map)
{
    const unsigned nested = _unit_nesting_level ? 1 : 0;
    VhdlPackageInstantiationDecl *unit = new VhdlPackageInstantiationDecl(nested ? nullptr : _context_clause, id, name,
                                                                          generic_map, VhdlScope::Pop());
    if (nested) return unit;
    _context_clause = nullptr;
    // The 0 keeps FilePrimaryUnit from popping a design stack entry that the header did not push.
    return (VhdlPackageInstantiationDecl *)FilePrimaryUnit(unit, 0);
}

VhdlName *vhdl_yacc::EntityNameInWorkLibrary(VhdlName *library, VhdlName *entity)
{
    // The prefix may be `work` or the actual name of the work library, in any letter case. It is
    // deleted once checked, and the entity's simple name goes on, since units are looked up in the
    // work library by that name.
    const char *name = NameOf(library);
    VhdlLibrary *work = WorkLibrary();
    if (!Strings::equal_nocase(name, "work") && !(work && Strings::equal_nocase(name, work->Name())))
        library->Error("entity should be in present work library");
    VhdlTreeNode::DeleteNode(library);
    return entity;
}

// ==== Declarations and types ====

void vhdl_yacc::SubprogramScope(VhdlIdDef *id, unsigned procedure)
{
    VhdlScope::Push(id, 0);
    // The cast relies on callers passing a subprogram identifier whenever procedure is set.
    if (procedure && id) static_cast<VhdlSubprogramId *>(id)->MarkInDeclaration();
}

namespace {

// The generic clause and generic map of a subprogram header; the header list goes.
void TakeHeader(Array *header, VhdlIdDef *id, Array **generics, Array **generic_map)
{
    *generics = header ? (Array *)header->At(0) : nullptr;
    *generic_map = header ? (Array *)header->At(1) : nullptr;
    // No header means no generics and no edition check. Otherwise both lists have been taken out,
    // so deleting the pair does not affect them.
    if (!header) return;
    delete header;
    vhdl_yacc::Check2008(id);
}

} // namespace

VhdlSpecification *vhdl_yacc::ProcedureSpecStart(VhdlIdDef *id, Array *header)
{
    Array *generics = nullptr, *generic_map = nullptr;
    TakeHeader(header, id, &generics, &generic_map);
    // The specification is made before the formals are read, because its identifier and scope are
    // needed while they are parsed. SubprogramSpecEnd supplies them later through SetInterface.
    return new VhdlProcedureSpec(id, generics, generic_map, nullptr, Present(), 0);
}

VhdlSpecification *vhdl_yacc::FunctionSpecStart(unsigned pure_impure, VhdlIdDef *id, Array *header)
{
    Array *generics = nullptr, *generic_map = nullptr;
    TakeHeader(header, id, &generics, &generic_map);
    // The two null arguments are the formals and return type, not read yet; SubprogramSpecEnd
    // fills them in, as for a procedure.
    return new VhdlFunctionSpec(pure_impure, id, generics, generic_map, nullptr, nullptr, Present(), 0);
}

void vhdl_yacc::SubprogramSpecEnd(VhdlSpecification *spec, Array *formals, unsigned parameter,
                                  VhdlReturnPart *return_part, const VHDL_YYLTYPE &location)
{
    // The node was created when only the start had been read, so its position is set again from
    // the location of the whole specification.
    Relocate(spec, location);
    VhdlSubprogramSpecification *subprogram = static_cast<VhdlSubprogramSpecification *>(spec);
    subprogram->SetInterface(formals, return_part ? return_part->type_mark : nullptr, parameter,
                             return_part ? return_part->id : nullptr);
    // The type mark and the identifier have moved into the specification, so only the holder goes.
    // DiscardReturnPart, for the error path, deletes the members as well.
    delete return_part;
    if (parameter && !formals && spec->GetId())
        spec->GetId()->Error("parameter should be followed by its formal parameter list");
    ForEachInterfaceId(formals, CheckInterface, parameter ? 561 : 0);
}

Array *vhdl_yacc::FormalListEnd(Array *interfaces)
{
    // Formals become visible together at the end of their list, as ports do, so a formal's subtype
    // or default cannot use another formal of the same list as a declared name.
    ForEachInterfaceId(interfaces, DeclareAndCheckInterface, 0);
    if (Present()) Present()->ClearPendingIds();
    return interfaces;
}

VhdlDeclaration *vhdl_yacc::SubprogramDecl(VhdlSpecification *spec)
{
    VhdlScope::Pop();
    VhdlSubprogramDecl *decl = new VhdlSubprogramDecl(spec);
    // The missing return type is reported, but the declaration is still returned so that calls
    // find it. SubprogramBody makes the same check.
    if (spec && spec->IsFunctionSpec() && !spec->GetReturnType()) spec->Error("function return type is not specified");
    return decl;
}

VhdlDeclaration *vhdl_yacc::SubprogramBody(VhdlSpecification *spec, Array *decls, Array *stmts, unsigned end_kind,
                                           VhdlName *designator)
{
    // Scopes left open inside the body close with it.
    if (spec && spec->LocalScope()) Present() = spec->LocalScope();
    VhdlScope::Pop();
    VhdlSubprogramBody *body = new VhdlSubprogramBody(spec, decls, stmts);
    // Read after the pop, so this is the owner of the region that contains the body and not the
    // subprogram itself.
    const VhdlIdDef *region = Present() ? Present()->GetOwner() : nullptr;
    if (region && region->IsPackage() && !region->IsPackageBody() && !region->IsPackageInstantiation())
        body->Error("%s is not allowed in a package declaration", "subprogram body");
    // end_kind is zero when no keyword follows `end`, and then nothing is compared. `end function`
    // after a procedure draws the first message, `end procedure` after a function the second.
    if (spec && end_kind) {
        if (spec->IsProcedureSpec() && end_kind != 344)
            body->Error("subprogram type at end of subprogram body does not match specification type '%s'", "procedure");
        else if (spec->IsFunctionSpec() && end_kind != 311)
            body->Error("subprogram type at end of subprogram body does not match specification type '%s'", "function");
    }
    if (spec && spec->IsFunctionSpec() && !spec->GetReturnType()) spec->Error("function return type is not specified");
    // The designator after end names the subprogram (operator symbols in any letter case).
    CheckClosingName(designator, body->GetId());
    body->CheckClosingLabel(designator);
    return body;
}

VhdlName *vhdl_yacc::WithSignature(VhdlName *name, VhdlTreeNode *signature)
{
    // Without a signature the name is returned unchanged, so callers need not tell the two forms
    // apart.
    return signature ? new VhdlSignaturedName(name, (VhdlSignature *)signature) : name;
}

VhdlDeclaration *vhdl_yacc::SubprogramInstantiation(VhdlSpecification *spec, VhdlName *name, VhdlTreeNode *signature,
                                                    Array *generic_map)
{
    // Popped first, so that the look-ups below start in the region where the instance is declared
    // and not in the instance's own scope.
    VhdlScope::Pop();
    VhdlName *uninstantiated = WithSignature(name, signature);
    VhdlSubprogInstantiationDecl *decl = new VhdlSubprogInstantiationDecl(spec, uninstantiated, generic_map);
    Check2008(decl);
    // The source names subprograms: one of them has generics. A simple name is looked up where
    // the instance is declared, a selected one in the package its prefix denotes.
    Set candidates(POINTER_HASH, 4);
    // Extended identifiers, which start with a backslash, are not looked up. The candidate set
    // then stays empty and nothing is judged.
    if (name && name->GetClassId() == 0xc0000080u && name->Name() && *name->Name() != '\\' && Present()) {
        Present()->FindAllVisible(name->Name(), candidates, 0);
    } else if (name && name->GetClassId() == 0xc000002eu && Present()) {
        const VhdlName *suffix = name->GetSuffix();
        const VhdlIdDef *owner = name->GetPrefix() ? name->GetPrefix()->FindByName(Present()) : nullptr;
        // Only a plain package prefix is followed; an alias or an unresolved prefix leaves the set
        // empty.
        if (owner && owner->IsPackage() && !owner->IsAlias() && owner->LocalScope() && suffix &&
            suffix->GetClassId() == 0xc0000080u && suffix->Name() && *suffix->Name() != '\\')
            owner->LocalScope()->FindAllLocal(suffix->Name(), candidates);
    }
    // An empty set counts as acceptable: a name that was not found is not reported as lacking
    // generics.
    unsigned generic = candidates.Size() ? 0 : 1;
    SetIterator iter;
    // One candidate that has generics, or whose kind cannot be judged here (an alias, an element
    // of a package instance, one without a known specification), is enough to stop. The error
    // needs every candidate to be an ordinary subprogram without generics.
    for (iter.First(&candidates); !generic && iter.Item(); iter.Next()) {
        const VhdlIdDef *id = (const VhdlIdDef *)iter.Item()->Key();
        const VhdlSubprogramSpecification *source =
            id ? dynamic_cast<const VhdlSubprogramSpecification *>(id->GetSpec()) : nullptr;
        if (!id || !id->IsSubprogram() || id->IsAlias() || id->IsPackageInstElement() || id->GetGenerics() ||
            !source || source->GetGenericClause())
            generic = 1;
    }
    if (!generic) decl->Error("source of subprogram instantiation is not an uninstantiated subprogram");
    // A function instantiates a function, a procedure a procedure.
    const VhdlIdDef *instance = decl->GetId(), *source = candidates.Size() == 1 ? (const VhdlIdDef *)candidates.GetLast() : nullptr;
    if (generic && instance && source && source->IsSubprogram() && !source->IsAlias() && source->GetGenerics() &&
        source->IsFunction() != instance->IsFunction())
        name->Error("subprogram kind mismatch in subprogram instantiation");
    return decl;
}

VhdlIdDef *vhdl_yacc::TypeIdDef(char *name)
{
    VhdlIdDef *id = new VhdlTypeId(name);
    // Looked up before the new identifier is declared, as it would otherwise find itself.
    VhdlIdDef *existing = Present() ? Present()->FindLocal(id->Name()) : nullptr;
    // Kept for ReplaceByProtectedType, which needs to know an earlier incomplete type of this name
    // once the definition proves to be a protected type. FullTypeDecl and IncompleteTypeDecl clear
    // it.
    _existing_type_id = existing;
    if (existing && existing->HasProtectedType()) {
        // The body of a protected type declared before: its identifier is not declared.
        VhdlIdDef *body = new VhdlProtectedTypeBodyId(Strings::dup(id->OrigName()));
        // Name and position are copied before the first identifier is deleted. Leaving the body's
        // identifier undeclared keeps it from clashing with the protected type, which has the same
        // name in the same region.
        body->SetLinefile(id->Linefile());
        VhdlTreeNode::DeleteNode(id);
        id = body;
    } else {
        Declared(id);
    }
    // Stays registered until a declaration takes the identifier, so that recovery can tell a type
    // left without its definition.
    RegisterTypeId(id);
    return id;
}

VhdlDeclaration *vhdl_yacc::FullTypeDecl(VhdlIdDef *type_id, VhdlTypeDef *type_def)
{
    // A protected type definition carries the identifier that ReplaceByProtectedType made, and
    // that one wins. The identifier read from the source is then superfluous and is deleted,
    // provided it was still pending.
    VhdlIdDef *id = (type_def && type_def->GetTypeId()) ? type_def->GetTypeId() : type_id;
    UnregisterTypeId(id);
    if (id != type_id && UnregisterTypeId(type_id)) VhdlTreeNode::DeleteNode(type_id);
    VhdlFullTypeDecl *decl = new VhdlFullTypeDecl(id, type_def);
    _last_label = nullptr;
    _existing_type_id = nullptr;
    return decl;
}

VhdlDeclaration *vhdl_yacc::IncompleteTypeDecl(VhdlIdDef *type_id)
{
    // The declaration takes the identifier, which therefore stops being pending. It stays declared
    // in the region, so a later full declaration finds it through TypeIdDef.
    UnregisterTypeId(type_id);
    _existing_type_id = nullptr;
    return new VhdlIncompleteTypeDecl(type_id);
}

void vhdl_yacc::CheckClosingName(const VhdlName *closing, const VhdlIdDef *id)
{
    // `end FOO` closes foo, as basic identifiers ignore letter case, but `end \Foo\` does not
    // close \foo\, since extended identifiers are compared exactly. An absent closing name is
    // accepted.
    const char *written = closing ? closing->Name() : nullptr;
    if (written && id && id->Name() &&
        !(written[0] == '\\' ? Strings::equal(written, id->Name()) : Strings::equal_nocase(written, id->Name())))
        closing->Error("mismatch on label; expected '%s'", id->Name());
}

void vhdl_yacc::CheckTypeClosingLabel(VhdlName *closing, const VhdlScope *scope)
{
    // A type with its own scope is identified by that scope's owner. One without, such as a
    // physical type, relies on _last_label still holding the type identifier. The closing name is
    // deleted here in either case.
    CheckClosingName(closing, scope ? scope->GetOwner() : _last_label);
    VhdlTreeNode::DeleteNode(closing);
}

VhdlTypeDef *vhdl_yacc::PhysicalTypeDef(VhdlDiscreteRange *range, VhdlDeclaration *base_unit, Array *units,
                                        VhdlName *closing)
{
    // The base unit goes to the front, ahead of the secondary units that are defined in terms of
    // it. The list is created even when there are none, so the definition does not get a null
    // list.
    if (!units) units = new Array(1);
    if (base_unit) units->InsertFirst(base_unit);
    CheckTypeClosingLabel(closing, nullptr);
    return new VhdlPhysicalTypeDef(range, units);
}

VhdlTypeDef *vhdl_yacc::AccessTypeDef(VhdlSubtypeIndication *subtype, Array *generic_map)
{
    // A generic map after the subtype means that it names a protected type with generics, so the
    // two are wrapped in one subtype indication first.
    if (generic_map) return new VhdlAccessTypeDef(new VhdlProtectedTypeSubtypeIndication(subtype, generic_map, nullptr));
    return new VhdlAccessTypeDef(subtype);
}

void vhdl_yacc::ProtectedTypeStart()
{
    VhdlIdDef *id = ReplaceByProtectedType();
    // Cleared once the scope can carry the identifier, or the first statement scope opened inside
    // could take it for its own label. ProtectedTypeEnd gets the name back from the scope's owner.
    _last_label = nullptr;
    VhdlScope::Push(id, 0);
}

Array *vhdl_yacc::ProtectedTypeGenerics(Array *generic_clause, Array *generic_map)
{
    VhdlIdDef *owner = Present() ? Present()->GetOwner() : nullptr;
    if (owner) {
        // The generics must be declared on the type before the map is associated, since the
        // actuals are matched against them. The scope is still being filled, and null is passed in
        // its place.
        owner->DeclareProtectedType(nullptr, owner->CollectDeclaredIds(generic_clause));
        if (generic_map) owner->AssociateActuals(generic_map, 313, 0, owner);
    }
    return Pair(generic_clause, generic_map);
}

VhdlTypeDef *vhdl_yacc::ProtectedTypeEnd(Array *header, Array *decls, VhdlName *closing)
{
    Array *generics = header ? (Array *)header->At(0) : nullptr;
    Array *generic_map = header ? (Array *)header->At(1) : nullptr;
    delete header;
    // The scope is popped first but used afterwards: its owner gives the name to compare with the
    // closing label, and the definition then takes the scope.
    VhdlScope *scope = VhdlScope::Pop();
    CheckTypeClosingLabel(closing, scope);
    VhdlProtectedTypeDef *definition = new VhdlProtectedTypeDef(generics, generic_map, decls, scope);
    return definition;
}

void vhdl_yacc::ProtectedBodyStart()
{
    VhdlIdDef *body = _last_label;
    // TypeIdDef makes a body identifier only when it finds a protected type of that name in the
    // region, so any other class here means that the type is missing.
    if (body && !body->HasProtectedTypeBody())
        body->Error("protected body '%s' has no protected type defined", body->Name());
    // Looked up before the body's scope is pushed, in the region where the protected type was
    // declared.
    VhdlIdDef *type = (body && Present()) ? Present()->FindLocal(body->Name()) : nullptr;
    VhdlScope::Push(body, 0);
    if (type && type != body && type->IsProtectedType()) {
        // The first body stays linked and a second one is only reported. CheckPackageCompleted
        // reads this link to find protected types without a body.
        if (type->GetProtectedTypeBodyId()) body->Error("body of protected type '%s' is already defined", body->Name());
        else type->SetProtectedTypeBodyId(body);
        // Makes the declarations of the protected type, its generics included, visible inside the
        // body.
        if (type->LocalScope()) Present()->SetExtendedScope(type->LocalScope());
    }
    _last_label = nullptr;
}

VhdlTypeDef *vhdl_yacc::ProtectedTypeInstantiation(VhdlSubtypeIndication *subtype, Array *generic_map)
{
    VhdlIdDef *id = ReplaceByProtectedType();
    // Unlike in ProtectedTypeStart no scope is opened, so the new identifier is kept here until
    // FullTypeDecl clears it.
    _last_label = id;
    return new VhdlProtectedTypeInstDef(new VhdlProtectedTypeSubtypeIndication(subtype, generic_map, id));
}

VhdlDeclaration *vhdl_yacc::VariableDecl(unsigned shared, Array *ids, VhdlSubtypeIndication *subtype,
                                         Array *generic_map, VhdlExpression *init)
{
    if (generic_map) subtype = new VhdlProtectedTypeSubtypeIndication(subtype, generic_map, nullptr);
    VhdlDeclaration *decl = new VhdlVariableDecl(shared, ids, subtype, init);
    // Variables of processes, subprograms and protected types are not shared; all others are.
    unsigned inside = 0, in_package = 0;
    // Walks outwards until a process, subprogram or protected type is met. Packages passed before
    // that set in_package; once inside is set the walk ends, so an outer package does not count.
    for (const VhdlScope *scope = Present(); scope && !inside; scope = scope->Upper()) {
        const VhdlIdDef *owner = scope->GetOwner();
        if ((scope->GetFlags() & VHDL_SCOPE_PROCESS) ||
            (owner && (owner->IsSubprogram() || owner->IsProtectedType() || owner->IsProtectedTypeBody())))
            inside = 1;
        else if (owner && owner->IsPackage())
            in_package = 1;
    }
    // Not judged: a variable without a scope, a marker other than the two expected values, and a
    // variable of a package that is itself nested in a process or subprogram.
    if (!Present() || (shared != 0 && shared != 359) || (inside && in_package)) return decl;
    if (inside && shared) decl->Error("variable inside a subprogram or process cannot be 'shared'");
    else if (!inside && !shared) decl->Error("variable outside a subprogram or process must be 'shared'");
    return decl;
}

VhdlDeclaration *vhdl_yacc::AliasDecl(VhdlIdDef *id, VhdlSubtypeIndication *subtype, VhdlName *name,
                                      VhdlTreeNode *signature)
{
    VhdlName *target = WithSignature(name, signature);
    VhdlAliasDecl *decl = new VhdlAliasDecl(id, subtype, target);
    // Declared last, so that the alias's own name was not yet in the region while its target was
    // being read. `alias x : t is x` can thus refer to an outer x.
    Declared(id);
    return decl;
}

VhdlInterfaceDecl *vhdl_yacc::DeclareGenerics(VhdlInterfaceDecl *decl)
{
    // Outside a generic clause this does nothing, because ports and formals are declared together
    // at the end of their lists.
    const Array *ids = _in_generic_clause ? decl->GetIds() : nullptr;
    for (unsigned i = 0; ids && i < ids->Size(); i++) Declared(static_cast<VhdlIdDef *>(ids->At(i)));
    return decl;
}

VhdlIdDef *vhdl_yacc::InterfaceIdDef(char *name)
{
    VhdlIdDef *id = new VhdlInterfaceId(name);
    if (_in_generic_clause) {
        // Declared once its declaration ends (DeclareGenerics): a generic's own subtype and
        // default see what is outside it, `generic (n : integer := N)` the outer N.
        if (VhdlNode::IsVhdl2008()) id->DeclareInterfaceChecks(313);
    } else if (Present()) {
        // Kept aside, not declared, until PortClauseEnd or FormalListEnd declares the whole list
        // and clears the pending ones.
        Present()->AddPendingId(id);
    }
    return id;
}

unsigned vhdl_yacc::InterfaceSubprogramStart(VhdlIdDef *id, unsigned procedure)
{
    SubprogramScope(id, procedure);
    // A subprogram can itself be a generic. Its formals are then read inside the generic clause
    // but are no generics, so the flag is switched off for them. The old value travels through the
    // grammar and is put back when the specification is built.
    const unsigned saved = _in_generic_clause;
    _in_generic_clause = 0;
    return saved;
}

VhdlSpecification *vhdl_yacc::InterfaceProcedureSpec(VhdlIdDef *id, unsigned saved, unsigned parameter, Array *formals,
                                                     const VHDL_YYLTYPE &location)
{
    // Restored before anything else, so that the generics after this subprogram are handled as
    // generics again.
    _in_generic_clause = saved;
    if (parameter && !formals && id) id->Error("parameter should be followed by its formal parameter list");
    ForEachInterfaceId(formals, CheckInterface, parameter ? 561 : 0);
    // Present() is the scope SubprogramScope pushed when the interface subprogram began. It is not
    // popped here.
    VhdlProcedureSpec *spec = new VhdlProcedureSpec(id, nullptr, nullptr, nullptr, Present(), parameter);
    spec->SetInterface(formals, nullptr, parameter, nullptr);
    Relocate(spec, location);
    return spec;
}

VhdlSpecification *vhdl_yacc::InterfaceFunctionSpec(unsigned pure_impure, VhdlIdDef *id, unsigned saved,
                                                    unsigned parameter, Array *formals, VhdlName *return_type,
                                                    const VHDL_YYLTYPE &location)
{
    // Puts back the flag that InterfaceSubprogramStart switched off, as for an interface
    // procedure.
    _in_generic_clause = saved;
    if (parameter && !formals && id) id->Error("parameter should be followed by its formal parameter list");
    ForEachInterfaceId(formals, CheckInterface, parameter ? 561 : 0);
    VhdlFunctionSpec *spec =
        new VhdlFunctionSpec(pure_impure, id, nullptr, nullptr, nullptr, nullptr, Present(), parameter);
    spec->SetInterface(formals, return_type, parameter, nullptr);
    Relocate(spec, location);
    return spec;
}

void vhdl_yacc::InterfacePackageStart(VhdlIdDef *id)
{
    // The scope is opened without an owner, which is then set, and the package's name goes into
    // the enclosing region, where the interfaces after it can see it.
    VhdlScope::Push(nullptr, 0);
    Present()->SetOwner(id);
    if (VhdlScope *upper = Present()->Upper()) upper->Declare(id);
}

// ==== Concurrent statements ====

VhdlIdDef *vhdl_yacc::MakeLabel(char *name)
{
    VhdlIdDef *label = new VhdlLabelId(name);
    // DeclareLabel refuses a label that clashes. The identifier is then deleted and null returned,
    // so the statement goes on as an unlabelled one.
    if (Present() && !Present()->DeclareLabel(label)) {
        VhdlTreeNode::DeleteNode(label);
        label = nullptr;
    }
    // Left for the construct that follows: ProcessStart, LoopStart, BlockStart and
    // AlternativeScheme take it as the owner of the scope they open or as the label to replace,
    // and clear it.
    _last_label = label;
    return label;
}

void vhdl_yacc::CheckUnlabeled(VhdlStatement *statement)
{
    // The closing label is taken out of the statement, so it has to be deleted here after the
    // message.
    VhdlName *closing = statement ? statement->TakeClosingLabel() : nullptr;
    if (!closing) return;
    closing->Error("could not find a main label to match ending label '%s'", NameOf(closing));
    VhdlTreeNode::DeleteNode(closing);
}

void vhdl_yacc::Relocate(VhdlTreeNode *node, const VHDL_YYLTYPE &location)
{
    const LineFileWord word = vhdl_file::GetCurrentFileLineFile();
    if (!node || !word) return;
    // The switch decides whether a construct of several lines is reported at its first or its last
    // line. A negative line number becomes 0.
    const int line = vhdl_parser_state.use_starting_line ? location.first_line : location.last_line;
    node->SetLinefile(LineFile::WithLineNumber(word, line > 0 ? (unsigned)line : 0));
}

void vhdl_yacc::Label(VhdlStatement *statement, VhdlIdDef *label, unsigned postponed, const VHDL_YYLTYPE &location)
{
    _last_label = nullptr;
    // Recovery can leave a label without a statement. DiscardId then also drops any other
    // reference to the identifier before it is deleted.
    if (!statement) {
        DiscardId(label);
        return;
    }
    statement->SetLabel(label, postponed);
    Relocate(statement, location);
}

VhdlStatement *vhdl_yacc::InstantiationOrCall(VhdlName *unit, Array *generic_map, Array *port_map)
{
    // A bare name followed by a semicolon can be an instantiation without maps or a procedure
    // call. A map or an explicit unit form settles it without a look-up.
    if (unit && unit->GetClassId() != 0xc0000089u && !generic_map && !port_map) {
        VhdlIdDef *id = unit->ResolveUnitName();
        // Only a name that resolves to something other than a component or design unit becomes a
        // call. An unresolved name stays an instantiation.
        if (id && !id->IsComponent() && !id->IsDesignUnit()) return new VhdlProcedureCallStatement(unit);
    }
    return new VhdlComponentInstantiationStatement(unit, generic_map, port_map);
}

void vhdl_yacc::DeclareAlternativeLabels(VhdlStatement *statement)
{
    // The alternative labels live in the statement's own region: they hide an outer name of
    // the same spelling, and only two alternatives of one label clash.
    Set region(STRING_HASH, 4);
    // Statements of any other class have no alternatives and pass through untouched.
    if (VhdlGenerateStatement *generate = dynamic_cast<VhdlGenerateStatement *>(statement))
        generate->DeclareAlternativeLabels(region);
    else if (VhdlCaseGenerateStatement *cases = dynamic_cast<VhdlCaseGenerateStatement *>(statement))
        cases->DeclareAlternativeLabels(region);
}

VhdlStatement *vhdl_yacc::GenerateStatement(VhdlIterScheme *scheme, VhdlGenerateBody *body)
{
    VhdlName::CheckSchemeNames(scheme);
    const VhdlGenerateBody empty = {nullptr, nullptr, nullptr, 0};
    // A null body is what EmptyGenerateBody returns and is read as no declarations, no statements
    // and no scope. Otherwise the parts move into the statement and just their holder is deleted.
    const VhdlGenerateBody &parts = body ? *body : empty;
    VhdlStatement *statement = new VhdlGenerateStatement(scheme, parts.decls, parts.stmts, parts.scope, parts.linefile);
    delete body;
    return statement;
}

VhdlStatement *vhdl_yacc::AddAlternative(VhdlStatement *generate, VhdlStatement *alternative)
{
    VhdlGenerateStatement *first = static_cast<VhdlGenerateStatement *>(generate);
    // The node returned need not be the one passed in, so callers have to go on with the result.
    VhdlGenerateStatement *whole = first->AddAlternative(static_cast<VhdlGenerateStatement *>(alternative));
    Check2008(whole);
    return whole;
}

void vhdl_yacc::CheckAlternativeEndLabel(VhdlStatement *generate, VhdlName *end_label)
{
    // Without a statement to hand the label to, it has to be deleted here.
    if (generate) static_cast<VhdlGenerateStatement *>(generate)->CheckAlternativeEndLabel(end_label);
    else VhdlTreeNode::DeleteNode(end_label);
}

void vhdl_yacc::CheckLastAlternativeEndLabel(Array *alternatives, VhdlName *end_label)
{
    VhdlGenerateStatement *last =
        (alternatives && alternatives->Size()) ? (VhdlGenerateStatement *)alternatives->GetLast() : nullptr;
    CheckAlternativeEndLabel(last, end_label);
}

VhdlIterScheme *vhdl_yacc::AlternativeScheme(VhdlIterScheme *scheme)
{
    // The alternative's own scope, closed again by GenerateBody. The scheme is passed through so
    // that the call can be used as a grammar value.
    VhdlScope::Push(_last_label, 0);
    _last_label = nullptr;
    return scheme;
}

VhdlIterScheme *vhdl_yacc::LabelledAlternativeScheme(VhdlIterScheme *scheme)
{
    VhdlScope::Push(nullptr, 0);
    // The label belongs to the alternative and not to the generate statement, so it is taken from
    // the scheme and not from _last_label. The scheme must not be null.
    if (VhdlIdDef *label = scheme->GetAlternativeLabel()) Present()->SetOwner(label);
    _last_label = nullptr;
    return scheme;
}

// Implicit labels are numbered afresh in each region. With the count at 3 outside, a block starts
// again from 0, and EndStatementRegion puts the 3 back. The saved value must be handed to that
// call.
unsigned vhdl_yacc::StartStatementRegion()
{
    const unsigned saved = _implicit_label_count;
    if (ImplicitLabels()) _implicit_label_count = 0;
    return saved;
}

void vhdl_yacc::EndStatementRegion(unsigned saved)
{
    if (ImplicitLabels()) _implicit_label_count = saved;
}

VhdlGenerateBody *vhdl_yacc::GenerateBody(Array *decls, Array *stmts, const VHDL_YYLTYPE &location)
{
    // Closes the scope that the alternative's scheme opened. The body keeps it until
    // GenerateStatement passes it on, or DiscardGenerateBody deletes it.
    VhdlScope *scope = VhdlScope::Pop();
    const LineFileWord word = vhdl_file::GetCurrentFileLineFile();
    // The first line is used here whatever use_starting_line says, unlike in Relocate. 0 stands
    // for no current file.
    const LineFileWord linefile =
        word ? LineFile::WithLineNumber(word, location.first_line > 0 ? (unsigned)location.first_line : 0) : 0;
    return new VhdlGenerateBody{decls, stmts, scope, linefile};
}

VhdlGenerateBody *vhdl_yacc::EmptyGenerateBody()
{
    _last_label = nullptr;
    return nullptr;
}

VhdlIdDef *vhdl_yacc::BlockStart(VhdlIdDef *label)
{
    VhdlIdDef *block = nullptr;
    if (label) {
        // The label was made before it was known to mark a block, so an identifier of the block
        // class replaces it. Name and position are copied first, because the label is deleted
        // below.
        block = new VhdlBlockId(Strings::dup(label->OrigName()));
        block->SetLinefile(label->Linefile());
        if (Present()) {
            // The old label has to leave the region first, or the new one of the same name would
            // be refused.
            Present()->UndeclareLabel(label);
            Present()->DeclareLabel(block);
        }
        VhdlTreeNode::DeleteNode(label);
    }
    VhdlScope::Push(block, 0);
    _last_label = nullptr;
    return block;
}

unsigned vhdl_yacc::BlockHeaderEnd(VhdlExpression *guard)
{
    VhdlIdDef *signal = nullptr;
    if (guard) {
        // The guard expression is a condition read in the block's region.
        VhdlName::CheckNamesDeclared(guard);
        VhdlName::CheckCondition(guard);
        // Declared after the guard expression has been checked, so the name guard inside that
        // expression refers to an outer declaration and not to this implicit signal.
        signal = Declared(new VhdlSignalId(Strings::dup("guard")));
        signal->DeclareSignal(VhdlNode::GetStdType("boolean"), nullptr, 0, 0, 492);
    }
    if (!vhdl_parser_state.guard_ids) vhdl_parser_state.guard_ids = new Array(2);
    // Pushed even when null: blocks nest, and BlockEnd removes one entry per block, so an
    // unguarded block needs its entry to keep the others aligned.
    vhdl_parser_state.guard_ids->InsertLast(signal);
    return StartStatementRegion();
}

VhdlStatement *vhdl_yacc::BlockEnd(VhdlIdDef *block_id, VhdlExpression *guard, VhdlTreeNode *generics,
                                   VhdlTreeNode *ports, unsigned saved, Array *decls, Array *stmts, VhdlName *closing,
                                   const VHDL_YYLTYPE &location)
{
    VhdlBlockGenerics *block_generics = (VhdlBlockGenerics *)generics;
    VhdlBlockPorts *block_ports = (VhdlBlockPorts *)ports;
    // Done while the block's scope is still present, as the next statement pops it and moves the
    // declarations into the block.
    CheckConfiguredLabels(decls, Present());
    VhdlBlockStatement *block =
        new VhdlBlockStatement(guard, block_generics, block_ports, decls, stmts, VhdlScope::Pop());
    Array *guards = vhdl_parser_state.guard_ids;
    // Takes the entry its own BlockHeaderEnd pushed, which is the last one since inner blocks have
    // removed theirs. It is null for a block without a guard.
    if (guards && guards->Size()) block->SetGuardId((VhdlIdDef *)guards->RemoveLast());
    if (block_id) {
        // The generics and ports are recorded on the identifier first; the associations further
        // down match their actuals against them.
        block_id->DeclareBlock(block_generics ? block_id->CollectDeclaredIds(block_generics->GetGenericClause()) : nullptr,
                               block_ports ? block_id->CollectDeclaredIds(block_ports->GetPortClause()) : nullptr);
        block->SetLabel(block_id, 0);
    }
    block->CheckClosingLabel(closing);
    EndStatementRegion(saved);
    Relocate(block, location);
    // The maps of the block's header, whose actuals are names of the enclosing region (present
    // again), are associated with its generics and ports (messages at its label).
    if (block_id && block_generics && block_generics->GetGenericMapAspect())
        block_id->AssociateActuals(block_generics->GetGenericMapAspect(), 313, 0, nullptr);
    if (block_id && block_ports && block_ports->GetPortMapAspect())
        block_id->AssociateActuals(block_ports->GetPortMapAspect(), 342, 0, nullptr);
    _last_label = nullptr;
    return block;
}

void vhdl_yacc::ProcessStart(Array *sensitivity_list)
{
    VhdlScope *scope = VhdlScope::Push(_last_label, 0);
    _last_label = nullptr;
    // The process flag stops the outward searches of VariableDecl and LoopControl. The second flag
    // records that a sensitivity list was given.
    scope->SetFlags((unsigned)VHDL_SCOPE_PROCESS | (sensitivity_list ? (unsigned)VHDL_SCOPE_SENSITIVITY : 0u));
}

Array *vhdl_yacc::ConditionalList(VhdlTreeNode *first, Array *middle, VhdlTreeNode *last)
{
    // Builds the chain in source order around the list of middle alternatives: first at the front,
    // last at the end. Either may be null, as may the middle list.
    Array *list = middle ? middle : new Array(2);
    if (first) list->InsertFirst(first);
    return Append(list, last);
}

// ==== Sequential statements ====

void vhdl_yacc::SequentialLabel(VhdlStatement *statement, VhdlIdDef *label, const VHDL_YYLTYPE &location)
{
    _last_label = nullptr;
    // As in Label, a statement lost to recovery takes its label with it.
    if (!statement) {
        DiscardId(label);
        return;
    }
    // A sequential block took its label as the owner of its scope.
    if (!statement->IsSeqBlockStatement()) statement->SetLabel(label, 0);
    Relocate(statement, location);
}

VhdlStatement *vhdl_yacc::SequentialBlock(Array *decls, Array *stmts, VhdlName *closing)
{
    VhdlScope *scope = VhdlScope::Pop();
    VhdlSeqBlockStatement *block = new VhdlSeqBlockStatement(decls, stmts, scope);
    // The label is read from the scope, where it was put as the owner when the block began. It is
    // set before the closing label is checked, which needs something to compare with.
    if (VhdlIdDef *label = scope ? scope->GetOwner() : nullptr) block->SetLabel(label, 0);
    block->CheckClosingLabel(closing);
    Check2019(block);
    return block;
}

VhdlStatement *vhdl_yacc::CaseStatement(unsigned matching, VhdlExpression *expr, Array *alternatives,
                                        unsigned end_matching, VhdlName *closing)
{
    VhdlCaseStatement *statement = new VhdlCaseStatement(expr, alternatives, matching ? 1 : 0);
    CheckChoices<VhdlCaseStatementAlternative>(alternatives);
    // Both markers are reduced to 0 or 1, since what counts is whether a question mark was written
    // and not the value that stands for it.
    if ((matching ? 1 : 0) != (end_matching ? 1 : 0))
        statement->Error("question mark delimiter should be in both places after keyword 'case'");
    statement->CheckClosingLabel(closing);
    return statement;
}

VhdlIdDef *vhdl_yacc::LoopStart()
{
    VhdlIdDef *implicit = nullptr;
    const unsigned implicit_labels = ImplicitLabels();
    // A label from the source takes precedence. An implicit one is declared in the enclosing
    // region, before the loop's scope is pushed, just as a written label would be.
    if (implicit_labels && !_last_label) {
        char name[32];
        snprintf(name, sizeof name, "_L%u", _loop_label_count);
        VhdlLabelId *label = new VhdlLabelId(Strings::dup(name));
        label->MarkImplicit();
        implicit = label;
        if (Present()) Present()->DeclareLabel(implicit);
        _last_label = implicit;
    }
    VhdlScope::Push(_last_label, 1);
    _last_label = nullptr;
    // Counts labelled loops too, so the number in an implicit label is the loop's position: after
    // a labelled first loop, an unlabelled second one becomes _L1.
    if (implicit_labels) _loop_label_count++;
    return implicit;
}

VhdlStatement *vhdl_yacc::LoopEnd(VhdlIdDef *implicit_label, VhdlIterScheme *scheme, Array *stmts, VhdlName *closing)
{
    VhdlLoopStatement *loop = new VhdlLoopStatement(scheme, stmts, VhdlScope::Pop());
    // Only a label made by LoopStart arrives here; one from the source is set by SequentialLabel.
    // The implicit label was not read from any text, so it takes the loop's position.
    if (implicit_label) {
        loop->SetLabel(implicit_label, 0);
        implicit_label->SetLinefile(loop->Linefile());
    }
    loop->CheckClosingLabel(closing);
    return loop;
}

VhdlStatement *vhdl_yacc::LoopControl(VhdlStatement *statement, VhdlName *label, unsigned is_exit)
{
    // Loops open transparent scopes owned by their labels; a process or subprogram ends the search.
    const char *wanted = label ? label->Name() : nullptr;
    unsigned in_loop = 0;
    // Goes from the innermost scope outwards. Scopes that are not transparent are stepped over, so
    // an exit nested deeper in the loop still finds it.
    for (const VhdlScope *scope = Present(); scope; scope = scope->Upper()) {
        const VhdlIdDef *region = scope->GetOwner();
        if ((scope->GetFlags() & VHDL_SCOPE_PROCESS) || (region && region->IsSubprogram())) break;
        if (!scope->IsTransparent()) continue;
        in_loop = 1;
        const VhdlIdDef *owner = scope->GetOwner();
        // Without a label the innermost loop is enough. With one, the search goes on to outer
        // loops until the name matches.
        if (!wanted || (owner && owner->Name() && Strings::equal_nocase(owner->Name(), wanted))) return statement;
    }
    // A label whose node has no text cannot be compared, so nothing is reported for it.
    if (!statement || (label && !wanted)) return statement;
    // Chooses the wording: `exit b` inside loop a only is told it is not inside loop 'b', while an
    // exit outside all loops is told so whether or not it names one.
    if (!in_loop || !wanted) {
        if (is_exit) statement->Error("exit statement is not inside a loop");
        else statement->Error("'next' statement is not inside a loop");
    } else if (is_exit) {
        statement->Error("exit statement is not inside loop '%s'", wanted);
    } else {
        statement->Error("'next' statement is not inside loop '%s'", wanted);
    }
    return statement;
}

VhdlStatement *vhdl_yacc::Return(VhdlExpression *expr, VhdlExpression *condition)
{
    VhdlIdDef *subprogram = Present() ? Present()->GetContainingSubprogram() : nullptr;
    VhdlStatement *statement = new VhdlReturnStatement(expr, subprogram, condition);
    // Without a scope it is not known what surrounds the statement, so none of the rules below is
    // applied.
    if (!Present()) return statement;
    if (!subprogram) statement->Error("return statement cannot exist outside of a subprogram");
    else if (subprogram->IsFunction() && !expr) statement->Error("return statement of a function requires an expression");
    else if (subprogram->IsProcedure() && expr) statement->Error("return statement of a procedure should not have an expression");
    return statement;
}

void vhdl_yacc::CheckCaseGenerateChoices(const Array *alternatives)
{
    CheckChoices<VhdlGenerateStatement>(alternatives, [](const VhdlGenerateStatement *alternative) -> const Array * {
        const VhdlIterScheme *scheme = alternative->GetScheme();
        // An alternative with another kind of scheme, or none, yields null and is skipped by
        // CheckChoices.
        return (scheme && scheme->GetClassId() == 0xc00000b8u)
                   ? static_cast<const VhdlCaseItemScheme *>(scheme)->GetChoices() : nullptr;
    });
}

Array *vhdl_yacc::SelectedChoices(Array *alternatives, unsigned waveforms, unsigned)
{
    // The flag must match what the list holds, because CheckChoices casts the elements to the
    // class chosen here.
    if (waveforms) CheckChoices<VhdlSelectedWaveform>(alternatives);
    else CheckChoices<VhdlSelectedExpression>(alternatives);
    return alternatives;
}

VhdlStatement *vhdl_yacc::Assignment(VhdlStatement *statement, VhdlExpression *target, unsigned signal)
{
    // The statements of an entity are passive (its subprograms may drive their parameters).
    for (const VhdlScope *scope = Present(); signal && statement && scope; scope = scope->Upper()) {
        const VhdlIdDef *owner = scope->GetOwner();
        // Stops at the innermost subprogram, so an assignment in a subprogram declared in an
        // entity is accepted.
        if (owner && owner->IsSubprogram()) break;
        // The entity must own the outermost scope. An architecture only extends its entity's
        // scope, so its statements do not come under this rule.
        if (owner && !scope->Upper() && owner->IsEntity()) {
            statement->Error("signal assignments are not allowed in an entity declaration");
            return statement;
        }
    }
    // An attribute denotes a value, never an object: s'event, x'length, or an element of one.
    for (const VhdlName *part = target ? target->AsName() : nullptr; statement && part; part = part->GetPrefix()) {
        const unsigned tag = part->GetClassId();
        if (tag == 0xc00000a5u) {
            const VhdlName *designator = static_cast<const VhdlAttributeName *>(part)->GetDesignator();
            if (!designator || !designator->Name()) break;
            part->Error("attribute %s is illegal in assignment", designator->Name());
            return statement;
        }
        // Goes on through the prefixes of the two listed classes only, so an attribute beneath an
        // element or a selected name is still found. At any other kind of name the search ends.
        if (tag != 0xc0000009u && tag != 0xc000002eu) break;
    }
    // A simple name of a target denotes an object: not a type, a unit, a label or a subprogram.
    const char *written = (statement && Present() && target && target->GetClassId() == 0xc0000080u) ? target->Name() : nullptr;
    // Extended identifiers are not looked up here; the later test with VhdlObjectOfName does not
    // take them up either.
    const VhdlIdDef *named = (written && *written != '\\') ? Present()->Find(written) : nullptr;
    // The commonest targets, signals, variables and ports, are of classes that are never a type,
    // a unit, a label or a subprogram: their class answers without the questions.
    const unsigned named_tag = named ? named->GetClassId() : 0;
    if (named && named_tag != 0xc0000028u && named_tag != 0xc0000073u && named_tag != 0xc000006eu &&
        !named->IsAlias() && !named->IsPackageInstElement() &&
        (named->IsType() || named->IsSubtype() || named->IsPackage() || named->IsComponent() || named->IsLibrary() ||
         named->IsDesignUnit() || named->IsLabel() || named->IsSubprogram())) {
        statement->Error("cannot assign to non-object '%s'", written);
        // Returns at once so that one target does not draw a second message from the checks on
        // objects below.
        return statement;
    }
    // A simple name denotes what the look-up above found (the same scope and text): no second
    // look-up; other names go through their prefixes.
    const VhdlIdDef *object = (written && *written != '\\') ? (VhdlIsObject(named) ? named : nullptr)
                              : (statement && Present()) ? VhdlObjectOfName(target, Present()) : nullptr;
    // No object, or one without a name, leaves nothing to judge: an aggregate target, for
    // instance, or a name that could not be resolved.
    const char *name = object ? object->Name() : nullptr;
    if (!name) return statement;
    // The tests form one chain, so at most one message comes out and the order decides which. An
    // `in` signal assigned with := is told to use <= and not that its mode forbids it. The
    // statement is returned whatever is reported.
    if (object->IsEnumerationLiteral()) statement->Error("cannot assign to non-object '%s'", name);
    else if (object->IsConstant()) statement->Error("cannot assign to constant '%s'", name);
    else if (signal && object->IsVariable()) statement->Error("use := to assign to variable '%s'", name);
    else if (!signal && object->IsSignal()) statement->Error("use <= to assign to signal '%s'", name);
    // A file object is given its value by its declaration only.
    else if (object->IsFile() && !object->IsAlias())
        statement->Error(signal ? "'%s' is not a signal" : "'%s' is not a variable", name);
    else if (object->IsInput() && (object->IsSignal() || object->IsVariable()))
        statement->Error("'%s' with mode 'in' cannot be updated", name);
    else if (object->IsLinkage() && object->IsSignal() && !object->IsAlias())
        statement->Error("cannot read or update 'linkage' object '%s'", name);
    return statement;
}

// ==== Names and expressions ====

VhdlExpression *vhdl_yacc::Aggregate(VhdlExpression *first, Array *rest)
{
    // The first element was parsed before it was clear that a list follows, so it is put in front
    // of the rest.
    Array *list = rest ? rest : new Array(1);
    if (first) list->InsertFirst(first);
    return new VhdlAggregate(list);
}

VhdlExpression *vhdl_yacc::Parenthesized(VhdlExpression *element, VhdlExpression *condition, Array *else_when,
                                         VhdlTreeNode *else_value)
{
    if (condition) {
        // With a condition the parentheses hold a whole conditional expression. The first value
        // and its condition become the first link, and the else parts follow.
        VhdlConditionalExpressions *chain =
            new VhdlConditionalExpressions(ConditionalList(new VhdlConditionalExpression(element, condition), else_when, else_value));
        chain->SetParenthesized();
        return chain;
    }
    // Else parts cannot be used without a first condition, so they are deleted here.
    VhdlTreeNode::DeleteNodes(else_when);
    VhdlTreeNode::DeleteNode(else_value);
    // `(a => 1)` is an aggregate of one element, while `(x)` is merely x in parentheses. Only the
    // named association tells them apart.
    if (element && element->IsNamedAssociation()) return new VhdlAggregate(Append(nullptr, element));
    return element;
}

VhdlName *vhdl_yacc::AttributeWithArguments(VhdlName *prefix, VhdlName *designator, Array *arguments)
{
    // For an attribute that takes a parameter, a single argument is that parameter, as in
    // x'length(1). In all other cases the parentheses index the attribute's value.
    if (!VhdlName::IsParameterAttributeName(designator ? designator->Name() : nullptr) || !arguments ||
        arguments->Size() != 1)
        return new VhdlIndexedName(new VhdlAttributeName(prefix, designator, nullptr), arguments);
    VhdlDiscreteRange *argument = (VhdlDiscreteRange *)arguments->At(0);
    // The argument has been taken out and becomes the attribute's parameter or is deleted below,
    // so just the array goes.
    delete arguments;
    VhdlExpression *parameter = argument ? argument->AsExpression() : nullptr;
    // A range, for instance, is a discrete range but no expression. It is reported and deleted,
    // and the attribute is built without a parameter.
    if (argument && !parameter) {
        argument->Error("parameter of predefined attribute '%s' must be an expression", designator->Name());
        VhdlTreeNode::DeleteNode(argument);
    }
    return new VhdlAttributeName(prefix, designator, parameter);
}

VhdlExternalPath *vhdl_yacc::RelativePath(Array *marks, VhdlName *name)
{
    // Only the number of marks matters, so their array goes once it is counted. Two marks give a
    // count of 2; with none, both kind and count are 0.
    VhdlExternalPath *path = new VhdlExternalPath{marks ? 570u : 0u, marks ? marks->Size() : 0u, name};
    delete marks;
    return path;
}

VhdlName *vhdl_yacc::ExternalName(unsigned object_class, VhdlExternalPath *path, VhdlSubtypeIndication *subtype)
{
    VhdlName *name = new VhdlExternalName(object_class, path->kind, path->count, path->name, subtype);
    // The name inside the path has moved to the new node. DiscardExternalPath, for paths that are
    // thrown away, deletes it too.
    delete path;
    return name;
}

VhdlDiscreteRange *vhdl_yacc::FormalRange(VhdlName *formal, VhdlDiscreteRange *range)
{
    // A range is no actual that the association can hold, so it is deleted and the formal is kept
    // with a null actual.
    if (range && range->IsRange()) {
        VhdlTreeNode::DeleteNode(range);
        range = nullptr;
    }
    return new VhdlAssocElement(formal, range);
}

// ==== Discarding ====

void vhdl_yacc::DiscardId(VhdlIdDef *id)
{
    if (!id) return;
    // The parser keeps the identifier in up to three places besides the grammar's value. Each is
    // cleared before the deletion, so that none is left pointing to freed memory.
    if (_last_label == id) _last_label = nullptr;
    if (_existing_type_id == id) _existing_type_id = nullptr;
    UnregisterTypeId(id);
    VhdlTreeNode::DeleteNode(id);
}

void vhdl_yacc::DiscardTypeId(VhdlIdDef *id)
{
    // Order matters from here on: the message needs the identifier still pending, and the scope
    // must let go of the type before DiscardId unregisters and deletes it.
    if (!id) return;
    // A type whose definition recovery threw away.
    if (vhdl_parser_state.pending_type_ids && vhdl_parser_state.pending_type_ids->GetItem(id) &&
        id->IsIncompleteOrUnsetType())
        id->Error("missing full type definition for '%s'", id->Name());
    // Its literals, units and subtypes stay declared: they must not keep the deleted type, nor its
    // predefined operators stay visible.
    if (VhdlScope *scope = id->DeclaringScope() ? id->DeclaringScope() : Present()) {
        scope->UndeclareOperatorsOf(id);
        const Map *declarations = scope->DeclArea();
        MapIterator iter;
        // Visits every identifier declared in the region, not only those that came with the type,
        // since a later subtype or object may refer to it as well.
        for (iter.First(declarations); declarations && iter.Item(); iter.Next())
            if (VhdlIdDef *declared = (VhdlIdDef *)iter.Item()->Value()) declared->ForgetType(id);
    }
    DiscardId(id);
}

void vhdl_yacc::DiscardIdList(Array *ids)
{
    // Each identifier goes through DiscardId and not directly to DeleteNode, so that references
    // held in the parser's state are cleared as well.
    for (unsigned i = 0; ids && i < ids->Size(); i++) DiscardId((VhdlIdDef *)ids->At(i));
    delete ids;
}

void vhdl_yacc::DiscardDeclarationList(Array *decls)
{
    // The operators go before the declarations are deleted, because they belong to types that may
    // be among them.
    if (Present()) Present()->UndeclarePredefinedOperators();
    VhdlTreeNode::DeleteNodes(decls);
}

void vhdl_yacc::DiscardStatementList(Array *stmts)
{
    // As for declarations, the scope gives up its predefined operators before the nodes are
    // deleted.
    if (Present()) Present()->UndeclarePredefinedOperators();
    VhdlTreeNode::DeleteNodes(stmts);
}

void vhdl_yacc::DiscardHeaderPair(Array *pair)
{
    // The generic clause and the generic map of a header, each a list of nodes.
    for (unsigned i = 0; pair && i < pair->Size(); i++) VhdlTreeNode::DeleteNodes((Array *)pair->At(i));
    // The entries are lists whose nodes have just been deleted; what remains is the pair itself.
    delete pair;
}

void vhdl_yacc::DiscardReturnPart(VhdlReturnPart *part)
{
    if (!part) return;
    // Both members still belong to the part here, since SubprogramSpecEnd did not get to move them
    // into a specification.
    VhdlTreeNode::DeleteNode(part->type_mark);
    VhdlTreeNode::DeleteNode(part->id);
    delete part;
}

void vhdl_yacc::DiscardGenerateBody(VhdlGenerateBody *body)
{
    if (!body) return;
    // Declarations and statements go before the scope they were declared in.
    VhdlTreeNode::DeleteNodes(body->decls);
    VhdlTreeNode::DeleteNodes(body->stmts);
    delete body->scope;
    delete body;
}

void vhdl_yacc::DiscardExternalPath(VhdlExternalPath *path)
{
    if (!path) return;
    VhdlTreeNode::DeleteNode(path->name);
    delete path;
}

void vhdl_yacc::DiscardContextClause(Array *clause)
{
    // A clause that a finished unit has taken is no longer the current one, because the unit's end
    // cleared _context_clause. The comparison keeps recovery from deleting it a second time.
    if (clause && clause == _context_clause) DeleteContextClause();
}

// VHDL source text of design units with their context clauses: a primary unit followed by its
// secondary units, each printed in the edition it was analysed in.
#include <cstdlib>
#include <ostream>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlPrettyPrint_Util.h"
#include "VhdlScope.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"

using namespace vhdl_print;

namespace {

// Sets the analysis dialect to a unit's own while it prints.
class DialectOfUnit {
public:
    // The dialect is one setting shared by the whole analyser, so the value in force is read
    // before the constructor body replaces it.
    explicit DialectOfUnit(const VhdlDesignUnit &unit) : _saved(vhdl_file::GetAnalysisDialect())
    {
        vhdl_file::SetAnalysisDialect((int)unit.GetDialect());
    }
    // Restoring here covers each way out of a print method. Units printed inside another nest
    // their objects: the body of an inner package puts back the dialect of the body around it, not
    // a fixed default.
    ~DialectOfUnit() { vhdl_file::SetAnalysisDialect(_saved); }
    // A copy would restore the saved dialect a second time, possibly while another unit is
    // printing.
    DialectOfUnit(const DialectOfUnit &) = delete;
    DialectOfUnit &operator=(const DialectOfUnit &) = delete;

private:
    int _saved;
};

// The context items the parser did not add.
void PrintContextItems(const Array *items, std::ostream &out, unsigned level)
{
    // A null array counts as an empty context clause.
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VhdlTreeNode *item = (const VhdlTreeNode *)items->At(i);
        if (!item) continue;
        if (const VhdlLibraryClause *clause = dynamic_cast<const VhdlLibraryClause *>(item))
            if (clause->IsImplicit()) continue;
        if (const VhdlUseClause *clause = dynamic_cast<const VhdlUseClause *>(item))
            if (clause->IsImplicit()) continue;
        // Only library and use clauses are tested for being implicit; an item of another kind is
        // printed as it stands.
        PrintNode(item, out, level);
    }
}

// An entity's or package's generic or port clause, each element on its own line.
void PrintInterfaceList(const Array *list, const char *keyword, std::ostream &out, unsigned level)
{
    // VHDL has no empty generic or port list, so an empty one must leave out the keyword and
    // parentheses too.
    if (!list || !list->Size()) return;
    out << VhdlNode::PrintLevel(level + 1) << keyword;
    VhdlTreeNode::NewLine(out);
    // The last element printed, not the last position. The separator is written only once another
    // present element is found, so null elements leave no stray semicolon: for a, null, b the
    // output is a, then "; " and the comments of a, then b.
    const VhdlTreeNode *last = nullptr;
    for (unsigned i = 0; i < list->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)list->At(i);
        if (!node) continue;
        if (last) {
            out << "; ";
            // The comments of an element come after its semicolon, because a VHDL comment runs to
            // the end of its line and would swallow a separator written behind it.
            VhdlTreeNode::PrettyPrintPostComments(last, out, 1);
        }
        out << VhdlNode::PrintLevel(level + 2);
        PrintNode(node, out, level + 2);
        last = node;
    }
    // The comments after the last element end its line, before the closing parenthesis: after
    // it they would read back onto another node.
    if (last && HasPostComments(*last)) {
        VhdlTreeNode::PrettyPrintPostComments(last, out, 1);
        // The comments have ended the line, so the closing parenthesis needs an indent of its own;
        // without comments it follows the last element directly.
        out << VhdlNode::PrintLevel(level + 1);
    }
    out << ") ;";
    VhdlTreeNode::NewLine(out);
}

// "end NAME ;", the unit's trailing comments and a blank line.
void CloseUnit(const VhdlDesignUnit &unit, std::ostream &out, unsigned level)
{
    // Callers return early when the unit has no identifier, so a name follows "end".
    out << VhdlNode::PrintLevel(level) << "end ";
    PrintNode(unit.Id(), out, level);
    out << " ;";
    VhdlTreeNode::PrettyPrintPostComments(&unit, out, 1);
    VhdlTreeNode::NewLine(out);
}

// Answers 0 for a null unit and for one that is in no library, so callers need not test first.
unsigned InIeeeLibrary(const VhdlPrimaryUnit *unit)
{
    const VhdlLibrary *library = unit ? unit->GetLibrary() : nullptr;
    return library && Strings::equal(library->Name(), "ieee");
}

}  // namespace

// Architectures and package bodies define only PrettyPrint and are reached through this default. A
// kind of primary unit must override PrettyPrintUnit instead: VhdlPrimaryUnit::PrettyPrint calls
// it, and with this default the two would call each other without end.
void VhdlDesignUnit::PrettyPrintUnit(std::ostream &out, unsigned level) const { PrettyPrint(out, level); }

void VhdlPrimaryUnit::PrettyPrint(std::ostream &out, unsigned level) const
{
    // A unit printed at the outermost level reports its own first refusal of a deep node.
    if (!level) BeginUnitPrint();
    PrettyPrintUnit(out, level);
    // A package declared in a package prints without the bodies of its outer unit.
    const VhdlScope *upper = _local_scope ? _local_scope->Upper() : nullptr;
    // Those bodies are printed by VhdlPackageBody::PrettyPrint, inside the outer package's body;
    // printing them here as well would put them in the middle of the outer declaration.
    if (dynamic_cast<const VhdlPackageDecl *>(this) && upper && upper->GetOwner() && upper->GetOwner()->IsPackage())
        return;
    for (unsigned i = 0; i < NumOfSecondaryUnits(); i++) {
        const VhdlSecondaryUnit *unit = GetSecondaryUnitAt(i);
        if (unit) unit->PrettyPrintUnit(out, level);
    }
}

void VhdlEntityDecl::PrettyPrintUnit(std::ostream &out, unsigned level) const
{
    // The protected test comes first because it writes the replacement text itself; a unit
    // converted from Verilog leaves no text at all.
    if (PrintedProtected(*this, out) || IsConvertedFromVerilog()) return;
    PrintContextItems(_context_clause, out, level);
    if (!_id) return;
    DialectOfUnit dialect(*this);
    OpenLine(*this, out, level);
    out << "entity ";
    PrintNode(_id, out, level);
    out << " is";
    NewLine(out);
    PrintInterfaceList(_generic_clause, "generic (", out, level);
    PrintInterfaceList(_port_clause, "port (", out, level);
    PrintItems(_decl_part, out, level + 1);
    // The statement part of an entity is optional in VHDL, and so is its "begin".
    if (_statement_part) {
        EndLine("begin", out, level);
        PrintItems(_statement_part, out, level + 1);
    }
    CloseUnit(*this, out, level);
}

void VhdlArchitectureBody::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintContextItems(_context_clause, out, level);
    if (!_id) return;
    DialectOfUnit dialect(*this);
    OpenLine(*this, out, level);
    out << "architecture ";
    PrintNode(_id, out, level);
    out << " of ";
    PrintNode(_entity_name, out, level + 1);
    out << " is";
    NewLine(out);
    PrintItems(_decl_part, out, level + 1);
    // Unlike in an entity, "begin" is mandatory in an architecture, so it is written whether or
    // not there are statements.
    EndLine("begin", out, level);
    PrintItems(_statement_part, out, level + 1);
    CloseUnit(*this, out, level);
}

void VhdlPackageDecl::PrettyPrintUnit(std::ostream &out, unsigned level) const
{
    // Packages of the ieee library are left out, except that a protected one still leaves its
    // replacement line, being tested first.
    if (PrintedProtected(*this, out) || IsConvertedFromVerilog() || InIeeeLibrary(this)) return;
    PrintContextItems(_context_clause, out, level);
    if (!_id) return;
    DialectOfUnit dialect(*this);
    OpenLine(*this, out, level);
    out << "package ";
    PrintNode(_id, out, level);
    out << " is";
    NewLine(out);
    PrintInterfaceList(_generic_clause, "generic (", out, level);
    // A package header takes its generic map after the generic clause it refers to, so this must
    // stay behind the generic clause.
    if (_generic_map && _generic_map->Size()) {
        out << PrintLevel(level + 1) << "generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
        out << ") ;";
        NewLine(out);
    }
    PrintItems(_decl_part, out, level + 1);
    CloseUnit(*this, out, level);
}

void VhdlPackageBody::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    const VhdlPrimaryUnit *package = GetOwningPrimaryUnit();
    // A body is left out along with its package, since it could not be analysed without the
    // declaration.
    if (InIeeeLibrary(package)) return;
    PrintContextItems(_context_clause, out, level);
    if (!_id) return;
    DialectOfUnit dialect(*this);
    OpenLine(*this, out, level);
    out << "package body ";
    PrintNode(_id, out, level);
    out << " is";
    NewLine(out);
    PrintItems(_decl_part, out, level + 1);
    // The bodies of the packages declared in the package stand inside this body.
    const VhdlScope *scope = package ? package->LocalScope() : nullptr;
    // Without an owning package there is no scope and so no table, and the loop below does not
    // run; that is why it can use package without a test.
    const Map *declared = scope ? scope->DeclArea() : nullptr;
    for (unsigned i = 0; declared && i < declared->Size(); i++) {
        const VhdlIdDef *id = (const VhdlIdDef *)declared->GetValueAt(i);
        // The package's own identifier can stand in its own declaration table and has to be passed
        // over, or this body would be printed inside itself. An instance is passed over as well:
        // its text is an instantiation, with no body to write.
        if (!id || id == package->Id() || !id->IsPackage() || id->IsPackageInstantiation()) continue;
        const VhdlPrimaryUnit *nested = id->GetPrimaryUnit();
        // Each body prints the bodies nested in its own package the same way, so deeper nesting is
        // handled by recursion, one level further in each time.
        for (unsigned j = 0; nested && nested != package && j < nested->NumOfSecondaryUnits(); j++)
            if (const VhdlSecondaryUnit *body = nested->GetSecondaryUnitAt(j)) body->PrettyPrintUnit(out, level + 1);
    }
    CloseUnit(*this, out, level);
}

void VhdlConfigurationDecl::PrettyPrintUnit(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out) || IsConvertedFromVerilog()) return;
    PrintContextItems(_context_clause, out, level);
    if (!_id) return;
    DialectOfUnit dialect(*this);
    OpenLine(*this, out, level);
    out << "configuration ";
    PrintNode(_id, out, level);
    out << " of ";
    PrintNode(_entity_name, out, level + 1);
    out << " is";
    NewLine(out);
    PrintItems(_decl_part, out, level + 1);
    // VHDL places the block configuration after the declarative items of a configuration.
    PrintNode(_block_configuration, out, level + 1);
    CloseUnit(*this, out, level);
}

void VhdlContextDecl::PrettyPrintUnit(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out) || !_id) return;
    DialectOfUnit dialect(*this);
    OpenLine(*this, out, level);
    out << "context ";
    PrintNode(_id, out, level);
    out << " is";
    NewLine(out);
    // Here the context clause is the content of the declaration, so it is printed between the
    // first and last lines, one level in, not ahead of the unit as for the other kinds.
    PrintContextItems(_context_clause, out, level + 1);
    out << PrintLevel(level) << "end context ";
    PrintNode(_id, out, level);
    out << " ;";
    PrettyPrintPostComments(this, out, 1);
    NewLine(out);
}

void VhdlPackageInstantiationDecl::PrettyPrintUnit(std::ostream &out, unsigned level) const
{
    DialectOfUnit dialect(*this);
    if (PrintedProtected(*this, out)) return;
    PrintContextItems(_context_clause, out, level);
    if (_id) {
        OpenLine(*this, out, level);
        out << "package ";
        PrintNode(_id, out, level);
        out << " is new ";
        PrintNode(_uninstantiated, out, level);
        if (_generic_map && _generic_map->Size()) {
            NewLine(out) << PrintLevel(level + 1) << "generic map (";
            PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
            // No semicolon here: the one written below ends the declaration with or without a
            // generic map.
            out << ")";
        }
    }
    out << " ;";
    PrettyPrintPostComments(this, out, 1);
    NewLine(out);
}

namespace {

// Where a unit stands in the print: its own place in the order of analysis, a secondary unit
// not before its primary unit.
struct PrintedUnit {
    const VhdlDesignUnit *unit;
    // place is the sort key and serial settles equal places. With primary units A and B of serials
    // 5 and 6 and a body of A of serial 9, the places are 5, 6 and 9, so the body comes after B,
    // which it may use.
    unsigned long place, serial;
};

// Compares instead of subtracting, since the difference of two unsigned long values need not fit
// the int that qsort expects.
int ComparePlaces(const void *a, const void *b)
{
    const PrintedUnit &x = *(const PrintedUnit *)a, &y = *(const PrintedUnit *)b;
    if (x.place != y.place) return x.place < y.place ? -1 : 1;
    return x.serial < y.serial ? -1 : x.serial > y.serial ? 1 : 0;
}

}  // namespace

void VhdlLibrary::PrettyPrint(std::ostream &out, unsigned level) const
{
    // A package body or architecture may use units analysed after its primary unit, so a
    // primary unit followed by its secondary units would not always analyse again.
    unsigned count = 0;
    // An upper bound: null secondary units are counted here but skipped when the array is filled,
    // so the later steps go by n, not count.
    for (unsigned i = 0; i < NumOfPrimUnits(); i++)
        if (const VhdlPrimaryUnit *primary = GetPrimUnitAt(i)) count += 1 + primary->NumOfSecondaryUnits();
    if (!count) return;
    PrintedUnit *units = new PrintedUnit[count];
    unsigned n = 0;
    for (unsigned i = 0; i < NumOfPrimUnits(); i++) {
        const VhdlPrimaryUnit *primary = GetPrimUnitAt(i);
        if (!primary) continue;
        units[n++] = {primary, primary->GetSerial(), primary->GetSerial()};
        for (unsigned j = 0; j < primary->NumOfSecondaryUnits(); j++) {
            const VhdlSecondaryUnit *secondary = primary->GetSecondaryUnitAt(j);
            if (!secondary) continue;
            const unsigned long serial = secondary->GetSerial();
            units[n++] = {secondary, serial < primary->GetSerial() ? primary->GetSerial() : serial, serial};
        }
    }
    qsort(units, n, sizeof *units, ComparePlaces);
    for (unsigned i = 0; i < n; i++) {
        // The units are printed here without passing through VhdlPrimaryUnit::PrettyPrint, so each
        // has to begin its own report of a node left out.
        BeginUnitPrint();
        // PrettyPrint on a primary unit would add its secondary units, which have entries of their
        // own here and would then appear twice.
        units[i].unit->PrettyPrintUnit(out, level);
    }
    delete[] units;
}


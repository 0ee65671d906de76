// VHDL source text of declarations, type definitions, interface lists, subprograms,
// specifications, mode views and configuration items. Declarations print whole lines; type
// definitions and interface elements print inside their parent's line.
#include <ostream>

#include "Array.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlPrettyPrint_Util.h"
#include "VhdlSpecification.h"
#include "VhdlTokens.h"

using namespace vhdl_print;

namespace {

// Interface elements on one line, "; " between them.
void PrintInterfaceLine(const Array *list, std::ostream &out, unsigned level)
{
    // A null list prints nothing. The separator goes after each element except the one in the last
    // slot, so three elements come out as "a; b; c" and the caller puts its closing parenthesis
    // straight after c, as VHDL allows no semicolon there.
    for (unsigned i = 0; list && i < list->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)list->At(i);
        if (!node) continue;
        // Children are printed through PrintNode and not by calling their PrettyPrint directly,
        // because PrintNode checks the stack before it goes deeper and returns quietly on null. A
        // node refused for want of stack is left out while the text around it is still written.
        PrintNode(node, out, level);
        if (i + 1 != list->Size()) out << "; ";
    }
}

// The generic clause of a subprogram header or protected type: each element on its
// own line; closing is ") " or ") ;".
void PrintGenericLines(const Array *generics, const char *closing, std::ostream &out, unsigned level)
{
    // The list is read without a null test, so callers check that it exists and has elements
    // first.
    out << VhdlNode::PrintLevel(level + 1) << "generic (";
    const VhdlTreeNode *last = nullptr;
    for (unsigned i = 0; i < generics->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)generics->At(i);
        if (!node) continue;
        // The first element needs this newline to leave the line of the opening parenthesis. Later
        // ones get theirs from the trailing comment step of the element before them.
        if (i == 0) VhdlTreeNode::NewLine(out);
        out << VhdlNode::PrintLevel(level + 2);
        PrintNode(node, out, level + 2);
        if (i + 1 != generics->Size()) {
            out << "; ";
            // The semicolon is written before the element's trailing comments, since a VHDL line
            // comment runs to the end of its line and would swallow it. The last argument asks for
            // a newline when the element has no such comment.
            VhdlTreeNode::PrettyPrintPostComments(node, out, 1);
        }
    }
    // The closing text goes in ahead of the last element's comments for the same reason. With
    // generics a and b, b skips the separator branch in the loop, gets the closing text here, and
    // has its comments or the newline written below.
    out << closing;
    if (generics->Size()) last = (const VhdlTreeNode *)generics->At(generics->Size() - 1);
    if (last) VhdlTreeNode::PrettyPrintPostComments(last, out, 1);
}

// The generic or port clause of a component: each element on its own line.
void PrintComponentClause(const Array *list, const char *keyword, std::ostream &out, unsigned level)
{
    // VHDL has no empty generic or port clause, so an absent or empty list must leave out the
    // keyword and the parentheses as well.
    if (!list || !list->Size()) return;
    out << VhdlNode::PrintLevel(level + 1) << keyword;
    for (unsigned i = 0; i < list->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)list->At(i);
        if (!node) continue;
        // Here the newline comes before the element and not after it, which leaves the closing
        // parenthesis on the line of the last element. For a component at level 0 the keyword
        // stands at level 1 and the elements at level 2.
        VhdlTreeNode::NewLine(out) << VhdlNode::PrintLevel(level + 2);
        PrintNode(node, out, level + 2);
        if (i + 1 != list->Size()) out << "; ";
    }
    out << ") ;";
    VhdlTreeNode::NewLine(out);
}

// A context item: the keyword, the names separated by commas, a semicolon.
void PrintClause(const VhdlTreeNode &node, const char *keyword, const Array *names, std::ostream &out, unsigned level)
{
    // This test comes before any output: for a protected node it writes a placeholder line and the
    // method returns, so neither the node's text nor its comments reach the stream. The
    // PrettyPrint methods below start the same way, and a new one has to as well.
    if (PrintedProtected(node, out)) return;
    OpenLine(node, out, level);
    out << keyword;
    PrintJoinedSkipping(names, ",", out, level + 1);
    out << ";";
    CloseLine(node, out);
}

}  // namespace

void VhdlLibraryClause::PrettyPrint(std::ostream &out, unsigned level) const
{
    PrintClause(*this, "library ", _ids, out, level);
}

void VhdlUseClause::PrettyPrint(std::ostream &out, unsigned level) const
{
    PrintClause(*this, "use ", _selected_names, out, level);
}

void VhdlContextReference::PrettyPrint(std::ostream &out, unsigned level) const
{
    PrintClause(*this, "context ", _selected_names, out, level);
}

void VhdlConstantDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "constant ";
    PrintJoinedSkipping(_ids, ",", out, level + 1);
    out << " : ";
    PrintNode(_subtype, out, level + 1);
    // A deferred constant in a package has no value, and its declaration ends after the subtype.
    if (_init) {
        out << " := ";
        PrintNode(_init, out, level + 1);
    }
    out << ";";
    CloseLine(*this, out);
}

void VhdlSignalDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "signal ";
    PrintJoinedSkipping(_ids, ",", out, level + 1);
    out << " : ";
    PrintNode(_subtype, out, level + 1);
    // Zero means an unguarded signal and prints nothing. Any kind other than VHDL_BUS is printed
    // as register.
    if (_signal_kind) out << (_signal_kind == VHDL_BUS ? " bus" : " register");
    if (_init) {
        out << " := ";
        PrintNode(_init, out, level + 1);
    }
    out << ";";
    CloseLine(*this, out);
}

void VhdlVariableDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    // A plain variable matches neither kind and starts with the keyword variable itself.
    if (_kind == VHDL_SHARED) out << "shared ";
    else if (_kind == VHDL_PRIVATE) out << "private ";
    out << "variable ";
    PrintJoinedSkipping(_ids, ",", out, level + 1);
    out << " : ";
    PrintNode(_subtype, out, level + 1);
    if (_init) {
        out << " := ";
        PrintNode(_init, out, level + 1);
    }
    out << ";";
    CloseLine(*this, out);
}

void VhdlFileDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "file ";
    PrintJoinedSkipping(_ids, ",", out, level + 1);
    out << " : ";
    PrintNode(_subtype, out, level + 1);
    // VHDL lets a file be declared without being opened, in which case the declaration stops at
    // the subtype.
    if (_open_info) {
        out << " ";
        PrintNode(_open_info, out, level + 1);
    }
    out << ";";
    CloseLine(*this, out);
}

void VhdlFileOpenInfo::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // Without an open kind the text goes straight to "is", which leaves the file to be opened in
    // its default mode.
    if (_open_kind) {
        out << " open ";
        PrintNode(_open_kind, out, level + 1);
    }
    out << " is ";
    // The mode between "is" and the file name is the VHDL-87 form, as in: file f : t is in "name".
    // Zero leaves it out.
    if (_mode) out << KeywordName(_mode) << " ";
    PrintNode(_logical_name, out, level + 1);
}

void VhdlFullTypeDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "type ";
    PrintNode(_id, out, level);
    out << " is ";
    PrintNode(_type_def, out, level + 1);
    // The definitions of a protected type and of its body end in "end protected " and "end
    // protected body ", with a space left for the name that is repeated here, as in "end protected
    // t;". An instantiated protected type prints as "new ..." with no end to name, so it is
    // excluded although its identifier may also say that it has a protected type.
    if (!dynamic_cast<const VhdlProtectedTypeInstDef *>(_type_def) && _id &&
        (_id->HasProtectedType() || _id->HasProtectedTypeBody()))
        PrintNode(_id, out, level);
    out << ";";
    CloseLine(*this, out);
}

void VhdlIncompleteTypeDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << PrintLevel(level) << "type ";
    PrintNode(_id, out, level);
    out << ";";
    CloseLine(*this, out);
}

void VhdlSubtypeDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "subtype ";
    PrintNode(_id, out, level);
    out << " is ";
    PrintNode(_subtype, out, level + 1);
    out << ";";
    CloseLine(*this, out);
}

void VhdlScalarTypeDef::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "range ";
    PrintNode(_range_constraint, out, level + 1);
}

void VhdlEnumerationTypeDef::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "(";
    PrintJoinedSkipping(_literals, ",", out, level + 1);
    out << ")";
}

void VhdlArrayTypeDef::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "array (";
    PrintJoinedSkipping(_index_constraint, ",", out, level + 1);
    out << ") of ";
    PrintNode(_element_subtype, out, level + 1);
}

void VhdlAccessTypeDef::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "access ";
    PrintNode(_subtype, out, level + 1);
}

void VhdlFileTypeDef::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "file of ";
    PrintNode(_type_mark, out, level + 1);
}

void VhdlPhysicalTypeDef::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "range ";
    PrintNode(_range_constraint, out, level + 1);
    out << " units ";
    // Each unit declaration starts with its own indentation and ends its own line, so the list has
    // to begin on a fresh line.
    NewLine(out);
    PrintItems(_unit_decls, out, level + 1);
    // The line is left open here, because the type declaration that holds this definition adds the
    // semicolon and the comments. The record and protected definitions below end in the same way.
    out << PrintLevel(level) << "end units ";
}

void VhdlRecordTypeDef::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "record ";
    NewLine(out);
    PrintItems(_element_decls, out, level + 1);
    out << PrintLevel(level) << "end record ";
}

void VhdlProtectedTypeDef::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "protected ";
    NewLine(out);
    // The closing text includes a semicolon since the generic clause of a protected type is an
    // item of its own. In a subprogram header the clause is followed by the rest of the header, so
    // the specs pass a closing text without one.
    if (_generic_clause && _generic_clause->Size()) PrintGenericLines(_generic_clause, ") ;", out, level);
    if (_generic_map && _generic_map->Size()) {
        out << PrintLevel(level + 1) << "generic map (";
        // The null counter turns off the wrapping that vhdl_print_max_comma_list_count controls,
        // so associations are not broken over lines by count. A null association is printed as
        // "open".
        PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
        out << ") ;";
        NewLine(out);
    }
    PrintItems(_decls, out, level + 1);
    out << PrintLevel(level) << "end protected ";
}

void VhdlProtectedTypeDefBody::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "protected body ";
    NewLine(out);
    PrintItems(_decls, out, level + 1);
    out << PrintLevel(level) << "end protected body ";
}

void VhdlProtectedTypeInstDef::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "new ";
    PrintNode(_indication, out, level + 1);
}

void VhdlPhysicalUnitDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << PrintLevel(level);
    PrintNode(_id, out, level);
    // The primary unit has no value and prints as a bare name. Secondary units are defined by
    // another unit, so a time type would give "fs;" and then "ps = 1000 fs;".
    if (_value) {
        out << " = ";
        PrintNode(_value, out, level + 1);
    }
    out << ";";
    NewLine(out);
}

void VhdlElementDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << PrintLevel(level);
    PrintJoinedSkipping(_ids, ",", out, level + 1);
    out << " : ";
    PrintNode(_subtype, out, level + 1);
    out << ";";
    NewLine(out);
}

// Writes no semicolon and no final newline: the helper that walks the interface list puts the
// separators between elements, and the last one must not have any.
void VhdlInterfaceDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrettyPrintPreComments(this, out, level, 0);
    if (_interface_kind) out << KeywordName(_interface_kind) << " ";
    PrintJoinedSkipping(_ids, ",", out, level + 1);
    out << " : ";
    // A mode of zero is left out, so a declaration that relied on the default mode does not come
    // out with an explicit one. VHDL_VIEW is not written as a mode either, and what follows the
    // colon then comes from the subtype node alone.
    if (_mode && _mode != VHDL_VIEW) out << KeywordName(_mode) << " ";
    PrintNode(_subtype, out, level + 1);
    // The signal kind has to stand between the subtype and the default value, as the VHDL grammar
    // orders them.
    if (_signal_kind) out << " " << KeywordName(_signal_kind);
    if (_init) {
        out << " := ";
        PrintNode(_init, out, level + 1);
    }
}

void VhdlInterfaceTypeDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrettyPrintPreComments(this, out, level, 0);
    // A kind of zero falls back to the keyword type, so the declaration does not lose its leading
    // keyword. The cast gives both branches the same type.
    out << KeywordName(_interface_kind ? _interface_kind : (unsigned)VHDL_TYPE) << " ";
    PrintNode(_type_id, out, level);
}

void VhdlInterfaceSubprogDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrettyPrintPreComments(this, out, level, 0);
    PrintNode(_spec, out, level);
    // The default is the subprogram used when the instance gives none, and without it the
    // specification stands alone.
    if (_default) {
        out << " is ";
        PrintNode(_default, out, level);
    }
}

void VhdlInterfacePackageDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrettyPrintPreComments(this, out, level, 0);
    out << "package ";
    PrintNode(_package_id, out, level);
    out << " is new ";
    PrintNode(_uninstantiated, out, level);
    if (_generic_map && _generic_map->Size()) {
        NewLine(out) << PrintLevel(level + 1) << "generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
        out << ")";
    }
}

void VhdlBlockGenerics::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // Clause and map are independent of each other: either, both or neither may be present. Each
    // one that is printed takes a full line, so the caller continues on a fresh line in all cases.
    if (_generic_clause && _generic_clause->Size()) {
        out << PrintLevel(level) << "generic (";
        PrintInterfaceLine(_generic_clause, out, level + 1);
        out << ") ;";
        NewLine(out);
    }
    if (_generic_map && _generic_map->Size()) {
        out << PrintLevel(level) << "generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
        out << ") ;";
        NewLine(out);
    }
}

void VhdlBlockPorts::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    if (_port_clause && _port_clause->Size()) {
        out << PrintLevel(level) << "port (";
        PrintInterfaceLine(_port_clause, out, level + 1);
        out << ") ; ";
        NewLine(out);
    }
    if (_port_map && _port_map->Size()) {
        out << PrintLevel(level) << "port map (";
        PrettyPrintCommaList(_port_map, out, level + 1, nullptr);
        out << ") ;";
        NewLine(out);
    }
}

void VhdlComponentDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "component ";
    PrintNode(_id, out, level);
    // The clause helper starts with indentation and ends with a newline, so the name's line has to
    // be closed first. With neither generics nor ports, "end component;" then follows directly on
    // the next line.
    NewLine(out);
    PrintComponentClause(_generic_clause, "generic (", out, level);
    PrintComponentClause(_port_clause, "port (", out, level);
    out << PrintLevel(level) << "end component;";
    CloseLine(*this, out);
}

// Prints the header with no ending, because its users complete it differently: a declaration adds
// a semicolon, a body " is ", an instantiation " is new " and an interface subprogram perhaps a
// default. A semicolon written here would break all but the first.
void VhdlFunctionSpec::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // Zero prints no keyword, which VHDL reads as pure.
    if (_pure_impure) out << KeywordName(_pure_impure) << " ";
    out << "function ";
    PrintNode(_id, out, level + 1);
    if (_generics && _generics->Size()) PrintGenericLines(_generics, ") ", out, level);
    if (_generic_map && _generic_map->Size()) {
        out << PrintLevel(level + 1) << "generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
        out << ") ";
        NewLine(out);
    }
    // A function without parameters has a null list and must print no parentheses, since VHDL does
    // not accept an empty pair.
    if (_formals) {
        if (_parameter) out << PrintLevel(level + 1) << "parameter (";
        else out << "(";
        PrintInterfaceLine(_formals, out, level + 1);
        out << ")";
    }
    if (_return_type) {
        out << " return ";
        // The VHDL-2019 form names the returned value's subtype, as in "return r of t".
        if (_return_id) {
            PrintNode(_return_id, out, level + 1);
            out << " of ";
        }
        PrintNode(_return_type, out, level + 1);
    }
}

void VhdlProcedureSpec::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "procedure ";
    PrintNode(_id, out, level + 1);
    if (_generics && _generics->Size()) PrintGenericLines(_generics, ") ", out, level);
    if (_generic_map && _generic_map->Size()) {
        out << PrintLevel(level + 1) << "generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
        out << ") ";
        NewLine(out);
    }
    if (_formals) {
        // The parameter list opens in one of three ways. With the parameter keyword, or after a
        // generic clause or map that has ended its line, it is indented as a line of its own.
        // Otherwise the parenthesis follows the procedure name directly.
        if (_parameter) out << PrintLevel(level + 1) << "parameter (";
        else if (_generics || _generic_map) out << PrintLevel(level + 1) << "(";
        else out << "(";
        PrintInterfaceLine(_formals, out, level + 1);
        out << ")";
    }
}

void VhdlSubprogramDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    PrintNode(_spec, out, level);
    out << ";";
    CloseLine(*this, out);
}

void VhdlSubprogramBody::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    PrintNode(_spec, out, level);
    out << " is ";
    // Declarations and statements write whole lines at level + 1, so the header line and the
    // "begin" line are both closed before their lists. A subprogram nested in the declarations
    // goes through this same method one level deeper.
    NewLine(out);
    PrintItems(_decl_part, out, level + 1);
    out << PrintLevel(level) << "begin";
    NewLine(out);
    PrintItems(_statement_part, out, level + 1);
    // Trailing comments are written after the end of the body and not after its header, because
    // OpenLine printed only those from lines before the node. The newline is added here if there
    // are none.
    EndConstruct("end ;", *this, out, level);
}

void VhdlSubprogInstantiationDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    PrintNode(_spec, out, level);
    out << " is new ";
    PrintNode(_uninstantiated, out, level);
    if (_generic_map) {
        out << " generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
        out << ") ";
    }
    out << ";";
    CloseLine(*this, out);
}

void VhdlSignature::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "[";
    PrintJoinedSkipping(_type_marks, ",", out, level + 1);
    // The signature of a procedure or of a parameter list alone has no return part. Two marks with
    // a result print as "[a,b return c]".
    if (_return_type) {
        out << " return ";
        PrintNode(_return_type, out, level + 1);
    }
    out << "]";
}

void VhdlAliasDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "alias ";
    // The name string is written as it is, without going through the identifier's own PrettyPrint.
    // A missing identifier or name is passed over and not streamed as a null pointer.
    if (_id && _id->Name()) out << _id->Name();
    // An alias of something that is not an object, such as a type or a subprogram, has no subtype.
    if (_subtype) {
        out << " : ";
        PrintNode(_subtype, out, level + 1);
    }
    out << " is ";
    PrintNode(_aliased_name, out, level + 1);
    out << ";";
    CloseLine(*this, out);
}

void VhdlAttributeDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "attribute ";
    PrintNode(_id, out, level);
    out << " : ";
    PrintNode(_type_mark, out, level + 1);
    out << ";";
    CloseLine(*this, out);
}

void VhdlAttributeSpec::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "attribute ";
    PrintNode(_designator, out, level + 1);
    out << " of ";
    PrintNode(_entity_spec, out, level + 1);
    out << " is ";
    PrintNode(_value, out, level + 1);
    out << ";";
    CloseLine(*this, out);
}

void VhdlEntitySpec::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintJoinedSkipping(_entity_designators, ", ", out, level + 1);
    out << ": " << KeywordName(_entity_class);
}

void VhdlGroupTemplateDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "group ";
    PrintNode(_id, out, level);
    out << " is (";
    PrintJoinedSkipping(_entries, ",", out, level + 1);
    out << ") ;";
    CloseLine(*this, out);
}

void VhdlEntityClassEntry::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    if (PrintedProtected(*this, out)) return;
    if (_entity_class) out << KeywordName(_entity_class) << " ";
    // The box lets a group have any number of members of the class before it, as in "signal <>".
    if (_box) out << "<>";
}

void VhdlGroupDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "group ";
    PrintNode(_id, out, level);
    out << " : ";
    PrintNode(_template_name, out, level + 1);
    out << ";";
    CloseLine(*this, out);
}

void VhdlDisconnectionSpec::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "disconnect ";
    PrintNode(_signal_spec, out, level + 1);
    out << " after ";
    PrintNode(_after, out, level + 1);
    out << ";";
    CloseLine(*this, out);
}

void VhdlGuardedSignalSpec::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintJoinedSkipping(_signal_names, ", ", out, level + 1);
    out << ": ";
    PrintNode(_type_mark, out, level + 1);
}

void VhdlModeViewDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrettyPrintPreComments(this, out, level, 0);
    out << PrintLevel(level) << "view ";
    PrintNode(_id, out, level);
    out << " of ";
    PrintNode(_subtype, out, level);
    out << " is ";
    // Elements indent themselves and end their own lines, so they need a fresh one to start on.
    NewLine(out);
    PrintItems(_elements, out, level + 1);
    out << PrintLevel(level) << "end view ;";
    NewLine(out);
}

void VhdlModeViewElement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << PrintLevel(level);
    PrintJoinedSkipping(_element_names, ", ", out, level + 1);
    out << " : ";
    PrintNode(_indication, out, 0);
    out << ";";
    NewLine(out);
}

void VhdlConfigurationSpec::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "for ";
    // The space belongs to the component specification and is dropped along with it. The binding
    // starts each of its parts with a space of its own.
    if (_component_spec) {
        PrintNode(_component_spec, out, level + 1);
        out << " ";
    }
    PrintNode(_binding, out, level + 1);
    out << ";";
    CloseLine(*this, out);
}

void VhdlComponentSpec::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintJoinedSkipping(_instantiation_labels, ", ", out, level + 1);
    out << ": ";
    PrintNode(_component_name, out, level + 1);
}

void VhdlBindingIndication::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // Each part begins with a space and ends without one, so whichever parts are present can
    // follow one another. The semicolon is left to the configuration that holds the binding, and a
    // binding with no parts prints nothing.
    if (_entity_aspect) {
        out << " use ";
        PrintNode(_entity_aspect, out, level + 1);
    }
    if (_generic_map && _generic_map->Size()) {
        out << " generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
        out << ")";
    }
    if (_port_map && _port_map->Size()) {
        out << " port map (";
        PrettyPrintCommaList(_port_map, out, level + 1, nullptr);
        out << ")";
    }
}

void VhdlBlockConfiguration::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "for ";
    PrintNode(_block_spec, out, level + 1);
    // Use clauses and items print at level + 1 on lines of their own. A nested block configuration
    // among the items comes back through this method, so the indentation follows the nesting and
    // each "end for ;" lines up with its "for".
    NewLine(out);
    PrintItems(_use_clauses, out, level + 1);
    PrintItems(_items, out, level + 1);
    out << PrintLevel(level) << "end for ;";
    CloseLine(*this, out);
}

void VhdlComponentConfiguration::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenLine(*this, out, level);
    out << "for ";
    PrintNode(_component_spec, out, level + 1);
    out << " ";
    // The semicolon ends the binding and not the configuration, so it must vanish together with
    // the binding.
    if (_binding) {
        PrintNode(_binding, out, level + 1);
        out << ";";
    }
    out << " ";
    // A null block configuration prints nothing, which leaves "end for ;" on the line of the
    // "for". When there is one, it starts with its own indentation and prints through to its own
    // "end for ;" before the outer one is written.
    PrintNode(_block_configuration, out, level + 1);
    out << " end for ; ";
    CloseLine(*this, out);
}

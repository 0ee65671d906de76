// Source text of Verilog design units (module, primitive, interface, program, package,
// checker, compilation unit), classes, configuration rules, the compiler directives kept
// per unit and timeunit declarations, with the unit-level routines they share: the
// directives before a unit, its header comments, its port list and ANSI port
// declarations.
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>

#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriPrettyPrint_Util.h"
#include "VeriTokens.h"

using namespace veri_print;

namespace {

// The reader statics a unit prints under: its analysis mode (and present scope), put
// back when the unit is done.
class UnitModeScope {
public:
    // Both statics are saved in the initializer list, before the body changes either. The mode is
    // replaced for every unit, but the present scope only when set_scope is nonzero: a module
    // passes 1, while packages, configurations and merged compilation units pass 0 and print under
    // the caller's scope.
    UnitModeScope(const VeriModule *unit, VeriScope *scope, unsigned set_scope)
        : _mode(VeriNode::GetAnalysisMode()), _scope(VeriNode::_present_scope), _set_scope(set_scope)
    {
        unsigned mode = unit->GetAnalysisMode();
        // A mode above 7 is replaced by 1, so a unit with mode 9 prints under 1, while mode 7 is
        // kept.
        VeriNode::SetAnalysisMode(mode > 7 ? 1 : mode);
        if (set_scope) VeriNode::_present_scope = scope;
    }
    // Restoring in the destructor covers the early returns of the print routines too. The same
    // set_scope flag guards the scope here, so a scope that was not replaced is not written back.
    ~UnitModeScope()
    {
        VeriNode::SetAnalysisMode(_mode);
        if (_set_scope) VeriNode::_present_scope = _scope;
    }
    // A copy would put the saved values back a second time, possibly after another unit had set
    // its own, so copying is ruled out.
    UnitModeScope(const UnitModeScope &) = delete;
    UnitModeScope &operator=(const UnitModeScope &) = delete;

private:
    unsigned _mode;
    VeriScope *_scope;
    unsigned _set_scope;
};

// The unit's comments before its end keyword, the keyword, then the comments the reader saw
// after the unit's text.
void WriteUnitTail(std::ostream &f, const VeriModule *unit, unsigned level, unsigned end_token, unsigned extern_unit)
{
    {
        // The object lives only in this inner block, so it is gone before CommentsAfterEnd runs
        // below. An extern unit passes no filter function, because nothing is printed after its
        // text that could take up the comments held back here.
        HiddenComments after(unit, extern_unit ? nullptr : StoodAfterText, nullptr);
        unit->PrettyPrintPostComments(f, level, 0);
    }
    // An extern declaration is a header alone: it ends at its semicolon, with no end keyword and
    // no comments after one.
    if (!extern_unit) {
        f << VeriNode::PrintLevel(level) << VeriNode::PrintToken(end_token);
        CommentsAfterEnd(f, unit, level);
    }
}

// ---- Directive state ----
//
// The reader keeps one table of directives in force while it reads a file and gives each unit a
// copy of it. The printed text is one file, so the table a unit reads back with is the one the
// text printed before it left: before each unit the printer writes what turns that table into
// the unit's own. The model of that table maps a directive's name to its printed line.

Map *s_in_force = nullptr;

// The table owns both strings, as SetInForce stores duplicates, so they are freed here together
// with the entry. The table must exist, and neither the item nor a pointer got from InForce for
// this name may be used afterwards.
void ForgetInForce(MapItem *item)
{
    Strings::free((char *)item->Key());
    Strings::free((char *)item->Value());
    s_in_force->RemoveItem(item);
}

// The old entry is freed before the new strings are duplicated, so neither argument may point into
// the entry being replaced. Callers pass a directive's own name or a literal, and a line they have
// made themselves.
void SetInForce(const char *name, const char *line)
{
    if (!s_in_force) s_in_force = new Map(STRING_HASH);
    if (MapItem *item = s_in_force->GetItem(name)) ForgetInForce(item);
    // Duplicates are stored because the directive belongs to its unit and the caller frees its
    // line right after the call.
    s_in_force->Insert(Strings::dup(name), Strings::dup(line));
}

// Does nothing when no table exists yet or the name is not in it, so callers need not test first.
void ClearInForce(const char *name)
{
    if (MapItem *item = s_in_force ? s_in_force->GetItem(name) : nullptr) ForgetInForce(item);
}

// The returned line still belongs to the table and is valid only until that name is set or
// cleared. Null means that the printed text has left no such directive in force.
const char *InForce(const char *name) { return s_in_force ? (const char *)s_in_force->GetValue(name) : nullptr; }

// The directives a unit was read under that make up its state: a `resetall leaves nothing of
// its own behind, and `default_nettype wire is what no directive gives. Null for any other.
const VeriCompilerDirective *StateDirective(const MapItem *item)
{
    const char *name = (const char *)item->Key();
    const VeriCompilerDirective *directive = static_cast<const VeriCompilerDirective *>(item->Value());
    if (!name || !directive || Strings::equal(name, "resetall")) return nullptr;
    // Treating wire as absent makes a unit with an explicit `default_nettype wire equal to one
    // with no such directive, both in the comparison and in what gets printed.
    if (Strings::equal(name, "default_nettype") && directive->GetUnsignedValue() == VERI_WIRE) return nullptr;
    return directive;
}

// Looks a directive up by name and applies the same filter, so a missing table, a missing name and
// an entry that is not state all come back as null.
const VeriCompilerDirective *StateDirective(const Map *directives, const char *name)
{
    MapItem *item = directives ? directives->GetItem(name) : nullptr;
    return item ? StateDirective(item) : nullptr;
}

// Prints the directive through its own PrettyPrint and returns a heap copy that the caller must
// release with Strings::free. The text includes the line end those methods write, and it doubles
// as the value by which two directives are compared.
char *DirectiveLine(const VeriCompilerDirective *directive)
{
    std::ostringstream line;
    Node(line, directive, 0);
    return Strings::dup(line.str().c_str());
}

void WriteLine(std::ostream &f, const char *text)
{
    f << text;
    Newline(f);
}

// Names in force that only `resetall takes away ("default_nettype" is set back to wire
// instead, `celldefine and `unconnected_drive have their own ends; the optional directives
// outlive even `resetall, so nothing in one file takes them back).
unsigned ResetOnlyName(const char *name)
{
    return !Strings::equal(name, "default_nettype") && !Strings::equal(name, "celldefine") &&
           !Strings::equal(name, "unconnected_drive") && !VeriCompilerDirective::IsOptionalDirective(name);
}

} // namespace

// The table describes one printed text, so it has to be dropped before another, unrelated text is
// begun; otherwise the first unit there would omit directives that only the earlier text contains.
void veri_print::ForgetPrintedDirectives()
{
    if (!s_in_force) return;
    MapIterator iter;
    // Only the strings are freed during the walk. The entries stay in place, so the iterator is
    // not disturbed, and they go with the map itself.
    for (iter.First(s_in_force); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((char *)item->Key());
        Strings::free((char *)item->Value());
    }
    delete s_in_force;
    // The null pointer lets the next SetInForce start a new table.
    s_in_force = nullptr;
}

// Returns 1 when both tables give the same state. Each pass checks that everything in one table
// has an equal partner in the other; a single pass would miss extras on the other side. With an
// empty table and one holding `celldefine, pass 0 finds nothing to compare and pass 1 returns 0.
unsigned veri_print::SameDirectiveState(const Map *one, const Map *other)
{
    for (unsigned pass = 0; pass < 2; pass++) {
        const Map *from = pass ? other : one, *to = pass ? one : other;
        MapIterator iter;
        for (iter.First(from); MapItem *item = iter.Item(); iter.Next()) {
            const VeriCompilerDirective *directive = StateDirective(item);
            if (!directive) continue;
            const VeriCompilerDirective *match = StateDirective(to, directive->GetName());
            if (!match) return 0;
            // Comparing the printed lines works for every kind of directive value without knowing
            // its class. Both copies are released before the result is acted on, so the early
            // return leaks nothing.
            char *line = DirectiveLine(directive), *match_line = DirectiveLine(match);
            const unsigned same = Strings::equal(line, match_line);
            Strings::free(line);
            Strings::free(match_line);
            if (!same) return 0;
        }
    }
    return 1;
}

// ---- Unit-level routines ----

void VeriModule::PrettyPrintDirectives(std::ostream &f, unsigned) const
{
    // What the unit lacks of the state in force goes first: the directives only `resetall
    // takes back, then those with an end of their own; then whatever the unit has otherwise.
    unsigned reset = 0;
    MapIterator iter;
    // One such directive in force that the unit lacks is enough to call for `resetall. A directive
    // the unit has with another value does not count, since the last loop simply prints the new
    // value over it.
    for (iter.First(s_in_force); MapItem *item = iter.Item(); iter.Next())
        if (ResetOnlyName((const char *)item->Key()) && !StateDirective(_compiler_directives, (const char *)item->Key()))
            reset = 1;
    if (reset) {
        WriteLine(f, "`resetall");
        // The model has to lose what the printed `resetall takes away, and keeps the optional
        // directives. Whatever the unit still needs is then missing from the model, so the last
        // loop prints it again: a `celldefine that was in force and is also wanted by this unit is
        // written anew after the `resetall.
        for (iter.First(s_in_force); MapItem *item = iter.Item(); iter.Next())
            if (!VeriCompilerDirective::IsOptionalDirective((const char *)item->Key())) ForgetInForce(item);
    }
    // Each pair is the name as the tables hold it, without the backquote, and the full text that
    // ends its effect.
    static const char *const ended[][2] = {{"celldefine", "`endcelldefine"},
                                           {"unconnected_drive", "`nounconnected_drive"},
                                           {"default_nettype", "`default_nettype wire"}};
    for (const auto &end : ended) {
        // After a `resetall these names have normally left the model already, so no second ending
        // is printed. With `default_nettype none in force and a unit read under wire,
        // StateDirective gives null and the text is set back to wire.
        if (!InForce(end[0]) || StateDirective(_compiler_directives, end[0])) continue;
        WriteLine(f, end[1]);
        ClearInForce(end[0]);
    }
    // The qualifier of a default discipline is its second word, not a directive of its own.
    const VeriCompilerDirective *qualifier = StateDirective(_compiler_directives, "default_qualifier");
    char *qualifier_line = qualifier ? DirectiveLine(qualifier) : nullptr;
    for (iter.First(_compiler_directives); MapItem *item = iter.Item(); iter.Next()) {
        const VeriCompilerDirective *directive = StateDirective(item);
        if (!directive || directive == qualifier) continue;
        char *line = DirectiveLine(directive);
        const char *in_force = InForce(directive->GetName());
        const unsigned discipline = Strings::equal(directive->GetName(), "default_discipline");
        // The discipline's own line does not contain the qualifier, so it can be unchanged while
        // the second word differs. This test forces the directive out again in that case.
        const unsigned qualified = discipline && qualifier_line && !Strings::equal(InForce("default_qualifier"), qualifier_line);
        // Only a difference is written: a second unit with the same `timescale as the first finds
        // an equal line in the model and prints nothing.
        if (!in_force || !Strings::equal(in_force, line) || qualified) {
            if (discipline && qualifier) {
                f << "`" << directive->GetName() << " ";
                Node(f, directive->GetExprValue(), 0);
                f << " " << PrintToken(qualifier->GetUnsignedValue());
                Newline(f);
                // The qualifier is recorded under its own name although it was printed as part of
                // the discipline, so that the next unit can be compared against it.
                SetInForce("default_qualifier", qualifier_line);
            } else {
                // No Newline follows, because the line made by DirectiveLine already carries its
                // end.
                f << line;
            }
            // For a discipline the line is stored without its qualifier, the same form that the
            // next unit's line will have when the two are compared.
            SetInForce(directive->GetName(), line);
        }
        Strings::free(line);
    }
    Strings::free(qualifier_line);
}

// Must follow PrettyPrintDirectives for the same unit, which has put these directives in force if
// the unit has them. That is why the unit's own table decides here and the model is not asked.
void VeriModule::PrettyPrintDirectivesEnd(std::ostream &f, unsigned) const
{
    // A cell or a pull reaches no further than its unit, as the source usually has it.
    if (StateDirective(_compiler_directives, "celldefine")) {
        WriteLine(f, "`endcelldefine");
        // Text and model change together: with the entry gone, a following cell unit opens its own
        // `celldefine again, and a following plain unit has nothing left to end.
        ClearInForce("celldefine");
    }
    if (StateDirective(_compiler_directives, "unconnected_drive")) {
        WriteLine(f, "`nounconnected_drive");
        ClearInForce("unconnected_drive");
    }
}

void VeriModule::PrettyPrintHeaderComments(std::ostream &f, unsigned) const
{
    if (_print_comments_off || !_id || !_items || !_items->Size()) return;
    const Array *comments = GetComments();
    const VeriTreeNode *first = static_cast<const VeriTreeNode *>(_items->At(0));
    if (!comments || !first) return;
    const unsigned file = LineFile::FileId(_id->Linefile());
    // Line numbers can be compared only within one file, so a first item that comes from another
    // file, such as an included one, gives no usable range.
    if (LineFile::FileId(first->Linefile()) != file) return;
    const unsigned from = LineFile::LineNumber(_id->Linefile());
    const unsigned to = LineFile::LineNumber(first->Linefile());
    for (unsigned i = 0; i < comments->Size(); i++) {
        const VeriCommentNode *comment = static_cast<const VeriCommentNode *>(comments->At(i));
        if (!comment || LineFile::FileId(comment->Linefile()) != file) continue;
        const unsigned line = LineFile::LineNumber(comment->Linefile());
        if (line < from || line > to) continue;
        const char *text = comment->GetCommentString();
        f << (text ? text : "");
        if (comment->IsBlockComment()) f << " ";
    }
}

// Writes only what stands between the parentheses; the caller writes those, so a list that exists
// but is empty prints as "()". ANSI declarations take a line each, while plain port expressions
// run on and are broken at the list limit.
void VeriModule::PrettyPrintPortList(std::ostream &f, unsigned level) const
{
    if (!_ports || !_ports->Size()) return;
    const unsigned n = _ports->Size();
    if (HasAnsiPorts()) {
        unsigned ended = 0;
        for (unsigned i = 0; i < n; i++) {
            const VeriExpression *port = static_cast<const VeriExpression *>(_ports->At(i));
            const unsigned last = i + 1 == n;
            if (!port) {
                // An empty position still gets its comma, as dropping it would shift the ports
                // after it.
                if (!last) f << ", ";
                ended = 0;
                continue;
            }
            const VeriAnsiPortDecl *decl = port->AsAnsiPortDecl();
            if (!decl) {
                // A port expression among ANSI declarations prints as itself.
                Node(f, port, level);
                if (!last) f << ", ";
                ended = 0;
                continue;
            }
            // The result says whether the declaration's trailing comments ended the line. Handing
            // it to the next call keeps that one from starting another line and leaving a blank
            // one between them.
            ended = (unsigned)PrettyPrintAnsiPortDecl(decl, f, level, ended, last, _library ? 0 : 1);
        }
        return;
    }
    const unsigned limit = PrintListLimit();
    for (unsigned i = 0; i < n; i++) {
        const VeriExpression *port = static_cast<const VeriExpression *>(_ports->At(i));
        const unsigned last = i + 1 == n;
        unsigned ended = 0;
        if (port) {
            port->PrettyPrintPreComments(f, level + 1);
            // The comments around the port are printed separately here, so they are switched off
            // while the port itself prints, or they would appear twice. The earlier value is put
            // back rather than zero, so that comments switched off by a caller stay off.
            const unsigned saved = _print_comments_off;
            _print_comments_off = 1;
            Inline(f, port, level);
            _print_comments_off = saved;
            // The trailing comments are held in a buffer because the place of the comma depends on
            // whether they end the line.
            std::ostringstream trailing;
            ended = (unsigned)port->PrettyPrintPostComments(trailing, level + 1, 0);
            if (!last) {
                if (ended && !port->IsPortOpen()) f << ", " << trailing.str();
                else f << trailing.str() << ", ";
            } else {
                f << trailing.str();
            }
        } else if (!last) {
            f << ", ";
        }
        // With a limit of 4 the line is broken after the fourth and eighth ports. The last port
        // gets no break, nor does one whose comment has already ended the line.
        if (!last && !ended && !((i + 1) % limit)) {
            Newline(f);
            f << PrintLevel(level + 1);
        }
    }
}

// Prints one ANSI declaration and returns whether its trailing comments ended the line, which the
// caller passes back as ended for the next declaration. The separator is written here too, unless
// last is set.
int VeriModule::PrettyPrintAnsiPortDecl(const VeriAnsiPortDecl *decl, std::ostream &f, unsigned level, unsigned ended,
                                        unsigned last, unsigned)
{
    if (!ended) {
        Newline(f);
        f << PrintLevel(level);
    }
    // A comment on the port's own line reads back as a comment after it: a block comment
    // before the port ends its line, so that it stays before the port.
    std::ostringstream pre;
    decl->PrettyPrintPreComments(pre, level);
    const std::string pre_text = pre.str();
    f << pre_text;
    const size_t last_text = pre_text.find_last_not_of(' ');
    if (last_text != std::string::npos && pre_text[last_text] != '\n') {
        Newline(f);
        f << PrintLevel(level);
    }
    PrettyPrintAttributes(decl, f, level);
    if (decl->IsLocal()) f << PrintToken(VERI_LOCAL) << " ";
    const unsigned dir = decl->GetDir();
    if (dir) f << PrintToken(dir) << " ";
    // The direction holds a single token, so a const ref port is stored as const and its second
    // word is added here.
    if (dir == VERI_CONST) f << PrintToken(VERI_REF) << " ";
    const VeriDataType *type = decl->GetDataType();
    const unsigned kind = decl->GetKind();
    if (kind && kind != VERI_VIRTUAL) f << PrintToken(kind) << " ";
    if (type && !veri_print::DisciplinedPortType(f, type, dir, level)) Node(f, type, level);
    const Array *ids = decl->GetIds();
    if (ids) {
        for (unsigned i = 0; i < ids->Size(); i++) {
            if (i) f << ", ";
            ListBreak(f, i, level);
            const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
            if (!id) continue;
            // An identifier prints in full if it has no initial value, is a sequence or property
            // formal, or has the very type object of this declaration. Otherwise only its name and
            // dimensions are written, and the initial value is left out.
            if (!id->GetInitialValue() || id->IsSeqPropertyFormal() || id->GetEffectiveDataType() == type) {
                Node(f, id, level + 1);
                continue;
            }
            WriteName(f, id->Name());
            if (const VeriRange *dims = id->GetDimensions()) {
                f << " [";
                Node(f, dims, level + 1);
                f << "]";
            }
        }
    }
    PrettyPrintPragmaAttributes(decl, f, level);
    // Its trailing comments go before the separator: after it they would read back as the
    // next declaration's.
    // After the last name's own comments they follow without a blank, as they read back.
    std::ostringstream trailing;
    const int line_ended = decl->PrettyPrintPostComments(trailing, level, 1);
    const VeriTreeNode *last_id = ids && ids->Size() ? static_cast<const VeriTreeNode *>(ids->At(ids->Size() - 1)) : nullptr;
    const std::string text = trailing.str();
    f << (last_id && last_id->GetComments() && !text.empty() && text[0] == ' ' ? text.substr(1) : text);
    if (!last) f << ", ";
    return line_ended;
}

// ---- Units ----

void VeriModule::PrettyPrint(std::ostream &f, unsigned level) const
{
    // Returning before the first Newline keeps an empty compilation unit from leaving even a blank
    // line.
    if (IsCompilationUnit() && (!_items || !_items->Size())) return;
    Newline(f);
    // A protected module leaves only this marker. Its directives are not printed either, so the
    // model stays as the previous unit left it.
    if (IsProtected()) {
        f << "// protected rtl ";
        Newline(f);
        return;
    }
    // Set before the directives, since they too are printed under the unit's mode and scope.
    UnitModeScope mode(this, _scope, 1);
    PrettyPrintDirectives(f, level);
    if (IsCompilationUnit()) {
        Items(f, _items, level);
    } else {
        // Primitives share this class with modules, so the kind of the identifier decides between
        // them, both for the keyword here and for the end keyword below.
        const unsigned is_udp = _id && _id->GetClassId() == ID_VeriUdpId;
        const unsigned is_extern = GetQualifier(VERI_EXTERN);
        f << PrintLevel(level);
        PrettyPrintPreComments(f, level);
        PrettyPrintAttributes(this, f, level);
        if (is_extern) f << PrintToken(VERI_EXTERN) << " ";
        f << (is_udp ? "primitive " : "module ");
        if (GetQualifier(VERI_STATIC)) f << PrintToken(VERI_STATIC) << " ";
        if (GetQualifier(VERI_AUTOMATIC)) f << PrintToken(VERI_AUTOMATIC) << " ";
        Node(f, _id, level);
        f << " ";
        if (_header_items && _header_items->Size()) {
            Newline(f);
            Items(f, _header_items, level + 1);
        }
        if (_parameter_ports) {
            f << "#(";
            PrettyPrintList(_parameter_ports, f, level + 1, nullptr);
            f << ") ";
        }
        // No list at all prints no parentheses, whereas an empty list prints "()".
        if (_ports) {
            f << "(";
            PrettyPrintPortList(f, level + 1);
            f << ") ";
        }
        PrettyPrintPragmaAttributes(this, f, level);
        PrettyPrintHeaderComments(f, level);
        f << ";";
        Newline(f);
        Items(f, _items, level + 1);
        WriteUnitTail(f, this, level, is_udp ? VERI_ENDPRIMITIVE : VERI_ENDMODULE, is_extern);
    }
    PrettyPrintDirectivesEnd(f, level);
    Newline(f);
    Newline(f);
}

namespace {

// Interface and program: the module's form without directives or mode change.
void WriteInterfaceOrProgram(std::ostream &f, const VeriModule *unit, unsigned level, unsigned keyword,
                             unsigned end_token, const Array *header_items, const Array *parameter_ports,
                             const Array *ports, const Array *items, const VeriIdDef *id)
{
    Newline(f);
    // Directive lines end with a line end, so they go before the indentation of the header. They
    // are skipped for a protected unit, which returns just below without reaching
    // PrettyPrintDirectivesEnd.
    if (!unit->IsProtected()) unit->PrettyPrintDirectives(f, level);
    f << VeriNode::PrintLevel(level);
    if (Protected(f, unit)) return;
    unit->PrettyPrintPreComments(f, level);
    VeriTreeNode::PrettyPrintAttributes(unit, f, level);
    const unsigned is_extern = unit->GetQualifier(VERI_EXTERN);
    if (is_extern) f << VeriNode::PrintToken(VERI_EXTERN) << " ";
    f << VeriNode::PrintToken(keyword) << " ";
    // The lifetime decides that of the unit's variables, so the print keeps it.
    if (unit->GetQualifier(VERI_STATIC)) f << VeriNode::PrintToken(VERI_STATIC) << " ";
    if (unit->GetQualifier(VERI_AUTOMATIC)) f << VeriNode::PrintToken(VERI_AUTOMATIC) << " ";
    Node(f, id, level);
    f << " ";
    if (header_items) VeriTreeNode::PrettyPrintList(header_items, f, level, nullptr);
    if (parameter_ports) {
        f << "#(";
        VeriTreeNode::PrettyPrintList(parameter_ports, f, level + 1, nullptr);
        f << ") ";
    }
    if (ports) {
        f << "(";
        unit->PrettyPrintPortList(f, level + 1);
        f << ") ";
    }
    VeriTreeNode::PrettyPrintPragmaAttributes(unit, f, level);
    unit->PrettyPrintHeaderComments(f, level);
    f << ";";
    Newline(f);
    Items(f, items, level + 1);
    // The end keyword is written before the closing directives, so `endcelldefine comes after the
    // unit it applies to.
    WriteUnitTail(f, unit, level, end_token, is_extern);
    unit->PrettyPrintDirectivesEnd(f, level);
    Newline(f);
    Newline(f);
}

} // namespace

void VeriInterface::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The helper is a free function, so the lists are handed over as arguments; the two keywords
    // are all that sets an interface apart from a program.
    WriteInterfaceOrProgram(f, this, level, VERI_INTERFACE, VERI_ENDINTERFACE, _header_items, _parameter_ports, _ports,
                            _items, _id);
}

void VeriProgram::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteInterfaceOrProgram(f, this, level, VERI_PROGRAM, VERI_ENDPROGRAM, _header_items, _parameter_ports, _ports,
                            _items, _id);
}

void VeriPackage::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (IsConvertedPackage()) return;
    if (IsCompilationUnit() && (!_items || !_items->Size())) return;
    Newline(f);
    f << PrintLevel(level);
    // This return comes before the mode is changed and before any directive is printed, so a
    // protected package alters neither the reader's statics nor the directive model.
    if (Protected(f, this)) return;
    UnitModeScope mode(this, _scope, 0);
    PrettyPrintPreComments(f, level);
    PrettyPrintDirectives(f, level);
    // A compilation unit has no keyword or name in the language: its items are written bare and at
    // the outer level instead of one level in.
    if (IsCompilationUnit()) {
        Items(f, _items, level);
    } else {
        PrettyPrintAttributes(this, f, level);
        f << PrintToken(VERI_PACKAGE) << " ";
        if (GetQualifier(VERI_STATIC)) f << PrintToken(VERI_STATIC) << " ";
        if (GetQualifier(VERI_AUTOMATIC)) f << PrintToken(VERI_AUTOMATIC) << " ";
        Node(f, _id, level);
        f << " ";
        PrettyPrintPragmaAttributes(this, f, level);
        PrettyPrintHeaderComments(f, level);
        f << ";";
        Newline(f);
        Items(f, _items, level + 1);
        WriteUnitTail(f, this, level, VERI_ENDPACKAGE, 0);
        // Reached by named packages only. After a compilation unit a `celldefine stays in force in
        // both text and model, and the next unit that lacks it writes the ending through
        // PrettyPrintDirectives.
        PrettyPrintDirectivesEnd(f, level);
    }
    Newline(f);
    Newline(f);
}

// Prints several compilation units as one run of items. The array must hold at least one unit and
// a non-null first one. Only the first unit's directives are written, so the units have to share
// one directive state, which is what SameDirectiveState tests.
void veri_print::PrintCompilationUnits(std::ostream &f, unsigned level, const Array &units)
{
    const VeriModule *first = static_cast<const VeriModule *>(units.At(0));
    Newline(f);
    f << VeriNode::PrintLevel(level);
    {
        // Confined to its own block, so the first unit's mode is put back before the loop sets a
        // mode for each unit in turn, the first included.
        UnitModeScope mode(first, first->LocalScope(), 0);
        first->PrettyPrintPreComments(f, level);
        first->PrettyPrintDirectives(f, level);
    }
    for (unsigned i = 0; i < units.Size(); i++) {
        const VeriModule *unit = static_cast<const VeriModule *>(units.At(i));
        UnitModeScope mode(unit, unit->LocalScope(), 0);
        Items(f, unit->GetItems(), level);
    }
    Newline(f);
    Newline(f);
}

void VeriChecker::PrettyPrint(std::ostream &f, unsigned level) const
{
    Newline(f);
    // As with interfaces, the directives precede the indentation and are left out for a protected
    // checker. No mode is set here, so a checker prints under whatever mode the caller has in
    // effect.
    if (!IsProtected()) PrettyPrintDirectives(f, level);
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    f << PrintToken(VERI_CHECKER) << " ";
    Node(f, _id, level);
    f << " ";
    if (_ports) {
        f << "(";
        PrettyPrintPortList(f, level + 1);
        f << ") ";
    }
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintHeaderComments(f, level);
    f << ";";
    Newline(f);
    Items(f, _items, level + 1);
    WriteUnitTail(f, this, level, VERI_ENDCHECKER, 0);
    PrettyPrintDirectivesEnd(f, level);
    Newline(f);
    Newline(f);
}

// A class can stand inside another unit, so it writes no directives and changes no mode: those of
// the surrounding text apply.
void VeriClass::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    const unsigned is_interface = GetQualifier(VERI_INTERFACE);
    if (GetQualifier(VERI_VIRTUAL)) f << PrintToken(VERI_VIRTUAL) << " ";
    if (is_interface) f << PrintToken(VERI_INTERFACE) << " ";
    f << PrintToken(VERI_CLASS) << " ";
    if (GetQualifier(VERI_STATIC)) f << PrintToken(VERI_STATIC) << " ";
    if (GetQualifier(VERI_AUTOMATIC)) f << PrintToken(VERI_AUTOMATIC) << " ";
    Node(f, _id, level);
    f << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    if (_parameter_decls) {
        f << "#(";
        PrettyPrintList(_parameter_decls, f, level + 1, nullptr);
        f << ") ";
    }
    if (_base_class_name) {
        f << PrintToken(VERI_EXTENDS) << " ";
        Node(f, _base_class_name, level);
        f << " ";
    }
    if (_interface_classes && _interface_classes->Size()) {
        // The same list takes a different keyword by kind: an interface class extends other
        // interface classes, while an ordinary class implements them. An ordinary class with a
        // base and one interface prints as "class C extends B implements I".
        f << PrintToken(is_interface ? VERI_EXTENDS : VERI_IMPLEMENTS) << " ";
        PrettyPrintList(_interface_classes, f, 0, nullptr);
    }
    f << ";";
    Newline(f);
    Items(f, _items, level + 1);
    // The class's own comments are those the reader gave it at its end (a comment on the
    // header line goes to the first item).
    f << PrintLevel(level) << PrintToken(VERI_ENDCLASS);
    CommentsAfterEnd(f, this, level, 1);
}

// ---- Directives and timeunits ----

void VeriCompilerDirective::PrettyPrint(std::ostream &f, unsigned) const
{
    // The stored name has no backquote, which is why the tables are searched with plain names. The
    // line end written here, as in the other directive classes, is what DirectiveLine relies on
    // for a complete line.
    f << "`" << (_name ? _name : "");
    Newline(f);
}

void VeriCompilerDirectiveDouble::PrettyPrint(std::ostream &f, unsigned) const
{
    f << "`" << (_name ? _name : "") << " " << _value;
    Newline(f);
}

void VeriCompilerDirectiveExpr::PrettyPrint(std::ostream &f, unsigned) const
{
    f << "`" << (_name ? _name : "") << " ";
    Node(f, _value, 0);
    Newline(f);
}

void VeriCompilerDirectiveString::PrettyPrint(std::ostream &f, unsigned) const
{
    f << "`" << (_name ? _name : "") << " " << (_value ? _value : "");
    Newline(f);
}

void VeriCompilerDirectiveUnsigned::PrettyPrint(std::ostream &f, unsigned) const
{
    f << "`" << (_name ? _name : "") << " ";
    // The value is either a token or a plain number, and the flag says which: a token value of
    // VERI_WIRE prints as the word wire, not as its code.
    if (_is_token) f << PrintToken(_value);
    else f << _value;
    Newline(f);
}

void VeriTimeUnit::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    f << PrintToken(_type) << " ";
    Node(f, _literal, level);
    // The precision is optional: with it the text reads like "timeunit 1ns / 1ps;", without it the
    // slash is left out as well.
    if (_precision) {
        f << " / ";
        Node(f, _precision, level);
    }
    PrettyPrintPragmaAttributes(this, f, level);
    f << "; ";
    PrettyPrintPostComments(f, level, 1);
}

// ---- Configuration rules ----

namespace {

// The entries are plain strings, not tree nodes, so they are written directly and null ones are
// skipped. The keyword is written even for a missing or empty list, giving a rule that names no
// libraries.
void WriteLiblist(std::ostream &f, const Array *liblist)
{
    f << VeriNode::PrintToken(VERI_LIBLIST) << " ";
    if (!liblist) return;
    for (unsigned i = 0; i < liblist->Size(); i++)
        if (const char *name = static_cast<const char *>(liblist->At(i))) f << name << " ";
}

// An instance or cell rule: the keyword, the name, then the use clause or else the liblist.
void WriteConfigRule(std::ostream &f, unsigned keyword, const VeriTreeNode *name, const VeriTreeNode *use_clause,
                     const Array *liblist, unsigned level)
{
    f << VeriNode::PrintLevel(level) << VeriNode::PrintToken(keyword) << " ";
    Node(f, name, level);
    f << " ";
    // The language allows one of the two in a rule, so a use clause takes precedence and the
    // liblist is not looked at.
    if (use_clause) Node(f, use_clause, level);
    else WriteLiblist(f, liblist);
    f << ";";
    Newline(f);
}

} // namespace

void VeriDefaultConfig::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level) << PrintToken(VERI_DEFAULT) << " ";
    // A default rule selects no instance or cell by name, so it has only a liblist and does not go
    // through WriteConfigRule.
    WriteLiblist(f, _liblist);
    f << ";";
    Newline(f);
}

void VeriInstanceConfig::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteConfigRule(f, VERI_INSTANCE, _inst_name, _use_clause, _liblist, level);
}

void VeriCellConfig::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteConfigRule(f, VERI_CELL, _cell_name, _use_clause, _liblist, level);
}

void VeriUseClause::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintToken(VERI_USE) << " ";
    Node(f, _cell_name, level);
    if (_param_assigns) {
        f << " #(";
        PrettyPrintExprList(_param_assigns, f, level + 1);
        f << ") ";
    }
    // The suffix states that the name is that of a configuration and not of a cell, as in "use
    // lib.top : config".
    if (_is_config) f << " : " << PrintToken(VERI_CONFIG);
    f << " ";
}

// ---- Configurations ----

void VeriConfiguration::PrettyPrint(std::ostream &f, unsigned level) const
{
    Newline(f);
    if (!IsProtected()) PrettyPrintDirectives(f, level);
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    UnitModeScope mode(this, _scope, 0);
    PrettyPrintPreComments(f, level);
    f << PrintToken(VERI_CONFIG) << " ";
    Node(f, _id, level);
    f << " ;";
    Newline(f);
    // The order is fixed by the language: local parameters first, then the design statement, then
    // the rules.
    Items(f, _items, level + 1);
    if (_design_clauses && _design_clauses->Size()) {
        f << PrintLevel(level + 1) << PrintToken(VERI_DESIGN) << " ";
        // All top cells go into a single design statement, as in "design lib.a lib.b ;".
        for (unsigned i = 0; i < _design_clauses->Size(); i++) {
            Node(f, static_cast<const VeriTreeNode *>(_design_clauses->At(i)), level + 1);
            f << " ";
        }
        f << ";";
        Newline(f);
    }
    Items(f, _rules, level + 1);
    // The remaining comments are written here directly, since a configuration does not use
    // WriteUnitTail; they must come before the end keyword to stay inside the unit.
    PrettyPrintPostComments(f, level, 0);
    f << PrintLevel(level) << PrintToken(VERI_ENDCONFIG);
    Newline(f);
    PrettyPrintDirectivesEnd(f, level);
    Newline(f);
    Newline(f);
}

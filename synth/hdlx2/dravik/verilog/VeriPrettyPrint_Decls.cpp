// Source text of Verilog declarations: data, net and port declarations, subprograms and
// their headers, DPI declarations, clocking blocks, imports and exports, let, modports,
// operator bindings, and the small forms shared with module items (drive strengths,
// delay values, net or variable assignments).
#include <ostream>

#include "Array.h"
#include "VeriAms.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriPrettyPrint_Util.h"
#include "VeriTokens.h"

using namespace veri_print;

namespace {

// Names the form of declaration a list of identifiers belongs to. DeclaredElsewhere uses it to
// pick the identifiers written by name alone, and WriteIdList uses it to decide whether such a
// name keeps its dimensions and where lines break.
enum class IdListKind { Data, Net, AnsiPort };

// The identifier of a non-ANSI port whose type and initial value another declaration
// gives: only its name (and dimensions) are printed here.
unsigned DeclaredElsewhere(const VeriIdDef *id, const VeriDataType *type, IdListKind kind)
{
    // The comparison is between type nodes, not between their contents: an identifier whose
    // effective type is the very node this declaration prints is written in full. A different node
    // with the same text goes on to the tests below.
    if (id->GetEffectiveDataType() == type) return 0;
    // An ANSI port with another type is reduced to its name just when it has an initial value and
    // is no sequence or property formal. The port tests further down never apply to this kind.
    if (kind == IdListKind::AnsiPort) return id->GetInitialValue() && !id->IsSeqPropertyFormal();
    if (!id->IsPort()) return 0;
    // The name-only branch of WriteIdList leaves the initial value out, so a value given by
    // another declaration is not written a second time.
    if (id->GetInitialValue()) return 1;
    if (!id->GetDimensions()) return 0;
    if (VeriNode::IsAms()) return 1;
    // Outside AMS, a port with dimensions but no value is reduced to its name in a net declaration
    // whose type has no packed dimension. In a data declaration the same port is written in full.
    return kind == IdListKind::Net && (!type || !type->PackedDimensionCount());
}

// Each identifier takes one of three paths: a prototype prints through its own node, one declared
// elsewhere prints as a bare name, and the rest print in full with dimensions and value. The type
// may be null; it serves for comparison and is not printed here, so the caller writes it first.
void WriteIdList(std::ostream &f, const Array *ids, const VeriDataType *type, unsigned level, IdListKind kind)
{
    if (!ids) return;
    const unsigned limit = VeriTreeNode::PrintListLimit();
    for (unsigned i = 0; i < ids->Size(); i++) {
        if (i) f << ", ";
        ListBreak(f, i, level);
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
        if (!id) continue;
        // A modport item answers for its actual, whose declaration parts are printed there.
        if (id->IsPrototypeId()) {
            Node(f, id, level + 1);
            continue;
        }
        if (DeclaredElsewhere(id, type, kind)) {
            WriteName(f, id->Name());
            const VeriRange *dims = id->GetDimensions();
            // A net list drops the dimensions of a name declared elsewhere, and so does a data
            // list in AMS. An ANSI port keeps them.
            if (dims && kind != IdListKind::Net && !(kind == IdListKind::Data && VeriNode::IsAms())) {
                f << " [";
                Node(f, dims, kind == IdListKind::AnsiPort ? level + 1 : level);
                f << "]";
            }
            continue;
        }
        // An identifier with an initial value starts a line of its own, except the first and those
        // at multiples of the limit, for which ListBreak above has already been called. With a
        // limit of 4, entries 1, 2, 3 and 5 can get a break here, while 0 and 4 cannot.
        if (kind != IdListKind::AnsiPort && i && id->GetInitialValue() && i % limit) {
            Newline(f);
            f << VeriNode::PrintLevel(level + 1);
        }
        Node(f, id, level + 1);
    }
}

// A disciplined type given with a direction: discipline first, then the type keyword.
unsigned WriteDisciplinedPortType(std::ostream &f, const VeriDataType *type, unsigned dir, unsigned level)
{
    // The result tells the caller who prints the type: 0 means nothing was written and the caller
    // must print it, 1 means the type is complete. This test therefore has to come before the
    // first output.
    if (!type || !dir || type->GetClassId() != ID_VeriDisciplinedType) return 0;
    Node(f, static_cast<const VeriDisciplinedType *>(type)->GetDisciplineName(), level);
    f << " ";
    // Each optional piece brings its own trailing space, so a missing one leaves no gap.
    // Discipline electrical with keyword wire and range 3:0 gives "electrical wire [3:0] ". The
    // direction itself is left to the caller.
    if (type->GetTypeKeyword()) f << VeriNode::PrintToken(type->GetTypeKeyword()) << " ";
    if (type->GetSigning()) f << VeriNode::PrintToken(type->GetSigning()) << " ";
    if (const VeriRange *dims = type->GetPackedDimensions()) {
        f << "[";
        Node(f, dims, level);
        f << "] ";
    }
    return 1;
}

// A single delay that reads back without parentheses: a number, a time literal or a
// (package-scoped) name. An interconnect declaration admits only this bare form.
unsigned IsBareDelayValue(const VeriExpression *delay)
{
    if (!delay) return 0;
    switch (delay->GetClassId()) {
    // A negative number is an expression with a sign, so it keeps its parentheses: 5 may print as
    // "#5", while -5 has to print as "#(-5)".
    case ID_VeriIntVal: return delay->Integer() >= 0;
    case ID_VeriRealVal:
    case ID_VeriTimeLiteral:
    case ID_VeriIdRef:
    case ID_VeriScopeName: return 1;
    default: return delay->IsStepLiteral();
    }
}

// Writes one delay with its leading "#" and a trailing space, or nothing for a null array. A
// single step literal is written bare in every case, and other simple values just when bare_value
// is set. Values 2 and 3 give "#(2,3) ".
void WriteDelay(std::ostream &f, const Array *delay, unsigned level, unsigned bare_value = 0)
{
    if (!delay) return;
    // Stays null for an empty array and for two or more values, which sends both to the
    // parenthesised form below.
    const VeriExpression *only = delay->Size() == 1 ? static_cast<const VeriExpression *>(delay->At(0)) : nullptr;
    if (only && (only->IsStepLiteral() || (bare_value && IsBareDelayValue(only)))) {
        f << "#";
        Node(f, only, level);
        f << " ";
        return;
    }
    f << "#(";
    DelayValues(f, delay, level + 1);
    f << ") ";
}

} // namespace

namespace veri_print {
// Leaves bare_value at 0, so a caller from outside gets parentheses around everything but a single
// step literal.
void Delay(std::ostream &f, const Array *delay, unsigned level) { WriteDelay(f, delay, level); }
// Writes the values without "#" or parentheses, which lets a caller put its own frame around them.
// A null array writes nothing.
void DelayValues(std::ostream &f, const Array *delay, unsigned level)
{
    for (unsigned i = 0; delay && i < delay->Size(); i++) {
        if (i) f << ",";
        ListBreak(f, i, level);
        DelayValue(f, static_cast<const VeriExpression *>(delay->At(i)), level, 1);
    }
}
unsigned DisciplinedPortType(std::ostream &f, const VeriDataType *type, unsigned dir, unsigned level)
{
    return WriteDisciplinedPortType(f, type, dir, level);
}
} // namespace veri_print

// ---- Data declarations ----

void VeriDataDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintWithoutComments(f, level);
    // The pragma comment stands before the terminator: the reader gives a pragma comment
    // to the item it reads it in, and one after ";" would go to the next item.
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ; ";
    PrettyPrintPostComments(f, level, 1);
}

void VeriDataDecl::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    const unsigned dir = GetDir();
    if (dir) f << PrintToken(dir) << " ";
    // 'const ref' is one direction: the qualifiers come after both words. 'var' comes after the
    // lifetime ('static var int x'), the order every place reads.
    if (dir == VERI_CONST) f << PrintToken(VERI_REF) << " ";
    // The order of this table is the order of the words in the output, so a new qualifier must go
    // in at the place the grammar expects it. 'static' and 'var' together give "static var ".
    static const unsigned qualifiers[] = {VERI_IMPORT,    VERI_EXPORT, VERI_RAND,   VERI_RANDC,     VERI_CONST,
                                          VERI_PROTECTED, VERI_LOCAL,  VERI_STATIC, VERI_AUTOMATIC, VERI_VAR};
    for (unsigned q : qualifiers)
        if (GetQualifier(q)) f << PrintToken(q) << " ";
    if (GetQualifier(VERI_VIRTUAL) && !IsTypedefDecl()) f << PrintToken(VERI_VIRTUAL) << " ";
    // Just these kinds start with a keyword of their own. Any other declaration goes straight from
    // its qualifiers to its type.
    switch (_decl_type) {
    case VERI_PARAMETER:
    case VERI_SPECPARAM:
    case VERI_GENVAR:
    case VERI_LOCALPARAM:
    case VERI_TYPEDEF:
    case VERI_NETTYPE:
        f << PrintToken(_decl_type) << " ";
        break;
    default:
        break;
    }
    // Exactly one of three sources gives the type text: the disciplined form, the type node, or,
    // for a typedef of one name without a type, the kind recorded on the identifier.
    if (!WriteDisciplinedPortType(f, _data_type, dir, level)) {
        if (_data_type) {
            Node(f, _data_type, level);
        } else if (_decl_type == VERI_TYPEDEF && _ids.Size() == 1 && _ids.At(0)) {
            // A forward type declaration.
            switch (static_cast<const VeriIdDef *>(_ids.At(0))->GetType()) {
            // The keyword comes from the identifier since there is no type node to ask. For a
            // class C the line becomes "typedef class C ;", with "typedef" written above and the
            // name by the list below.
            case VERI_ENUM:
            case VERI_STRUCT:
            case VERI_UNION:
            case VERI_CLASS:
            case VERI_COVERGROUP: f << PrintToken(static_cast<const VeriIdDef *>(_ids.At(0))->GetType()) << " "; break;
            // An interface class needs both words, because "interface" alone would not name a
            // class type.
            case VERI_INTERFACE: f << PrintToken(VERI_INTERFACE) << " " << PrintToken(VERI_CLASS) << " "; break;
            // A forward typedef of unknown kind is legal without a keyword, as in "typedef T;".
            default: break;
            }
        }
    }
    WriteIdList(f, &_ids, _data_type, level, IdListKind::Data);
    // The resolution function belongs to a nettype declaration and follows the name, as in
    // "nettype T n with f".
    if (VeriName *resolution_function = GetResolutionFunction()) {
        f << " " << PrintToken(VERI_WITH) << " ";
        Node(f, resolution_function, level + 1);
    }
}

void VeriNetDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    // The net keyword is written here on its own, because strength and 'vectored' or 'scalared'
    // must stand between it and the rest of the type. A declaration without a type is a plain
    // wire.
    f << PrintToken(_data_type ? _data_type->GetTypeKeyword() : (unsigned)VERI_WIRE) << " ";
    // In a net declaration the discipline follows the keyword, the reverse of the order
    // WriteDisciplinedPortType uses for a type with a direction.
    if (_data_type && _data_type->GetClassId() == ID_VeriDisciplinedType) {
        Node(f, static_cast<const VeriDisciplinedType *>(_data_type)->GetDisciplineName(), level);
        f << " ";
    }
    Node(f, _strength, level);
    if (GetQualifier(VERI_VECTORED)) f << PrintToken(VERI_VECTORED) << " ";
    if (GetQualifier(VERI_SCALARED)) f << PrintToken(VERI_SCALARED) << " ";
    // Printing the whole type node would risk repeating the keyword already written. A type with a
    // net type therefore prints its inner data type, and any other prints its signing and packed
    // dimensions piece by piece.
    if (_data_type && _data_type->GetNetType()) {
        Node(f, _data_type->GetDataType(), level);
    } else if (_data_type) {
        if (_data_type->GetSigning()) f << PrintToken(_data_type->GetSigning()) << " ";
        if (const VeriRange *dims = _data_type->GetPackedDimensions()) {
            f << "[";
            Node(f, dims, level);
            f << "]" << " ";
        }
    }
    // The delay stands after the packed dimensions and before the names, as the grammar wants. The
    // flag asks for the bare form in an interconnect declaration: "#5 " there, "#(5) " for other
    // nets.
    WriteDelay(f, _delay, level, IsInterconnectDecl());
    WriteIdList(f, &_ids, _data_type, level, IdListKind::Net);
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ; ";
    PrettyPrintPostComments(f, level, 1);
}

void VeriClockingSigDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    // A declaration without signals sets the default skews of the clocking block, as in "default
    // input #1step output #2 ;".
    if (!_ids.Size()) f << PrintToken(VERI_DEFAULT) << " ";
    Node(f, _direction, level);
    Node(f, _output_direction, level);
    PrettyPrintList(&_ids, f, level + 1, nullptr);
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ;";
    PrettyPrintPostComments(f, level, 1);
}

// Writes one direction with its skew in the order the grammar reads: direction, edge, then delay
// control, as in "input posedge #2". Edge and direction are optional.
void VeriClockingDirection::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (_direction) f << PrintToken(_direction) << " ";
    if (_edge) f << PrintToken(_edge) << " ";
    Node(f, _control, level);
}

void VeriAnsiPortDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The line break comes first, so each port of a list starts on its own line. No terminator is
    // written, because the port is an element of a list and the list supplies the separators.
    Newline(f);
    f << PrintLevel(level);
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    if (_is_local) f << PrintToken(VERI_LOCAL) << " ";
    if (_dir) f << PrintToken(_dir) << " ";
    if (_dir == VERI_CONST) f << PrintToken(VERI_REF) << " ";
    // A 'virtual' held in this field is not written here; any other qualifier is.
    if (_qualifier && _qualifier != VERI_VIRTUAL) f << PrintToken(_qualifier) << " ";
    if (!WriteDisciplinedPortType(f, _data_type, _dir, level)) Node(f, _data_type, level);
    WriteIdList(f, _ids, _data_type, level, IdListKind::AnsiPort);
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 0);
}

// A drive strength has two parts, as in "(strong0,pull1)"; a charge strength has one, as in
// "(small)", and then the comma is left out too.
void VeriStrength::PrettyPrint(std::ostream &f, unsigned) const
{
    f << "(" << PrintToken(_lval);
    if (_rval) f << "," << PrintToken(_rval);
    f << ")";
}

// Writes "a = b", or just the target when there is no value. The terminator is the caller's, so
// several assignments can share one statement.
void VeriNetRegAssign::PrettyPrint(std::ostream &f, unsigned level) const
{
    Node(f, _lval, level);
    if (_val) {
        f << " " << "=" << " ";
        Node(f, _val, level);
    }
}

// ---- Subprograms ----

namespace {

void WriteClassQualifiers(std::ostream &f, const VeriModuleItem *decl, const VeriName *name)
{
    // A subprogram defined under a hierarchical name, such as one given outside its class, gets
    // none of these words: they belong to its prototype.
    if (name && name->IsHierarchicalName()) return;
    // The table order is the output order, and 'pure' must come directly before 'virtual'.
    static const unsigned qualifiers[] = {VERI_PURE, VERI_VIRTUAL, VERI_PROTECTED, VERI_LOCAL, VERI_AUTOMATIC, VERI_STATIC};
    for (unsigned q : qualifiers)
        if (decl->GetQualifier(q)) f << VeriNode::PrintToken(q) << " ";
}

// A prototype (extern or pure) ends after its header.
unsigned IsPrototypeOnly(const VeriModuleItem *decl)
{
    // This looks at the qualifiers alone. The callers also check that declarations and statements
    // are both absent, so a qualified subprogram with a body is still printed whole.
    return decl->GetQualifier(VERI_EXTERN) || decl->GetQualifier(VERI_PURE);
}

// A body of no statement, or of the one bare null statement that the "; // NOOP" line reads
// back as, so that the printed text prints back to itself.
unsigned IsEmptyBody(const Array *stmts)
{
    if (!stmts || !stmts->Size()) return 1;
    if (stmts->Size() != 1) return 0;
    const VeriModuleItem *only = static_cast<const VeriModuleItem *>(stmts->At(0));
    // A label or an attribute would be lost if the statement were replaced by the NOOP line, so a
    // statement with either counts as a real body.
    if (!only || !only->IsNullStatement() || only->GetLabel() || only->GetAttributes()) return 0;
    const Array *comments = only->GetComments();
    // A NOOP comment is let through because WriteNoop writes it anew; any other comment keeps the
    // statement. A lone ";" thus prints as "; // NOOP", reads back with that comment, and prints
    // the same way again.
    for (unsigned i = 0; comments && i < comments->Size(); i++)
        if (comments->At(i) && !IsNoopComment(static_cast<const VeriCommentNode *>(comments->At(i)))) return 0;
    return 1;
}

// Whether a body of no statement is written as an empty block: Verilog 95 and 2001 require
// a statement there, which a null statement is not; SystemVerilog reads an empty body back as
// the same empty body.
unsigned WritesBlockForNoStatement() { return !VeriNode::IsSystemVerilog(); }

void WriteNoop(std::ostream &f, unsigned level)
{
    // The comment text must stay one that IsNoopComment recognises, or the line would not count as
    // an empty body when printed again.
    f << VeriNode::PrintLevel(level) << "; // NOOP";
    Newline(f);
}

void WriteEmptyBlock(std::ostream &f, unsigned level)
{
    f << VeriNode::PrintLevel(level) << VeriNode::PrintToken(VERI_BEGIN);
    Newline(f);
    f << VeriNode::PrintLevel(level) << VeriNode::PrintToken(VERI_END);
    Newline(f);
}

} // namespace

// The arguments of a C function of the early "extern" form, written so that they read back
// in that form: an argument with an unpacked dimension is "type array [dims] name".
static void WriteCFunctionArgs(std::ostream &f, const Array *args, unsigned level)
{
    for (unsigned i = 0; args && i < args->Size(); i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
        const VeriAnsiPortDecl *decl = arg ? arg->AsAnsiPortDecl() : nullptr;
        if (i) f << ", ";
        if (!decl) continue;
        if (decl->GetDir()) f << VeriNode::PrintToken(decl->GetDir()) << " ";
        Node(f, decl->GetDataType(), level);
        const Array *ids = decl->GetIds();
        // One name per argument is written, the first in the declaration.
        const VeriIdDef *id = ids && ids->Size() ? static_cast<const VeriIdDef *>(ids->At(0)) : nullptr;
        if (!id) continue;
        // The dimension moves in front of the name: an argument a of type int with range 3:0 is
        // written as "int array [3:0] a".
        if (const VeriRange *dims = id->GetDimensions()) {
            // The form takes one dimension.
            f << " array [";
            Node(f, dims, level);
            f << "]";
        }
        f << " " << (id->Name() ? id->Name() : "");
    }
}

void VeriFunctionDecl::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    // An extern function without the subprogram flag is the early C form. Its whole header is
    // written here, without the word "function" and with "void" when there is no return type, and
    // nothing below applies to it.
    if (GetQualifier(VERI_EXTERN) && !IsSubprogramFlagSet()) {
        f << PrintToken(VERI_EXTERN) << " ";
        if (_data_type) Node(f, _data_type, level);
        else f << PrintToken(VERI_VOID) << " ";
        Node(f, _name, level);
        f << "(";
        WriteCFunctionArgs(f, _ansi_io_list, level + 1);
        f << ")";
        return;
    }
    if (IsAnalog()) f << PrintToken(VERI_ANALOG) << " ";
    static const unsigned qualifiers[] = {VERI_IMPORT, VERI_EXPORT, VERI_EXTERN};
    for (unsigned q : qualifiers)
        if (GetQualifier(q)) f << PrintToken(q) << " ";
    if (_name) WriteClassQualifiers(f, this, _name);
    // A DPI declaration gets the keyword in any case; other functions get it when they were
    // recorded as having it.
    if (HasFunctionKeyword() || IsDPIDecl()) f << PrintToken(VERI_FUNCTION) << " ";
    if (GetLifetime()) f << PrintToken(GetLifetime()) << " ";
    Node(f, _data_type, level);
    Node(f, _name, level);
    PrettyPrintPragmaAttributes(this, f, level);
    // A null list means there are no parentheses at all, as for ports declared in the body, while
    // an empty list still prints its pair.
    if (_ansi_io_list) {
        f << "( ";
        PrettyPrintList(_ansi_io_list, f, level + 1, nullptr);
        f << " ) ";
    }
}

void VeriFunctionDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The test comes before the indent, and the function writes its own placeholder line. The task
    // below uses the shared Protected call after the indent instead.
    if (IsProtected()) {
        f << "// protected rtl ";
        Newline(f);
        return;
    }
    f << PrintLevel(level);
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    PrettyPrintWithoutComments(f, level);
    f << " ; ";
    // Without a body or end keyword to hang comments on, a prototype takes the plain trailing
    // comments and stops here.
    if (!_decls && !_stmts && IsPrototypeOnly(this)) {
        PrettyPrintPostComments(f, level, 1);
        return;
    }
    // The stage number runs 0 after the header, 1 after the body and 2 after the end keyword. The
    // three calls must stay in step with the text around them and be given the same first body
    // node.
    SubprogramComments(f, this, FirstBodyNode(), 0, level);
    Items(f, _decls, level + 1);
    // There are three outcomes: real statements are printed, a single bare null statement becomes
    // the NOOP line, and a body of no statement becomes "begin end" outside SystemVerilog. A
    // function with declarations and a null statement array gets no block.
    if (!IsEmptyBody(_stmts)) Items(f, _stmts, level + 1);
    else if (_stmts && _stmts->Size()) WriteNoop(f, level + 1);
    else if ((_stmts || !_decls) && WritesBlockForNoStatement()) WriteEmptyBlock(f, level + 1);
    SubprogramComments(f, this, FirstBodyNode(), 1, level);
    f << PrintLevel(level) << PrintToken(VERI_ENDFUNCTION);
    SubprogramComments(f, this, FirstBodyNode(), 2, level);
}

void VeriTaskDecl::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    // 'forkjoin' comes right after 'extern', the one place the grammar allows it: "extern forkjoin
    // task".
    static const unsigned qualifiers[] = {VERI_IMPORT, VERI_EXPORT, VERI_EXTERN, VERI_FORKJOIN};
    for (unsigned q : qualifiers)
        if (GetQualifier(q)) f << PrintToken(q) << " ";
    if (_name) WriteClassQualifiers(f, this, _name);
    f << PrintToken(VERI_TASK) << " " << PrintToken(GetLifetime()) << " ";
    Node(f, _name, level);
    PrettyPrintPragmaAttributes(this, f, level);
    if (_ansi_io_list) {
        f << "(";
        PrettyPrintList(_ansi_io_list, f, level + 1, nullptr);
        f << ")";
    }
}

void VeriTaskDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    PrettyPrintWithoutComments(f, level);
    f << " ; ";
    if (!_decls && !_stmts && IsPrototypeOnly(this)) {
        PrettyPrintPostComments(f, level, 1);
        return;
    }
    SubprogramComments(f, this, FirstBodyNode(), 0, level);
    Items(f, _decls, level + 1);
    // The same three outcomes as for a function, with one difference: outside SystemVerilog, a
    // task with declarations and a null statement array does get the empty block.
    if (!IsEmptyBody(_stmts)) Items(f, _stmts, level + 1);
    else if (_stmts && _stmts->Size()) WriteNoop(f, level + 1);
    else if (WritesBlockForNoStatement()) WriteEmptyBlock(f, level + 1);
    SubprogramComments(f, this, FirstBodyNode(), 1, level);
    f << PrintLevel(level) << PrintToken(VERI_ENDTASK);
    SubprogramComments(f, this, FirstBodyNode(), 2, level);
}

namespace {

// Writes a DPI declaration up to the point where the subprogram header starts, for example: import
// "DPI-C" pure c_f = . It also writes the indent, leading comments and attributes, which the
// header methods of functions and tasks leave out.
void WriteDpiPrefix(std::ostream &f, const VeriModuleItem *decl, unsigned kind, const char *spec, unsigned property,
                    const char *c_name, unsigned level)
{
    f << VeriNode::PrintLevel(level);
    decl->PrettyPrintPreComments(f, level);
    VeriTreeNode::PrettyPrintAttributes(decl, f, level);
    f << VeriNode::PrintToken(kind) << " \"" << (spec ? spec : "") << "\" ";
    f << VeriNode::PrintToken(property) << " ";
    // Without a C name the "name =" part is dropped, and the C side then goes by the subprogram's
    // own name.
    if (c_name && *c_name) {
        WriteName(f, c_name);
        f << " = ";
    }
}

} // namespace

void VeriDPIFunctionDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteDpiPrefix(f, this, _dpi_kind, _spec_string, _dpi_property, _c_name, level);
    // The qualified call takes the header of the base class alone. A DPI function has no body
    // here, so neither statements nor "endfunction" follow, just the terminator.
    VeriFunctionDecl::PrettyPrintWithoutComments(f, level);
    f << ";";
    Newline(f);
}

void VeriDPITaskDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteDpiPrefix(f, this, _dpi_kind, _spec_string, _dpi_property, _c_name, level);
    // Takes the task header alone, for the same reason as the DPI function above.
    VeriTaskDecl::PrettyPrintWithoutComments(f, level);
    f << ";";
    Newline(f);
}

// ---- Clocking blocks ----

void VeriClockingDecl::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    // As with data declarations, leading comments and attributes are part of this method, so
    // PrettyPrint adds the indent before it and the terminator after it.
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    if (GetQualifier(VERI_DEFAULT)) f << PrintToken(VERI_DEFAULT) << " ";
    if (GetQualifier(VERI_GLOBAL)) f << PrintToken(VERI_GLOBAL) << " ";
    f << PrintToken(VERI_CLOCKING) << " ";
    Node(f, _id, level);
    f << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    Node(f, _clocking_event, level);
}

void VeriClockingDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintWithoutComments(f, level);
    f << ";";
    PrettyPrintPostComments(f, level, 1);
    Items(f, _clocking_items, level + 1);
    // Without an event the declaration is the short form "default clocking cb;", which names an
    // existing block as the default and takes no "endclocking".
    if (_clocking_event) {
        f << PrintLevel(level) << PrintToken(VERI_ENDCLOCKING);
        Newline(f);
    }
}

// ---- Imports, exports, let, modports, operator bindings ----

namespace {

// The item frame: indent, protected test, pre comments, attribute group; the caller
// writes the pieces, then Close writes pragma comment, terminator and line end.
unsigned OpenItem(std::ostream &f, const VeriModuleItem *item, unsigned level)
{
    f << VeriNode::PrintLevel(level);
    // A result of 0 means the item has been dealt with as protected: the caller must return at
    // once and must not call CloseItem, or a stray terminator would follow.
    if (Protected(f, item)) return 0;
    item->PrettyPrintPreComments(f, level);
    VeriTreeNode::PrettyPrintAttributes(item, f, level);
    return 1;
}

void CloseItem(std::ostream &f, const VeriModuleItem *item, unsigned level, const char *terminator)
{
    VeriTreeNode::PrettyPrintPragmaAttributes(item, f, level);
    f << terminator;
    item->PrettyPrintPostComments(f, level, 1);
}

} // namespace

namespace veri_print {
unsigned OpenItemFrame(std::ostream &f, const VeriModuleItem *item, unsigned level) { return OpenItem(f, item, level); }
void CloseItemFrame(std::ostream &f, const VeriModuleItem *item, unsigned level, const char *terminator)
{
    CloseItem(f, item, level, terminator);
}
} // namespace veri_print

void VeriImportDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItem(f, this, level)) return;
    f << PrintToken(VERI_IMPORT) << " ";
    PrettyPrintList(_items, f, level, nullptr);
    CloseItem(f, this, level, " ;");
}

void VeriExportDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItem(f, this, level)) return;
    f << PrintToken(VERI_EXPORT) << " ";
    // An export without items is the wildcard form, which exports everything imported into the
    // package.
    if (_items) PrettyPrintList(_items, f, level, nullptr);
    else f << "*::*";
    CloseItem(f, this, level, " ;");
}

void VeriLetDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItem(f, this, level)) return;
    f << PrintToken(VERI_LET) << " ";
    Node(f, _id, level);
    f << " ";
    // A let without formals has no parentheses, while an empty formal list still prints them.
    if (_ansi_io_list) {
        f << "( ";
        PrettyPrintList(_ansi_io_list, f, level + 1, nullptr);
        f << " ) ";
    }
    if (_expr) {
        f << "= ";
        Node(f, _expr, level);
    }
    CloseItem(f, this, level, " ;");
}

void VeriModport::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItem(f, this, level)) return;
    f << PrintToken(VERI_MODPORT) << " ";
    // One modport statement can declare several modports, as in "modport a (...), b (...);". Each
    // element prints its name and ports, and the terminator comes once, at the end.
    PrettyPrintList(_modport_decls, f, level + 1, nullptr);
    CloseItem(f, this, level, "; ");
}

void VeriModportDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    Node(f, _id, level);
    f << " " << "(";
    // Each port takes all its attributes in the group before it: a pragma comment after a
    // port is read after the port is built (and after its first name, for a list of names).
    unsigned written = 0;
    for (unsigned i = 0; _modport_port_decls && i < _modport_port_decls->Size(); i++) {
        const VeriTreeNode *port = static_cast<const VeriTreeNode *>(_modport_port_decls->At(i));
        // The comma depends on the ports already written, not on the index, so an empty slot
        // leaves no stray comma: null, a, b gives "a, b".
        if (port && written) f << ", ";
        ListBreak(f, i, level + 1);
        if (!port) continue;
        // This must remain a named local: it has to be alive while Inline prints the port, and it
        // ends with the loop pass so that the next port gets its own.
        GroupOnlyScope group_only(port);
        Inline(f, port, level + 1);
        written++;
    }
    f << ")";
}

void VeriOperatorBinding::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItem(f, this, level)) return;
    f << PrintToken(VERI_BIND) << " ";
    // The operator stands between "bind" and "function", as in "bind + function T f(T, T)", where
    // the parentheses hold the operand types without names.
    if (_id) f << PrintToken((unsigned)_id->GetOperatorToken()) << " ";
    f << PrintToken(VERI_FUNCTION) << " ";
    Node(f, _data_type, level);
    Node(f, _func_name, level);
    f << "(";
    PrettyPrintExprList(_formal_types, f, level);
    f << ") ";
    CloseItem(f, this, level, "; ");
}

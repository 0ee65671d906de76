// Source text from Verilog parse trees: the printer's state, the shared operations every
// printer uses (comments, attribute groups, pragma comments, lists and the list limit,
// labels, identifier declarations, constraint items) and the entry points (a node into a
// string, a library unit by unit). The printed forms of the classes are in
// VeriPrettyPrint_Expr.cpp, _Decls.cpp, _Items.cpp, _Stmts.cpp, _Units.cpp and _Sva.cpp.
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>

#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPrettyPrint_Util.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_file.h"
#include "veri_lex.h"

// ---- Printer state (process-wide; one print runs at a time) ----

unsigned VeriTreeNode::_print_comments_off = 0;
unsigned VeriTreeNode::_print_attributes_off = 0;
unsigned VeriTreeNode::_print_list_limit = 0;

unsigned VeriTreeNode::PrintListLimit()
{
    if (!_print_list_limit) {
        _print_list_limit = RuntimeVariables::GetInt("veri_print_max_comma_list_count");
        if (!_print_list_limit) _print_list_limit = 1;
    }
    return _print_list_limit;
}

void VeriTreeNode::ResetPrinterState()
{
    _print_list_limit = 0;
    veri_print::ForgetPrintedDirectives();
}

namespace veri_print {

void Newline(std::ostream &f)
{
    f << '\n';
    f.flush();
}

namespace {

// The analysis mode whose keywords the names of the unit being printed are escaped against:
// that of the innermost begin_keywords version the unit was read under, else the unit's own
// mode (VERILOG_KEEP_MODE).
unsigned s_name_mode = VERILOG_KEEP_MODE;
// While a unit prints: the begin_keywords versions it prints under (0: none) and its mode. A
// word of the scanner's keyword table is escaped exactly where the scanner, reading the print
// back, would take it as a keyword (the reserved-word table of the modes leaves out words that
// only the scanner's sets hold, as uwire under its setting and the AMS words of a later edition).
bool s_name_by_scanner = false;
unsigned s_name_versions = 0;
unsigned s_name_unit_mode = VERILOG_KEEP_MODE;

// Escaping looks at the reader's mode: the names' mode in force while one name is written.
class NameModeScope {
public:
    NameModeScope() : _mode(s_name_mode == VERILOG_KEEP_MODE ? VERILOG_KEEP_MODE : VeriNode::GetAnalysisMode())
    {
        if (_mode != VERILOG_KEEP_MODE) VeriNode::SetAnalysisMode(s_name_mode);
    }
    ~NameModeScope()
    {
        if (_mode != VERILOG_KEEP_MODE) VeriNode::SetAnalysisMode(_mode);
    }
    NameModeScope(const NameModeScope &) = delete;
    NameModeScope &operator=(const NameModeScope &) = delete;

private:
    unsigned _mode;
};

} // namespace

void WriteName(std::ostream &f, const char *name)
{
    if (!name || !*name) return;
    const char first = name[0];
    if (s_name_by_scanner && ((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') || first == '_') &&
        !strchr(name, ' ')) {
        // A keyword's word is legal as it stands but for the keyword sets that reserve it.
        const int keyword = veri_lex::KeywordUnderVersions(name, s_name_versions, s_name_unit_mode);
        if (keyword > 0) {
            f << '\\' << name << ' ';
            return;
        }
        if (!keyword) {
            f << name;
            return;
        }
    }
    NameModeScope mode;
    // Most names are legal as they stand: no copy for them.
    if (!strchr(name, ' ') && !VeriNode::NeedsEscaping(name)) {
        f << name;
        return;
    }
    char *legal = VeriNode::CreateLegalIdentifier(name);
    if (legal) f << legal;
    Strings::free(legal);
}

void WriteMemberName(std::ostream &f, const char *name)
{
    // The keywords that name methods after "." or "::" (obj.new, super.new, C::new, a.and())
    // stand as keywords there.
    for (const char *keyword : {"new", "and", "or", "xor", "unique"})
        if (name && !strcmp(name, keyword)) {
            f << name;
            return;
        }
    WriteName(f, name);
}

void Tok(std::ostream &f, unsigned token) { f << VeriNode::PrintToken(token); }

// Each child printed is a level of the walk: past the stack's bound it is left out.
void Node(std::ostream &f, const VeriTreeNode *node, unsigned level)
{
    if (!node) return;
    VeriWalkLevel walk(node);
    if (walk.Entered()) node->PrettyPrint(f, level);
}

void Inline(std::ostream &f, const VeriTreeNode *node, unsigned level)
{
    if (!node) return;
    VeriWalkLevel walk(node);
    if (walk.Entered()) node->PrettyPrintWithoutComments(f, level);
}

void Items(std::ostream &f, const Array *items, unsigned level)
{
    if (!items) return;
    for (unsigned i = 0; i < items->Size(); i++) Node(f, static_cast<const VeriTreeNode *>(items->At(i)), level);
}

void Args(std::ostream &f, const Array *args, unsigned level)
{
    if (!args) return;
    f << "(";
    VeriTreeNode::PrettyPrintExprList(args, f, level);
    f << ")";
}

void ListBreak(std::ostream &f, unsigned i, unsigned level)
{
    if (i && !(i % VeriTreeNode::PrintListLimit())) {
        Newline(f);
        f << VeriNode::PrintLevel(level + 1);
    }
}

void LoopIndexes(std::ostream &f, const Array *indexes, unsigned level)
{
    for (unsigned i = 0; indexes && i < indexes->Size(); i++) {
        if (i) f << ", ";
        if (const VeriTreeNode *var = static_cast<const VeriTreeNode *>(indexes->At(i)))
            Inline(f, var, level);
    }
}

unsigned Protected(std::ostream &f, const VeriTreeNode *node)
{
    if (!node->IsProtected()) return 0;
    f << "// protected rtl ";
    Newline(f);
    return 1;
}

void TerminatedStatement(std::ostream &f, const VeriTreeNode *stmt, unsigned level, const char *terminator)
{
    if (stmt->IsProtected()) {
        f << VeriNode::PrintLevel(level);
        Protected(f, stmt);
        return;
    }
    Inline(f, stmt, level);
    f << terminator;
    stmt->PrettyPrintPostComments(f, level, 1);
}

const char *PrintedName(const VeriIdDef *id)
{
    if (!id) return nullptr;
    if (id->IsBlockId() && id->HasGeneratedName() && id->GetOriginalName()) return id->GetOriginalName();
    return id->Name();
}

unsigned IsNoopComment(const VeriCommentNode *comment)
{
    const char *text = comment ? comment->GetCommentString() : nullptr;
    return text && (Strings::equal(text, "// NOOP\n") || Strings::equal(text, "// NOOP"));
}

} // namespace veri_print

using namespace veri_print;

// ---- Comments ----

namespace {

// Where a node's comments count from: its own line, or for a module item the line of its
// identifier (unless the starting line is asked for).
LineFileWord ReferenceLocation(const VeriTreeNode *node, unsigned as_item)
{
    LineFileWord where = node->Linefile();
    // A conditional's comments count from its condition: the ones after it follow `if (...)`.
    if (node->GetClassId() == ID_VeriConditionalStatement) {
        const VeriExpression *cond = static_cast<const VeriStatement *>(node)->GetIfExpr();
        if (cond && cond->Linefile() && LineFile::FileId(cond->Linefile()) == LineFile::FileId(where)) return cond->Linefile();
    }
    if (!as_item) return where;
    if (RuntimeVariables::GetInt("veri_use_starting_linefile_info")) return where;
    const VeriIdDef *id = node->GetId();
    const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(node);
    // The identifier of a forward typedef stands where that typedef names it: the class or
    // typedef completing it counts from its own place (a class from its first item, the
    // comments between its header and that item being the item's).
    if (id && id->IsForwardTypedef() && item && !(item->IsTypedefDecl() && !item->GetDataType())) {
        const Array *items = node->GetClassId() == ID_VeriClass ? item->GetItems() : nullptr;
        const VeriTreeNode *first = items && items->Size() ? static_cast<const VeriTreeNode *>(items->At(0)) : nullptr;
        if (first && LineFile::FileId(first->Linefile()) == LineFile::FileId(where)) return first->Linefile();
        return where;
    }
    if (id && id->Linefile()) where = id->Linefile();
    return where;
}

unsigned IsPostComment(const VeriCommentNode *comment, LineFileWord reference)
{
    // Where the reader saw it stand against the node's text, there it goes back.
    if (comment->GetPlacement() == VeriCommentNode::PLACED_BEFORE) return 0;
    if (comment->GetPlacement() != VeriCommentNode::PLACED_BY_LINE) return 1;
    LineFileWord at = comment->Linefile();
    return LineFile::FileId(at) == LineFile::FileId(reference) &&
           LineFile::LineNumber(at) >= LineFile::LineNumber(reference);
}

// The comment at i, null for an empty slot and for the printer's own "// NOOP".
const VeriCommentNode *CommentAt(const Array *comments, unsigned i)
{
    const VeriCommentNode *comment = static_cast<const VeriCommentNode *>(comments->At(i));
    return comment && !IsNoopComment(comment) ? comment : nullptr;
}

// A line comment whose text lacks its line break gets one, so that the text after it
// stays code. Answers 1 for a line comment.
unsigned WriteComment(std::ostream &f, const VeriCommentNode *comment)
{
    const char *text = comment->GetCommentString();
    if (!text) text = "";
    f << text;
    if (comment->IsBlockComment()) return 0;
    size_t len = strlen(text);
    if (!len || text[len - 1] != '\n') Newline(f);
    return 1;
}

} // namespace

namespace {

// A comment of a block's last statement on the line of the block's end (the context), after the
// statement's own line.
unsigned OnEndLine(const VeriTreeNode *last, const VeriCommentNode *comment, const void *block)
{
    const LineFileWord at = comment->Linefile(), end = static_cast<const VeriTreeNode *>(block)->Linefile();
    const LineFileWord own = ReferenceLocation(last, 0);
    return LineFile::FileId(at) == LineFile::FileId(end) && LineFile::LineNumber(at) == LineFile::LineNumber(end) &&
           IsPostComment(comment, own) && LineFile::LineNumber(at) != LineFile::LineNumber(own);
}

} // namespace

veri_print::EndLineComments::EndLineComments(const VeriTreeNode *block, const VeriTreeNode *last)
    : HiddenComments(block ? last : nullptr, OnEndLine, block)
{
}

unsigned veri_print::EndLineComments::Write(std::ostream &f) const
{
    unsigned line_ended = 0;
    for (unsigned i = 0; _hidden && i < _hidden->Size(); i++) {
        const VeriCommentNode *comment = static_cast<const VeriCommentNode *>(_hidden->At(i));
        if (!comment) continue;
        f << " ";
        line_ended = WriteComment(f, comment);
    }
    return line_ended;
}

void VeriTreeNode::PrettyPrintPreComments(std::ostream &f, unsigned level) const
{
    if (_print_comments_off) return;
    const Array *comments = GetComments();
    if (!comments) return;
    LineFileWord reference = ReferenceLocation(this, 0);
    for (unsigned i = 0; i < comments->Size(); i++) {
        const VeriCommentNode *comment = CommentAt(comments, i);
        if (!comment || IsPostComment(comment, reference)) continue;
        if (WriteComment(f, comment)) f << PrintLevel(level);
        else f << " ";
    }
}

int VeriTreeNode::PrettyPrintPostComments(std::ostream &f, unsigned level, unsigned) const
{
    return veri_print::PostComments(f, this, level, 0);
}

int veri_print::PostComments(std::ostream &f, const VeriTreeNode *node, unsigned level, int after_name)
{
    if (VeriTreeNode::_print_comments_off) return 0;
    const Array *comments = node->GetComments();
    if (!comments) return 0;
    LineFileWord reference = ReferenceLocation(node, 0);
    int last_line = 0;
    unsigned first = 1;
    for (unsigned i = 0; i < comments->Size(); i++) {
        const VeriCommentNode *comment = CommentAt(comments, i);
        if (!comment || !IsPostComment(comment, reference)) continue;
        if (after_name && (comment->GetPlacement() == VeriCommentNode::PLACED_AFTER_NAME) != (after_name > 0)) continue;
        if (first) f << " ";
        first = 0;
        last_line = (int)WriteComment(f, comment);
        if (last_line) f << VeriNode::PrintLevel(level);
    }
    return last_line;
}

void VeriModuleItem::PrettyPrintPreComments(std::ostream &f, unsigned level) const
{
    if (_print_comments_off) return;
    const Array *comments = GetComments();
    if (!comments) return;
    LineFileWord reference = ReferenceLocation(this, 1);
    for (unsigned i = 0; i < comments->Size(); i++) {
        const VeriCommentNode *comment = CommentAt(comments, i);
        if (!comment || IsPostComment(comment, reference)) continue;
        if (!WriteComment(f, comment)) Newline(f);
        f << PrintLevel(level);
    }
}

int VeriModuleItem::PrettyPrintPostComments(std::ostream &f, unsigned level, unsigned newline) const
{
    const Array *comments = _print_comments_off ? nullptr : GetComments();
    LineFileWord reference = comments ? ReferenceLocation(this, 1) : 0;
    // The post comments of a design unit count from its first item.
    if (comments && IsModule() && !IsCompilationUnit()) {
        const Array *items = GetItems();
        const VeriTreeNode *first = items && items->Size() ? static_cast<const VeriTreeNode *>(items->At(0)) : nullptr;
        if (first && LineFile::FileId(first->Linefile()) == LineFile::FileId(reference)) reference = first->Linefile();
    }
    unsigned written = 0;
    unsigned last_line = 0;
    if (comments) {
        for (unsigned i = 0; i < comments->Size(); i++) {
            const VeriCommentNode *comment = CommentAt(comments, i);
            if (!comment || !IsPostComment(comment, reference)) continue;
            // One the reader saw end the line the item's text ends on ends it again; one on a
            // later line is written on a line of its own.
            const unsigned placement = comment->GetPlacement();
            if (placement == VeriCommentNode::PLACED_BELOW ||
                (placement != VeriCommentNode::PLACED_AFTER &&
                 LineFile::LineNumber(comment->Linefile()) != LineFile::LineNumber(reference))) {
                if (!last_line) Newline(f);
                f << PrintLevel(level);
            }
            last_line = WriteComment(f, comment);
            written = 1;
        }
    }
    if (written && last_line) return 1;
    if (newline) Newline(f);
    return newline ? 1 : 0;
}

veri_print::HiddenComments::HiddenComments(const VeriTreeNode *node, Test hide, const void *context)
{
    Array *comments = node && hide && !VeriTreeNode::_print_comments_off ? node->GetComments() : nullptr;
    for (unsigned i = 0; comments && i < comments->Size(); i++) {
        const VeriCommentNode *comment = CommentAt(comments, i);
        if (!comment || !hide(node, comment, context)) continue;
        if (!_hidden) {
            _comments = comments;
            _hidden = new Array(comments->Size());
            for (unsigned j = 0; j < comments->Size(); j++) _hidden->InsertLast(nullptr);
        }
        _hidden->Insert(i, comments->At(i));
        comments->Insert(i, nullptr);
    }
}

veri_print::HiddenComments::~HiddenComments()
{
    for (unsigned i = 0; _hidden && i < _hidden->Size(); i++)
        if (_hidden->At(i)) _comments->Insert(i, _hidden->At(i));
    delete _hidden;
}

int veri_print::CommentsAfterEnd(std::ostream &f, const VeriModuleItem *item, unsigned level, unsigned all)
{
    HiddenComments others(item, all ? nullptr : StoodElsewhere, nullptr);
    std::ostringstream text;
    const int ended = item->PrettyPrintPostComments(text, level, 1);
    const std::string written = text.str();
    if (!written.empty() && written[0] != '\n') f << " ";
    f << written;
    f.flush();
    return ended;
}

unsigned veri_print::StoodAfterText(const VeriTreeNode *, const VeriCommentNode *comment, const void *)
{
    return comment->IsPlacedAfter();
}

unsigned veri_print::StoodElsewhere(const VeriTreeNode *, const VeriCommentNode *comment, const void *)
{
    return !comment->IsPlacedAfter();
}

namespace {

// The place of a subprogram's comment after its header (SubprogramComments), the first body
// item the context.
unsigned SubprogramPlace(const VeriTreeNode *decl, const VeriCommentNode *comment, const void *first)
{
    if (comment->IsPlacedAfter()) return 2;
    const LineFileWord line = comment->Linefile();
    const LineFileWord body = first ? static_cast<const VeriTreeNode *>(first)->Linefile() : 0;
    if (IsPostComment(comment, ReferenceLocation(decl, 1)) && body && LineFile::FileId(line) == LineFile::FileId(body) &&
        LineFile::LineNumber(line) >= LineFile::LineNumber(body))
        return 1;
    return 0;
}

template <unsigned place> unsigned NotAtSubprogramPlace(const VeriTreeNode *decl, const VeriCommentNode *comment, const void *first)
{
    return IsPostComment(comment, ReferenceLocation(decl, 1)) && SubprogramPlace(decl, comment, first) != place;
}

} // namespace

int veri_print::SubprogramComments(std::ostream &f, const VeriModuleItem *decl, const VeriTreeNode *first,
                                   unsigned place, unsigned level)
{
    // After the header: those before the first body item's line; before the end keyword:
    // those from that line on, each on a line of its own; after the end keyword: those the
    // reader saw after the declaration's text.
    if (place == 2) return CommentsAfterEnd(f, decl, level);
    HiddenComments others(decl, place ? NotAtSubprogramPlace<1> : NotAtSubprogramPlace<0>, first);
    if (!place) return decl->PrettyPrintPostComments(f, level, 1);
    const Array *comments = VeriTreeNode::_print_comments_off ? nullptr : decl->GetComments();
    const LineFileWord reference = ReferenceLocation(decl, 1);
    int ended = 0;
    for (unsigned i = 0; comments && i < comments->Size(); i++) {
        const VeriCommentNode *comment = CommentAt(comments, i);
        if (!comment || !IsPostComment(comment, reference)) continue;
        f << VeriNode::PrintLevel(level + 1);
        if (!WriteComment(f, comment)) Newline(f);
        ended = 1;
    }
    return ended;
}

int VeriTreeNode::PrettyPrintInList(std::ostream &f, unsigned level, unsigned more) const
{
    Array *comments = _print_comments_off ? nullptr : GetComments();
    if (!comments) {
        PrettyPrintWithoutComments(f, level);
        if (more) f << ", ";
        return 0;
    }
    // Trailing block comments stay before the separator, where they read back; a trailing line
    // comment would take the separator with it, so the trailing comments go after it then:
    // hide them while the node prints.
    LineFileWord reference = ReferenceLocation(this, 0);
    unsigned line_comment = 0;
    for (unsigned i = 0; i < comments->Size(); i++) {
        const VeriCommentNode *comment = CommentAt(comments, i);
        if (comment && IsPostComment(comment, reference) && !comment->IsBlockComment()) line_comment = 1;
    }
    if (!line_comment) {
        PrettyPrintWithoutComments(f, level);
        if (more) f << ", ";
        return 0;
    }
    Array taken(comments->Size());
    for (unsigned i = 0; i < comments->Size(); i++) {
        VeriCommentNode *comment = static_cast<VeriCommentNode *>(comments->At(i));
        taken.InsertLast(comment && IsPostComment(comment, reference) ? comment : nullptr);
        if (taken.At(i)) comments->Insert(i, nullptr);
    }
    PrettyPrintWithoutComments(f, level);
    for (unsigned i = 0; i < taken.Size() && i < comments->Size(); i++)
        if (taken.At(i)) comments->Insert(i, taken.At(i));
    if (more) f << ", ";
    return VeriTreeNode::PrettyPrintPostComments(f, level, 0);
}

void VeriTreeNode::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const { PrettyPrint(f, level); }

void VeriTreeNode::PrettyPrint(std::ostream &, unsigned) const {}

// ---- Attributes ----

namespace {

// Calls each(attribute) for the printable attributes of an attribute instance.
template <typename Each> void ForEachInstanceAttribute(const VeriAttributeInstance *instance, Each each)
{
    const Map *attributes = instance ? instance->GetSpecs() : nullptr;
    if (!attributes) return;
    MapIterator iter;
    for (iter.First(attributes); MapItem *item = iter.Item(); iter.Next()) {
        const VeriAttributeSpec *attribute = static_cast<const VeriAttributeSpec *>(item->Value());
        const char *name = attribute ? attribute->GetAttributeName() : nullptr;
        if (!name || name[0] == ' ') continue;
        each(attribute);
    }
}

// Calls each(spec) for the printable specs of the node's attribute instances.
template <typename Each> void ForEachSpec(const VeriTreeNode *node, Each each)
{
    const Array *instances = node ? node->GetAttributes() : nullptr;
    if (!instances) return;
    for (unsigned i = 0; i < instances->Size(); i++)
        ForEachInstanceAttribute(static_cast<const VeriAttributeInstance *>(instances->At(i)), each);
}

std::string AttributeText(const VeriAttributeSpec *attribute)
{
    std::ostringstream text;
    attribute->PrettyPrint(text, 0);
    return text.str();
}

// An attribute from a pragma goes back into the comment unless its text would end the
// comment early, its name prints escaped (a keyword, say) or it is one of the words that
// open or close a translate region there ("/* dravik off=1 */" would switch the reader
// off): pragma comments read plain words only.
unsigned IsPragmaSpec(const VeriAttributeSpec *attribute)
{
    const VeriExpression *value = attribute->GetValue();
    if (!value || value->Linefile()) return 0;
    static const char *const kRegionWords[] = {"off", "on", "translate_off", "translate_on", "synthesis_off",
                                               "synthesis_on"};
    for (const char *word : kRegionWords)
        if (Strings::equal(attribute->GetAttributeName(), word)) return 0;
    const std::string text = AttributeText(attribute);
    return text.find("*/") == std::string::npos && text[0] != '\\' ? 1 : 0;
}

// The node a GroupOnlyScope names.
const VeriTreeNode *s_group_only = nullptr;
// The nodes a LeadCommentScope names.
const Array *s_lead_comment = nullptr;

// Whether a pragma comment of the node reads back to it. The reader gives the pragmas it
// meets to the next module item it builds; it builds these items after the items inside
// them, and expressions never take pragmas. Their pragma specs go into the attribute group.
unsigned PragmaReadsBack(const VeriTreeNode *node)
{
    if (node == s_group_only || dynamic_cast<const VeriExpression *>(node)) return 0;
    switch (node->GetClassId()) {
    case ID_VeriAlwaysConstruct:
    case ID_VeriInitialConstruct:
    case ID_VeriAmsAnalogBlock:
    case ID_VeriGenerateConstruct:
    case ID_VeriGenerateFor:
    case ID_VeriGenerateConditional:
    case ID_VeriGenerateCase:
    case ID_VeriGenerateBlock:
    case ID_VeriClockingDecl:
    case ID_VeriSequenceDecl:
    case ID_VeriPropertyDecl:
    case ID_VeriBindDirective:
    case ID_VeriSpecifyBlock:
    case ID_VeriCovergroup:
    case ID_VeriCoverageSpec:
    case ID_VeriSeqBlock:
    case ID_VeriParBlock:
    case ID_VeriFor:
    case ID_VeriForeach:
    case ID_VeriRepeat:
    case ID_VeriWhile:
    case ID_VeriWait:
    case ID_VeriWaitOrder:
    case ID_VeriRandsequence:
    case ID_VeriEventControlStatement:
    case ID_VeriDelayControlStatement:
    case ID_VeriSystemTaskEnable:
    case ID_VeriInlineConstraintStmt:
    case ID_VeriArrayMethodCall:
    case ID_VeriNullStatement:  // its print writes no pragma comment, only the group
    case ID_VeriInstId:         // a comment after its name goes to the instantiation
        return 0;
    case ID_VeriBlockingAssign: {
        // "x++" is built when its operator is read, before a comment after it.
        const VeriBlockingAssign *assign = static_cast<const VeriBlockingAssign *>(node);
        const unsigned op = assign->OperType();
        return (op == VERI_INC_OP || op == VERI_DEC_OP) && assign->GetTarget() ? 0 : 1;
    }
    case ID_VeriCaseStatement:
        // A randcase has no pragma place of its own: its first item takes the comment.
        return static_cast<const VeriCaseStatement *>(node)->GetCaseStyle() == VERI_RANDCASE ? 0 : 1;
    case ID_VeriAssertion: {
        // The statements of an action block are built before the assertion.
        const VeriAssertion *assertion = static_cast<const VeriAssertion *>(node);
        const VeriStatement *then_stmt = assertion->GetThenStatement();
        return assertion->GetElseStatement() || (then_stmt && !then_stmt->IsNullStatement()) ? 0 : 1;
    }
    default:
        return 1;
    }
}

// Whether a pragma spec of the node prints in its pragma comment. A case statement takes its
// case pragmas (full_case, parallel_case, infer_onehot_mux, case) as marks, not as attributes:
// attributes of those names stay in the group, unless groups are off.
unsigned InPragmaComment(const VeriTreeNode *node, const VeriAttributeSpec *spec)
{
    if (!IsPragmaSpec(spec)) return 0;
    if (node->GetClassId() != ID_VeriCaseStatement || VeriTreeNode::_print_attributes_off) return 1;
    static const char *const kCasePragmas[] = {"full_case", "parallel_case", "infer_onehot_mux", "case"};
    for (const char *name : kCasePragmas)
        if (Strings::equal(spec->GetAttributeName(), name)) return 0;
    return 1;
}

// The attribute instance of the node that its pragma comment carries, one all of whose
// attributes go into a comment: the instance the reader made of the node's pragma comments
// (it has no place in the source) where there is one, else the first such group. The reader makes all
// the pragma comments of a node one instance, so every other instance prints as a group of
// its own and the print reads back into as many instances.
const VeriAttributeInstance *CommentInstance(const VeriTreeNode *node)
{
    const Array *instances = node->GetAttributes();
    const VeriAttributeInstance *first = nullptr;
    for (unsigned i = 0; instances && i < instances->Size(); i++) {
        const VeriAttributeInstance *instance = static_cast<const VeriAttributeInstance *>(instances->At(i));
        unsigned count = 0, in_comment = 0;
        ForEachInstanceAttribute(instance, [&](const VeriAttributeSpec *attribute) {
            count++;
            in_comment += InPragmaComment(node, attribute);
        });
        if (!count || count != in_comment) continue;
        if (!instance->Linefile()) return instance;
        if (!first) first = instance;
    }
    return first;
}

// Writes the node's attributes that go into its pragma comment, as " /* dravik a=1, b=2 */ "
// (lead: without the first blank, for a comment before the node): those of its comment
// instance, or (all) its pragma attributes of every instance, where no group is written.
void WritePragmaComment(const VeriTreeNode *node, std::ostream &f, unsigned level, unsigned lead, unsigned all)
{
    unsigned count = 0;
    auto write = [&](const VeriAttributeSpec *attribute) {
        if (!InPragmaComment(node, attribute)) return;
        f << (count++ ? ", " : lead ? "/* dravik " : " /* dravik ");
        Node(f, attribute, level);
    };
    if (all) ForEachSpec(node, write);
    else ForEachInstanceAttribute(CommentInstance(node), write);
    if (count) f << " */ ";
}

// Whether a pragma comment written before the item reaches it: the reader gives the pragmas
// met before a module item to that item when it starts.
unsigned TakesLeadingPragmaComment(const VeriTreeNode *node)
{
    switch (node->GetClassId()) {
    case ID_VeriAlwaysConstruct:
    case ID_VeriInitialConstruct:
    case ID_VeriSpecifyBlock:
        return 1;
    default:
        return 0;
    }
}

} // namespace

void VeriTreeNode::PrettyPrintAttributes(const VeriTreeNode *node, std::ostream &f, unsigned level)
{
    if (_print_attributes_off || !node || !node->GetAttributes()) return;
    // Verilog 95 has no attribute group. Processes and specify blocks, which a pragma comment
    // after them does not reach, take theirs before their keyword, a system task enable after
    // its name; what else a group would hold has no form there and is left out, so the text
    // reads back.
    if (VeriNode::IsVerilog95()) {
        if (TakesLeadingPragmaComment(node)) WritePragmaComment(node, f, level, 1, 1);
        return;
    }
    if (s_lead_comment && !PragmaReadsBack(node))
        for (unsigned i = 0; i < s_lead_comment->Size(); i++)
            if (s_lead_comment->At(i) == node) {
                WritePragmaComment(node, f, level, 1, 1);
                return;
            }
    // One group per attribute instance but the one the pragma comment carries.
    const VeriAttributeInstance *comment = PragmaReadsBack(node) ? CommentInstance(node) : nullptr;
    const Array *instances = node->GetAttributes();
    for (unsigned i = 0; i < instances->Size(); i++) {
        const VeriAttributeInstance *instance = static_cast<const VeriAttributeInstance *>(instances->At(i));
        if (instance == comment) continue;
        unsigned count = 0;
        ForEachInstanceAttribute(instance, [&](const VeriAttributeSpec *attribute) {
            f << (count++ ? ", " : "(* ");
            Node(f, attribute, level);
        });
        if (count) f << " *) ";
    }
}

void VeriTreeNode::PrettyPrintPragmaAttributes(const VeriTreeNode *node, std::ostream &f, unsigned level)
{
    if (!node || !node->GetAttributes()) return;
    // The group takes the pragma specs of such a node, unless groups are off.
    if (!PragmaReadsBack(node) && !_print_attributes_off) return;
    WritePragmaComment(node, f, level, 0, _print_attributes_off || VeriNode::IsVerilog95());
}

void VeriTreeNode::PrettyPrintInnerPragmaComment(const VeriTreeNode *node, std::ostream &f, unsigned level)
{
    if (_print_attributes_off || !node || !node->GetAttributes() || !VeriNode::IsVerilog95()) return;
    WritePragmaComment(node, f, level, 1, 1);
}

veri_print::GroupOnlyScope::GroupOnlyScope(const VeriTreeNode *node) : _saved(s_group_only) { s_group_only = node; }

veri_print::GroupOnlyScope::~GroupOnlyScope() { s_group_only = _saved; }

veri_print::LeadCommentScope::LeadCommentScope(const Array *nodes) : _saved(s_lead_comment) { s_lead_comment = nodes; }

veri_print::LeadCommentScope::~LeadCommentScope() { s_lead_comment = _saved; }

void VeriAttributeInstance::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (_print_attributes_off || !_specs) return;
    unsigned count = 0;
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next()) {
        const VeriAttributeSpec *spec = static_cast<const VeriAttributeSpec *>(item->Value());
        const char *name = spec ? spec->GetAttributeName() : nullptr;
        if (!name || name[0] == ' ') continue;
        f << (count++ ? ", " : "(* ");
        Node(f, spec, level);
    }
    if (count) f << " *) ";
}

void VeriAttributeSpec::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!_name) return;
    Node(f, _name, level);
    f << "=";
    if (_value) Node(f, _value, level);
    else f << "1";
}

// ---- Lists ----

void VeriTreeNode::PrettyPrintList(const Array *nodes, std::ostream &f, unsigned level, const char *separator)
{
    if (!nodes) return;
    if (!separator) separator = ", ";
    unsigned written = 0;
    for (unsigned i = 0; i < nodes->Size(); i++) {
        const VeriTreeNode *node = static_cast<const VeriTreeNode *>(nodes->At(i));
        if (node && written) f << separator;
        ListBreak(f, i, level);
        if (!node) continue;
        Inline(f, node, level);
        written++;
    }
}

void VeriTreeNode::PrettyPrintExprList(const Array *exprs, std::ostream &f, unsigned level)
{
    if (!exprs) return;
    for (unsigned i = 0; i < exprs->Size(); i++) {
        if (i) f << ",";
        ListBreak(f, i, level);
        const VeriExpression *expr = static_cast<const VeriExpression *>(exprs->At(i));
        if (!expr) continue;
        const char *close = nullptr;
        if (expr->IsRange()) {
            f << "[";
            close = "]";
        } else if (expr->IsEventExpression() && expr->IsEventExprFlag1()) {
            f << "@(";
            close = ")";
        }
        Inline(f, expr, level);
        if (close) f << close;
    }
}

// ---- Labels ----

void VeriStatement::PrettyPrintLabel(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    VeriIdDef *label = GetLabel();
    if (!label) return;
    Node(f, label, level);
    f << " : ";
}

// ---- Identifier declarations ----

void VeriIdDef::PrettyPrint(std::ostream &f, unsigned level) const { PrettyPrintDecl(f, level); }

void VeriIdDef::PrettyPrintDecl(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    WriteName(f, PrintedName(this));
    PrettyPrintPostComments(f, level, 0);
    PrettyPrintPragmaAttributes(this, f, level);
}

namespace {

// A declared name, its unpacked dimensions and its initial value: the comments after the name
// follow the dimensions, as the reader takes them, but those it saw between the name and the
// dimensions.
void WriteDeclaredName(std::ostream &f, const VeriIdDef *id, const VeriTreeNode *dimensions, const VeriTreeNode *value,
                       unsigned level)
{
    if (!dimensions) {
        id->VeriIdDef::PrettyPrintDecl(f, level);
    } else {
        id->PrettyPrintPreComments(f, level);
        WriteName(f, PrintedName(id));
        PostComments(f, id, level, 1);
        VeriTreeNode::PrettyPrintPragmaAttributes(id, f, level);
        f << " [";
        Node(f, dimensions, level);
        f << "]";
        PostComments(f, id, level, -1);
    }
    if (value) {
        f << " = ";
        Node(f, value, level);
    }
}

} // namespace

void VeriVariable::PrettyPrintDecl(std::ostream &f, unsigned level) const
{
    WriteDeclaredName(f, this, _dimensions, _initial_value, level);
}

void VeriParamId::PrettyPrintDecl(std::ostream &f, unsigned level) const
{
    WriteDeclaredName(f, this, _dimensions, _initial_value, level);
    if (_value_ranges) {
        for (unsigned i = 0; i < _value_ranges->Size(); i++) {
            const VeriTreeNode *range = static_cast<const VeriTreeNode *>(_value_ranges->At(i));
            if (!range) continue;
            f << " ";
            Node(f, range, level);
        }
    }
}

void VeriGenVarId::PrettyPrintDecl(std::ostream &f, unsigned level) const
{
    VeriIdDef::PrettyPrintDecl(f, level);
    if (_initial_value) {
        f << " = ";
        Node(f, _initial_value, level);
    }
}

void VeriNamedPort::PrettyPrintDecl(std::ostream &f, unsigned level) const
{
    f << ".";
    VeriIdDef::PrettyPrintDecl(f, level);
    f << "(";
    if (_port_expr) Node(f, _port_expr, 0);
    f << ") ";
}

namespace {

// Whether a port connection prints its attribute instances itself: named connections, open
// positions, operators (between their operands) and calls (after the name).
unsigned PrintsOwnAttributes(const VeriTreeNode *connect)
{
    switch (connect->GetClassId()) {
    case ID_VeriPortConnect:
    case ID_VeriPortOpen:
    case ID_VeriUnaryOperator:
    case ID_VeriBinaryOperator:
    case ID_VeriIfOperator:
    case ID_VeriFunctionCall: return 1;
    default: return 0;
    }
}

} // namespace

void VeriInstId::PrettyPrintDecl(std::ostream &f, unsigned level) const
{
    if (Name() && *Name()) {
        // The groups of an instance stand before its name ("m (* keep *) u (...)").
        PrettyPrintAttributes(this, f, level);
        VeriIdDef::PrettyPrintDecl(f, level);
        f << " ";
    }
    if (_dimensions) {
        f << "[";
        Node(f, _dimensions, level);
        f << "]";
        f << " ";
    }
    f << "(";
    unsigned n = _port_connects.Size();
    unsigned since_break = 0;
    for (unsigned i = 0; i < n; i++) {
        if (since_break && !(since_break % PrintListLimit())) {
            Newline(f);
            f << PrintLevel(level + 2);
        }
        const VeriTreeNode *connect = static_cast<const VeriTreeNode *>(_port_connects.At(i));
        since_break++;
        if (!connect) {
            if (i + 1 < n) f << ", ";
            continue;
        }
        if (!PrintsOwnAttributes(connect)) PrettyPrintAttributes(connect, f, level + 1);
        if (connect->PrettyPrintInList(f, level + 1, i + 1 < n)) since_break = 0;
    }
    f << ")";
}

// ---- Constraint items ----

void VeriExpression::PrettyPrintOperand(std::ostream &f, unsigned level) const
{
    PrettyPrint(f, level);
    f << " ; ";
}

void VeriBinaryOperator::PrettyPrintOperand(std::ostream &f, unsigned level) const
{
    if (_oper_type != VERI_RIGHTARROW) {
        VeriExpression::PrettyPrintOperand(f, level);
        return;
    }
    PrettyPrintPreComments(f, level);
    if (_left) Node(f, _left, level);
    f << " " << PrintToken(VERI_RIGHTARROW) << " ";
    PrettyPrintPostComments(f, level, 1);
    PrettyPrintAttributes(this, f, level);
    if (_right) _right->PrettyPrintOperand(f, level);
    PrettyPrintPragmaAttributes(this, f, level);
}

void VeriForeachOperator::PrettyPrintOperand(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << PrintToken(VERI_FOREACH) << " " << "(";
    if (_array_name) Node(f, _array_name, level);
    f << "[";
    LoopIndexes(f, _loop_indexes, level);
    f << " ]" << " ) ";
    if (_constraint) _constraint->PrettyPrintOperand(f, level);
    PrettyPrintPostComments(f, level, 1);
}

void VeriIfOperator::PrettyPrintOperand(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << PrintToken(VERI_IF) << " " << "(";
    if (_if_expr) Node(f, _if_expr, level);
    f << ") ";
    PrettyPrintAttributes(this, f, level);
    if (_then_expr) _then_expr->PrettyPrintOperand(f, level);
    if (_else_expr) {
        f << PrintToken(VERI_ELSE) << " ";
        _else_expr->PrettyPrintOperand(f, level);
    }
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 1);
}

void VeriConstraintSet::PrettyPrintOperand(std::ostream &f, unsigned level) const { PrettyPrint(f, level); }

// ---- Entry points ----

char *VeriTreeNode::PrettyPrintToString() const
{
    // Messages must not quote protected source: an expression, name or type of a
    // protected region gives a marker (items and statements print their own).
    if (IsProtected() && !dynamic_cast<const VeriModuleItem *>(this)) return Strings::dup("/* protected */");
    std::ostringstream os;
    PrettyPrint(os, 0);
    return Strings::dup(os.str().c_str());
}

namespace {

// The begin_keywords code of a version text, 0 for none.
unsigned KeywordsCode(const char *version)
{
    for (unsigned code = 1; const char *text = veri_lex::KeywordsVersionText(code); code++)
        if (Strings::equal(text, version)) return code;
    return 0;
}

// The begin_keywords code under which a Verilog unit of a library that also holds
// SystemVerilog units prints when it was read under none: the text of such a library is read
// back in a SystemVerilog mode, where the unit's names that later editions reserve (logic,
// bit, int) would turn into keywords.
unsigned MixedLibraryKeywordsCode(const VeriModule *unit)
{
    switch (unit->GetAnalysisMode()) {
    case VERILOG_95: return KeywordsCode("1364-1995");
    case VERILOG_2K: return KeywordsCode("1364-2005");
    default: return 0;
    }
}

// A unit read under begin_keywords prints between the same directives, so that its words
// read back as the keywords or names they were; with mixed set, a Verilog unit read under
// none prints between the directive of its edition.
void PrintUnderKeywords(const VeriModule *unit, std::ostream &f, unsigned level, bool mixed)
{
    unsigned depth = 0, innermost = 0;
    unsigned versions = unit->GetKeywordsVersions();
    if (!versions && mixed) versions = MixedLibraryKeywordsCode(unit);
    for (unsigned codes = versions; codes; codes >>= 4, depth++) {
        innermost = codes & 0xf;
        f << "`begin_keywords \"" << veri_lex::KeywordsVersionText(innermost) << "\"";
        Newline(f);
    }
    // Names print escaped only where the directive's keywords would take them.
    const unsigned outer_name_mode = s_name_mode, outer_versions = s_name_versions, outer_unit_mode = s_name_unit_mode;
    const bool outer_by_scanner = s_name_by_scanner;
    s_name_mode = veri_lex::KeywordsVersionMode(innermost);
    s_name_by_scanner = true;
    s_name_versions = versions;
    s_name_unit_mode = unit->GetAnalysisMode();
    Node(f, unit, level);
    s_name_mode = outer_name_mode;
    s_name_by_scanner = outer_by_scanner;
    s_name_versions = outer_versions;
    s_name_unit_mode = outer_unit_mode;
    for (; depth; depth--) {
        f << "`end_keywords";
        Newline(f);
    }
}

unsigned ContainsUnit(const Array &units, const VeriModule *unit)
{
    for (unsigned i = 0; i < units.Size(); i++)
        if (units.At(i) == unit) return 1;
    return 0;
}

} // namespace

void VeriLibrary::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The directive state in force carries over from the units printed before, also those of
    // another library printed into the same text.
    if (_extern_module_table) {
        MapIterator iter;
        for (iter.First(_extern_module_table); MapItem *item = iter.Item(); iter.Next())
            if (!FindInTable((const char *)item->Key(), 1, 0)) ((VeriModule *)item->Value())->PrettyPrint(f, level);
    }
    if (!_module_table) return;
    // Whether the library holds units of both a Verilog and a SystemVerilog mode.
    bool verilog = false, system_verilog = false;
    MapIterator scan;
    for (scan.First(_module_table); MapItem *item = scan.Item(); scan.Next()) {
        const VeriModule *unit = (const VeriModule *)item->Value();
        if (!unit) continue;
        const unsigned mode = unit->GetAnalysisMode();
        if (mode == VERILOG_95 || mode == VERILOG_2K) verilog = true;
        else if (mode >= SYSTEM_VERILOG_2005 && mode <= SYSTEM_VERILOG) system_verilog = true;
    }
    const bool mixed = verilog && system_verilog;
    // The compilation units of several files read back from the print as one, whose items
    // print together where the first of them stood: so they print together from the start.
    // They print apart, as they must, when one is read under begin_keywords or protected, or
    // when it or a unit printed between them was read under other directives than the first
    // (a `timescale there would no longer reach the items moved before it).
    Array merged;
    unsigned directives_between = 0;
    for (scan.First(_module_table); MapItem *item = scan.Item(); scan.Next()) {
        const VeriModule *unit = (const VeriModule *)item->Value();
        if (!unit || (unit->IsPackage() && !unit->IsCompilationUnit())) continue;
        const unsigned other_directives =
            merged.Size() &&
            !veri_print::SameDirectiveState(unit->GetCompilerDirectives(),
                                            static_cast<const VeriModule *>(merged.At(0))->GetCompilerDirectives());
        if (!unit->IsCompilationUnit()) {
            if (other_directives) directives_between = 1;
            continue;
        }
        if (!unit->GetItems() || !unit->GetItems()->Size()) continue;
        if (unit->GetKeywordsVersions() || unit->IsProtected() || directives_between || other_directives) {
            merged.Reset();
            break;
        }
        merged.InsertLast(unit);
    }
    if (merged.Size() < 2) merged.Reset();
    for (unsigned pass = 0; pass < 2; pass++) {
        MapIterator iter;
        for (iter.First(_module_table); MapItem *item = iter.Item(); iter.Next()) {
            VeriModule *unit = (VeriModule *)item->Value();
            if (!unit) continue;
            unsigned early = unit->IsPackage() && !unit->IsCompilationUnit();
            if ((pass == 0) != (early != 0)) continue;
            VeriNode::BeginUnitWalks();
            if (merged.Size() && unit == merged.At(0)) veri_print::PrintCompilationUnits(f, level, merged);
            else if (!merged.Size() || !ContainsUnit(merged, unit)) PrintUnderKeywords(unit, f, level, mixed);
        }
    }
}

void VeriAmsBranchId::PrettyPrintDecl(std::ostream &f, unsigned level) const
{
    VeriIdDef::PrettyPrintDecl(f, level);
    if (_dimensions) {
        f << " [";
        Node(f, _dimensions, level);
        f << " ]";
    }
}

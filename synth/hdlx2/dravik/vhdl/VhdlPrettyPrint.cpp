// VHDL source text of names, literals, operators, aggregates, associations and ranges. An
// expression prints on one line; every operator prints in its own parentheses, so the text
// never depends on precedence. A child prints one level deeper than its parent.
#include <ostream>
#include <sstream>

#include "Array.h"
#include "Strings.h"
#include "LineFile.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlSpecification.h"
#include "VhdlStatement.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "VhdlTokens.h"
#include "VeriTreeNode.h"

namespace {

// Nodes of a protected region print a marker in place of their text.
bool PrintedProtected(const VhdlTreeNode &node, std::ostream &out)
{
    if (!node.IsProtected()) return false;
    out << " -- protected rtl \n" << std::flush;
    return true;
}

// Set once a print has reported a node it left out; cleared when a unit or a node printed to a
// string starts, so each reports its first refusal.
unsigned deep_print_reported = 0;
// The nodes being printed, and how many of them are statements: the refusal names statements
// when they make much of the nesting, expressions otherwise.
unsigned print_depth = 0, statement_depth = 0;

// Each child printed is a level of the walk: past the stack's bound it is left out and the print
// reports it once.
void PrintNode(const VhdlTreeNode *node, std::ostream &out, unsigned level)
{
    if (!node) return;
    if (VeriNode::StackHasRoom()) {
        const unsigned statement = dynamic_cast<const VhdlStatement *>(node) ? 1 : 0;
        print_depth++;
        statement_depth += statement;
        node->PrettyPrint(out, level);
        statement_depth -= statement;
        print_depth--;
        return;
    }
    if (deep_print_reported) return;
    deep_print_reported = 1;
    node->Error("stack overflow from recursion of '%s'; limit of %d was exceeded",
                statement_depth * 3 >= print_depth ? "statement" : "expression", (int)VeriNode::kMaxWalkDepth);
}

// The elements joined by separator; a null element prints null_text.
void PrintJoined(const Array *nodes, const char *separator, const char *null_text, std::ostream &out, unsigned level)
{
    for (unsigned i = 0; nodes && i < nodes->Size(); i++) {
        if (i) out << separator;
        const VhdlTreeNode *node = (const VhdlTreeNode *)nodes->At(i);
        if (node) PrintNode(node, out, level);
        else out << null_text;
    }
}

// The present elements joined by separator, written before every element not at position 0.
void PrintJoinedSkipping(const Array *nodes, const char *separator, std::ostream &out, unsigned level)
{
    for (unsigned i = 0; nodes && i < nodes->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)nodes->At(i);
        if (!node) continue;
        if (i) out << separator;
        PrintNode(node, out, level);
    }
}

// A condition the analyser wrapped in the condition operator prints as the condition alone.
bool IsWrappedCondition(unsigned oper)
{
    return (oper & (1u << 28)) && Strings::equal(VhdlNode::OperatorSymbol(oper & 0x0fffffffu), "??");
}

}  // namespace

void VhdlOperator::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // Operands that are operators nest as deep as a chain is long, on either side (a + b + c ...,
    // a + (b + (c ...))): they are walked with a list of pending steps, not by recursion. A step
    // is a node, its level and what is left of it: the whole operand, or the text after an
    // operator's left or right operand.
    enum Step : uintptr_t { kOperand, kAfterLeft, kAfterRight };
    Array nodes(8), steps(8);
    const auto push = [&](const VhdlExpression *node, unsigned at, Step step) {
        nodes.InsertLast(node);
        steps.InsertLast((const void *)(((uintptr_t)at << 2) | step));
    };
    push(this, level, kOperand);
    while (nodes.Size()) {
        const VhdlExpression *node = (const VhdlExpression *)nodes.RemoveLast();
        const uintptr_t word = (uintptr_t)steps.RemoveLast();
        const unsigned at = (unsigned)(word >> 2);
        const VhdlOperator *op = dynamic_cast<const VhdlOperator *>(node);
        switch ((Step)(word & 3)) {
        case kOperand:
            if (!op || op->IsProtected()) {
                PrintNode(node, out, at);
            } else if (IsWrappedCondition(op->_oper)) {
                // A condition the analyser wrapped prints as the condition alone, at its level.
                if (op->_left) push(op->_left, at, kOperand);
            } else {
                out << "(";
                if (!op->_right) out << OperatorSymbol(op->_oper & 0x0fffffffu) << " ";
                push(op, at, kAfterLeft);
                if (op->_left) push(op->_left, at + 1, kOperand);
            }
            break;
        case kAfterLeft:
            if (op->_right) {
                out << " " << OperatorSymbol(op->_oper & 0x0fffffffu) << " ";
                push(op, at, kAfterRight);
                push(op->_right, at + 1, kOperand);
                break;
            }
            out << ")";
            break;
        case kAfterRight:
            out << ")";
            break;
        }
    }
}

unsigned VhdlIdDef::IsImplicitLabel() const { return IsLabel() && _name && _name[0] == '_' ? 1 : 0; }

void VhdlDesignator::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    if (PrintedProtected(*this, out)) return;
    if (_name) out << _name;
}

// Words that stand for themselves.
#define VHDL_FIXED_WORD(node_class, word)                                          \
    void node_class::PrettyPrint(std::ostream &out, unsigned /*level*/) const      \
    {                                                                              \
        if (!PrintedProtected(*this, out)) out << word;                            \
    }
VHDL_FIXED_WORD(VhdlAll, "all")
VHDL_FIXED_WORD(VhdlOthers, "others")
VHDL_FIXED_WORD(VhdlUnaffected, "unaffected")
VHDL_FIXED_WORD(VhdlOpen, "open")
VHDL_FIXED_WORD(VhdlBox, "<>")
VHDL_FIXED_WORD(VhdlDefault, " default ")
VHDL_FIXED_WORD(VhdlNull, "null")
#undef VHDL_FIXED_WORD

// The text holds an inner quotation mark once; printed, it stands twice.
void VhdlStringLiteral::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    if (PrintedProtected(*this, out) || !_name || !*_name) return;
    unsigned quotes = 0;
    for (const char *p = _name; *p; p++) quotes += (*p == '"');
    if (quotes == 2) {
        out << _name;
        return;
    }
    out << '"';
    for (const char *p = _name + 1; *p; p++) {
        out << *p;
        if (*p == '"' && p[1]) out << '"';
    }
}

void VhdlBitStringLiteral::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    if (PrintedProtected(*this, out) || !_name) return;
    out << _name;
}

void VhdlInteger::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    if (PrintedProtected(*this, out)) return;
    if (IsVhdl2019()) {
        if (_value == INT64_MIN) out << "9223372036854775808";
        else out << _value;
        return;
    }
    // Before VHDL-2019 the value prints within 32 bits.
    if (_value > 0) out << (_value < 4294967296LL ? _value : 2147483647LL);
    else out << (_value >= -2147483648LL ? _value : -2147483648LL);
}

void VhdlReal::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    if (PrintedProtected(*this, out)) return;
    char *text = Strings::dtoa(_value, 15, 1);
    if (text) out << text;
    Strings::free(text);
}

void VhdlPhysicalLiteral::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_value, out, level + 1);
    out << " ";
    PrintNode(_unit, out, level + 1);
}

void VhdlSelectedName::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_prefix, out, level + 1);
    out << ".";
    PrintNode(_suffix, out, level + 1);
}

void VhdlIndexedName::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_prefix, out, level + 1);
    out << "(";
    PrettyPrintCommaList(_assoc_list, out, level + 1, nullptr);
    out << ")";
}

void VhdlAttributeName::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_prefix, out, level + 1);
    out << "'";
    PrintNode(_designator, out, level + 1);
    if (_expression) {
        out << "(";
        PrintNode(_expression, out, level + 1);
        out << ")";
    }
}

void VhdlAggregate::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "(";
    PrintJoined(_element_assoc_list, ",", "open", out, level + 1);
    out << ")";
}

void VhdlElementAssoc::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    if (_choices) {
        PrintJoined(_choices, "|", "", out, level + 1);
        out << " => ";
    }
    PrintNode(_expr, out, level + 1);
}

void VhdlAssocElement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    if (_formal) {
        PrintNode(_formal, out, level + 1);
        out << " => ";
    }
    PrintNode(_actual, out, level + 1);
}

void VhdlQualifiedExpression::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_prefix, out, level + 1);
    out << "'(";
    PrintNode(_aggregate, out, level + 1);
    out << ")";
}

void VhdlAllocator::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "new ";
    PrintNode(_subtype, out, level + 1);
}

void VhdlRange::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_left, out, level + 1);
    if (_dir) out << " " << (_dir == VHDL_TO ? "to" : "downto") << " ";
    PrintNode(_right, out, level + 1);
}

void VhdlExplicitSubtypeIndication::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    if (_resolution_function) {
        PrintNode(_resolution_function, out, level + 1);
        out << " ";
    }
    if (_type_mark) {
        PrintNode(_type_mark, out, level + 1);
        out << " ";
    }
    if (_range_constraint) {
        out << "range ";
        PrintNode(_range_constraint, out, level + 1);
    }
}

// ---- Shared services: comments, comma lists, strings ----

char *VhdlTreeNode::PrettyPrintToString(const VhdlTreeNode *node)
{
    std::ostringstream text;
    deep_print_reported = 0;
    if (node) node->PrettyPrint(text, 0);
    return Strings::dup(text.str().c_str());
}

void VhdlTreeNode::PrettyPrintPreComments(const VhdlTreeNode *node, std::ostream &out, unsigned level,
                                          unsigned newline_first)
{
    const Array *comments = node ? node->GetComments() : nullptr;
    if (!comments) return;
    const unsigned line = LineFile::LineNumber(node->_linefile);
    unsigned first = 1;
    for (unsigned i = 0; i < comments->Size(); i++) {
        const VhdlCommentNode *comment = (const VhdlCommentNode *)comments->At(i);
        if (!comment || LineFile::LineNumber(comment->_linefile) >= line) continue;
        if (first && newline_first) NewLine(out) << PrintLevel(level);
        first = 0;
        if (comment->GetText()) out << comment->GetText();
        if (comment->IsBlockComment()) NewLine(out);
        out << PrintLevel(level);
    }
}

void VhdlTreeNode::PrettyPrintPostComments(const VhdlTreeNode *node, std::ostream &out, unsigned newline_if_none)
{
    const Array *comments = node ? node->GetComments() : nullptr;
    unsigned printed = 0;
    const unsigned line = node ? LineFile::LineNumber(node->_linefile) : 0;
    for (unsigned i = 0; comments && i < comments->Size(); i++) {
        const VhdlCommentNode *comment = (const VhdlCommentNode *)comments->At(i);
        if (!comment || LineFile::LineNumber(comment->_linefile) < line) continue;
        out << " " << (comment->GetText() ? comment->GetText() : "");
        printed = 1;
    }
    if (!printed && newline_if_none) NewLine(out);
}

void VhdlTreeNode::PrettyPrintCommaList(const Array *list, std::ostream &out, unsigned level, unsigned *counter)
{
    static unsigned limit = 0;
    if (!limit) {
        limit = RuntimeVariables::GetInt("vhdl_print_max_comma_list_count");
        if (!limit) limit = 1;
    }
    unsigned newline_first = 1;
    if (counter && limit == 1) {
        NewLine(out) << PrintLevel(level);
        newline_first = 0;
    }
    for (unsigned i = 0; list && i < list->Size(); i++) {
        if (i) {
            out << ", ";
            if (counter && ++*counter % limit == 0) {
                NewLine(out) << PrintLevel(level);
                newline_first = 0;
            }
        }
        const VhdlTreeNode *element = (const VhdlTreeNode *)list->At(i);
        if (!element) {
            out << "open";
            continue;
        }
        PrettyPrintPreComments(element, out, level, newline_first);
        PrintNode(element, out, level);
        const Array *comments = element->GetComments();
        const unsigned line = LineFile::LineNumber(element->_linefile);
        for (unsigned j = 0; comments && j < comments->Size(); j++) {
            const VhdlCommentNode *comment = (const VhdlCommentNode *)comments->At(j);
            if (comment && LineFile::LineNumber(comment->_linefile) >= line && comment->GetText())
                out << " " << comment->GetText();
        }
    }
}

std::ostream &VhdlTreeNode::NewLine(std::ostream &out)
{
    out << "\n" << std::flush;
    return out;
}

// ---- Expressions beyond the least form ----

void VhdlProtectedTypeSubtypeIndication::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_type_mark, out, level);
    if (_generic_map) {
        out << " generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
        out << ") ";
    }
}

namespace {

void PrintModeKeyword(unsigned mode, std::ostream &out)
{
    if (mode) out << VhdlNode::KeywordName(mode) << " ";
}

}  // namespace

void VhdlModeViewIndication::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintModeKeyword(_mode, out);
    PrintNode(_view_name, out, level);
}

void VhdlRecordModeViewIndication::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintModeKeyword(_mode, out);
    PrintNode(_view_name, out, level);
    if (_subtype) {
        out << " of ";
        PrintNode(_subtype, out, level);
        out << " ";
    }
}

void VhdlArrayModeViewIndication::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintModeKeyword(_mode, out);
    out << "(";
    PrintNode(_view_name, out, level);
    out << ") ";
    if (_subtype) {
        out << " of ";
        PrintNode(_subtype, out, level);
        out << " ";
    }
}

void VhdlInertialElement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << " inertial ";
    PrintNode(_actual, out, level + 1);
}

void VhdlConditionalExpressions::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out) || !_conditional_expressions || !_conditional_expressions->Size()) return;
    if (_parenthesized) out << " ( ";
    PrintJoinedSkipping(_conditional_expressions, " else ", out, level + 1);
    if (_parenthesized) out << " ) ";
}

void VhdlConditionalExpression::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_value, out, level + 1);
    if (_condition) {
        out << " when ";
        PrintNode(_condition, out, level + 1);
    }
}

void VhdlRecResFunctionElement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    if (_record_element) {
        PrintNode(_record_element, out, level + 1);
        out << " ";
    }
    PrintNode(_resolution_function, out, level + 1);
}

void VhdlWaveformElement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_value, out, level + 1);
    if (_after) {
        out << " after ";
        PrintNode(_after, out, level + 1);
    }
}

void VhdlSignaturedName::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_name, out, level + 1);
    PrintNode(_signature, out, level + 1);
}

void VhdlExternalName::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "<< ";
    switch (_object_class) {
    case VHDL_CONSTANT: out << "constant "; break;
    case VHDL_SIGNAL: out << "signal "; break;
    case VHDL_VARIABLE: out << "variable "; break;
    default: break;
    }
    if (_path_kind == VHDL_DOT) out << ".";
    else if (_path_kind == VHDL_AT) out << "@";
    else if (_path_kind == VHDL_CARET)
        for (unsigned i = 0; i < _hat_count; i++) out << "^.";
    PrintNode(_path, out, level);
    out << " : ";
    PrintNode(_subtype, out, level);
    out << " >> ";
}

void VhdlEntityAspect::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    if (_entity_class) out << KeywordName(_entity_class) << " ";
    PrintNode(_name, out, level + 1);
}

void VhdlInstantiatedUnit::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    if (_entity_class) out << KeywordName(_entity_class) << " ";
    PrintNode(_name, out, level + 1);
}

void VhdlArrayResFunction::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out) || !_resolution_function) return;
    out << "(";
    PrintNode(_resolution_function, out, level + 1);
    out << ")";
}

void VhdlRecordResFunction::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out) || !_element_resolutions) return;
    out << "(";
    PrintJoinedSkipping(_element_resolutions, ",", out, level + 1);
    out << ")";
}

// ---- Declarations, types and specifications ----

namespace {

// The start of a declaration line: its indent and the comments before it.
void OpenLine(const VhdlTreeNode &node, std::ostream &out, unsigned level)
{
    out << VhdlNode::PrintLevel(level);
    VhdlTreeNode::PrettyPrintPreComments(&node, out, level, 0);
}

// The end of a declaration line: the comments after it, else a newline.
void CloseLine(const VhdlTreeNode &node, std::ostream &out) { VhdlTreeNode::PrettyPrintPostComments(&node, out, 1); }

// Interface elements on one line, "; " between them.
void PrintInterfaceLine(const Array *list, std::ostream &out, unsigned level)
{
    for (unsigned i = 0; list && i < list->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)list->At(i);
        if (!node) continue;
        PrintNode(node, out, level);
        if (i + 1 != list->Size()) out << "; ";
    }
}

// Each present item of a declarative or statement part at the level.
void PrintItems(const Array *items, std::ostream &out, unsigned level)
{
    for (unsigned i = 0; items && i < items->Size(); i++) PrintNode((const VhdlTreeNode *)items->At(i), out, level);
}

// The generic clause of a subprogram header or protected type: each element on its
// own line; closing is ") " or ") ;".
void PrintGenericLines(const Array *generics, const char *closing, std::ostream &out, unsigned level)
{
    out << VhdlNode::PrintLevel(level + 1) << "generic (";
    const VhdlTreeNode *last = nullptr;
    for (unsigned i = 0; i < generics->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)generics->At(i);
        if (!node) continue;
        if (i == 0) VhdlTreeNode::NewLine(out);
        out << VhdlNode::PrintLevel(level + 2);
        PrintNode(node, out, level + 2);
        if (i + 1 != generics->Size()) {
            out << "; ";
            VhdlTreeNode::PrettyPrintPostComments(node, out, 1);
        }
    }
    out << closing;
    if (generics->Size()) last = (const VhdlTreeNode *)generics->At(generics->Size() - 1);
    if (last) VhdlTreeNode::PrettyPrintPostComments(last, out, 1);
}

// The generic or port clause of a component: each element on its own line.
void PrintComponentClause(const Array *list, const char *keyword, std::ostream &out, unsigned level)
{
    if (!list || !list->Size()) return;
    out << VhdlNode::PrintLevel(level + 1) << keyword;
    for (unsigned i = 0; i < list->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)list->At(i);
        if (!node) continue;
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
    if (_open_kind) {
        out << " open ";
        PrintNode(_open_kind, out, level + 1);
    }
    out << " is ";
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
    NewLine(out);
    PrintItems(_unit_decls, out, level + 1);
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
    if (_generic_clause && _generic_clause->Size()) PrintGenericLines(_generic_clause, ") ;", out, level);
    if (_generic_map && _generic_map->Size()) {
        out << PrintLevel(level + 1) << "generic map (";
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

void VhdlInterfaceDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrettyPrintPreComments(this, out, level, 0);
    if (_interface_kind) out << KeywordName(_interface_kind) << " ";
    PrintJoinedSkipping(_ids, ",", out, level + 1);
    out << " : ";
    if (_mode && _mode != VHDL_VIEW) out << KeywordName(_mode) << " ";
    PrintNode(_subtype, out, level + 1);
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
    out << KeywordName(_interface_kind ? _interface_kind : (unsigned)VHDL_TYPE) << " ";
    PrintNode(_type_id, out, level);
}

void VhdlInterfaceSubprogDecl::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrettyPrintPreComments(this, out, level, 0);
    PrintNode(_spec, out, level);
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
    NewLine(out);
    PrintComponentClause(_generic_clause, "generic (", out, level);
    PrintComponentClause(_port_clause, "port (", out, level);
    out << PrintLevel(level) << "end component;";
    CloseLine(*this, out);
}

void VhdlFunctionSpec::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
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
    if (_formals) {
        if (_parameter) out << PrintLevel(level + 1) << "parameter (";
        else out << "(";
        PrintInterfaceLine(_formals, out, level + 1);
        out << ")";
    }
    if (_return_type) {
        out << " return ";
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
    CloseLine(*this, out);
    PrintItems(_decl_part, out, level + 1);
    out << PrintLevel(level) << "begin";
    NewLine(out);
    PrintItems(_statement_part, out, level + 1);
    out << PrintLevel(level) << "end ;";
    NewLine(out);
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
    if (_id && _id->Name()) out << _id->Name();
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
    if (_binding) {
        PrintNode(_binding, out, level + 1);
        out << ";";
    }
    out << " ";
    PrintNode(_block_configuration, out, level + 1);
    out << " end for ; ";
    CloseLine(*this, out);
}

// ---- Statements ----

namespace {

// The indent, the comments before the statement and, unless left out, its label.
// vhdl_do_not_print_implicit_labels, read until it is first found set and kept from then on.
unsigned LeavesOutImplicitLabels()
{
    static unsigned set = 0;
    if (!set && RuntimeVariables::GetInt("vhdl_do_not_print_implicit_labels")) set = 1;
    return set;
}

void OpenStatement(const VhdlTreeNode &node, const VhdlIdDef *label, unsigned postponed, std::ostream &out,
                   unsigned level)
{
    out << VhdlNode::PrintLevel(level);
    VhdlTreeNode::PrettyPrintPreComments(&node, out, level, 0);
    if (label && label->IsImplicitLabel() && LeavesOutImplicitLabels()) label = nullptr;
    if (label) {
        PrintNode(label, out, level);
        out << " : ";
    }
    if (postponed) out << "postponed ";
}

void CloseStatement(const VhdlTreeNode &node, std::ostream &out)
{
    out << ";";
    VhdlTreeNode::PrettyPrintPostComments(&node, out, 1);
}

void EndLine(const char *text, std::ostream &out, unsigned level)
{
    out << VhdlNode::PrintLevel(level) << text;
    VhdlTreeNode::NewLine(out);
}

const char *ForceModeWord(unsigned mode) { return !mode ? "" : mode == VHDL_IN ? "in " : "out "; }

// Selected waveforms or expressions: every one after the first on a line of its own.
void PrintSelections(const Array *list, std::ostream &out, unsigned level)
{
    for (unsigned i = 0; list && i < list->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)list->At(i);
        if (!node) continue;
        if (i) {
            out << ",";
            VhdlTreeNode::NewLine(out) << VhdlNode::PrintLevel(level + 1);
        }
        PrintNode(node, out, level + 1);
    }
}

}  // namespace

void VhdlProcessStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "process ";
    if (_sensitivity_list) {
        out << "(";
        PrintJoinedSkipping(_sensitivity_list, ", ", out, level + 1);
        out << ")";
    }
    CloseLine(*this, out);
    PrintItems(_decl_part, out, level + 1);
    EndLine("begin ", out, level);
    PrintItems(_statement_part, out, level + 1);
    EndLine("end process ; ", out, level);
}

void VhdlBlockStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "block ";
    if (_guard) {
        out << "(";
        PrintNode(_guard, out, level + 1);
        out << ")";
    }
    CloseLine(*this, out);
    PrintNode(_generics, out, level + 1);
    PrintNode(_ports, out, level + 1);
    PrintItems(_decl_part, out, level + 1);
    EndLine("begin", out, level);
    PrintItems(_statement_part, out, level + 1);
    EndLine("end block ; ", out, level);
}

void VhdlSeqBlockStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), 0, out, level);
    out << "block is ";
    CloseLine(*this, out);
    PrintItems(_decl_part, out, level + 1);
    EndLine("begin", out, level);
    PrintItems(_statement_part, out, level + 1);
    EndLine("end block ; ", out, level);
}

void VhdlComponentInstantiationStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_instantiated_unit, out, level + 1);
    unsigned counter = 0;
    if (_generic_map && _generic_map->Size()) {
        out << " generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, &counter);
        out << ")";
    }
    counter = 0;
    if (_port_map && _port_map->Size()) {
        out << " port map (";
        PrettyPrintCommaList(_port_map, out, level + 1, &counter);
        out << ")";
    }
    CloseStatement(*this, out);
}

void VhdlProcedureCallStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_call, out, level + 1);
    CloseStatement(*this, out);
}

void VhdlSignalAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    out << " <= ";
    PrintNode(_delay, out, level + 1);
    PrintJoinedSkipping(_waveform, ",", out, level + 1);
    CloseStatement(*this, out);
}

void VhdlVariableAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    out << " := ";
    PrintNode(_value, out, level + 1);
    CloseStatement(*this, out);
}

void VhdlConditionalVariableAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, nullptr, 0, out, level);
    PrintNode(_target, out, level + 1);
    out << " := ";
    PrintJoinedSkipping(_conditional_expressions, " else ", out, level + 1);
    CloseStatement(*this, out);
}

void VhdlConditionalSignalAssignment::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    out << " <= ";
    PrintNode(_options, out, level + 1);
    PrintNode(_delay, out, level + 1);
    PrintJoinedSkipping(_conditional_waveforms, " else ", out, level + 1);
    CloseStatement(*this, out);
}

void VhdlSelectedSignalAssignment::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "with ";
    PrintNode(_expr, out, level + 1);
    out << " select ";
    if (_matching) out << "? ";
    PrintNode(_target, out, level + 1);
    out << " <= ";
    PrintNode(_options, out, level + 1);
    PrintNode(_delay, out, level + 1);
    PrintSelections(_selected_waveforms, out, level);
    CloseStatement(*this, out);
}

void VhdlSelectedVariableAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, nullptr, 0, out, level);
    out << "with ";
    PrintNode(_expr, out, level + 1);
    out << " select ";
    if (_matching) out << "? ";
    PrintNode(_target, out, level + 1);
    out << " := ";
    PrintSelections(_selected_expressions, out, level);
    CloseStatement(*this, out);
}

void VhdlSelectedForceAssignment::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, nullptr, 0, out, level);
    out << "with ";
    PrintNode(_expr, out, level + 1);
    out << " select ";
    if (_matching) out << "? ";
    PrintNode(_target, out, level + 1);
    out << " <= force " << ForceModeWord(_force_mode);
    PrintSelections(_selected_expressions, out, level);
    CloseStatement(*this, out);
}

void VhdlForceAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    out << " <= force " << ForceModeWord(_force_mode);
    PrintNode(_value, out, level + 1);
    CloseStatement(*this, out);
}

void VhdlConditionalForceAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    out << " <= force " << ForceModeWord(_force_mode);
    PrintJoinedSkipping(_conditional_expressions, " else ", out, level + 1);
    CloseStatement(*this, out);
}

void VhdlReleaseAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    out << " <= release " << ForceModeWord(_force_mode);
    CloseStatement(*this, out);
}

void VhdlAssertionStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "assert ";
    PrintNode(_condition, out, level + 1);
    if (_report) {
        out << " report ";
        PrintNode(_report, out, level + 1);
    }
    if (_severity) {
        out << " severity ";
        PrintNode(_severity, out, level + 1);
    }
    CloseStatement(*this, out);
}

void VhdlReportStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "report ";
    PrintNode(_report, out, level + 1);
    if (_severity) {
        out << " severity ";
        PrintNode(_severity, out, level + 2);
    }
    CloseStatement(*this, out);
}

void VhdlWaitStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "wait ";
    if (_sensitivity_clause) {
        out << "on ";
        PrintJoinedSkipping(_sensitivity_clause, ",", out, level + 1);
    }
    if (_condition) {
        out << " until ";
        PrintNode(_condition, out, level + 1);
    }
    if (_timeout) {
        out << " for ";
        PrintNode(_timeout, out, level + 1);
    }
    CloseStatement(*this, out);
}

void VhdlNextStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "next ";
    PrintNode(GetLabelName(), out, level + 1);
    if (GetCondition()) {
        out << (GetLabelName() ? " when " : "when ");
        PrintNode(GetCondition(), out, level + 1);
    }
    CloseStatement(*this, out);
}

void VhdlExitStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "exit ";
    PrintNode(GetLabelName(), out, level + 1);
    if (GetCondition()) {
        out << (GetLabelName() ? " when " : "when ");
        PrintNode(GetCondition(), out, level + 1);
    }
    CloseStatement(*this, out);
}

void VhdlReturnStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "return ";
    PrintNode(_expr, out, level + 1);
    if (_condition) {
        out << (_expr ? " when " : "when ");
        PrintNode(_condition, out, level + 1);
    }
    CloseStatement(*this, out);
}

void VhdlNullStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "null ;";
    CloseLine(*this, out);
}

// An else-if chain is a list of elsif parts, printed in a loop.
void VhdlIfStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "if ";
    PrintNode(_condition, out, level + 1);
    out << " then ";
    CloseLine(*this, out);
    PrintItems(_if_statements, out, level + 1);
    PrintItems(_elsif_list, out, level);
    if (_else_statements) {
        EndLine("else ", out, level);
        PrintItems(_else_statements, out, level + 1);
    }
    EndLine("end if;", out, level);
}

void VhdlElsif::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << PrintLevel(level) << "elsif ";
    PrintNode(_condition, out, level + 1);
    out << " then";
    NewLine(out);
    PrintItems(_statements, out, level + 1);
}

void VhdlCaseStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "case ";
    if (_matching) out << "? ";
    PrintNode(_expr, out, level + 1);
    out << " is ";
    CloseLine(*this, out);
    PrintItems(_alternatives, out, level + 1);
    out << PrintLevel(level) << "end case " << (_matching ? "? " : "") << "; ";
    NewLine(out);
}

void VhdlCaseStatementAlternative::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << PrintLevel(level) << "when ";
    PrintJoinedSkipping(_choices, "|", out, level + 1);
    out << " => ";
    NewLine(out);
    PrintItems(_statements, out, level + 1);
}

void VhdlLoopStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_scheme, out, level + 1);
    out << " loop ";
    CloseLine(*this, out);
    PrintItems(_statements, out, level + 1);
    EndLine("end loop; ", out, level);
}

void VhdlGenerateStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    const unsigned is_case = dynamic_cast<const VhdlCaseItemScheme *>(_scheme) != nullptr;
    const unsigned ends = dynamic_cast<const VhdlForScheme *>(_scheme) ||
                          (_scheme && !dynamic_cast<const VhdlElsifElseScheme *>(_scheme) &&
                           dynamic_cast<const VhdlIfScheme *>(_scheme));
    if (_scheme) {
        PrintNode(_scheme, out, GetLabel() ? level + 1 : level);
        if (!is_case) out << " generate ";
    } else {
        out << "block";
        NewLine(out) << PrintLevel(level) << "begin";
    }
    CloseLine(*this, out);
    if (_scheme && _decl_part) {
        PrintItems(_decl_part, out, level + 1);
        EndLine("begin", out, level);
    }
    PrintItems(_statement_part, out, level + 1);
    if (ends) EndLine("end generate ; ", out, level);
    else if (!_scheme) EndLine("end block ; ", out, level);
}

void VhdlIfElsifGenerateStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    if (_scheme) {
        PrintNode(_scheme, out, level);
        out << " generate ";
    }
    CloseLine(*this, out);
    PrintItems(_decl_part, out, level + 2);
    if (_decl_part) EndLine("begin", out, level);
    PrintItems(_statement_part, out, level + 2);
    PrintItems(_elsif_list, out, level + 1);
    PrintNode(_else, out, level + 1);
    EndLine("end generate ; ", out, level);
}

void VhdlCaseGenerateStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "case ";
    PrintNode(_expr, out, level);
    out << " generate";
    NewLine(out);
    PrintItems(_alternatives, out, level);
    EndLine("end generate ; ", out, level);
}

// ---- Statement pieces ----

void VhdlConditionalWaveform::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintJoinedSkipping(_waveform, ",", out, level + 1);
    if (_condition) {
        out << " when ";
        PrintNode(_condition, out, level + 1);
    }
}

void VhdlSelectedWaveform::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintJoinedSkipping(_waveform, ",", out, level + 1);
    out << " when ";
    PrintJoinedSkipping(_choices, "|", out, level + 1);
}

void VhdlSelectedExpression::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_value, out, level + 1);
    out << " when ";
    PrintJoinedSkipping(_choices, "|", out, level + 1);
}

void VhdlOptions::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    if (_guarded) out << "guarded ";
    PrintNode(_delay, out, level + 1);
}

void VhdlTransport::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    if (!PrintedProtected(*this, out)) out << "transport ";
}

void VhdlInertialDelay::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    if (_reject) {
        out << "reject ";
        PrintNode(_reject, out, level + 1);
    }
    out << " inertial ";
}

void VhdlForScheme::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "for ";
    PrintNode(_parameter, out, level + 1);
    out << " in ";
    PrintNode(_range, out, level + 1);
}

void VhdlWhileScheme::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out) || !_condition) return;
    out << "while ";
    PrintNode(_condition, out, level + 1);
}

namespace {

void PrintAlternativeLabel(const VhdlTreeNode *label, std::ostream &out, unsigned level)
{
    if (!label) return;
    PrintNode(label, out, level + 1);
    out << ": ";
}

}  // namespace

void VhdlIfScheme::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "if ";
    PrintAlternativeLabel(GetAlternativeLabelName(), out, level);
    PrintNode(_condition, out, level + 1);
}

void VhdlElsifElseScheme::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << (GetCondition() ? "elsif " : "else ");
    PrintAlternativeLabel(GetAlternativeLabelName(), out, level);
    PrintNode(GetCondition(), out, level + 1);
}

void VhdlCaseItemScheme::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "when ";
    PrintAlternativeLabel(GetAlternativeLabelName(), out, level);
    PrintJoinedSkipping(_choices, "|", out, level + 1);
    out << " => ";
}

// ---- Design units ----

namespace {

// Sets the analysis dialect to a unit's own while it prints.
class DialectOfUnit {
public:
    explicit DialectOfUnit(const VhdlDesignUnit &unit) : _saved(vhdl_file::GetAnalysisDialect())
    {
        vhdl_file::SetAnalysisDialect((int)unit.GetDialect());
    }
    ~DialectOfUnit() { vhdl_file::SetAnalysisDialect(_saved); }
    DialectOfUnit(const DialectOfUnit &) = delete;
    DialectOfUnit &operator=(const DialectOfUnit &) = delete;

private:
    int _saved;
};

// The context items the parser did not add.
void PrintContextItems(const Array *items, std::ostream &out, unsigned level)
{
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VhdlTreeNode *item = (const VhdlTreeNode *)items->At(i);
        if (!item) continue;
        if (const VhdlLibraryClause *clause = dynamic_cast<const VhdlLibraryClause *>(item))
            if (clause->IsImplicit()) continue;
        if (const VhdlUseClause *clause = dynamic_cast<const VhdlUseClause *>(item))
            if (clause->IsImplicit()) continue;
        PrintNode(item, out, level);
    }
}

// An entity's or package's generic or port clause, each element on its own line.
void PrintInterfaceList(const Array *list, const char *keyword, std::ostream &out, unsigned level)
{
    if (!list || !list->Size()) return;
    out << VhdlNode::PrintLevel(level + 1) << keyword;
    VhdlTreeNode::NewLine(out);
    const VhdlTreeNode *last = nullptr;
    for (unsigned i = 0; i < list->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)list->At(i);
        if (!node) continue;
        if (last) {
            out << "; ";
            VhdlTreeNode::PrettyPrintPostComments(last, out, 1);
        }
        out << VhdlNode::PrintLevel(level + 2);
        PrintNode(node, out, level + 2);
        last = node;
    }
    out << ") ;";
    if (last) VhdlTreeNode::PrettyPrintPostComments(last, out, 1);
    else VhdlTreeNode::NewLine(out);
}

// "end NAME ;", the unit's trailing comments and a blank line.
void CloseUnit(const VhdlDesignUnit &unit, std::ostream &out, unsigned level)
{
    out << VhdlNode::PrintLevel(level) << "end ";
    PrintNode(unit.Id(), out, level);
    out << " ;";
    VhdlTreeNode::PrettyPrintPostComments(&unit, out, 1);
    VhdlTreeNode::NewLine(out);
}

unsigned InIeeeLibrary(const VhdlPrimaryUnit *unit)
{
    const VhdlLibrary *library = unit ? unit->GetLibrary() : nullptr;
    return library && Strings::equal(library->Name(), "ieee");
}

}  // namespace

void VhdlDesignUnit::PrettyPrintUnit(std::ostream &out, unsigned level) const { PrettyPrint(out, level); }

void VhdlPrimaryUnit::PrettyPrint(std::ostream &out, unsigned level) const
{
    // A unit printed at the outermost level reports its own first refusal of a deep node.
    if (!level) deep_print_reported = 0;
    PrettyPrintUnit(out, level);
    // A package declared in a package prints without the bodies of its outer unit.
    const VhdlScope *upper = _local_scope ? _local_scope->Upper() : nullptr;
    if (dynamic_cast<const VhdlPackageDecl *>(this) && upper && upper->GetOwner() && upper->GetOwner()->IsPackage())
        return;
    for (unsigned i = 0; i < NumOfSecondaryUnits(); i++) {
        const VhdlSecondaryUnit *unit = GetSecondaryUnitAt(i);
        if (unit) unit->PrettyPrintUnit(out, level);
    }
}

void VhdlEntityDecl::PrettyPrintUnit(std::ostream &out, unsigned level) const
{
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
    EndLine("begin", out, level);
    PrintItems(_statement_part, out, level + 1);
    CloseUnit(*this, out, level);
}

void VhdlPackageDecl::PrettyPrintUnit(std::ostream &out, unsigned level) const
{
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
    const Map *declared = scope ? scope->DeclArea() : nullptr;
    for (unsigned i = 0; declared && i < declared->Size(); i++) {
        const VhdlIdDef *id = (const VhdlIdDef *)declared->GetValueAt(i);
        if (!id || id == package->Id() || !id->IsPackage() || id->IsPackageInstantiation()) continue;
        const VhdlPrimaryUnit *nested = id->GetPrimaryUnit();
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
            out << ")";
        }
    }
    out << " ;";
    PrettyPrintPostComments(this, out, 1);
    NewLine(out);
}

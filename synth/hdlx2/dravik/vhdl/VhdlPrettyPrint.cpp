// VHDL source text of names, literals, operators, aggregates, associations and ranges. An
// expression prints on one line; every operator prints in its own parentheses, so the text
// never depends on precedence. A child prints one level deeper than its parent.
#include <ostream>

#include "Array.h"
#include "Strings.h"
#include "VhdlName.h"
#include "VhdlTokens.h"

namespace {

// Nodes of a protected region print a marker in place of their text.
bool PrintedProtected(const VhdlTreeNode &node, std::ostream &out)
{
    if (!node.IsProtected()) return false;
    out << " -- protected rtl \n" << std::flush;
    return true;
}

void PrintNode(const VhdlTreeNode *node, std::ostream &out, unsigned level)
{
    if (node) node->PrettyPrint(out, level);
}

// The elements joined by separator; a null element prints null_text.
void PrintJoined(const Array *nodes, const char *separator, const char *null_text, std::ostream &out, unsigned level)
{
    for (unsigned i = 0; nodes && i < nodes->Size(); i++) {
        if (i) out << separator;
        const VhdlTreeNode *node = (const VhdlTreeNode *)nodes->At(i);
        if (node) node->PrettyPrint(out, level);
        else out << null_text;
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
    // The left operands of a chain (a + b + c ...) nest as deep as the chain is long: the chain
    // is walked in a loop, and only the right operands print through recursion.
    Array chain(4);
    const VhdlExpression *node = this;
    unsigned depth = level;
    for (const VhdlOperator *op; (op = dynamic_cast<const VhdlOperator *>(node)) && !op->IsProtected();) {
        chain.InsertLast(op);
        const unsigned oper = op->_oper & 0x0fffffffu;
        if (!IsWrappedCondition(op->_oper)) {
            out << "(";
            if (!op->_right) out << OperatorSymbol(oper) << " ";
        }
        node = op->_left;
        if (!IsWrappedCondition(op->_oper)) depth++;
    }
    PrintNode(node, out, depth);
    for (unsigned i = chain.Size(); i-- > 0;) {
        const VhdlOperator *op = (const VhdlOperator *)chain.At(i);
        if (IsWrappedCondition(op->_oper)) continue;
        if (op->_right) {
            out << " " << OperatorSymbol(op->_oper & 0x0fffffffu) << " ";
            op->_right->PrettyPrint(out, level + 1 + i);
        }
        out << ")";
    }
}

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
    PrintJoined(_assoc_list, ", ", "open", out, level + 1);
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
        _expression->PrettyPrint(out, level + 1);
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
        _formal->PrettyPrint(out, level + 1);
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
        _resolution_function->PrettyPrint(out, level + 1);
        out << " ";
    }
    if (_type_mark) {
        _type_mark->PrettyPrint(out, level + 1);
        out << " ";
    }
    if (_range_constraint) {
        out << "range ";
        _range_constraint->PrettyPrint(out, level + 1);
    }
}

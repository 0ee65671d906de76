// VHDL source text of names, literals, operators, aggregates, associations, ranges, subtype
// indications and mode views. An expression prints on one line; every operator prints in its own
// parentheses, so the text never depends on precedence. A child prints one level deeper than its
// parent.
#include <ostream>

#include "Array.h"
#include "Strings.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlPrettyPrint_Util.h"
#include "VhdlSpecification.h"
#include "VhdlStatement.h"
#include "VhdlTokens.h"

using namespace vhdl_print;

namespace {

// A condition the analyser wrapped in the condition operator prints as the condition alone.
bool IsWrappedCondition(unsigned oper)
{
    return (oper & (1u << 28)) && Strings::equal(VhdlNode::OperatorSymbol(oper & 0x0fffffffu), "??");
}

}  // namespace

// For a + b the steps run: the operator prints "(" and leaves kAfterLeft below a; a prints;
// kAfterLeft prints " + " and leaves kAfterRight below b; b prints; kAfterRight prints ")". The
// result is "(a + b)".
void VhdlOperator::PrettyPrint(std::ostream &out, unsigned level) const
{
    // A true result ends the method before any of the node's own text is written. The other
    // printers here start with the same test, so it has to stay ahead of the first output.
    if (PrintedProtected(*this, out)) return;
    // Operands that are operators nest as deep as a chain is long, on either side (a + b + c ...,
    // a + (b + (c ...))): they are walked with a list of pending steps, not by recursion. A step
    // is a node, its level and what is left of it: the whole operand, or the text after an
    // operator's left or right operand.
    enum Step : uintptr_t { kOperand, kAfterLeft, kAfterRight };
    // The two arrays form one stack: entry i of steps belongs to entry i of nodes. Push and pop
    // them together, or a node gets the level and step of another.
    Array nodes(8), steps(8);
    const auto push = [&](const VhdlExpression *node, unsigned at, Step step) {
        nodes.InsertLast(node);
        // Level and step share one pointer-sized word, with the step in the low two bits. Level 3
        // with kAfterLeft is stored as 13, which unpacks as 13 >> 2 = 3 and 13 & 3 = 1. A fifth
        // step value would not fit in the two bits.
        steps.InsertLast((const void *)(((uintptr_t)at << 2) | step));
    };
    push(this, level, kOperand);
    while (nodes.Size()) {
        const VhdlExpression *node = (const VhdlExpression *)nodes.RemoveLast();
        const uintptr_t word = (uintptr_t)steps.RemoveLast();
        const unsigned at = (unsigned)(word >> 2);
        // The cast gives null for names, literals and other operands that are not operators; those
        // take the PrintNode branch below.
        const VhdlOperator *op = dynamic_cast<const VhdlOperator *>(node);
        switch ((Step)(word & 3)) {
        case kOperand:
            // A protected operator inside the chain must not be opened here, since its operands
            // would then be printed. It goes to PrintNode whole, as a leaf does.
            if (!op || op->IsProtected()) {
                PrintNode(node, out, at);
            } else if (IsWrappedCondition(op->_oper)) {
                // A condition the analyser wrapped prints as the condition alone, at its level.
                if (op->_left) push(op->_left, at, kOperand);
            } else {
                out << "(";
                // A missing right operand means a unary operator, whose symbol stands before the
                // operand, as in "(not a)". The mask strips the flag bits, which OperatorSymbol
                // must not see as part of the code.
                if (!op->_right) out << OperatorSymbol(op->_oper & 0x0fffffffu) << " ";
                // The last step pushed runs first, so the text that follows the left operand has
                // to be pushed before the operand itself.
                push(op, at, kAfterLeft);
                if (op->_left) push(op->_left, at + 1, kOperand);
            }
            break;
        case kAfterLeft:
            // A binary operator gets its symbol here, between the operands. A unary one has
            // already printed it and only needs the closing parenthesis.
            if (op->_right) {
                out << " " << OperatorSymbol(op->_oper & 0x0fffffffu) << " ";
                // Pushed below the right operand, so the closing parenthesis waits until that
                // whole subtree has been printed.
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

void VhdlDesignator::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    if (PrintedProtected(*this, out)) return;
    // A designator without a name prints nothing; streaming a null char pointer would be undefined
    // behaviour.
    if (const char *name = Name()) out << name;
}

// Words that stand for themselves.
#define VHDL_FIXED_WORD(node_class, word)                                          \
    void node_class::PrettyPrint(std::ostream &out, unsigned /*level*/) const      \
    {                                                                              \
        if (!PrintedProtected(*this, out)) out << word;                            \
    }
// Each use defines the PrettyPrint of one class. The word is written exactly as given, so "
// default " brings its own blanks while the others leave spacing to the caller.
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
    // The emptiness test also protects the loop below, which starts at the second character.
    if (PrintedProtected(*this, out) || !_name || !*_name) return;
    unsigned quotes = 0;
    for (const char *p = _name; *p; p++) quotes += (*p == '"');
    // Two marks are just the opening and closing ones, so the text can go out unchanged. "ab"
    // takes this path.
    if (quotes == 2) {
        out << _name;
        return;
    }
    // The opening mark is written here and the loop starts after it, so that it is never doubled.
    out << '"';
    for (const char *p = _name + 1; *p; p++) {
        out << *p;
        // The final mark is followed by the terminator and stays single; a mark with more text
        // after it is inner and gets doubled. The stored text "a"b" has three marks and prints as
        // "a""b".
        if (*p == '"' && p[1]) out << '"';
    }
}

void VhdlBitStringLiteral::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    // Unlike a string literal, the text goes out as stored, with no doubling of marks.
    if (PrintedProtected(*this, out) || !_name) return;
    out << _name;
}

void VhdlInteger::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    if (PrintedProtected(*this, out)) return;
    // VHDL-2019 values use the full 64 bits. On the older path 4294967295 still prints as it is,
    // 4294967296 prints as 2147483647, and anything below -2147483648 prints as -2147483648.
    if (IsVhdl2019()) {
        // INT64_MIN has the bit pattern of 2^63, which a signed 64-bit value cannot hold as a
        // positive number. It prints as that magnitude, without a sign.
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
    // The text is owned by this method and has to be given back through Strings::free once it is
    // written.
    char *text = Strings::dtoa_shortest(_value);
    if (text) out << text;
    Strings::free(text);
}

void VhdlPhysicalLiteral::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_value, out, level + 1);
    // The blank keeps number and unit apart as two tokens, as in 10 ns.
    out << " ";
    PrintNode(_unit, out, level + 1);
}

// A longer name such as a.b.c nests through its prefix, so this printer adds one dot for each
// selected name.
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
    // The parentheses belong to the name, not to the list: PrettyPrintCommaList is called between
    // them.
    PrettyPrintCommaList(_assoc_list, out, level + 1, nullptr);
    out << ")";
}

void VhdlAttributeName::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_prefix, out, level + 1);
    out << "'";
    PrintNode(_designator, out, level + 1);
    // The parameter is optional: an attribute without one ends after the designator, with no empty
    // parentheses.
    if (_expression) {
        out << "(";
        PrintNode(_expression, out, level + 1);
        out << ")";
    }
}

// The aggregate writes its own parentheses, and VhdlQualifiedExpression relies on that. Change
// both together.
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
    // A positional element has no choices and prints as its value alone. With choices 1 and 2 and
    // value x the text is "1|2 => x".
    if (_choices) {
        PrintJoined(_choices, "|", "", out, level + 1);
        out << " => ";
    }
    PrintNode(_expr, out, level + 1);
}

void VhdlAssocElement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // Without a formal the association is positional, and the arrow is left out with it.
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
    // An aggregate prints its own parentheses (a second pair would make it an element).
    const unsigned aggregate = _aggregate && _aggregate->GetClassId() == 0xc0000098u;
    // The same flag decides the opening and the closing text, so they stay paired. Type t with
    // aggregate (a,b) gives t'(a,b); with a plain operand x it gives t'(x).
    out << (aggregate ? "'" : "'(");
    PrintNode(_aggregate, out, level + 1);
    if (!aggregate) out << ")";
}

void VhdlAllocator::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "new ";
    PrintNode(_subtype, out, level + 1);
}

// A zero direction prints no word between the two bounds. VHDL_TO prints "to" and any other
// non-zero value prints "downto", as in 7 downto 0.
void VhdlRange::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_left, out, level + 1);
    if (_dir) out << " " << (_dir == VHDL_TO ? "to" : "downto") << " ";
    PrintNode(_right, out, level + 1);
}

// The parts are optional and independent. Resolution function and type mark each leave a blank
// behind them, so a following "range " needs none in front: natural range 0 to 7.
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

void VhdlProtectedTypeSubtypeIndication::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_type_mark, out, level);
    // The map is chosen by its pointer and not by its size, unlike the maps of a component
    // instantiation.
    if (_generic_map) {
        out << " generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, nullptr);
        out << ") ";
    }
}

namespace {

void PrintModeKeyword(unsigned mode, std::ostream &out)
{
    // Mode zero stands for no keyword. The blank after the word is written here, so callers go
    // straight on to the view name.
    if (mode) out << VhdlNode::KeywordName(mode) << " ";
}

}  // namespace

void VhdlModeViewIndication::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintModeKeyword(_mode, out);
    PrintNode(_view_name, out, level);
}

// The subtype is optional; without it the text ends at the view name and no "of" is printed.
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
    // The parentheses around the view name tell an array view from a record view, which prints the
    // name bare.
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
    // The word carries blanks on both sides, so it can stand after an association arrow or at the
    // start of an element.
    out << " inertial ";
    PrintNode(_actual, out, level + 1);
}

void VhdlConditionalExpressions::PrettyPrint(std::ostream &out, unsigned level) const
{
    // An empty list leaves before the parentheses, so the optional pair never encloses nothing.
    if (PrintedProtected(*this, out) || !_conditional_expressions || !_conditional_expressions->Size()) return;
    if (_parenthesized) out << " ( ";
    PrintJoinedSkipping(_conditional_expressions, " else ", out, level + 1);
    if (_parenthesized) out << " ) ";
}

void VhdlConditionalExpression::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_value, out, level + 1);
    // An alternative without a condition is a bare value, such as b in "a when c else b". The
    // "else" comes from the list that holds the alternatives, not from here.
    if (_condition) {
        out << " when ";
        PrintNode(_condition, out, level + 1);
    }
}

void VhdlRecResFunctionElement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // The element name comes first and brings the blank that separates it from its resolution
    // function.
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
    // The delay is optional; without it no "after" is printed and the element is the value alone.
    if (_after) {
        out << " after ";
        PrintNode(_after, out, level + 1);
    }
}

void VhdlSignaturedName::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // No separator is written between name and signature.
    PrintNode(_name, out, level + 1);
    PrintNode(_signature, out, level + 1);
}

void VhdlExternalName::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "<< ";
    // The class word is left out for any other value, and the path follows directly.
    switch (_object_class) {
    case VHDL_CONSTANT: out << "constant "; break;
    case VHDL_SIGNAL: out << "signal "; break;
    case VHDL_VARIABLE: out << "variable "; break;
    default: break;
    }
    // The path kind chooses the prefix: a dot, an at sign, or one "^." for each step up, so a hat
    // count of 2 gives "^.^.". Any other kind prints the path without a prefix.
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
    // The class word is optional: when it is zero, the name stands alone.
    if (_entity_class) out << KeywordName(_entity_class) << " ";
    PrintNode(_name, out, level + 1);
}

void VhdlInstantiatedUnit::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // With a class the text reads like "entity work.e"; with a zero class only the unit name is
    // printed.
    if (_entity_class) out << KeywordName(_entity_class) << " ";
    PrintNode(_name, out, level + 1);
}

void VhdlArrayResFunction::PrettyPrint(std::ostream &out, unsigned level) const
{
    // A missing function prints nothing at all, rather than an empty pair of parentheses.
    if (PrintedProtected(*this, out) || !_resolution_function) return;
    out << "(";
    PrintNode(_resolution_function, out, level + 1);
    out << ")";
}

void VhdlRecordResFunction::PrettyPrint(std::ostream &out, unsigned level) const
{
    // Only a missing list is skipped; once the list exists the parentheses are printed around it.
    if (PrintedProtected(*this, out) || !_element_resolutions) return;
    out << "(";
    PrintJoinedSkipping(_element_resolutions, ",", out, level + 1);
    out << ")";
}

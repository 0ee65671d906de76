// Source text of Verilog module items: processes, continuous assignments, defparams,
// aliases, instantiations, generate constructs, specify blocks with their paths and
// timing checks, UDP tables and bind directives. An else-if chain of conditional
// generates prints in a loop.
#include <ostream>
#include <sstream>
#include <string>

#include "Array.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPrettyPrint_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"

using namespace veri_print;

// ---- Processes ----

namespace {

// Shared by the always and initial constructs, which differ only in the keyword they pass. The
// header goes straight to f; the statement goes through a buffer when comments must be attached to
// its last line.
void WriteProcess(std::ostream &f, const VeriModuleItem *item, const char *keyword, const VeriStatement *stmt,
                  unsigned level)
{
    f << VeriNode::PrintLevel(level);
    // The indentation is already out when Protected answers true; nothing else of the process is
    // then written here, neither its statement nor its comments.
    if (Protected(f, item)) return;
    item->PrettyPrintPreComments(f, level);
    VeriTreeNode::PrettyPrintAttributes(item, f, level);
    f << keyword;
    VeriTreeNode::PrettyPrintPragmaAttributes(item, f, level);
    // The process's own comments after its text stand after its statement: they end the
    // statement's last line (on a line of their own when that line ends in a line comment).
    std::ostringstream trailing;
    // Rendered before the statement, though printed after it, because the choice between direct
    // and buffered output below depends on whether there is text. The result is kept to decide on
    // the final line end.
    const int ended = item->PrettyPrintPostComments(trailing, level, 0);
    const std::string comments = trailing.str();
    Newline(f);
    std::ostringstream body;
    // Without comments the statement streams directly into f. With them it is held back, since
    // text already sent to f could not have its last newline removed.
    std::ostream &out = comments.empty() ? f : body;
    if (stmt) {
        Node(out, stmt, level + 1);
    } else {
        out << VeriNode::PrintLevel(level + 1) << ";";
        Newline(out);
    }
    if (comments.empty()) return;
    std::string text = body.str();
    // One final newline is dropped so that the comments can continue the statement's last line.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t line_start = text.rfind('\n');
    // Only the last line matters: the search starts at the last remaining newline, or at 0 for a
    // one-line statement. A "//" there would swallow anything appended, so the comments move to
    // the next line. A "//" inside a string literal also matches, which merely costs a line break.
    if (text.find("//", line_start == std::string::npos ? 0 : line_start) != std::string::npos) {
        // Leading newlines and blanks are cut because the line break and indentation are written
        // here. Text made only of those is kept whole, as substr must not receive npos.
        const size_t first = comments.find_first_not_of("\n ");
        f << text << "\n" << VeriNode::PrintLevel(level) << comments.substr(first == std::string::npos ? 0 : first);
    } else {
        // Comments that begin with their own newline need no separating blank.
        f << text << (comments[0] == '\n' ? "" : " ") << comments;
    }
    // A newline is added only when the comment printer reported that it had not ended the line,
    // which avoids an empty line after the process.
    if (!ended) Newline(f);
    else f.flush();
}

// A keyword block: the opening keyword in the item frame, the items one level deeper,
// the closing keyword on its own line.
void WriteItemBlock(std::ostream &f, const VeriModuleItem *item, unsigned open, const Array *items, unsigned close,
                    unsigned level)
{
    // Used for generate and specify blocks. Post comments are written after the opening keyword,
    // not after the closing one, and no Newline follows them, so that call has to leave the stream
    // ready for the first item's line.
    f << VeriNode::PrintLevel(level);
    if (Protected(f, item)) return;
    item->PrettyPrintPreComments(f, level);
    VeriTreeNode::PrettyPrintAttributes(item, f, level);
    f << VeriNode::PrintToken(open);
    VeriTreeNode::PrettyPrintPragmaAttributes(item, f, level);
    item->PrettyPrintPostComments(f, level, 1);
    Items(f, items, level + 1);
    f << VeriNode::PrintLevel(level) << VeriNode::PrintToken(close);
    Newline(f);
}

} // namespace

void VeriAlwaysConstruct::PrettyPrint(std::ostream &f, unsigned level) const
{
    unsigned keyword = VERI_ALWAYS;
    static const unsigned kinds[] = {VERI_ALWAYS_COMB, VERI_ALWAYS_LATCH, VERI_ALWAYS_FF, VERI_FINAL};
    // The first qualifier set in this order wins; with none set the keyword stays plain always.
    for (unsigned kind : kinds) {
        if (GetQualifier(kind)) {
            keyword = kind;
            break;
        }
    }
    WriteProcess(f, this, PrintToken(keyword), _stmt, level);
}

// The reader keeps a final block as an initial construct with the final qualifier.
void VeriInitialConstruct::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The analog flag is tested first, so an analog construct prints "analog initial" even if the
    // final qualifier is set.
    const char *keyword = _is_analog ? "analog initial" : PrintToken(GetQualifier(VERI_FINAL) ? VERI_FINAL : VERI_INITIAL);
    WriteProcess(f, this, keyword, _stmt, level);
}

// ---- Assignments, defparams and aliases ----

void VeriContinuousAssign::PrettyPrint(std::ostream &f, unsigned level) const
{
    // A zero answer means the item is finished, so CloseItemFrame must be skipped too. The framed
    // items below keep the same pairing.
    if (!OpenItemFrame(f, this, level)) return;
    f << PrintToken(VERI_ASSIGN) << " ";
    Node(f, _strength, level);
    Delay(f, _delay, level);
    PrettyPrintList(_net_assigns, f, level + 1, nullptr);
    CloseItemFrame(f, this, level, " ; ");
}

void VeriDefParam::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItemFrame(f, this, level)) return;
    f << PrintToken(VERI_DEFPARAM) << " ";
    PrettyPrintList(_defparam_assigns, f, level + 1, nullptr);
    CloseItemFrame(f, this, level, " ; ");
}

// Prints just "target = value", with no indentation, frame or terminator, so it can stand as one
// element of a list. Without a value only the target appears.
void VeriDefParamAssign::PrettyPrint(std::ostream &f, unsigned level) const
{
    Node(f, _lval, level);
    if (_val) {
        f << " " << "=" << " ";
        Node(f, _val, level);
    }
}

void VeriNetAlias::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItemFrame(f, this, level)) return;
    f << PrintToken(VERI_ALIAS) << " ";
    Node(f, _left, level);
    // Each further member is chained with its own equals sign: left n with members a and b gives
    // "alias n = a = b;".
    if (_members) {
        for (unsigned i = 0; i < _members->Size(); i++) {
            f << " " << "=" << " ";
            Node(f, static_cast<const VeriTreeNode *>(_members->At(i)), level);
        }
    }
    CloseItemFrame(f, this, level, ";");
}

// ---- Instantiations ----

namespace {

// The default types of the instantiated unit's type parameters (and the defaults of the
// value parameters typed by them), passed by name, for an elaborated copy whose types
// are not visible inside the unit. The unit is the one the unit name is bound to, else the
// one of that name in the libraries (unit names of instantiations are bound only to
// nested units).
void WriteExplicitTypeParameters(std::ostream &f, const VeriModuleInstantiation *instantiation)
{
    const VeriModuleItem *unit = instantiation->GetInstantiatedUnit();
    const Array *parameters = unit ? unit->GetParameters() : nullptr;
    if (!parameters) return;
    VeriScope *scope = unit->LocalScope();
    // Type parameters already written by this loop. A value parameter is looked up here, so its
    // type parameter has to come earlier in the parameter list to be found.
    Set typed(POINTER_HASH);
    unsigned written = 0;
    for (unsigned i = 0; i < parameters->Size(); i++) {
        const VeriIdDef *p = static_cast<const VeriIdDef *>(parameters->At(i));
        if (!p) continue;
        // For a type parameter t is its default type; for a value parameter it is the declared
        // data type. Entries whose type resolves to no identifier, such as built-in types, are
        // skipped next.
        const VeriExpression *t = p->IsTypeParam() ? p->GetInitialValue() : p->GetEffectiveDataType();
        const VeriIdDef *d = t ? t->GetId() : nullptr;
        if (!d) continue;
        const VeriName *type_name = t->GetTypeName();
        // A type written as a scoped name is left out of the override list.
        if (type_name && type_name->IsScopeName()) continue;
        if (p->IsTypeParam()) {
            // If the unit's own scope finds this very definition, the default works inside the
            // unit and needs no override. Comparing the pointer, not just the name, catches a
            // different type of the same name. A unit without a scope counts as not seeing the
            // type.
            if (scope && scope->Find(d->Name()) == d) continue;
            typed.Insert(p);
        } else if (!typed.GetItem(d)) {
            // A value parameter is passed only when its type is one of the type parameters
            // overridden above. With T defaulting to an unseen pkt_t and INIT declared as T, the
            // output is "#(.T(pkt_t), .INIT(...)) ".
            continue;
        }
        // The counter picks the opening "#(" for the first entry and a comma afterwards; it also
        // tells the end of the function whether a parenthesis must be closed.
        f << (written++ ? ", " : "#(");
        if (const VeriExpression *value = p->GetInitialValue()) {
            f << "." << (p->Name() ? p->Name() : "") << "(";
            Node(f, value, 0);
            f << ")";
        }
    }
    if (written) f << ") ";
}

} // namespace

void VeriModuleInstantiation::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItemFrame(f, this, level)) return;
    Node(f, _module_name, level);
    f << " ";
    Node(f, _strength, level);
    // Values given in the source take precedence. An empty list counts as none, so no "#()" is
    // printed and the type parameter defaults are considered, provided the runtime variable is on.
    if (_param_values && _param_values->Size()) {
        f << "#(";
        PrettyPrintExprList(_param_values, f, level + 1);
        f << ") ";
    } else if (RuntimeVariables::GetInt("veri_make_pretty_print_legal_for_type_parameter_override")) {
        WriteExplicitTypeParameters(f, this);
    }
    PrettyPrintList(&_insts, f, level + 1, nullptr);
    CloseItemFrame(f, this, level, " ; ");
}

void VeriGateInstantiation::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItemFrame(f, this, level)) return;
    // The gate's keyword comes from the stored instance type token, so this one method serves all
    // gate types.
    f << PrintToken(_inst_type) << " ";
    Node(f, _strength, level);
    Delay(f, _delay, level);
    PrettyPrintList(_insts, f, level + 1, nullptr);
    CloseItemFrame(f, this, level, " ; ");
}

// ---- Generate constructs ----

void VeriGenerateConstruct::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteItemBlock(f, this, VERI_GENERATE, _items, VERI_ENDGENERATE, level);
}

void VeriGenerateBlock::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintAttributes(this, f, level);
    // A label stands before "begin" only: "g : begin : g" is not legal.
    if (_block_id && _block_id->IsLabel()) {
        Node(f, _block_id, level);
        f << " : ";
    }
    f << PrintToken(VERI_BEGIN);
    // A name that is not a label follows the keyword, as in "begin : g". The two tests exclude
    // each other, so a name is printed once, and an unnamed block gets a bare begin.
    if (_block_id && !_block_id->IsLabel()) {
        f << " : ";
        Node(f, _block_id, level);
    }
    Newline(f);
    Items(f, _items, level + 1);
    f << PrintLevel(level) << PrintToken(VERI_END);
    Newline(f);
}

namespace {

// The begin line of a branch block named by its scope's owner; answers whether one was
// written (the item then prints one level deeper and an end line follows it).
unsigned OpenBranchBlock(std::ostream &f, const VeriScope *scope, unsigned m, unsigned level)
{
    // m is the level of the begin line, while level is only handed on to the name's printing. A
    // caller that gets 1 must call CloseBranchBlock with the same m.
    const VeriIdDef *b = scope ? scope->Owner() : nullptr;
    // With no scope, or a scope without an owner, nothing is written and the caller prints its
    // item one level deep instead of two.
    if (!b) return 0;
    f << VeriNode::PrintLevel(m);
    if (b->IsLabel()) {
        Node(f, b, level);
        f << ": ";
    }
    f << VeriNode::PrintToken(VERI_BEGIN);
    if (!b->IsLabel()) {
        f << ": ";
        Node(f, b, level);
    }
    Newline(f);
    return 1;
}

void CloseBranchBlock(std::ostream &f, unsigned m)
{
    f << VeriNode::PrintLevel(m) << VeriNode::PrintToken(VERI_END);
    Newline(f);
}

} // namespace

void VeriGenerateConditional::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The else-branches that are themselves conditionals continue the loop; the end lines
    // of their blocks are written afterwards, innermost first.
    Array closings(1);
    // node and n take the place of recursion: the loop moves to the next conditional and its
    // level, so a long else-if chain does not deepen the call stack of this method.
    const VeriGenerateConditional *node = this;
    unsigned n = level;
    while (node) {
        f << PrintLevel(n);
        // Leaves the loop instead of returning, because begin lines opened by outer else-branches
        // still need their end lines.
        if (Protected(f, node)) break;
        node->PrettyPrintPreComments(f, n);
        PrettyPrintAttributes(node, f, n);
        f << PrintToken(VERI_IF) << " (";
        Node(f, node->_if_expr, n);
        f << ") ";
        node->PrettyPrintPostComments(f, n, 1);
        if (node->_then_item) {
            // The then-block is closed at once, before any else, so unlike an else-block it never
            // enters closings.
            unsigned block = OpenBranchBlock(f, node->_then_scope, n + 1, n);
            Node(f, node->_then_item, block ? n + 2 : n + 1);
            if (block) CloseBranchBlock(f, n + 1);
        } else {
            // An empty then-branch needs a null item; otherwise a following else would have no
            // statement to belong to.
            f << PrintLevel(n) << ";";
            Newline(f);
        }
        if (!node->_else_item) break;
        f << PrintLevel(n) << PrintToken(VERI_ELSE);
        Newline(f);
        unsigned block = OpenBranchBlock(f, node->_else_scope, n + 1, n);
        const unsigned item_level = block ? n + 2 : n + 1;
        // The level itself is stored in the pointer slot, not an address, so these entries must
        // never be dereferenced or freed.
        if (block) closings.InsertLast(reinterpret_cast<void *>((unsigned long)(n + 1)));
        if (node->_else_item->GetClassId() == ID_VeriGenerateConditional) {
            node = static_cast<const VeriGenerateConditional *>(node->_else_item);
            // The nested conditional starts at the level its text would have as an ordinary item.
            // From level 0 with named else-blocks, begin stands at 1 and the next if at 2; its
            // else-block begins at 3, so closings holds 1, 3 and the ends come out at 3, then 1.
            n = item_level;
            continue;
        }
        Node(f, node->_else_item, item_level);
        break;
    }
    // Counting down with the test before the decrement keeps the unsigned index valid and does
    // nothing for an empty array.
    for (unsigned i = closings.Size(); i-- > 0;) CloseBranchBlock(f, (unsigned)reinterpret_cast<unsigned long>(closings.At(i)));
}

void VeriGenerateCase::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    f << PrintToken(_case_style) << " (";
    Node(f, _cond, level);
    f << ")";
    PrettyPrintPostComments(f, level, 1);
    // Case items are printed at the level of the case keyword itself, not one deeper.
    Items(f, _case_items, level);
    f << PrintLevel(level) << PrintToken(VERI_ENDCASE);
    Newline(f);
}

void VeriGenerateCaseItem::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    // A missing condition list marks the default branch.
    if (_conditions) PrettyPrintExprList(_conditions, f, level + 1);
    else f << PrintToken(VERI_DEFAULT);
    f << " : ";
    Newline(f);
    unsigned block = OpenBranchBlock(f, _scope, level + 1, level);
    // At level 1, a named block puts begin and end at 2 and the item at 3; without one the item
    // stands at 2.
    const unsigned item_level = block ? level + 2 : level + 1;
    if (_item) {
        Node(f, _item, item_level);
    } else {
        // A branch without an item still needs a null item after its colon.
        f << PrintLevel(item_level) << "; ";
        Newline(f);
    }
    if (block) CloseBranchBlock(f, level + 1);
}

void VeriGenerateFor::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    f << PrintToken(VERI_FOR) << " (";
    // The initial and step parts are printed inline at level 0, since they share the header line
    // and the semicolons between them are written here.
    Inline(f, _initial, 0);
    // A genvar declared here takes a pragma written just before the loop; its declaration
    // prints no pragma comment of its own inline.
    if (_initial && _initial->GetClassId() == ID_VeriDataDecl) PrettyPrintPragmaAttributes(_initial, f, 0);
    f << ";";
    Node(f, _cond, 0);
    f << ";";
    Inline(f, _rep, 0);
    f << ")";
    Newline(f);
    // A body kept as one generate block of its own prints as that block.
    const VeriModuleItem *body = !_block_id && _items && _items->Size() == 1
                                     ? static_cast<const VeriModuleItem *>(_items->At(0))
                                     : nullptr;
    // The nested block writes its own begin, name and end, so adding a pair here would nest the
    // body in a second block and change its hierarchy. The loop must have no name of its own and
    // exactly one item for this.
    if (body && body->GetClassId() == ID_VeriGenerateBlock) {
        Node(f, body, level);
        return;
    }
    f << PrintLevel(level);
    if (_block_id && _block_id->IsLabel()) {
        Node(f, _block_id, level);
        f << " : ";
    }
    f << PrintToken(VERI_BEGIN);
    if (_block_id && !_block_id->IsLabel()) {
        f << " : ";
        Node(f, _block_id, level);
    }
    Newline(f);
    Items(f, _items, level + 1);
    f << PrintLevel(level) << PrintToken(VERI_END);
    PrettyPrintPostComments(f, level, 1);
}

// ---- Specify blocks ----

void VeriSpecifyBlock::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteItemBlock(f, this, VERI_SPECIFY, _specify_items, VERI_ENDSPECIFY, level);
}

void VeriPathDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItemFrame(f, this, level)) return;
    // A condition takes precedence over ifnone; a path with neither starts directly with its
    // terminals.
    if (_cond) {
        f << PrintToken(VERI_IF) << " (";
        Node(f, _cond, level);
        f << ") ";
    } else if (_ifnone) {
        f << PrintToken(VERI_IFNONE) << " ";
    }
    Node(f, _path, level);
    // The path text already ends in a blank, so none is written before the equals sign: "if (en)
    // (a => b) = (3) ;".
    f << "=" << " (";
    DelayValues(f, _delay, level + 1);
    f << ")";
    CloseItemFrame(f, this, level, " ; ");
}

void VeriPath::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << "(";
    unsigned edge_input = 0;
    if (_in_terminals) {
        for (unsigned i = 0; i < _in_terminals->Size(); i++) {
            const VeriExpression *in = static_cast<const VeriExpression *>(_in_terminals->At(i));
            // One edge-sensitive input is enough, because the edge keyword is written once, ahead
            // of the whole input list.
            if (in && in->IsEdgeSensitive(0)) edge_input = 1;
        }
    }
    // The stored edge appears only for a path with a data source or an edge-sensitive input; a
    // plain path prints without it.
    if (_edge && (_data_source || edge_input)) f << PrintToken(_edge) << " ";
    PrettyPrintExprList(_in_terminals, f, level + 1);
    f << " ";
    // No blank follows the polarity, so it joins the path operator, as in "+=>".
    if (_polarity) f << PrintToken(_polarity);
    f << PrintToken(_path_token) << " ";
    // A data source adds inner parentheses around outputs and source: output q, positive data
    // polarity and source d give "(posedge clk => (q +: d)) ".
    if (_data_source) {
        f << "(";
        PrettyPrintExprList(_out_terminals, f, level + 1);
        f << " ";
        if (_data_polarity) f << PrintToken(_data_polarity);
        f << ": ";
        Node(f, _data_source, level);
        f << ")";
    } else {
        PrettyPrintExprList(_out_terminals, f, level + 1);
    }
    f << ") ";
}

void VeriPathPulseVal::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The reject limit governs the output: without it nothing is written, even if an error limit
    // is set. Both limits print as "(r,e)", a single one without parentheses.
    if (!_reject_limit) return;
    if (_error_limit) {
        f << "(";
        Node(f, _reject_limit, level);
        f << ",";
        Node(f, _error_limit, level);
        f << ")";
    } else {
        Node(f, _reject_limit, level);
    }
}

void VeriPulseControl::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItemFrame(f, this, level)) return;
    if (_pulse_control_style) f << PrintToken(_pulse_control_style) << " ";
    PrettyPrintList(_path_list, f, level, nullptr);
    CloseItemFrame(f, this, level, " ; ");
}

void VeriSystemTimingCheck::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenItemFrame(f, this, level)) return;
    // The dollar sign is added here, so the stored task name has to be without it.
    f << "$" << (_task_name ? _task_name : "") << " ";
    Args(f, _args, level + 1);
    CloseItemFrame(f, this, level, " ; ");
}

void VeriTimingCheckEvent::PrettyPrint(std::ostream &f, unsigned) const
{
    if (_edge) {
        f << PrintToken(_edge) << " ";
        // The bracketed edge descriptor depends on an edge keyword and is ignored without one.
        if (_edge_desc_str) f << "[" << _edge_desc_str << "] ";
    }
    Node(f, _terminal_desc, 0);
    // The condition follows the terminal after the triple-and operator, as in "posedge clk &&&
    // en".
    if (_condition) {
        f << " " << PrintToken(VERI_TRIPLE_AND) << " ";
        Node(f, _condition, 0);
    }
}

// ---- UDP tables ----

void VeriTable::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    // The pragma comment stands before the keyword: the rows after it are read before the
    // table is built, and the comment would go to the item after the table.
    PrettyPrintPragmaAttributes(this, f, level);
    f << PrintToken(VERI_TABLE);
    PrettyPrintPostComments(f, level, 1);
    if (_table_entries) {
        for (unsigned i = 0; i < _table_entries->Size(); i++) {
            const char *row = static_cast<const char *>(_table_entries->At(i));
            // Rows stand at the same level as the table keyword.
            f << PrintLevel(level);
            for (const char *c = row; c && *c; c++) {
                // Edges are kept in a row as single characters. One for which PrintUdpEdge gives
                // text is expanded; the others are copied as they are. A null row yields only the
                // terminator.
                const char *edge = PrintUdpEdge(*c);
                if (edge && *edge) f << edge;
                else f << *c;
            }
            f << " ;";
            Newline(f);
        }
    }
    f << PrintLevel(level) << PrintToken(VERI_ENDTABLE);
    Newline(f);
}

// ---- Bind directives ----

void VeriBindDirective::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    f << PrintToken(VERI_BIND) << " ";
    // The target module name and its colon are optional; without them the instance list directly
    // follows bind.
    if (_target_mod_name) f << _target_mod_name << " : ";
    PrettyPrintList(_target_inst_list, f, level, nullptr);
    f << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    if (_instantiation) {
        // The instantiation prints as an item with its own terminator, so a semicolon is written
        // here only when there is none.
        Node(f, _instantiation, 0);
    } else {
        f << ";";
        PrettyPrintPostComments(f, level, 1);
    }
}

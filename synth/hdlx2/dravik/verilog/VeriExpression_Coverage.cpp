// Coverage, constraint and with-clause expressions: bin values, transitions, select
// conditions, constraint sets, solve-before, with clauses and foreach constraints.
#include "Array.h"
#include "VeriExpression.h"
#include "VeriScope.h"

// ---- Bin values ----

VeriBinValue::VeriBinValue(VeriExpression *iff_expr) : _iff_expr(iff_expr) {}

// The base owns only the iff condition. Each derived destructor frees what its own class adds, and
// this one runs after it, so no derived class may free _iff_expr itself.
VeriBinValue::~VeriBinValue()
{
    DeleteChild(_iff_expr);
    _iff_expr = nullptr;
}

VeriDefaultBinValue::VeriDefaultBinValue(int sequence_token, VeriExpression *iff_expr)
    : VeriBinValue(iff_expr), _sequence_token(sequence_token)
{
}

// The form with a list of value ranges; _trailing_expr stays null. The iff condition comes before
// the with expression here, the reverse of the next constructor, and both have the same type, so
// the compiler can't catch a swap.
VeriOpenRangeBinValue::VeriOpenRangeBinValue(Array *value_ranges, VeriExpression *iff_expr, VeriExpression *with_expr)
    : VeriBinValue(iff_expr), _value_ranges(value_ranges), _trailing_expr(nullptr), _with_expr(with_expr)
{
}

// The form with a single expression in place of a range list; _value_ranges stays null. Here the
// with expression comes before the iff condition.
VeriOpenRangeBinValue::VeriOpenRangeBinValue(VeriExpression *trailing_expr, VeriExpression *with_expr,
                                             VeriExpression *iff_expr)
    : VeriBinValue(iff_expr), _value_ranges(nullptr), _trailing_expr(trailing_expr), _with_expr(with_expr)
{
}

VeriOpenRangeBinValue::~VeriOpenRangeBinValue()
{
    // The destructor doesn't ask which constructor ran: it passes on all three pointers, and at
    // least one of the first two is null.
    DeleteChildren(_value_ranges);
    DeleteChild(_trailing_expr);
    DeleteChild(_with_expr);
    _value_ranges = nullptr;
    _trailing_expr = nullptr;
    _with_expr = nullptr;
}

VeriSelectBinValue::VeriSelectBinValue(VeriExpression *select_expr, VeriExpression *iff_expr)
    : VeriBinValue(iff_expr), _select_expr(select_expr)
{
}

VeriSelectBinValue::~VeriSelectBinValue()
{
    DeleteChild(_select_expr);
    _select_expr = nullptr;
}

VeriTransBinValue::VeriTransBinValue(Array *trans_list, VeriExpression *iff_expr)
    : VeriBinValue(iff_expr), _trans_list(trans_list)
{
}

VeriTransBinValue::~VeriTransBinValue()
{
    DeleteChildren(_trans_list);
    _trans_list = nullptr;
}

// ---- Transitions and select conditions ----

VeriTransSet::VeriTransSet(Array *range_lists) : _range_lists(range_lists) {}

VeriTransSet::~VeriTransSet()
{
    // The array and the elements in it both belong to this node, so a caller must not keep or free
    // them after passing the array in.
    DeleteChildren(_range_lists);
    _range_lists = nullptr;
}

VeriTransRangeList::VeriTransRangeList(Array *values, VeriExpression *repetition)
    : _values(values), _repetition(repetition)
{
}

VeriTransRangeList::~VeriTransRangeList()
{
    DeleteChildren(_values);
    DeleteChild(_repetition);
    _values = nullptr;
    _repetition = nullptr;
}

VeriSelectCondition::VeriSelectCondition(VeriExpression *bins_expr, Array *intersect_list)
    : _bins_expr(bins_expr), _intersect_list(intersect_list)
{
}

VeriSelectCondition::~VeriSelectCondition()
{
    DeleteChild(_bins_expr);
    DeleteChildren(_intersect_list);
    _bins_expr = nullptr;
    _intersect_list = nullptr;
}

// ---- Constraints ----

VeriConstraintSet::VeriConstraintSet(Array *constraints) : _constraints(constraints) {}

VeriConstraintSet::~VeriConstraintSet()
{
    DeleteChildren(_constraints);
    _constraints = nullptr;
}

VeriSolveBefore::VeriSolveBefore(Array *solve_list, Array *before_list)
    : _solve_list(solve_list), _before_list(before_list)
{
}

VeriSolveBefore::~VeriSolveBefore()
{
    DeleteChildren(_solve_list);
    DeleteChildren(_before_list);
    _solve_list = nullptr;
    _before_list = nullptr;
}

// ---- With clauses ----

VeriWith::VeriWith(VeriExpression *left) : _left(left), _scope(nullptr) {}

VeriWith::~VeriWith()
{
    // A derived destructor has already freed its with expression or constraint block by now, so
    // the scope goes last, after every expression that might refer to names in it.
    DeleteChild(_left);
    _left = nullptr;
    delete _scope;
    _scope = nullptr;
}

VeriWithExpr::VeriWithExpr(VeriExpression *left, VeriExpression *with_expr) : VeriWith(left), _with_expr(with_expr)
{
}

VeriWithExpr::~VeriWithExpr()
{
    DeleteChild(_with_expr);
    _with_expr = nullptr;
}

VeriInlineConstraint::VeriInlineConstraint(VeriExpression *left, Array *id_list, Array *constraint_block)
    : VeriWith(left), _id_list(id_list), _constraint_block(constraint_block)
{
    // The list is stored before it is checked, so a wrong list is reported but still owned and
    // freed by this node.
    CheckIdentifierList(_id_list);
}

// Without an identifier list _id_list is null, which differs from an empty list, and there is
// nothing to check.
VeriInlineConstraint::VeriInlineConstraint(VeriExpression *left, Array *constraint_block)
    : VeriWith(left), _id_list(nullptr), _constraint_block(constraint_block)
{
}

VeriInlineConstraint::~VeriInlineConstraint()
{
    DeleteChildren(_constraint_block);
    DeleteChildren(_id_list);
    _constraint_block = nullptr;
    _id_list = nullptr;
}

// Reports each element that is not a plain identifier reference. It removes nothing and returns
// nothing, so code that reads the list later can still meet such elements, and null ones too.
void VeriInlineConstraint::CheckIdentifierList(const Array *ids)
{
    if (!ids) return;
    for (unsigned i = 0; i < ids->Size(); i++) {
        const VeriExpression *id = static_cast<VeriExpression *>(ids->At(i));
        if (!id || id->IsIdRef()) continue;
        // Near the element's name, else near the token that opens its position.
        const char *name = id->GetName();
        // An element with a name is reported near that name. A nameless one at position 0 is
        // reported near "(", and one at position 2 near ",".
        ReportSyntaxError(id, name ? name : (i ? "," : "("));
    }
}

void VeriInlineConstraint::SetConstraintItems(Array *items)
{
    // Setting the same array again must do nothing: the next line would free it, and the node
    // would then keep a dangling pointer.
    if (items == _constraint_block) return;
    DeleteChildren(_constraint_block);
    // The node now owns the new array; null simply drops the old block.
    _constraint_block = items;
}

void VeriInlineConstraint::SetConstraintIds(Array *ids)
{
    // Besides protecting the array from being freed, this return keeps an unchanged list from
    // being reported a second time.
    if (ids == _id_list) return;
    DeleteChildren(_id_list);
    _id_list = ids;
    CheckIdentifierList(_id_list);
}

// ---- VeriForeachOperator ----

VeriForeachOperator::VeriForeachOperator(VeriName *array_name, Array *loop_indexes, VeriExpression *constraint,
                                         VeriScope *scope)
    : _array_name(array_name), _loop_indexes(loop_indexes), _constraint(constraint), _scope(scope),
      _implicit_decls(nullptr)
{
}

VeriForeachOperator::~VeriForeachOperator()
{
    DeleteChild(_array_name);
    _array_name = nullptr;
    // Plain delete frees the array but not its elements. DeleteChildren here would free the loop
    // variables once now and again when the scope goes.
    delete _loop_indexes;
    _loop_indexes = nullptr;
    DeleteChild(_constraint);
    _constraint = nullptr;
    // These declarations start out null and are freed as nodes, before the scope that is deleted
    // last.
    DeleteNodeArray(_implicit_decls);
    _implicit_decls = nullptr;
    // The scope owns the loop variables.
    delete _scope;
    _scope = nullptr;
}

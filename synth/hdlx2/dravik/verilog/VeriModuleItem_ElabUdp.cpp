// The table of a user-defined primitive into logic: a sum of products for a combinational
// table; for a sequential one a flip-flop on the table's clock edge with its asynchronous
// value and condition, or, without a clock, a loop through the output that the drive turns
// into a latch. The table transformations work on rows (owned strings, one character per
// entry: the inputs, ":", the output, or for a sequential table the inputs, ":", the current
// state, ":", the next state), in place.
#include <cstring>

#include "Array.h"
#include "Instance.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriElab_Util.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriValue_Elab.h"

namespace {

char *RowAt(const Array *rows, unsigned i) { return static_cast<char *>(rows->At(i)); }

char Last(const char *row)
{
    const size_t n = strlen(row);
    return n ? row[n - 1] : 0;
}

// The current-state entry of a sequential row (two before the last); 0 for a shorter row.
char State(const char *row)
{
    const size_t n = strlen(row);
    return n >= 3 ? row[n - 3] : 0;
}

// Frees the string before its slot goes. The rows behind it move down by one, so callers either
// walk from the end or look at the same index again.
void RemoveRow(Array *rows, unsigned i)
{
    Strings::free(RowAt(rows, i));
    rows->Remove(i);
}

// The two levels of an edge code ('A' + 5 * from + to over 0, 1, x, ?, b); -1 for a symbol
// that is no edge code.
int EdgeFrom(char c) { return c >= 'A' && c <= 'Y' ? (c - 'A') / 5 : -1; }
// For example 'B' is offset 1, from 0 to 1, and 'F' is offset 5, from 1 to 0.
int EdgeTo(char c) { return c >= 'A' && c <= 'Y' ? (c - 'A') % 5 : -1; }

} // namespace

// Deep copy: the caller owns the strings as well as the array and releases both with DeleteRows.
// Null gives an empty table.
Array *elab_udp::CopyRows(const Array *rows)
{
    Array *copy = new Array(rows ? rows->Size() : 1);
    for (unsigned i = 0; rows && i < rows->Size(); i++) copy->InsertLast(Strings::dup(RowAt(rows, i)));
    return copy;
}

// Accepts null, which ElaborateTable relies on when a table has no clock.
void elab_udp::DeleteRows(Array *rows)
{
    for (unsigned i = 0; rows && i < rows->Size(); i++) Strings::free(RowAt(rows, i));
    delete rows;
}

// Reduces the symbols to 0, 1, ?, r, f, * and -, which the later steps compare character by
// character. A row with x or z in any entry, the output included, is dropped whole. An edge code
// becomes r or f when one of its ends fixes the direction: 'D' (0 to ?) gives r and 'P' (? to 0)
// gives f, while 'S' (? to ?) gives *.
void elab_udp::CleanRows(Array *rows)
{
    for (unsigned i = rows->Size(); i-- > 0;) {
        char *row = RowAt(rows, i);
        unsigned drop = 0;
        for (char *c = row; *c && !drop; c++) {
            if (*c == 'x' || *c == 'z') {
                drop = 1;
            } else if (EdgeFrom(*c) >= 0) {
                const int from = EdgeFrom(*c), to = EdgeTo(*c);
                if (from == 2 || to == 2) drop = 1;  // a level x at either end
                else if ((from == 0 && to != 0) || ((from == 3 || from == 4) && to == 1)) *c = 'r';
                else if ((from == 1 && to != 1) || ((from == 3 || from == 4) && to == 0)) *c = 'f';
                else *c = '*';
            } else if (*c == 'p') {
                *c = 'r';
            } else if (*c == 'n') {
                *c = 'f';
            } else if (*c == 'b') {
                *c = '?';
            }
        }
        if (drop) RemoveRow(rows, i);
    }
}

// A row whose next state is '-' or equals its current state asks for no change, so it must not
// count as an asynchronous value or as next-state logic.
void elab_udp::RemoveUnchangedRows(Array *rows)
{
    for (unsigned i = rows->Size(); i-- > 0;) {
        const char *row = RowAt(rows, i);
        if (Last(row) == '-' || Last(row) == State(row)) RemoveRow(rows, i);
    }
}

// Compares rows in pairs, leaving out the last character; with ignore_outputs set, rows of
// different outputs merge too and the surviving output means nothing. The first pass merges rows
// and drops covered ones; the second also widens a row next to a more general one. With a = "01:1"
// and b = "?0:1", b already covers "00", so a may become "0?:1".
void elab_udp::MinimizeRows(Array *rows, unsigned ignore_outputs)
{
    for (unsigned pass = 0; pass < 2; pass++) {
        for (unsigned r = 0; r < rows->Size(); r++) {
            for (unsigned s = r + 1; s < rows->Size();) {
                // Both pointers are fetched anew each time round, since a removal below frees one
                // of the strings.
                char *a = RowAt(rows, r), *b = RowAt(rows, s);
                const size_t n = strlen(a);
                if (strlen(b) != n || !n || (!ignore_outputs && a[n - 1] != b[n - 1])) {
                    s++;
                    continue;
                }
                unsigned a_general = 0, b_general = 0, differences = 0;
                size_t at = 0;
                for (size_t k = 0; k + 1 < n; k++) {
                    if (a[k] == b[k]) continue;
                    if (a[k] == '?') a_general = 1;
                    else if (b[k] == '?') b_general = 1;
                    else {
                        differences++;
                        at = k;
                    }
                }
                // Two or more differing places, or each row being more general somewhere, leave no
                // single-place merge.
                if (differences > 1 || (a_general && b_general)) {
                    s++;
                    continue;
                }
                if (!a_general && !b_general) {
                    // Rows differing in one place merge; a duplicate goes.
                    if (differences) a[at] = '?';
                    RemoveRow(rows, s);
                    continue;
                }
                if (b_general) {
                    // s more general: r is covered, or widened where it differs.
                    if (!differences) {
                        // The next row has moved into slot r, so its comparisons start over from
                        // the row after it.
                        RemoveRow(rows, r);
                        s = r + 1;
                        continue;
                    }
                    if (pass) a[at] = '?';
                } else {
                    if (!differences) {
                        RemoveRow(rows, s);
                        continue;
                    }
                    if (pass) b[at] = '?';
                }
                s++;
            }
        }
    }
}

// Simplifies rows using the fact that a cover row takes priority wherever it matches. A row lying
// wholly inside a cover row is removed. A row that differs from it in one place gets '?' there,
// because the added combinations belong to the cover: cover "1?" turns row "01" into "?1". This
// holds only if the caller lets the cover's condition override the logic built from the rows.
void elab_udp::ReduceByCover(Array *rows, const Array *cover)
{
    for (unsigned q = 0; cover && q < cover->Size(); q++) {
        const char *c = RowAt(cover, q);
        const size_t n = strlen(c);
        for (unsigned s = rows->Size(); n && s-- > 0;) {
            char *row = RowAt(rows, s);
            const size_t length = strlen(row);
            unsigned mismatches = 0, keep = 0;
            size_t at = 0;
            for (size_t k = 0; k + 1 < n && k < length; k++) {
                if (row[k] == ':') continue;
                if (c[k] == '?' || c[k] == row[k]) continue;
                // The row is wider than the cover here, so part of it lies outside and it must
                // stay as it is.
                if (row[k] == '?') {
                    keep = 1;
                    break;
                }
                mismatches++;
                at = k;
            }
            if (keep || mismatches > 1) continue;
            if (mismatches) row[at] = '?';
            else RemoveRow(rows, s);
        }
    }
}

// Looks for the one input column whose edge changes the state. On success it returns a one-row
// table for that clock, owned by the caller, and leaves in rows only the next-state part.
// Otherwise it returns null and rows is rewritten as a level table. Either way rows is changed, so
// the caller passes a copy. It expects rows that CleanRows has been through.
Array *elab_udp::ExtractClockTable(Array *rows, const VeriTreeNode *at)
{
    int column = -1;
    char edge = 0;
    int first = -1;
    unsigned level = 0;
    for (unsigned i = 0; i < rows->Size(); i++) {
        const char *row = RowAt(rows, i);
        if (Last(row) == '-' || Last(row) == State(row)) continue;
        const char *found = strpbrk(row, "rf");
        if (!found) continue;
        const int k = (int)(found - row);
        if (column < 0) {
            column = k;
            edge = *found;
            first = (int)i;
        } else if (k != column && !level) {
            if (at) at->Error("sequential UDP with edge-sensitive set/reset is not supported for synthesis");
            level = 1;
        }
    }
    // A state-changing row with a fixed level in the candidate column means the column also acts
    // as a level, so it is not taken as a clock.
    for (unsigned i = 0; column >= 0 && !level && i < rows->Size(); i++) {
        const char *row = RowAt(rows, i);
        if (Last(row) == '-' || Last(row) == State(row)) continue;
        if (row[column] == '0' || row[column] == '1') level = 1;
    }
    if (column < 0 || level) {
        for (unsigned i = 0; i < rows->Size(); i++)
            for (char *c = RowAt(rows, i); *c; c++) *c = *c == 'r' ? '1' : *c == 'f' ? '0' : *c == '*' ? '?' : *c;
        return nullptr;
    }
    Array *clock = new Array(1);
    char *row = Strings::dup(RowAt(rows, (unsigned)first));
    // Only the clock column keeps a condition, so the table builds to the clock net, or to its
    // inverse for a falling edge.
    for (char *c = row; *c && *c != ':'; c++) *c = '?';
    row[column] = edge;
    clock->InsertLast(row);
    for (unsigned i = rows->Size(); i-- > 0;) {
        char *r = RowAt(rows, i);
        // The clock column becomes '?' because the flip-flop's clock pin now stands for it; left
        // in, the clock would enter the data logic.
        if (r[column] == '*' || r[column] == edge) r[column] = '?';
        else RemoveRow(rows, i);
    }
    return clock;
}

// Each row gives an AND of its entries and the rows are ORed. Column k reads inputs[k]; later
// columns, such as the current state, read default_net, or set no condition when it is null. With
// select_all every row counts whatever its output, which yields a condition rather than a value.
// An empty table gives Gnd, which ElaborateTable tests for.
Net *elab_udp::BuildTableLogic(const VeriTreeNode *at, const Array *rows, const Array *inputs, Net *default_net, unsigned select_all)
{
    char chosen = '1';
    unsigned invert = 0;
    if (!select_all) {
        unsigned ones = 0, zeros = 0;
        for (unsigned i = 0; i < rows->Size(); i++) {
            const char last = Last(RowAt(rows, i));
            ones += last == '1';
            zeros += last == '0';
        }
        // Builds the smaller set of rows: with two rows giving 1 and one giving 0, the single 0
        // row is built and the sum inverted. A tie keeps the 1 rows.
        if (ones < zeros) {
            chosen = '0';
            invert = 1;
        }
    }
    Net *sum = VeriNode::Gnd();
    for (unsigned i = 0; i < rows->Size(); i++) {
        const char *row = RowAt(rows, i);
        const char last = Last(row);
        const size_t n = strlen(row);
        const unsigned hold = !select_all && last == '-';
        if (!select_all && !hold && (last == '0' || last == '1') && last != chosen) continue;
        Net *product = VeriNode::Pwr();
        for (size_t k = 0; k + 1 < n; k++) {
            char c = row[k];
            // A hold row stands for the output being the current state: the chosen one.
            if (hold && n >= 3 && k == n - 3) c = chosen;
            if (c == '*' || c == ':' || c == '?') continue;
            Net *net = k < inputs->Size() ? static_cast<Net *>(inputs->At((unsigned)k)) : default_net;
            if (!net) continue;
            product = at->AndNets(product, c == '0' || c == 'f' ? at->InvertNet(net) : net);
        }
        sum = at->OrNets(sum, product);
    }
    return invert ? at->InvertNet(sum) : sum;
}

// Does nothing once an error has been reported. It works on copies throughout, so the table's own
// rows stay as written.
void elab_udp::ElaborateTable(const VeriTable *table)
{
    const VeriModule *primitive = table ? table->GetPrimitive() : nullptr;
    Netlist *netlist = VeriNode::PresentNetlist();
    if (MessagePrinter::ErrorCount() || !primitive || !netlist) return;
    const Array *ports = primitive->GetPorts();
    VeriValue *target = nullptr;
    Net *output = nullptr;
    Array inputs(4);
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        VeriValue *value = port ? port->GetElaboratedValue() : nullptr;
        Net *net = value && value->Size() ? value->GetNet(0) : nullptr;
        if (!net) continue;
        if (port->IsOutput() && !target) {
            target = value;
            output = net;
        } else if (port->IsInput()) {
            // Row columns are matched to these nets by position, so the port order has to be the
            // column order.
            inputs.InsertLast(net);
        }
    }
    if (!target) return;
    if (!table->IsCombinational() && !table->IsSequential()) {
        table->Warning("empty UDP table will create a module with no content");
        return;
    }
    Array *cleaned = CopyRows(table->GetTableEntries());
    CleanRows(cleaned);
    Net *result = nullptr;
    const LineFileWord linefile = table->GetLinefile();
    if (table->IsCombinational()) {
        MinimizeRows(cleaned, 0);
        result = BuildTableLogic(table, cleaned, &inputs, nullptr, 0);
        if (RuntimeVariables::GetInt("veri_preserve_x")) {
            // The rows whose output is x, as written, select the x net.
            Array *x_rows = CopyRows(table->GetTableEntries());
            // The rows are copied from the table again because CleanRows has already dropped those
            // with an x output.
            for (unsigned i = x_rows->Size(); i-- > 0;)
                if (Last(RowAt(x_rows, i)) != 'x') RemoveRow(x_rows, i);
            MinimizeRows(x_rows, 0);
            Net *is_x = BuildTableLogic(table, x_rows, &inputs, nullptr, 1);
            if (is_x != VeriNode::Gnd()) result = table->MuxNets(result, VeriNode::X(), is_x);
            DeleteRows(x_rows);
        }
    } else {
        // B: the level rows that change the state (asynchronous values); D: their condition.
        Array *level = CopyRows(cleaned);
        for (unsigned i = level->Size(); i-- > 0;) {
            const char *row = RowAt(level, i);
            const char *colon = strchr(row, ':');
            const size_t inputs_end = colon ? (size_t)(colon - row) : strlen(row);
            // An edge among the inputs makes it a clocked row, not an asynchronous one.
            if (strcspn(row, "*rf") < inputs_end) RemoveRow(level, i);
        }
        RemoveUnchangedRows(level);
        MinimizeRows(level, 0);
        Array *condition = CopyRows(level);
        // Ignoring outputs lets set and reset rows merge into one condition. For a latch with rows
        // "11:?:1" and "10:?:0" the condition becomes "1?", the enable alone.
        MinimizeRows(condition, 1);
        // With a single condition row the asynchronous value matters only where that row holds, so
        // entries it already fixes can go. In the latch example "11:?:1" becomes "?1:?:1", and the
        // value is just the data input.
        if (condition->Size() == 1) {
            const char *d = RowAt(condition, 0);
            for (unsigned i = level->Size(); i-- > 0;) {
                char *row = RowAt(level, i);
                const size_t n = strlen(row);
                unsigned drop = 0;
                for (size_t k = 0; k + 1 < n && d[k] && !drop; k++) {
                    if (row[k] == ':' || row[k] == '?' || d[k] == '?') continue;
                    if (row[k] != d[k]) drop = 1;
                    else row[k] = '?';
                }
                if (drop) RemoveRow(level, i);
            }
            MinimizeRows(level, 0);
        }
        // E: the edge rows under the clock; H: the rows that keep the state.
        Array *edge = CopyRows(cleaned);
        Array *clock = ExtractClockTable(edge, table);
        MinimizeRows(edge, 0);
        // The asynchronous condition overrides this logic in the final mux or flip-flop, so it may
        // serve as a cover.
        ReduceByCover(edge, condition);
        // Has to be taken before RemoveUnchangedRows deletes the '-' rows from edge.
        Array *hold = CopyRows(edge);
        for (unsigned i = hold->Size(); i-- > 0;) {
            const char *row = RowAt(hold, i);
            if (Last(row) != '-' || State(row) != '?') RemoveRow(hold, i);
        }
        MinimizeRows(hold, 1);
        RemoveUnchangedRows(edge);
        // Allowed because the mux below selects the present output wherever a hold row matches.
        ReduceByCover(edge, hold);
        Net *clock_net = clock ? BuildTableLogic(table, clock, &inputs, nullptr, 1) : nullptr;
        // Only the next-state logic gets the output as its default net, so its current-state
        // column reads the output back.
        Net *next = BuildTableLogic(table, edge, &inputs, output, 0);
        Net *async_value = BuildTableLogic(table, level, &inputs, nullptr, 0);
        Net *async_condition = BuildTableLogic(table, condition, &inputs, nullptr, 1);
        Net *hold_net = BuildTableLogic(table, hold, &inputs, nullptr, 1);
        Net *data = table->MuxNets(next, output, hold_net);
        if (!clock_net) {
            // Without a clock and without hold rows, the output is fed back wherever the
            // asynchronous condition is false. The latch example ends as the data input when
            // enabled and the old output otherwise.
            if (hold_net == VeriNode::Gnd()) {
                data = output;
                if (async_condition == VeriNode::Gnd()) table->Warning("empty logic created for UDP");
            }
            result = table->MuxNets(data, async_value, async_condition);
        } else if (async_condition != VeriNode::Pwr()) {
            result = netlist->Dff(data, clock_net, async_value, async_condition, linefile);
            if (Instance *inst = result ? result->Driver() : nullptr) inst->SetRegisterName(output, nullptr);
        } else {
            result = async_value;
        }
        DeleteRows(level);
        DeleteRows(condition);
        DeleteRows(edge);
        DeleteRows(clock);
        DeleteRows(hold);
    }
    DeleteRows(cleaned);
    if (!result) return;
    Array *nets = new Array(1);
    nets->InsertLast(result);
    target->DriveNets(new VeriNonConstVal(nets), 0, 0, 0, 0, table);
}

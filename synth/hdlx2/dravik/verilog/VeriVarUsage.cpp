// The variable-usage pass: the usage context, the driver checks and the unit entry
// (VeriModule::AnalyzeVarUsage). The construct families are in VeriVarUsage_*.cpp.
#include "VeriVarUsage.h"

#include "VeriTokens.h"

#include <cstdarg>

#include "Message.h"
#include "RuntimeVariables.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTreeNode.h"

// State shared by the whole walk. AnalyzeVarUsage saves the counters loop_depth, in_generate_loop,
// nesting and errors on entry to a unit and puts them back at its end, so a nested unit starts
// from its own values. nesting is 0 only while no unit is being analysed.
unsigned VeriVarUsageState::nesting = 0;
unsigned VeriVarUsageState::loop_depth = 0;
unsigned VeriVarUsageState::in_generate_loop = 0;
unsigned VeriVarUsageState::in_instance_ports = 0;
unsigned VeriVarUsageState::in_cast = 0;
unsigned VeriVarUsageState::in_port_connection = 0;
unsigned VeriVarUsageState::enclosing_process_kind = 0;
unsigned VeriVarUsageState::in_initial_event_control = 0;
unsigned VeriVarUsageState::errors = 0;
// These three tables start as null and are created by the first check that needs them. They belong
// to one unit's pass: DriverTables sets them aside, frees them and restores the outer ones.
Map *VeriVarUsageState::driver_kinds = nullptr;
Map *VeriVarUsageState::first_drivers = nullptr;
Map *VeriVarUsageState::assignment_kinds = nullptr;
// A non-null bodies_done also tells OwnedSets that an outer pass already owns the tables living as
// long as the outermost pass.
Map *VeriVarUsageState::bodies_done = nullptr;
Set *VeriVarUsageState::functions_in_progress = nullptr;
Set *VeriVarUsageState::formals_in_progress = nullptr;
Map *VeriVarUsageState::local_actuals = nullptr;
Map *VeriVarUsageState::checker_var_kinds = nullptr;
Set *VeriVarUsageState::checker_ids = nullptr;
VeriClassChains *VeriVarUsageState::class_chains = nullptr;
Array *VeriVarUsageState::call_scopes = nullptr;
Array *VeriVarUsageState::active_genvars = nullptr;
VeriExpression *VeriVarUsageState::present_clock = nullptr;
unsigned VeriVarUsageState::multi_clocked_property = 0;
unsigned VeriVarUsageState::sampled_value_depth = 0;
unsigned VeriVarUsageState::dollar_allowed = 0;

// Reports at the line of the node and counts the error for the unit being analysed. Without a node
// nothing is printed and nothing is counted, so the unit is not marked erroneous by such a call.
void VeriVarUsageState::Error(const VeriTreeNode *at, const char *format, ...)
{
    if (!at) return;
    const char *id = VeriNode::GetMessageId(format);
    va_list args;
    va_start(args, format);
    MessagePrinter::EmitV(MESSAGE_ERROR, id, at->Linefile(), format, args);
    va_end(args);
    // Counted even past the printer's limit or as a repeat: the unit is erroneous all the
    // same. An override that makes the id something else is not an error.
    const MessageType override_type = id ? MessagePrinter::GetTypeOfId(id) : (MessageType)0;
    // Type 0 (no id, or no type given for it) counts as an error too. Only an id whose type is
    // something other than an error is left out of the count.
    if (!override_type || override_type == MESSAGE_ERROR) errors++;
}

// Switches the present scope for the lifetime of the object. A null scope leaves the present one
// in force, and the destructor then merely writes the same value back.
VeriVarUsagePresentScope::VeriVarUsagePresentScope(VeriScope *scope) : _old(VeriNode::_present_scope)
{
    if (scope) VeriNode::_present_scope = scope;
}

VeriVarUsagePresentScope::~VeriVarUsagePresentScope() { VeriNode::_present_scope = _old; }

// ==== Usage context ====

static unsigned context_serials = 0;

// A context made this way owns the id map and the id list. Its serial is new (the first is 1), and
// copies keep that serial, so contexts sharing one numbering can be recognised as a family.
VeriVarUsageContext::VeriVarUsageContext()
    : _id_indices(new Map(POINTER_HASH)), _ids(new Array()), _flags(0), _active_ids(nullptr), _assignment_value(nullptr),
      _owns_map(1), _serial(++context_serials)
{
}

// The id map and list are shared by pointer, so an index handed out in one branch means the same
// id in all the copies, and bits can be merged index by index. The three bit arrays and the active
// ids are the copy's own. As the copy does not own the map, the context it came from must outlive
// it.
VeriVarUsageContext::VeriVarUsageContext(const VeriVarUsageContext &orig, unsigned copied_flags)
    : _id_indices(orig._id_indices), _ids(orig._ids), _definitely_assigned(orig._definitely_assigned),
      _assigned(orig._assigned), _read(orig._read), _flags(copied_flags),
      _active_ids(orig._active_ids ? new ::Set(*orig._active_ids) : nullptr), _assignment_value(nullptr), _owns_map(0),
      _serial(orig._serial)
{
}

// A journal still running is dropped without undoing anything. The map and list are freed only by
// the context that created them.
VeriVarUsageContext::~VeriVarUsageContext()
{
    EndJournal(nullptr, 0);
    delete _active_ids;
    if (_owns_map) {
        delete _id_indices;
        delete _ids;
    }
}

// Gives the id's index, adding the id at its first use. Indices start at 1, because 0 stands for
// no id; the id of index n is therefore at position n - 1 of _ids. The first id gets 0 + 1 = 1 and
// lies at position 0. Map and list must grow together for this to hold.
unsigned VeriVarUsageContext::GetIdIndex(VeriIdDef *id)
{
    if (!id || !_id_indices) return 0;
    if (MapItem *item = _id_indices->GetItem(id)) return (unsigned)(uintptr_t)item->Value();
    const unsigned index = _id_indices->Size() + 1;
    _id_indices->Insert(id, (void *)(uintptr_t)index);
    _ids->InsertLast(id);
    if (!id->IsUsageBit21()) id->SetUsageBit20();
    return index;
}

// Only the flags within COPIED_MASK pass to the copy. The caller owns it and usually hands it on
// through CloseBranch and MergeAndDelete.
VeriVarUsageContext *VeriVarUsageContext::Copy() const
{
    return new VeriVarUsageContext(*this, _flags & COPIED_MASK);
}

// Outside a generate context everything counts as procedural; inside one, only code within a
// process, a function or a task does. Merge ignores branches for which this is 0.
unsigned VeriVarUsageContext::IsProcedural() const
{
    return (!(_flags & IN_GENERATE) || ProcessKind() || (_flags & (IN_FUNCTION | IN_TASK))) ? 1 : 0;
}

// Like IsProcedural, but an assertion context also needs a process, function or task around it
// before it records.
unsigned VeriVarUsageContext::IsRecording() const
{
    return (!(_flags & (IN_GENERATE | IN_ASSERTION)) || ProcessKind() || (_flags & (IN_FUNCTION | IN_TASK))) ? 1 : 0;
}

void VeriVarUsageContext::SetEdgeCount(unsigned count)
{
    // The count saturates at 1023, the largest ten-bit number, so a longer list cannot set bits
    // above those ten. For example 2000 is stored as 1023. The flags outside EDGE_MASK are kept.
    if (count > 1023) count = 1023;
    _flags = (_flags & ~EDGE_MASK) | (count << EDGE_SHIFT);
}

void VeriVarUsageContext::AddActiveId(VeriIdDef *id)
{
    if (!_active_ids) _active_ids = new ::Set(POINTER_HASH);
    _active_ids->Insert(id);
}

// The single way to change one bit, so that a running journal sees it. which is 0 for definitely
// assigned, 1 for assigned and 2 for read. A bit that already has the value leaves no entry.
void VeriVarUsageContext::SetBitOf(unsigned which, unsigned index, unsigned value)
{
    BitArray &bits = BitsOf(which);
    const unsigned old = bits.GetBit(index);
    if (old == value) return;
    // An entry packs the index from bit 3 up, which in bits 1 and 2, and the old bit in bit 0.
    // Index 5, assigned, formerly 0 gives 40 + 2 + 0 = 42. The value 3 for which is reserved for a
    // saved whole.
    if (_journal) _journal->InsertLast(reinterpret_cast<void *>(((uintptr_t)index << 3) | (which << 1) | old));
    if (value)
        bits.SetBit(index);
    else
        bits.ClearBit(index);
}

// Saves all three arrays before an operation that changes them without SetBitOf; otherwise
// EndJournal could neither report nor undo that change. It must be called before the first such
// change.
void VeriVarUsageContext::JournalWhole()
{
    if (!_journal) return;
    if (!_saved) _saved = new Array();
    // With which equal to 3, the index field holds the position of the first of three arrays in
    // _saved. The second whole starts at position 3 and so gives 24 + 6 = 30. The arrays must
    // follow in the order 0, 1, 2 of which.
    _journal->InsertLast(reinterpret_cast<void *>(((uintptr_t)_saved->Size() << 3) | (3u << 1)));
    _saved->InsertLast(new BitArray(_definitely_assigned));
    _saved->InsertLast(new BitArray(_assigned));
    _saved->InsertLast(new BitArray(_read));
}

void VeriVarUsageContext::StartJournal()
{
    // Journals do not nest: one still running is discarded, its changes staying in place.
    EndJournal(nullptr, 0);
    _journal = new Array();
}

// Ends the journal, if one runs. With changes, each index whose bits differ from the start is
// inserted with its old bits in the low three and its present bits in the next three. With undo,
// the bits return to the state at the start. The differences are gathered first, since they are
// read from the present bits.
void VeriVarUsageContext::EndJournal(Map *changes, unsigned undo)
{
    if (!_journal) return;
    auto key = [](unsigned index) { return reinterpret_cast<void *>((uintptr_t)index); };
    if (changes) {
        // The old bits of each index the journal names, walked newest first so that the
        // earliest entry (the state at the start) is the one left. A saved whole names the
        // indices whose bits differ from now, or that a later entry named.
        Map old_bits(POINTER_HASH);  // index -> old bits | known mask << 3
        auto note = [&](unsigned index, unsigned which, unsigned bit) {
            const uintptr_t was = reinterpret_cast<uintptr_t>(old_bits.GetValue(key(index)));
            // Bits 0 to 2 hold the old values and bits 3 to 5 say which of them are known; 9 <<
            // which covers both places for one array. For which 1 and bit 1, the mask 18 is
            // cleared and 2 + 16 is put in. Overwriting is what lets an older entry replace a
            // newer one.
            const uintptr_t now = (was & ~((uintptr_t)9 << which)) | ((uintptr_t)bit << which) | ((uintptr_t)8 << which);
            old_bits.Insert(key(index), reinterpret_cast<void *>(now), 1);
        };
        for (unsigned e = _journal->Size(); e > 0; e--) {
            const uintptr_t entry = reinterpret_cast<uintptr_t>(_journal->At(e - 1));
            const unsigned which = (entry >> 1) & 3;
            if (which != 3) {
                note((unsigned)(entry >> 3), which, entry & 1);
                continue;
            }
            for (unsigned k = 0; k < 3; k++) {
                const BitArray *whole = static_cast<const BitArray *>(_saved->At((unsigned)(entry >> 3) + k));
                for (unsigned index = 1; index <= _ids->Size(); index++) {
                    const unsigned bit = whole->GetBit(index);
                    // An index already noted must be noted again even when the saved bit equals
                    // the present one. Take a bit that was 0 at the first save, 1 at the second
                    // and is 0 now: the second save notes 1, and the first has to put 0 back.
                    if (bit != BitsOf(k).GetBit(index) || old_bits.GetItem(key(index))) note(index, k, bit);
                }
            }
        }
        MapIterator it;
        for (it.First(&old_bits); MapItem *item = it.Item(); it.Next()) {
            const unsigned index = (unsigned)reinterpret_cast<uintptr_t>(item->Key());
            const uintptr_t was = reinterpret_cast<uintptr_t>(item->Value());
            unsigned old = 0, now = 0;
            for (unsigned k = 0; k < 3; k++) {
                const unsigned bit = BitsOf(k).GetBit(index);
                now |= bit << k;
                // A bit the journal never named takes its present value as the old one, so it
                // counts as unchanged.
                old |= ((was >> (k + 3)) & 1 ? (unsigned)((was >> k) & 1) : bit) << k;
            }
            // A bit set and later cleared again leaves no change. An id that went from no bits to
            // definitely assigned and assigned has old 0 and now 3, stored as 24.
            if (old != now) changes->Insert(key(index), reinterpret_cast<void *>((uintptr_t)(old | now << 3)), 1);
        }
    }
    // The undo changes bits through the setters with the journal already ended.
    Array *journal = _journal;
    _journal = nullptr;
    // Newest first, so that the oldest entry for a bit is written last and wins. Without undo the
    // loop starts at 0 and does nothing. Indices given out since the start stay in the map; only
    // their bits go back.
    for (unsigned e = undo ? journal->Size() : 0; e > 0; e--) {
        const uintptr_t entry = reinterpret_cast<uintptr_t>(journal->At(e - 1));
        const unsigned which = (entry >> 1) & 3;
        if (which != 3) {
            SetBitOf(which, (unsigned)(entry >> 3), entry & 1);
            continue;
        }
        for (unsigned k = 0; k < 3; k++) {
            const BitArray *whole = static_cast<const BitArray *>(_saved->At((unsigned)(entry >> 3) + k));
            for (unsigned index = 1; index <= _ids->Size(); index++) SetBitOf(k, index, whole->GetBit(index));
        }
    }
    for (unsigned i = 0; _saved && i < _saved->Size(); i++) delete static_cast<BitArray *>(_saved->At(i));
    delete _saved;
    _saved = nullptr;
    delete journal;
}

// Brings the results of alternative branches back into this context. Normally an id is definitely
// assigned only as far as the branches agree, while one assigned or read in a single branch counts
// as such. If both arms of an if assign a and only one assigns b, then a is definitely assigned
// and b merely assigned. With union_all, a definite assignment in one branch is enough.
void VeriVarUsageContext::Merge(const Array &branches, unsigned union_all)
{
    Array definite, assigned, read;
    for (unsigned i = 0; i < branches.Size(); i++) {
        const VeriVarUsageContext *branch = static_cast<const VeriVarUsageContext *>(branches.At(i));
        if (!branch || !branch->IsProcedural()) continue;
        definite.InsertLast(&branch->_definitely_assigned);
        assigned.InsertLast(&branch->_assigned);
        read.InsertLast(&branch->_read);
    }
    // With no usable branch the context stays as it was; an intersection over nothing has no
    // meaning.
    if (!definite.Size()) return;
    // The unions and the intersection below change whole arrays past SetBitOf, so their state has
    // to be saved first.
    JournalWhole();
    if (union_all) {
        for (unsigned i = 0; i < definite.Size(); i++) _definitely_assigned.Union(static_cast<const BitArray *>(definite.At(i)));
    } else {
        _definitely_assigned.IntersectAll(&definite);
    }
    for (unsigned i = 0; i < assigned.Size(); i++) {
        _assigned.Union(static_cast<const BitArray *>(assigned.At(i)));
        _read.Union(static_cast<const BitArray *>(read.At(i)));
    }
}

// Joins the two operands of a sequence operator. Each must have been walked in its own copy of
// this context, since the check compares what one assigns with what the other reads.
void VeriVarUsageContext::MergeSequenceBranches(unsigned oper, VeriVarUsageContext *first, VeriVarUsageContext *second)
{
    // A local variable assigned in one operand does not flow into the other: a read of it
    // there, unless that operand or the context itself assigns it, is an error.
    VeriVarUsageContext *operands[2] = {first, second};
    // The two turns swap the roles, so each operand is checked once as the reader. When either
    // operand is null, both turns are skipped.
    for (unsigned turn = 0; turn < 2; turn++) {
        VeriVarUsageContext *from = operands[turn];
        VeriVarUsageContext *into = operands[1 - turn];
        if (!from || !into) continue;
        for (unsigned i = 0; i < _ids->Size(); i++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i));
            const unsigned index = i + 1;
            if (id && id->IsAssertionLocalVariable() && from->IsDefinitelyAssigned(index) && into->IsReadHere(index) &&
                !into->IsDefinitelyAssigned(index) && !IsDefinitelyAssigned(index))
                VeriVarUsageState::Error(id, "local variable '%s' referenced in expression where it does not flow", id->Name());
            // Cleared for each id, whether or not it gave an error, so the merge below carries no
            // read of the operands into this context. It must follow the test, which needs the
            // bit.
            into->ClearRead(index);
        }
    }
    // A local variable flows out of an 'or' only when both operands assign it.
    Array list;
    list.InsertLast(first);
    list.InsertLast(second);
    const unsigned is_or = oper == VERI_OR || oper == VERI_SYS_CALL_OR_1348 || oper == VERI_SYS_CALL_OR_1349;
    Merge(list, is_or ? 0 : 1);
}

// Transfers the collected bits to the identifiers themselves, where later contexts and users find
// them. Contexts of initial blocks leave no marks.
void VeriVarUsageContext::ApplyToIds()
{
    if (_flags & INITIAL) return;
    const unsigned procedural = ProcessKind() || (_flags & (IN_FUNCTION | IN_TASK));
    for (unsigned i = 0; i < _ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i));
        const unsigned index = i + 1;
        if (!id) continue;
        if (IsAssignedHere(index)) {
            // This looks at marks left by earlier contexts, so it must precede the setters below.
            // An id assigned from a second context stops being a dual-port RAM candidate; the read
            // part does the same for a second reader.
            if (id->IsDualPortRamCandidate() && (id->IsAssignedSecondBit() || id->IsAssignedBit18()))
                id->ClearDualPortRamCandidate();
            const unsigned mixed_candidate =
                IsDefinitelyAssigned(index) && !id->IsVariableBit25() && !id->IsPort() && (_flags & IN_GENERATE);
            // Each side warns when the other kind of assignment was marked before. Whichever
            // context comes second gives the warning, so the order of the contexts does not matter
            // for finding a mix.
            if (procedural) {
                id->SetAssignedBit18();
                if (mixed_candidate && id->IsAssignedSecondBit())
                    id->Warning("'%s' might have mixed concurrent and procedural assignment", id->Name());
            } else {
                id->SetAssignedBoth();
                if (mixed_candidate && id->IsAssignedBit18())
                    id->Warning("'%s' might have mixed concurrent and procedural assignment", id->Name());
            }
        }
        if (IsReadHere(index)) {
            if (id->IsDualPortRamCandidate() && id->IsUsedSecondBit()) id->ClearDualPortRamCandidate();
            id->SetUsedBoth();
        }
    }
}

// ==== Driver checks ====

namespace {

unsigned IsProcessDriver(const VeriTreeNode *driver)
{
    const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(driver);
    return item && item->IsAlwaysOrInitial() ? 1 : 0;
}

// The always_comb / always_ff / always_latch keyword of a driver, else 0.
unsigned SpecialAlwaysKind(const VeriTreeNode *driver)
{
    const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(driver);
    if (!item || !item->IsAlwaysConstruct()) return 0;
    const unsigned kind = item->GetAlwaysKind();
    return (kind == VERI_ALWAYS_COMB || kind == VERI_ALWAYS_FF || kind == VERI_ALWAYS_LATCH) ? kind : 0;
}

// Variables the driver checks leave alone.
unsigned IsDriverExempt(const VeriIdDef *id)
{
    return id->IsAssertionLocalVariable() || id->IsVariableBit25() || id->IsVariableBit26() || id->IsSecondaryFlag28() ||
           id->IsInterfacePort();
}

// A data type the driver checks cannot judge: none, 'type' or a class.
unsigned HasUncheckedType(const VeriIdDef *id)
{
    // Without a data type the answer is 0, so such an id remains subject to the checks.
    const VeriDataType *type = id->GetDataType();
    if (!type) return 0;
    const VeriIdDef *type_id = type->GetId();
    return (type->GetType() == VERI_TYPE || (type_id && type_id->IsClassOrInterfaceType())) ? 1 : 0;
}

} // namespace

// Compares each driver of an id with the one kept for it and warns of combinations that conflict.
// It works only in static elaboration. The first driver is merely recorded; the tables are reached
// by reference so that creating them here fills the shared state.
void VeriVarUsage::CheckMultipleDrivers(VeriIdDef *id, unsigned driver_kind, const VeriTreeNode *driver)
{
    if (!VeriNode::IsStaticElabMode() || !id || !driver) return;
    Map *&kinds = VeriVarUsageState::driver_kinds;
    Map *&firsts = VeriVarUsageState::first_drivers;
    if (!kinds) kinds = new Map(POINTER_HASH);
    if (!firsts) firsts = new Map(POINTER_HASH);
    MapItem *first = firsts->GetItem(id);
    if (!first) {
        kinds->Insert(id, (void *)(uintptr_t)driver_kind, 1);
        firsts->Insert(id, driver, 1);
        return;
    }
    const VeriTreeNode *previous = static_cast<const VeriTreeNode *>(first->Value());
    const unsigned previous_kind = (unsigned)(uintptr_t)kinds->GetValue(id);
    // Two partial drivers are let through, as they may drive different bits, such as x[0] and
    // x[1]. A whole driver against a partial one is still examined.
    if (previous && !(previous_kind == VAR_DRIVER_PARTIAL && driver_kind == VAR_DRIVER_PARTIAL)) {
        // Between two processes a conflict needs at least one always_comb, always_ff or
        // always_latch; two plain always blocks give no warning. If either driver is not a
        // process, the pair is treated as concurrent, and nets are left out because they may have
        // several drivers.
        if (IsProcessDriver(previous) && IsProcessDriver(driver)) {
            const unsigned special_previous = SpecialAlwaysKind(previous);
            // The kept driver has precedence when both are special blocks. For a plain always
            // followed by an always_ff, special comes from the new driver, and the plain block is
            // the one shown as the other driver.
            const unsigned special = special_previous ? special_previous : SpecialAlwaysKind(driver);
            if (special && VeriNode::IsSystemVerilog() && !IsDriverExempt(id) && !HasUncheckedType(id)) {
                const VeriTreeNode *special_driver = special_previous ? previous : driver;
                const VeriTreeNode *other = special_previous ? driver : previous;
                id->Warning("variable '%s' is driven by invalid combination of procedural drivers", id->Name());
                special_driver->Warning("'%s' driven by this %s block should not be driven by any other process",
                                        id->Name(), VeriNode::PrintToken(special));
                other->Info("found another %s driver of '%s' here", "procedural", id->Name());
            }
        } else if (VeriNode::IsSystemVerilog() && !IsDriverExempt(id) && !id->IsNet() && !HasUncheckedType(id)) {
            driver->Warning("variable '%s' might have multiple concurrent drivers", id->Name());
            previous->Info("found another %s driver of '%s' here", "concurrent", id->Name());
        }
    }
    // The kind only rises to whole: after a partial and then a whole driver, a further partial one
    // is compared with whole and no longer let through.
    if (driver_kind == VAR_DRIVER_WHOLE) kinds->Insert(id, (void *)(uintptr_t)VAR_DRIVER_WHOLE, 1);
    // A special block replaces the kept driver, so that later drivers are compared with it even
    // when a plain always block came first.
    if (SpecialAlwaysKind(driver)) firsts->Insert(id, driver, 1);
}

// Keeps the kind of the first assignment to an id and warns at later ones of another kind. The
// kind is recorded in each mode, but the warning is given only in RTL elaboration. Kind 0 is no
// assignment and is ignored.
void VeriVarUsage::CheckMixedBlockingNonBlocking(VeriIdDef *id, unsigned assignment_kind, const VeriTreeNode *at)
{
    if (!RuntimeVariables::GetInt("veri_warn_for_mixed_blocking_nonblocking_assigns") || !id || !assignment_kind) return;
    Map *&kinds = VeriVarUsageState::assignment_kinds;
    if (!kinds) kinds = new Map(POINTER_HASH);
    MapItem *item = kinds->GetItem(id);
    if (!item) {
        kinds->Insert(id, (void *)(uintptr_t)assignment_kind);
        return;
    }
    if ((unsigned)(uintptr_t)item->Value() != assignment_kind && VeriNode::IsRtlElabMode())
        (at ? at : id)->Warning("mixed blocking and non-blocking assignments on '%s'", id->Name());
}

// ==== Shared helpers ====

// Each expression and item analysed is a level of the walk: past the stack's bound it is
// left out.
void VeriVarUsage::Expr(VeriExpression *expr, VeriVarUsageContext *context, unsigned kind)
{
    // A usage of none ends here. Operand does not make that test, so it is the one to call when an
    // expression must be walked even without a usage of its own.
    if (expr && kind != VAR_USAGE_NONE) Operand(expr, context, kind);
}

void VeriVarUsage::Operand(VeriExpression *expr, VeriVarUsageContext *context, unsigned kind)
{
    if (!expr) return;
    VeriWalkLevel level(expr);
    if (level.Entered()) expr->VarUsage(context, kind);
}

void VeriVarUsage::Exprs(const Array *exprs, VeriVarUsageContext *context, unsigned kind)
{
    for (unsigned i = 0; exprs && i < exprs->Size(); i++)
        Expr(static_cast<VeriExpression *>(exprs->At(i)), context, kind);
}

// Records what a call does with its actuals: inputs are read, outputs written, inouts both.
void VeriVarUsage::CallArguments(const Array *args, const Array *formals, VeriVarUsageContext *context)
{
    for (unsigned i = 0; args && i < args->Size(); i++) {
        VeriExpression *arg = static_cast<VeriExpression *>(args->At(i));
        if (!arg) continue;
        const char *formal_name = arg->GetNamedFormal();
        VeriExpression *actual = formal_name ? arg->GetConnection() : arg;
        // Formals are matched by position only. An argument given by name, or one beyond the list
        // of formals, has no formal here and is treated as an input, thus read and not written.
        const VeriIdDef *formal = formals && !formal_name && i < formals->Size() ? static_cast<VeriIdDef *>(formals->At(i)) : nullptr;
        const unsigned dir = formal ? formal->GetDir() : (unsigned)VERI_INPUT;
        // For an inout the read comes before the write, so the read is judged by the state before
        // the call assigns the actual.
        if (dir != VERI_OUTPUT) Expr(actual, context, VAR_USAGE_READ);
        if (formal && (dir == VERI_OUTPUT || dir == VERI_INOUT)) Expr(actual, context, VAR_USAGE_BLOCKING_WRITE);
    }
}

namespace {
// Statements being walked, outermost first.
unsigned statement_levels = 0;
} // namespace

// Walks one item and hands back its flow state. A null item, or one refused for want of stack,
// returns the state it was given, so the caller goes on as if the item were absent.
unsigned VeriVarUsage::Item(VeriModuleItem *item, VeriVarUsageContext *context, unsigned state)
{
    if (!item) return state;
    const unsigned statement = item->IsStatement();
    // A statement nested in another leaves a generate construct's room above the stack's
    // bound for its expressions, so that a deep nest of statements is refused as theirs and
    // not as the expression of the innermost level that found the stack short.
    if (statement && statement_levels && VeriNode::StackHasRoom() && !VeriNode::StackHasRoomForGenerate()) {
        VeriNode::RefuseDeepWalk(item, "statement");
        return state;
    }
    VeriWalkLevel level(item);
    if (!level.Entered()) return state;
    // Only statements raise the level, and there is no return before it is lowered again; the
    // outermost statement thus sees 0 and skips the stricter stack test above.
    statement_levels += statement;
    const unsigned result = item->VarUsage(context, state);
    statement_levels -= statement;
    return result;
}

unsigned VeriVarUsage::HasVariableType(const VeriIdDef *id) { return id && id->IsVar() && !id->IsNet() ? 1 : 0; }

// A literal with x or z bits is not zero, even if its other bits are: 4'b0x00 gives 0 here. A null
// or non-constant expression gives 0 too.
unsigned VeriVarUsage::IsZeroLiteral(const VeriExpression *expr)
{
    if (!expr || !expr->IsConst() || expr->HasXZ()) return 0;
    return expr->IsZero() || (expr->IsIntVal() && expr->Integer() == 0) ? 1 : 0;
}

static const VeriModule *UnitOfScope(const VeriScope *scope)
{
    const VeriIdDef *unit_id = scope ? scope->GetContainingModule() : nullptr;
    return unit_id ? unit_id->GetModule() : nullptr;
}

unsigned VeriVarUsage::InInterface()
{
    const VeriModule *unit = UnitOfScope(VeriNode::_present_scope);
    return unit && unit->IsInterface() ? 1 : 0;
}

// Withdraws the RAM candidacies asked for. The flag is cleared before the error for force_ram, so
// an id already withdrawn gives no second error on a later call.
void VeriVarUsage::ClearRam(VeriIdDef *id, unsigned dual, unsigned multi, const VeriTreeNode *at)
{
    if (!id) return;
    if (dual && id->IsDualPortRamCandidate()) id->ClearDualPortRamCandidate();
    if (multi && id->IsMultiPortRamCandidate()) {
        id->ClearMultiPortRamCandidate();
        if (id->GetAttribute("force_ram"))
            VeriVarUsageState::Error(at ? at : id, "cannot force RAM inferencing on identifier '%s'", id->Name());
    }
}

// Takes over the copy made for a branch. One whose end is unreachable must not weaken the merge,
// for instance a branch that leaves by a return, so its bits go straight to the ids and it is
// deleted. The others wait in the list for MergeAndDelete.
void VeriVarUsage::CloseBranch(VeriVarUsageContext *copy, unsigned result, Array &merge_list)
{
    if (!copy) return;
    if (result == VAR_FLOW_UNREACHABLE) {
        copy->ApplyToIds();
        delete copy;
        return;
    }
    merge_list.InsertLast(copy);
}

// The copies are deleted only after the merge, which reads their arrays in place. The list is left
// empty and can serve for the next set of branches.
void VeriVarUsage::MergeAndDelete(VeriVarUsageContext *context, Array &merge_list)
{
    if (context && merge_list.Size()) context->Merge(merge_list, 0);
    for (unsigned i = 0; i < merge_list.Size(); i++) delete static_cast<VeriVarUsageContext *>(merge_list.At(i));
    merge_list.Reset();
}

// ==== Unit entry ====

void VeriVarUsageClass(VeriModuleItem *class_item);
void VeriVarUsageCovergroup(VeriModuleItem *covergroup);

namespace {

// The driver tables and mixed-assignment kinds of one unit's pass; a nested unit's pass
// keeps the outer pass's tables aside and puts them back.
struct DriverTables {
    Map *driver_kinds = VeriVarUsageState::driver_kinds;
    Map *first_drivers = VeriVarUsageState::first_drivers;
    Map *assignment_kinds = VeriVarUsageState::assignment_kinds;
    // The member initialisers have already saved the outer pointers when this body runs, so
    // setting the shared ones to null loses nothing.
    DriverTables()
    {
        VeriVarUsageState::driver_kinds = nullptr;
        VeriVarUsageState::first_drivers = nullptr;
        VeriVarUsageState::assignment_kinds = nullptr;
    }
    ~DriverTables()
    {
        delete VeriVarUsageState::driver_kinds;
        delete VeriVarUsageState::first_drivers;
        delete VeriVarUsageState::assignment_kinds;
        VeriVarUsageState::driver_kinds = driver_kinds;
        VeriVarUsageState::first_drivers = first_drivers;
        VeriVarUsageState::assignment_kinds = assignment_kinds;
    }
};

// The tables that live from the outermost pass to its end.
struct OwnedSets {
    unsigned owns = 0;
    OwnedSets()
    {
        // A nested pass finds the tables in place and leaves owns at 0, so only the outermost
        // object creates and frees them. Results about bodies are thereby shared among nested
        // units.
        if (VeriVarUsageState::bodies_done) return;
        owns = 1;
        VeriVarUsageState::bodies_done = new Map(POINTER_HASH);
        VeriVarUsageState::functions_in_progress = new Set(POINTER_HASH);
        VeriVarUsageState::formals_in_progress = new Set(POINTER_HASH);
        VeriVarUsageState::local_actuals = new Map(POINTER_HASH);
        VeriVarUsageState::class_chains = VeriNewClassChains();
    }
    ~OwnedSets()
    {
        if (!owns) return;
        // The body records are freed through their own function, as the map alone would not do;
        // this destructor does not delete bodies_done itself.
        VeriVarUsage::DeleteBodyRecords();
        delete VeriVarUsageState::functions_in_progress;
        delete VeriVarUsageState::formals_in_progress;
        delete VeriVarUsageState::local_actuals;
        VeriDeleteClassChains(VeriVarUsageState::class_chains);
        VeriVarUsageState::functions_in_progress = nullptr;
        VeriVarUsageState::formals_in_progress = nullptr;
        VeriVarUsageState::local_actuals = nullptr;
        VeriVarUsageState::class_chains = nullptr;
    }
};

// The variables of a checker under analysis with their rand or randc qualifier, and every
// identifier it declares; those of an enclosing checker come back at the end.
class CheckerTables {
public:
    // Installs new tables only when the unit is a checker. For another kind of unit nested in a
    // checker, the tables of that checker stay visible.
    explicit CheckerTables(const VeriModule &unit)
        : _kinds(VeriVarUsageState::checker_var_kinds), _ids(VeriVarUsageState::checker_ids), _installed(unit.IsChecker())
    {
        if (!_installed) return;
        Map *kinds = new Map(POINTER_HASH);
        const Array *items = unit.GetItems();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
            if (!item || !item->IsDataDecl()) continue;
            // A variable with neither qualifier is entered with 0, so its presence in the map
            // still tells that it is declared in the checker.
            const unsigned kind = item->GetQualifier(VERI_RAND) ? VERI_RAND : item->GetQualifier(VERI_RANDC) ? VERI_RANDC : 0;
            const Array *ids = item->GetIds();
            for (unsigned j = 0; ids && j < ids->Size(); j++)
                if (ids->At(j)) kinds->Insert(ids->At(j), (void *)(uintptr_t)kind);
        }
        Set *all = new Set(POINTER_HASH);
        if (unit.LocalScope()) unit.LocalScope()->CollectAllIds(all);
        VeriVarUsageState::checker_var_kinds = kinds;
        VeriVarUsageState::checker_ids = all;
    }
    ~CheckerTables()
    {
        if (!_installed) return;
        delete VeriVarUsageState::checker_var_kinds;
        delete VeriVarUsageState::checker_ids;
        VeriVarUsageState::checker_var_kinds = _kinds;
        VeriVarUsageState::checker_ids = _ids;
    }
    // A copy would run the destructor a second time and delete the enclosing checker's tables just
    // put back.
    CheckerTables(const CheckerTables &) = delete;
    CheckerTables &operator=(const CheckerTables &) = delete;

private:
    Map *_kinds;
    Set *_ids;
    unsigned _installed;
};

} // namespace

// Runs the pass over one unit: ports, ANSI port declarations, then items, with fresh shared state
// for the unit. Extern declarations and units already done are left out.
void VeriModule::AnalyzeVarUsage()
{
    if (GetQualifier(VERI_EXTERN)) return;
    if (IsVarUsageDone()) return;
    // Marked before the walk and not after it, so that a unit reached again from within its own
    // pass is not entered twice.
    _flags |= 1u << 4;
    VeriForgetGenerateScopeAnswers();
    if (!VeriVarUsageState::nesting) VeriNode::BeginUnitWalks();

    // The unit is analysed in its own language mode. The caller's mode is put back at the end,
    // after the guards of the inner block have ended.
    const unsigned old_mode = VeriNode::GetAnalysisMode();
    unsigned mode = GetAnalysisMode();
    if (mode > 7) mode = 1;
    VeriNode::SetAnalysisMode(mode);
    {
        VeriVarUsageGuard<VeriScope *> scope(VeriNode::_present_scope, _scope);
        VeriVarUsageGuard<unsigned> loops(VeriVarUsageState::loop_depth, 0);
        VeriVarUsageGuard<unsigned> generate_loops(VeriVarUsageState::in_generate_loop, 0);
        Array genvars;
        // The array lives in this block only; the guard takes the pointer out of the shared state
        // before the array is destroyed.
        VeriVarUsageGuard<Array *> active_genvars(VeriVarUsageState::active_genvars, &genvars);
        // Errors are counted from 0 for each unit, so those of a nested unit do not mark the
        // enclosing one.
        VeriVarUsageGuard<unsigned> errors(VeriVarUsageState::errors, 0);
        VeriVarUsageGuard<unsigned> nesting(VeriVarUsageState::nesting, VeriVarUsageState::nesting + 1);
        // The tables are released in reverse order: checker tables, then driver tables, then the
        // owned sets, which the others' lifetimes lie within.
        OwnedSets sets;
        DriverTables tables;
        CheckerTables checker_tables(*this);

        // Ports, then the ANSI port declarations and the items (parameter declarations are
        // items; they record nothing yet).
        for (unsigned i = 0; _port_ids && i < _port_ids->Size(); i++) {
            VeriIdDef *port = static_cast<VeriIdDef *>(_port_ids->At(i));
            if (!port) continue;
            if (port->IsDualPortRamCandidate()) port->ClearDualPortRamCandidate();
            VeriExpression *port_expr = port->GetNamedPortItem();
            const unsigned dir = port->GetDir();
            // Seen from inside, an input is driven by the outside and so counts as written; an
            // output is used by the outside and so counts as read. Inout and interface ports take
            // both branches.
            if (dir == VERI_INPUT || dir == VERI_INOUT || port->IsInterfacePort()) {
                VeriExpression *actual = port->GetActualType();
                // The outside write is left out for a port whose actual type has a connection, and
                // for a checker port with an initial value.
                if (!(actual && actual->GetConnection()) && !(IsChecker() && port->GetInitialValue())) {
                    port->VarUsage(nullptr, IsChecker() ? VAR_USAGE_BLOCKING_WRITE : VAR_USAGE_CONCURRENT_WRITE, nullptr);
                    if (!IsInterface()) VeriVarUsage::Expr(port_expr, nullptr, VAR_USAGE_CONCURRENT_WRITE);
                }
            }
            if (dir == VERI_OUTPUT || dir == VERI_INOUT || port->IsInterfacePort()) {
                port->VarUsage(nullptr, VAR_USAGE_READ, nullptr);
                if (!IsInterface()) VeriVarUsage::Expr(port_expr, nullptr, VAR_USAGE_READ);
            }
        }
        for (unsigned i = 0; _ports && i < _ports->Size(); i++) {
            VeriExpression *port = static_cast<VeriExpression *>(_ports->At(i));
            if (port && port->IsAnsiPortDecl()) VeriVarUsage::AnsiPortDecl(port->AsAnsiPortDecl());
        }
        const unsigned dynamic_tasks = RuntimeVariables::GetInt("veri_dynamic_varusage_analysis");
        for (unsigned i = 0; _items && i < _items->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i));
            if (!item) continue;
            if (item->IsSequenceDecl() || item->IsPropertyDecl() || item->IsLetDecl()) continue;
            if (item->IsChecker() && item->GetPorts() && item->GetPorts()->Size()) continue;
            if (dynamic_tasks && item->IsTaskDecl()) continue;
            // Statements are excluded because they can also answer as instantiations. An interface
            // may instantiate interfaces, programs and checkers, but no modules; an instantiation
            // whose unit is not resolved is passed over.
            if (IsInterface() && item->IsInstantiation() && !item->IsStatement()) {
                VeriModuleItem *instantiation = item->AsModuleInstantiation();
                const VeriModule *unit = instantiation ? static_cast<VeriModuleInstantiation *>(instantiation)->GetInstantiatedUnit() : nullptr;
                if (unit && !unit->IsInterface() && !unit->IsProgram() && !unit->IsChecker())
                    VeriVarUsageState::Error(item, "module instantiation of '%s' is not allowed in interface '%s'", unit->Name(),
                                             Name());
            }
            if (item->IsClass()) VeriVarUsageClass(item);
            if (item->IsCovergroup()) VeriVarUsageCovergroup(item);
            item->VarUsage(nullptr, 0);
        }
        // This has to stay inside the block: the guard restores the enclosing unit's error count
        // at the closing brace.
        if (VeriVarUsageState::errors) MarkVarUsageErrors();
    }
    VeriNode::SetAnalysisMode(old_mode);
}

unsigned VeriModule::VarUsage(VeriVarUsageContext *context, unsigned /*state*/)
{
    // A nested unit: analysed with the enclosing process kind recorded (static
    // elaboration analyses only the units it has processed).
    if (VeriNode::IsStaticElabMode() && !IsProcessed()) return VAR_FLOW_ITEM;
    // When the context has no process kind, the one already recorded is kept, so a unit nested
    // several levels deep still knows the process around it.
    VeriVarUsageGuard<unsigned> kind(VeriVarUsageState::enclosing_process_kind,
                                     context && context->ProcessKind() ? context->ProcessKind()
                                                                       : VeriVarUsageState::enclosing_process_kind);
    AnalyzeVarUsage();
    return VAR_FLOW_ITEM;
}

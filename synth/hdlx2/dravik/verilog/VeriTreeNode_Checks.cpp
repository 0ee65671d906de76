// Shared checks of the tree base: the stack bound of the recursive walks, the recursion guard
// of subprogram elaboration, the product-overflow test, UDP table symbols, the
// assertion-control tasks, the width check of streaming concatenations and the binary image
// of a constant value.
#include <pthread.h>

#include <cstdint>

#include "Array.h"
#include "KernelAssert.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "VeriUtil_Stat.h"

// ---- Stack bound of the recursive walks ----

namespace {

// Below the bound: a quarter of the stack, at most 256 KB, for the work of the deepest level.
constexpr uintptr_t kStackReserve = 256u << 10;
// A stack the thread cannot tell: the walks may go this far below the frame that asked.
constexpr uintptr_t kUnknownStackSpan = 6u << 20;

} // namespace

unsigned VeriNode::MeasureStack(uintptr_t here)
{
    uintptr_t low = 0, size = 0;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void *address = nullptr;
        size_t bytes = 0;
        if (pthread_attr_getstack(&attr, &address, &bytes) == 0) {
            low = reinterpret_cast<uintptr_t>(address);
            size = bytes;
        }
        pthread_attr_destroy(&attr);
    }
    uintptr_t reserve = size / 4 < kStackReserve ? size / 4 : kStackReserve;
    if (!size || here - low >= size) {
        // Not on the stack the thread reports (or none reported): bounded from this frame;
        // the frames up to 1 MB above it count as the same stack.
        low = here > kUnknownStackSpan ? here - kUnknownStackSpan : 0;
        size = here - low + (1u << 20);
        reserve = 0;
    }
    _stack_thread = reinterpret_cast<uintptr_t>(__builtin_thread_pointer());
    _stack_low = low;
    _stack_size = size;
    _stack_bound = low + reserve;
    _item_margin = reserve / 16;
    return here >= _stack_bound ? 1 : 0;
}

unsigned VeriNode::StackLevels(uintptr_t bytes_per_level)
{
    StackHasRoom();
    // The size the thread was given: a main thread's stack is reported without what lies
    // above its first frame (the environment, some KB), which differs from run to run.
    constexpr uintptr_t kGrain = 64u << 10;
    const uintptr_t given = (_stack_size + kGrain - 1) / kGrain * kGrain;
    const uintptr_t reserve = _stack_bound == _stack_low ? 0 : given / 4 < kStackReserve ? given / 4 : kStackReserve;
    const uintptr_t above = given > reserve ? given - reserve : 0;
    const uintptr_t levels = bytes_per_level ? above / bytes_per_level : 0;
    return levels > 0xffffffffu ? 0xffffffffu : static_cast<unsigned>(levels);
}

unsigned VeriNode::StackHoldsLevel(uintptr_t outermost, uintptr_t above, uintptr_t here, uintptr_t *widest)
{
    if (!StackHasRoom()) return 0;
    if (above > here && above - here > *widest) *widest = above - here;
    // Above the step, the room the statements and generate constructs of a level keep.
    if (here - _stack_bound < *widest + _item_margin) return 0;
    // The room counted from the size the thread was given above its bound (StackLevels of
    // one byte), not from where the outermost level lies on it, which moves with the
    // environment from run to run: what the levels so far took and one more step.
    constexpr uintptr_t kAboveOutermost = 64u << 10;
    const uintptr_t given = StackLevels(1);
    const uintptr_t kept = _item_margin + kAboveOutermost;
    const uintptr_t taken = outermost > here ? outermost - here : 0;
    return given > kept && taken + *widest <= given - kept ? 1 : 0;
}

namespace {

unsigned IsGenerateConstruct(const VeriModuleItem *item)
{
    return item->IsGenerateConditional() || item->IsGenerateBlock() || item->IsGenerateFor() ||
           item->IsGenerateConstruct() || item->GetClassId() == ID_VeriGenerateCase;
}

} // namespace

const char *VeriNode::NestedKind(const VeriModuleItem *item)
{
    if (item->IsStatement()) return "statement";
    return IsGenerateConstruct(item) ? "generate construct" : "module item";
}

unsigned VeriNode::IsNestingConstruct(const VeriTreeNode *node)
{
    const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(node);
    return item && IsGenerateConstruct(item) ? 1 : 0;
}

namespace {

// The subprograms whose bodies are being elaborated, innermost last; null when empty.
Array *_func_stack = nullptr;
// Pushes since the stack was made, and the count at which the stack is next examined for
// repeats.
uint32_t func_push_count = 0;
uint32_t func_report_threshold = 0;

constexpr uint32_t kInitialReportThreshold = 100000;
// The frame of each push of _func_stack, and the deepest step between two of them: the depth
// the stack holds.
Array *func_frames = nullptr;
uintptr_t func_widest = 0;

// The subprograms whose calls RTL elaboration inlines, innermost last; null when empty.
Array *elaborated_calls = nullptr;

// The innermost subprogram of the stack when it is active more than once (a recursion);
// null otherwise.
const VeriIdDef *Recursing(const Array *stack)
{
    const unsigned size = stack ? stack->Size() : 0;
    const VeriIdDef *innermost = size ? static_cast<const VeriIdDef *>(stack->At(size - 1)) : nullptr;
    if (!innermost || !innermost->Name()) return nullptr;
    for (unsigned i = 0; i + 1 < size; i++)
        if (stack->At(i) == innermost) return innermost;
    return nullptr;
}

// The innermost subprogram being evaluated or elaborated that recurses, with the calls
// its stack holds; null when none recurses.
const VeriIdDef *RecursingSubprogram(unsigned *calls)
{
    const Array *stack = Recursing(_func_stack) ? _func_stack : elaborated_calls;
    *calls = stack ? stack->Size() : 0;
    return Recursing(stack);
}

} // namespace

unsigned VeriNode::RefuseDeepWalk(const VeriTreeNode *at, const char *what)
{
    _deep_walk_refusals++;
    if (_deep_walk_reported || !at) return 0;
    _deep_walk_reported = 1;
    const unsigned errors = MessagePrinter::TotalErrorCount();
    ReportDeepWalk(at, what);
    // Past the error limit no error is printed any more, the run has failed already.
    _deep_walk_printed =
        MessagePrinter::TotalErrorCount() != errors || MessagePrinter::ErrorCount() > MessagePrinter::ERROR_LIMIT;
    return 0;
}

void VeriNode::ReportDeepWalk(const VeriTreeNode *at, const char *what)
{
    // A recursion of a subprogram that ran out of stack before its depth limit is that
    // subprogram's: it is named, with the calls the stack held.
    unsigned calls = 0;
    if (const VeriIdDef *recursing = RecursingSubprogram(&calls)) {
        recursing->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", recursing->Name(),
                         static_cast<int>(calls));
        return;
    }
    if (!what) {
        const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(at);
        what = item ? NestedKind(item) : "expression";
    }
    if (StackHasRoomForGenerate()) {
        at->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", what, static_cast<int>(kMaxWalkDepth));
        return;
    }
    // The stack, not the nesting count, stopped the walk: its size is named.
    at->Error("stack overflow on recursion of '%s'; the stack of %d KB has no room for a deeper level", what,
              static_cast<int>(StackKilobytes()));
}

unsigned VeriNode::StackKilobytes()
{
    StackHasRoom();
    constexpr uintptr_t kGrain = 64u << 10;
    const uintptr_t kilobytes = (_stack_size + kGrain - 1) / kGrain * kGrain >> 10;
    return static_cast<unsigned>(kilobytes > 0x7fffffffu ? 0x7fffffffu : kilobytes);
}

// ---- Recursion guard of subprogram elaboration ----

unsigned VeriNode::PushFuncStack(VeriIdDef *subprogram)
{
    if (!_func_stack) {
        _func_stack = new Array(8);
        func_frames = new Array(8);
        func_widest = 0;
        func_report_threshold = kInitialReportThreshold;
    }
    // No deeper than veri_max_stack_depth, nor than the stack holds levels as deep as the
    // deepest so far (the depth of the build's frames, which the limit then names).
    unsigned limit = RuntimeVariables::GetInt("veri_max_stack_depth");
    const char *name = subprogram ? subprogram->Name() : nullptr;
    const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    const uintptr_t above = func_frames->Size() ? reinterpret_cast<uintptr_t>(func_frames->GetLast()) : 0;
    const uintptr_t outermost = func_frames->Size() ? reinterpret_cast<uintptr_t>(func_frames->At(0)) : here;
    const unsigned room = _func_stack->Size() <= limit ? StackHoldsLevel(outermost, above, here, &func_widest) : 1;
    if (!room) limit = _func_stack->Size();
    if (_func_stack->Size() > limit || !room) {
        if (subprogram) subprogram->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", name,
                                          static_cast<int>(limit));
        _func_stack_refusals++;
        return 0;
    }
    _func_stack->InsertLast(subprogram);
    func_frames->InsertLast(reinterpret_cast<void *>(here));
    func_push_count++;
    if (func_push_count <= func_report_threshold) return 1;

    // Past the budget: a stack without a repeated name is a long but finite walk.
    Set distinct(STRING_HASH, _func_stack->Size());
    Array names(_func_stack->Size());
    for (unsigned i = 0; i < _func_stack->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(_func_stack->At(i));
        const char *n = id ? id->Name() : nullptr;
        if (n && distinct.Insert(n)) names.InsertLast(n);
    }
    if (distinct.Size() == _func_stack->Size()) {
        func_report_threshold *= 2;
        return 1;
    }
    char *joined = Strings::join(&names, 0, ", ");
    if (subprogram) subprogram->Error("stack overflow on recursion of '%s'; limit of %d was exceeded",
                                      joined ? joined : "", static_cast<int>(func_report_threshold));
    Strings::free(joined);
    _func_stack->RemoveLast();
    func_frames->RemoveLast();
    _func_stack_refusals++;
    return 0;
}

void VeriNode::PopFuncStack()
{
    DRAVIK_ASSERT(_func_stack && _func_stack->Size());
    if (!_func_stack || !_func_stack->Size()) return;
    _func_stack->RemoveLast();
    func_frames->RemoveLast();
    if (_func_stack->Size()) return;
    delete _func_stack;
    _func_stack = nullptr;
    delete func_frames;
    func_frames = nullptr;
    func_push_count = 0;
}

void VeriNode::PushElaboratedCall(const VeriIdDef *subprogram)
{
    if (!elaborated_calls) elaborated_calls = new Array(8);
    elaborated_calls->InsertLast(subprogram);
}

void VeriNode::PopElaboratedCall()
{
    DRAVIK_ASSERT(elaborated_calls && elaborated_calls->Size());
    if (!elaborated_calls || !elaborated_calls->Size()) return;
    elaborated_calls->RemoveLast();
    if (elaborated_calls->Size()) return;
    delete elaborated_calls;
    elaborated_calls = nullptr;
}

unsigned VeriNode::IsInFuncStack(const VeriIdDef *subprogram)
{
    for (unsigned i = 0; _func_stack && i < _func_stack->Size(); i++)
        if (_func_stack->At(i) == subprogram) return 1;
    return 0;
}

unsigned VeriNode::MultiplyOverflows(int64_t a, int64_t b)
{
    // Magnitudes as unsigned: INT64_MIN has the magnitude 2^63.
    const uint64_t ma = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
    const uint64_t mb = b < 0 ? 0 - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
    if (!ma || !mb) return 0;
    const uint64_t max = static_cast<uint64_t>(INT64_MAX);
    return ma > max / mb ? 1 : 0;
}

unsigned VeriNode::UdpSymbolsOverlap(char a, char b)
{
    if (a == b) return 1;
    if (!a || !b) return 0;
    Set expanded_a(NUMBER_HASH, 2);
    Set expanded_b(NUMBER_HASH, 2);
    ExpandUdpSymbol(a, &expanded_a);
    ExpandUdpSymbol(b, &expanded_b);
    for (unsigned i = 0; i < expanded_a.Size(); i++)
        if (expanded_b.GetItem(expanded_a.GetAt(i))) return 1;
    return 0;
}

char VeriNode::UdpEdgeDirection(char symbol)
{
    switch (symbol) {
    case 'B': case 'D': case 'E': case 'Q': case 'V': case 'p': case 'r': return 'r';
    case 'F': case 'I': case 'J': case 'P': case 'U': case 'f': case 'n': return 'f';
    default: return 0;
    }
}

unsigned VeriNode::IsAssertionControlTask(unsigned function_id)
{
    // The ids of "assertoff" and "asserton".
    return function_id == 1201 || function_id == 1202 ? 1 : 0;
}

void VeriNode::CheckStreamingWidths(const VeriExpression *target, const VeriExpression *value)
{
    if (!target || !value) return;
    const unsigned target_streams = target->IsStreamingConcat();
    const unsigned value_streams = value->IsStreamingConcat();
    if (!target_streams && !value_streams) return;
    const int64_t st = target->SizeSign();
    const int64_t sv = value->SizeSign();
    const int64_t wt = st < 0 ? -st : st;
    const int64_t wv = sv < 0 ? -sv : sv;
    if (!wt || !wv) return;
    if (target_streams && wt > wv) target->Error("width of stream is larger than width of %s", "value");
    if (value_streams && wv > wt) value->Error("width of stream is larger than width of %s", "target");
}

char *VeriNode::ValueToBinaryString(const VeriBaseValue *value)
{
    if (!value) return nullptr;
    if (value->Type() == VeriBaseValue::REAL) return BitStrings::UIntToBin((uint32_t)value->Integer());
    return value->GetBinaryString();
}

namespace {

// The library of the design unit around the scope a type identifier opens, walking up
// through enclosing scopes; null when none is found.
const VeriLibrary *LibraryOfType(const VeriIdDef *type_id)
{
    for (const VeriScope *scope = type_id ? type_id->ScopeOfDeclaredItem() : nullptr; scope; scope = scope->Upper()) {
        const VeriIdDef *unit_id = scope->GetContainingModule();
        const VeriModule *unit = unit_id ? unit_id->GetModule() : nullptr;
        if (unit && unit->GetLibrary()) return unit->GetLibrary();
    }
    return nullptr;
}

} // namespace

void VeriTreeNode::ReportPortTypeMismatch(const VeriIdDef *formal, const VeriIdDef *formal_type,
                                          const char *formal_type_name, const VeriIdDef *actual_type,
                                          const char *actual_type_name) const
{
    if (!formal || (!formal_type && !actual_type)) return;
    const VeriLibrary *formal_library = LibraryOfType(formal_type);
    const VeriLibrary *actual_library = LibraryOfType(actual_type);
    const char *formal_text = formal_type && formal_type->Name() ? formal_type->Name()
                              : formal_type_name                 ? formal_type_name
                                                                 : "";
    const char *actual_text = actual_type && actual_type->Name() ? actual_type->Name()
                              : actual_type_name                 ? actual_type_name
                                                                 : "";
    // Two types of one name from two libraries: the texts say which library each is from.
    char *formal_shown = nullptr, *actual_shown = nullptr;
    if (formal_library && actual_library && formal_library != actual_library && Strings::equal(formal_text, actual_text)) {
        formal_shown = Strings::concat(formal_text, "' from library '", formal_library->GetName());
        actual_shown = Strings::concat(actual_text, "' from library '", actual_library->GetName());
    }
    Error("formal port '%s' of type '%s' does not match with actual type '%s'", formal->Name() ? formal->Name() : "",
          formal_shown ? formal_shown : formal_text, actual_shown ? actual_shown : actual_text);
    Strings::free(formal_shown);
    Strings::free(actual_shown);
}

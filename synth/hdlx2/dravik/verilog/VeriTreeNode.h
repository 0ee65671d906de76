// Roots of the Verilog parse tree.
//
// VeriNode is the root of every Verilog parse-tree and constraint class. It holds
// no data and hosts the kernel's class-level services: message ids, analysis mode and
// its predicates, keyword and token tables, built-in name tables and escaped names, and
// the shared statics of the tree walks.
//
// VeriTreeNode is the base of every parse-tree node. Its one data member is the node's
// source location; attributes and comments live outside the node in two global maps
// keyed by the node's address, and die with it.
#ifndef DRAVIK_VERI_TREE_NODE_H
#define DRAVIK_VERI_TREE_NODE_H

#include <cstdint>
#include <iosfwd>

#include "BlockPool.h"
#include "LineFile.h"
#include "Message.h"

class Map;
class VeriModule;
class Set;
class Array;
class SaveRestore;
class VeriVisitor;
class VeriScope;
class VeriIdDef;
class VeriExpression;
class VeriModuleItem;
class VeriTreeNode;
class VeriMapForCopy;
class VeriAttributeInstance;
class VeriCommentNode;
class VeriName;
class VeriStatement;
class VeriDataType;
class VeriStrength;
class VeriAnsiPortDecl;
class VeriDefParamAssign;
class VeriNetRegAssign;
class VeriInstId;
class VeriPath;
class VeriGenerateCaseItem;
class VeriDelayOrEventControl;
class VeriCaseItem;
class VeriRange;
class VeriTypeInfo;
class VeriModportDecl;
class VeriClockingDirection;
class VeriProduction;
class VeriProductionItem;
class VeriCaseOperatorItem;
class VeriAmsDisciplineItem;
class VeriAmsBranchId;
class VeriAmsRangeConstraint;
class VeriUseClause;
class VeriConfigRule;
class VeriBaseValue;
class VeriConstraint;
class VeriConstEvalFrame;
class VeriPseudoTreeNode;
class BitArray;
class Net;
class Netlist;
class VeriVarUsageContext;

// Class identifiers of the parse-tree classes (a saved-file format: never change).
enum VeriClassId : unsigned {
#define VERI_CLASS_ID(value, name) ID_##name = value,
#include "VeriClassIds.def"
#undef VERI_CLASS_ID
    ID_VERI_SPECIAL_SAVE_TAG = 0xC00000D8u
};

class VeriNode {
public:
    VeriNode() {}
    virtual ~VeriNode() {}

    VeriNode(const VeriNode &) = delete;
    VeriNode &operator=(const VeriNode &) = delete;

    // Nodes come from the kernel's block pool: a parse makes and drops them by the million,
    // most of a few dozen bytes.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *node, size_t bytes) { BlockPool::Free(node, bytes); }

    // ---- Message ids (VeriTreeNode.cpp) ----
    // Kernel message id ("VERI-1018") of a format text, or null. Every lookup of one
    // format answers the same pointer.
    static const char *GetMessageId(const char *format);

    // ---- Analysis mode (VeriKeywords.cpp) ----
    // The dialect in force: 0 Verilog 95, 1 Verilog 2000 (the start value), 2..4
    // SystemVerilog 2005/2009/2012, 5 SystemVerilog 2017, 6 Verilog-AMS.
    static unsigned _analysis_mode;
    static unsigned GetAnalysisMode();
    static void SetAnalysisMode(unsigned mode);
    static unsigned IsVerilog95();
    static unsigned IsVerilog2000();
    static unsigned IsSystemVerilog2005();
    static unsigned IsSystemVerilog2009();
    static unsigned IsSystemVerilog2012();
    static unsigned IsSystemVerilogLatest();
    static unsigned IsSystemVerilog2017();
    static unsigned IsAms();
    static unsigned IsSystemVerilog();            // modes 2..5
    static unsigned IsSystemVerilog2009OrLater();  // modes 3..5
    static unsigned IsSystemVerilog2012OrLater();  // modes 4..5

    // ---- Keywords and tokens (VeriKeywords.cpp) ----
    static void BuildKeywordTables();
    static unsigned IsKeyword(const char *word, unsigned mode);
    // Static text of a token; the empty text for a number without text.
    static const char *PrintToken(unsigned token);
    static unsigned GetBuiltInTypeSize(unsigned type_token, unsigned *is_signed = nullptr);
    // supply0, supply1, tri, tri0, tri1, triand, trior, trireg, wand, wire, wor, uwire,
    // interconnect, ground, wreal.
    static unsigned IsNetToken(unsigned token);
    static unsigned IsAssignmentOperatorToken(unsigned token);
    // Id (token number 1000..1466) of a system task, system function or built-in
    // method name given without "$"; 0 when none.
    static unsigned GetSystemFunctionId(const char *name);
    // The same for a name standing in the name expression 'context': in a dotted name
    // (IsHierarchicalName) an id that only a system task or function has gives 0, in an
    // undotted name an id that only a method has gives 0. Null context: as above.
    static unsigned GetSystemFunctionId(const char *name, const VeriExpression *context);
    // 1 for the ids that may follow a '$' (VeriSystemCallSets.def).
    static unsigned IsSystemFunctionOrTaskId(unsigned id);
    // The id of a built-in method of every class (randomize, new, rand_mode ...), else 0.
    static unsigned GetClassMethodId(const char *name);
    // 1 for the array methods that take a with clause (and, find..., max, min, or, product,
    // rsort, sort, sum, unique, unique_index, xor).
    static unsigned IsArrayMethodWithClauseId(unsigned method);
    // Rounded half away from zero.
    static double RoundToInteger(double value);

    // ---- Built-in name tables and escaped names (VeriNameTables.cpp) ----
    static unsigned IsSystemTaskName(const char *name);
    static char GetUdpEdgeCode(const char *edge_text);
    static const char *PrintUdpEdge(char code);
    static void ExpandUdpSymbol(char symbol, Set *symbols);
    static unsigned IsUdpEdgeWithX(char code);
    static const char *PrintResolveContext(unsigned context);
    static const char *PrintLevel(unsigned level);
    static unsigned NeedsEscaping(const char *name);
    static char *CreateLegalIdentifier(const char *name);
    static char *UnescapeName(const char *escaped_name);
    static char *StripQuotes(char *text);

    // ---- Shared statics of the tree walks (VeriTreeNode.cpp) ----
    // The scope in whose context the tree is being walked.
    static VeriScope *_present_scope;
    // 1 while the statements of a fork ending in join_any or join_none are resolved.
    static unsigned _in_fork_join_any_none;
    // The clocking event in force while clocking blocks and clocked sequences or properties
    // are resolved; an expression that is deleted while it is recorded here clears it.
    static VeriExpression *_present_clocking_event;
    // Analysis statics of the process, statement and assertion checks
    // (VeriStatement_Timing.cpp); changed through the guards of VeriStatement_State.h.
    static unsigned _within_seq_area;          // nesting of procedural areas
    static unsigned _potential_always_loop;    // the always body met no timing control yet
    static unsigned _timing_control_seen;      // the procedure met a timing control
    static unsigned _default_clocking_exists;  // a default clocking is in force
    static VeriExpression *_default_clocking_event;
    static VeriExpression *_current_clocking_event;  // the clock in force for assertions
    // Why no clock could be inferred from the procedure's event control.
    static unsigned _no_clock_multiple_events;
    static unsigned _no_clock_delay;
    static unsigned _no_clock_event_id;
    static unsigned _no_clock_multiple_clocks;
    static unsigned _in_concurrent_assertion;
    static unsigned _in_checker;
    static unsigned _disable_iff_seen;
    // Hierarchy-signature mode (VeriId_Signature.cpp): 1 while the hierarchy tree computes a
    // node signature; the type-identifier signature cache (POINTER_HASH) exists only then.
    static int _in_hier_tree_signature;
    static Map *_type_id_signature_cache;

    // Identifiers seen through package imports, with a sighting count.
    static void CountImportUse(VeriIdDef *id, int again);
    static unsigned GetImportUseCount(const VeriIdDef *id);
    static void ResetImportUseCounts();

    // Which elaboration is running.
    static int _static_elab_mode;
    static int _rtl_elab_mode;
    static void SetStaticElabMode();
    static void SetRtlElabMode();
    static int IsStaticElabMode() { return _static_elab_mode; }
    static int IsRtlElabMode() { return _rtl_elab_mode; }
    // Set while an assignment pattern with a default item is evaluated: a type key then does
    // not match inside packed dimensions.
    static unsigned _shallow_label_type_match;

    // Global clocking record: the event control of the global clocking declaration.
    static VeriDelayOrEventControl *GetGlobalClockingEvent();
    static void SetGlobalClockingEvent(VeriDelayOrEventControl *event_control);

    // Deletes a node (null is ignored). A deletion under way deletes the children the same
    // way, so deep trees are taken apart within the stack: a child that the stack has no
    // room for (any child, with wait) waits, and the outermost deletion deletes the waiting
    // ones one after the other when its own node is gone.
    static void DeleteNode(VeriNode *node, unsigned wait = 0);
    // Called on a node whose deletion is postponed: it lets go of what its owner frees
    // before the postponed deletion runs (identifiers of the owner's scope).
    virtual void DetachBeforePostponedDeletion() {}
    // Every non-null node of the array through DeleteNode, then the array. Null is ignored.
    static void DeleteNodeArray(Array *nodes);

    // ---- Module-item services (VeriModuleItem.cpp, VeriMisc.cpp) ----
    // 1 when the second time literal (a number and a unit, as 10ns) denotes a strictly
    // longer time than the first; 0 otherwise and for null, malformed or infinite texts.
    static unsigned IsGreaterTimeLiteral(const char *first, const char *second);
    // Reports what is wrong with a timeunit (or timeprecision) literal at the node.
    static void CheckTimeLiteral(const char *text, unsigned is_precision, const VeriTreeNode *node);
    // One attribute instance (no location) of the scanner's pragma map, which is consumed;
    // null for a null or empty map.
    static Array *MakeAttributesFromPragmas(Map *pragmas);

    // ---- Stack bound of the recursive walks (VeriTreeNode_Checks.cpp) ----
    // Every recursive walk of a tree built from input (resolution, type checks, printing,
    // copying, the variable-usage pass, visitors, deletion) goes a level deeper only while
    // the calling thread's stack has room. The thread's stack is read once, and again when a
    // walk runs on another thread or stack; a reserve below the bound is left for the work a
    // level does before it asks again (messages, leaf queries).
    static unsigned StackHasRoom()
    {
        const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        if (reinterpret_cast<uintptr_t>(__builtin_thread_pointer()) != _stack_thread || here - _stack_low >= _stack_size)
            return MeasureStack(here);
        return here >= _stack_bound ? 1 : 0;
    }
    // StackHasRoom for a level of a generate construct: it leaves room above the bound for
    // the expressions and items of the level, so that a deep nest of generate constructs is
    // refused as theirs, whatever the frames of the build, and not as the expression of the
    // innermost level that found the stack short.
    static unsigned StackHasRoomForGenerate()
    {
        if (!StackHasRoom()) return 0;
        const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        return here - _stack_bound >= _item_margin ? 1 : 0;
    }
    // The levels of the given size that the calling thread's whole stack holds above its
    // bound: a recursion bounded by it stops at the same depth whatever the frames of the
    // build (a level of at most that size), with the same message.
    static unsigned StackLevels(uintptr_t bytes_per_level);
    // Room for a level of a recursion measured as it runs: the level begins at frame `here`,
    // the outermost level at `outermost`, the one it was called from at `above` (0 for the
    // outermost). `widest` keeps the deepest step between two levels so far (0 before the
    // first level). The level is begun while the stack's given size, less the bound's
    // reserve, the room StackHasRoomForGenerate keeps and a part for the frames above the
    // outermost level, holds what the levels so far took and one more such step: a depth that
    // follows the frames of the build and what a level does, not where the stack begins. The
    // frames themselves are checked too, so that no level is begun the stack cannot finish.
    static unsigned StackHoldsLevel(uintptr_t outermost, uintptr_t above, uintptr_t here, uintptr_t *widest);
    // The calling thread's stack in KB as the thread was given it (a main thread's stack is
    // reported without what lies above its first frame), the same in every build: what a
    // refusal for want of stack names (VERI-2616).
    static unsigned StackKilobytes();
    // StackHasRoomForGenerate for a generate construct, else StackHasRoom.
    static unsigned StackHasRoomForNode(const VeriTreeNode *node)
    {
        if (!StackHasRoom()) return 0;
        const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        return here - _stack_bound >= _item_margin || !IsNestingConstruct(node) ? 1 : 0;
    }
    // A generate construct (a conditional, case, loop, block or region).
    static unsigned IsNestingConstruct(const VeriTreeNode *node);
    // What a refused walk of the item nests: "statement", "generate construct" or "module item".
    static const char *NestedKind(const VeriModuleItem *item);
    // The nesting the walks take at most, whatever the stack.
    static constexpr unsigned kMaxWalkDepth = 10000;
    // A walk refused at the node, naming what recursed ("expression", "statement"; null: told
    // by the node) with kMaxWalkDepth, or with the stack's size where the stack is what is short,
    // at the first refusal since the unit's walks began (VERI-1244, VERI-2616); answers 0.
    static unsigned RefuseDeepWalk(const VeriTreeNode *at, const char *what);
    // A unit's walks begin (its parse, its print, its variable-usage pass): its first
    // refusal is reported again.
    static void BeginUnitWalks() { _deep_walk_reported = _deep_walk_printed = 0; }
    // Walks refused so far, reported or not: a walk that sees the count change was cut short.
    static unsigned DeepWalkRefusals() { return _deep_walk_refusals; }
    // Whether the unit's first refusal was reported, and whether that report came out as an
    // error (not suppressed, ignored or turned into another kind of message) or came past the
    // error limit.
    static unsigned DeepWalkReported() { return _deep_walk_reported; }
    static unsigned DeepWalkErrorPrinted() { return _deep_walk_printed; }

    // ---- Shared checks (VeriTreeNode_Checks.cpp) ----
    // Recursion guard of subprogram elaboration: 1 when pushed, 0 when refused (reported:
    // more than veri_max_stack_depth active, or a repeating stack past the push budget).
    static unsigned PushFuncStack(VeriIdDef *subprogram);
    static void PopFuncStack();
    // The pushes refused so far: a constant that did not change while it was computed was
    // not refused for its recursion.
    static unsigned long FuncStackRefusals() { return _func_stack_refusals; }
    // The subprograms whose calls RTL elaboration inlines, innermost last: a walk refused
    // inside a recursion of them names the recursing subprogram.
    static void PushElaboratedCall(const VeriIdDef *subprogram);
    static void PopElaboratedCall();
    static unsigned IsInFuncStack(const VeriIdDef *subprogram);
    // 1 when |a| * |b| exceeds 2^63 - 1.
    static unsigned MultiplyOverflows(int64_t a, int64_t b);
    // 1 when some level or edge matches both UDP table symbols.
    static unsigned UdpSymbolsOverlap(char a, char b);
    // 'r' for a rising edge symbol, 'f' for a falling one, else 0.
    static char UdpEdgeDirection(char symbol);
    // $assertoff and $asserton.
    static unsigned IsAssertionControlTask(unsigned function_id);
    // Reports a streaming concatenation wider than the other side of an assignment.
    static void CheckStreamingWidths(const VeriExpression *target, const VeriExpression *value);
    // New binary text of a constant value (a real as its 32-bit integer); null for null.
    static char *ValueToBinaryString(const VeriBaseValue *value);

    // ---- Constant formatting of system task arguments (VeriTreeNode_Format.cpp) ----
    // The text $display would print for the constant arguments; null when formatting
    // failed, the empty text for no arguments. Messages go to 'call' when given.
    static char *FormatArguments(const Array *arguments, unsigned function_id, const VeriTreeNode *enclosing,
                                 const VeriPseudoTreeNode *instance, const VeriTreeNode *call);
    // One specifier after its '%', taking the next argument; null fails the formatting.
    static char *FormatSpecifier(const char **format, const VeriTreeNode *enclosing,
                                 const VeriPseudoTreeNode *instance, const Array *arguments, unsigned *index,
                                 const VeriTreeNode *call);
    // A real as printf's %e, %f or %g (conversion 'e', 'f', 'g') writes it, whatever the
    // process locale: precision 6 unless given, blanks in front up to the width (0: none).
    static char *RealDisplayText(double real, unsigned width, unsigned has_precision, unsigned precision,
                                 char conversion);
    // The text (taken over) with blanks in front up to the width.
    static char *PadToWidth(char *text, unsigned long width);
    // The bits (0, 1, x, z) of an unpacked array as a nested assignment pattern.
    static char *PrintUnpackedArrayPattern(const char *bits, const VeriConstraint *type, unsigned *position,
                                           unsigned flag);

    // ---- Case item coverage (VeriTreeNode_CaseCoverage.cpp) ----
    // Clears *parallel when a selector value matches two items and *full when some value
    // matches none; items are VeriValue of the selector's width, x and z bits don't care.
    // The mask comes in clear and goes back clear.
    static void CheckCaseFullParallel(const Array *items, BitArray *mask, unsigned width, unsigned *parallel,
                                      unsigned *full);

    // ---- RTL elaboration globals (VeriTreeNode_Elab.cpp) ----
    // The netlist that every new net and gate goes into (null outside RTL elaboration) and
    // its constant 0, 1, x and z nets, recognised by identity. db_node_static_object_type
    // saves and installs the five.
    static Netlist *_present_netlist;
    static Net *_gnd;
    static Net *_pwr;
    static Net *_x;
    static Net *_z;
    static Netlist *PresentNetlist() { return _present_netlist; }
    static Net *Gnd() { return _gnd; }
    static Net *Pwr() { return _pwr; }
    static Net *X() { return _x; }
    static Net *Z() { return _z; }
    // The net is one of the four constant nets; the net is the x or the z net.
    static unsigned IsConstantNet(const Net *net) { return net && (net == _gnd || net == _pwr || net == _x || net == _z); }
    static unsigned IsXOrZNet(const Net *net) { return net && (net == _x || net == _z); }
    // The net's driver is a bit-level or a word-level flip-flop.
    static unsigned IsDrivenByFlipFlop(const Net *net);
    // What net carries where select is side (0 or 1): through the multiplexers that drive it
    // under select itself or under its complement (a gate of the complementary kind reading
    // the same values), each of which passes one fixed input there. *settled (when given) is
    // set where a further walk from the result would stop at once (it did not end at its
    // step bound).
    static Net *PassedUnderSelect(Net *net, const Net *select, unsigned side, unsigned *settled = nullptr);
    // a and b carry the same signal (inverted 0) or complementary ones (inverted 1), looking
    // through inverters, buffers, comparisons with constants and OR gates.
    static unsigned NetsMatch(const Net *a, const Net *b, unsigned inverted);
    // Some net of the Array (walked from the last) matches net: mode 0 as it is, 1 inverted,
    // 2 either way.
    static unsigned AnyNetMatches(const Array *nets, const Net *net, unsigned mode);
    // Joins source into target and answers the net that carries both (target for a null
    // argument): merged in one netlist, through a buffer across netlists or into a package.
    static Net *ConnectNets(Net *target, Net *source, LineFileWord linefile);
    // The cell name of a unit elaborated with the overrides (parameter name -> constant
    // expression, in the unit's parameter order; null: none): "unit(P=V,...)", or
    // "unit_P_V..." with veri_create_non_escaped_names; overrides equal to the parameter's
    // default are left out; non_escaped 2 gives the escaped form with the value texts
    // exact (blanks kept), the key that tells two value sets apart. A new string.
    static char *CreateUnitCellName(const char *unit_name, const Map *overrides, const VeriModule *unit,
                                    unsigned non_escaped);
    // The name, or the name with "_c", then "_c1", "_c2", ... when the name is taken by
    // another unit of the unit's library, for a nested unit (no library) by what its
    // enclosing scope declares, or when taken(name) answers 1. A new string.
    static char *UniquifyCellName(const char *name, const VeriModule *unit, unsigned (*taken)(const char *, void *),
                                  void *data);

private:
    // The stack read last (lowest address and size; size 0 before the first reading) and the
    // lowest frame address a walk may reach on it.
    static inline uintptr_t _stack_thread = 0;  // the thread it belongs to (its thread pointer)
    static inline uintptr_t _stack_low = 0;
    static inline uintptr_t _stack_size = 0;
    static inline uintptr_t _stack_bound = 0;
    static inline uintptr_t _item_margin = 0;  // kept above the bound by the levels of generate constructs
    static inline unsigned _deep_walk_reported = 0;
    static inline unsigned long _func_stack_refusals = 0;
    static inline unsigned _deep_walk_refusals = 0;
    static inline unsigned _deep_walk_printed = 0;
    // Reads the calling thread's stack; answers StackHasRoom for the frame.
    static unsigned MeasureStack(uintptr_t here);
    // The report of RefuseDeepWalk.
    static void ReportDeepWalk(const VeriTreeNode *at, const char *what);
};

// The holder of the RTL elaboration globals: present netlist, constant 0, 1, x and z.
class db_node_static_object_type {
public:
    db_node_static_object_type(Netlist *netlist = nullptr, Net *gnd = nullptr, Net *pwr = nullptr,
                               Net *x = nullptr, Net *z = nullptr)
        : _netlist(netlist), _gnd(gnd), _pwr(pwr), _x(x), _z(z)
    {
    }
    // Copies the globals into the holder, respectively back; nothing for a null holder.
    static void SaveGlobals(db_node_static_object_type *holder);
    static void RestoreGlobals(const db_node_static_object_type *holder);

    Netlist *_netlist;
    Net *_gnd;
    Net *_pwr;
    Net *_x;
    Net *_z;
};

// One level of a recursive walk that has no depth guard of its own (printing, copying, the
// variable-usage pass, visitors): entered while the stack has room; refused past the bound
// (reported through VeriNode::RefuseDeepWalk), and the walk then leaves the node out.
class VeriWalkLevel {
public:
    // Told what recursed, the node is an expression; else a generate construct takes
    // VeriNode::StackHasRoomForGenerate.
    explicit VeriWalkLevel(const VeriTreeNode *at, const char *what = nullptr)
        : _entered(what ? VeriNode::StackHasRoom() : VeriNode::StackHasRoomForNode(at))
    {
        if (!_entered) VeriNode::RefuseDeepWalk(at, what);
    }
    VeriWalkLevel(const VeriWalkLevel &) = delete;
    VeriWalkLevel &operator=(const VeriWalkLevel &) = delete;
    unsigned Entered() const { return _entered; }

private:
    unsigned _entered;
};

class VeriTreeNode : public VeriNode {
public:
    // A location of 0 takes the parser's current location; inside a macro expansion a
    // given location is reduced to its file part.
    explicit VeriTreeNode(LineFileWord linefile = 0);
    // Rebuilds 'from' as another node: location (copied or the parser's current one),
    // comments and attributes are taken over.
    VeriTreeNode(VeriTreeNode *from, int copy_linefile);
    // Tree copy: location, deep copy of attributes, new comment nodes.
    VeriTreeNode(const VeriTreeNode &node, VeriMapForCopy &id_map);

    // ---- Virtual operations, in their fixed order ----
    virtual ~VeriTreeNode();
    virtual unsigned GetClassId() const { return ID_VeriTreeNode; }
    // ---- Visitor (VeriVisitor.h) ----
    virtual void Accept(VeriVisitor &visitor);
    virtual LineFileWord Linefile() const { return _linefile; }
    virtual LineFileWord GetLinefile() const { return _linefile; }
    // ---- Pretty print (VeriPrettyPrint.cpp) ----
    virtual void PrettyPrint(std::ostream &f, unsigned level) const;
    // ---- Queries (root answers) ----
    virtual unsigned OperType() const { return 0; }
    virtual unsigned GetQualifier(unsigned /*token*/) const { return 0; }
    virtual unsigned IsProtected() const;
    virtual Array *GetItems() const { return nullptr; }
    virtual VeriScope *LocalScope() const { return nullptr; }
    virtual Array *GetDeclItems() const { return nullptr; }
    virtual VeriIdDef *GetId() const { return nullptr; }
    virtual unsigned UseSpecialSaveTag() const { return 0; }
    // ---- Pretty print (VeriPrettyPrint.cpp) ----
    virtual void PrettyPrintWithoutComments(std::ostream &f, unsigned level) const;
    // One element of a comma list: the node, ", " when more follow, then its trailing
    // comments; 1 when those ended the line.
    virtual int PrettyPrintInList(std::ostream &f, unsigned level, unsigned more_follow) const;
    virtual void PrettyPrintPreComments(std::ostream &f, unsigned level) const;
    // The comments on or after the node's line; 1 when they (or, for items, the line
    // break asked for by newline) ended the line.
    virtual int PrettyPrintPostComments(std::ostream &f, unsigned level, unsigned newline) const;
    // ---- Queries (root answers) ----
    virtual unsigned AddCommentsToLastStatement(Array * /*comments*/) { return 0; }
    // ---- Signatures ----
    virtual unsigned CalculateSignature() const;
    virtual unsigned CalculateElabSignature() const;
    // ---- Queries (root answers) ----
    virtual unsigned IsAlwaysOrInitial() const { return 0; }
    virtual unsigned GetAlwaysKind() const { return 0; }
    // ---- RTL elaboration ----
    // The self-determined width in bits, negated when signed; 0 when it cannot be told
    // (VeriExpression_ElabSize.cpp). The frame gives the values of the identifiers that a
    // constant evaluation is changing, the context is the type of the receiving object.
    virtual int64_t SizeSign(VeriConstEvalFrame * /*frame*/ = nullptr, const VeriConstraint * /*context*/ = nullptr) const
    {
        return 0;
    }
    // Wraps a type (ownership passes) in the array types of an unpacked dimension list, the
    // first dimension outermost; with marked_only, only the ranges marked unpacked. Messages
    // go to the node (VeriId_TypeInfo.cpp).
    static VeriTypeInfo *ApplyUnpackedDimensions(VeriTypeInfo *element, const VeriRange *first,
                                                 const VeriTreeNode *node, unsigned marked_only = 0);
    // ---- Replace children (tree editing): 1 when old was a child and was replaced ----
    virtual unsigned ReplaceChildName(VeriName *, VeriName *, unsigned) { return 0; }
    virtual unsigned ReplaceChildIdDef(VeriIdDef *, VeriIdDef *, unsigned) { return 0; }
    virtual unsigned ReplaceChildExpression(VeriExpression *, VeriExpression *, unsigned) { return 0; }
    virtual unsigned ReplaceChildStatement(VeriStatement *, VeriStatement *, unsigned) { return 0; }
    virtual unsigned ReplaceChildModuleItem(VeriModuleItem *, VeriModuleItem *, unsigned) { return 0; }
    virtual unsigned ReplaceChildDataType(VeriDataType *, VeriDataType *, unsigned) { return 0; }
    virtual unsigned ReplaceChildStrength(VeriStrength *, VeriStrength *, unsigned) { return 0; }
    virtual unsigned ReplaceChildAnsiPortDecl(VeriAnsiPortDecl *, VeriAnsiPortDecl *, unsigned) { return 0; }
    virtual unsigned ReplaceChildDefParamAssign(VeriDefParamAssign *, VeriDefParamAssign *, unsigned) { return 0; }
    virtual unsigned ReplaceChildNetRegAssign(VeriNetRegAssign *, VeriNetRegAssign *, unsigned) { return 0; }
    virtual unsigned ReplaceChildInstId(VeriInstId *, VeriInstId *, unsigned) { return 0; }
    virtual unsigned ReplaceChildPath(VeriPath *, VeriPath *, unsigned) { return 0; }
    virtual unsigned ReplaceChildGenerateCaseItem(VeriGenerateCaseItem *, VeriGenerateCaseItem *, unsigned) { return 0; }
    virtual unsigned ReplaceChildDelayOrEventControl(VeriDelayOrEventControl *, VeriDelayOrEventControl *, unsigned) { return 0; }
    virtual unsigned ReplaceChildCaseItem(VeriCaseItem *, VeriCaseItem *, unsigned) { return 0; }
    virtual unsigned ReplaceChildRange(VeriRange *, VeriRange *, unsigned) { return 0; }
    virtual unsigned ReplaceChildModportDecl(VeriModportDecl *, VeriModportDecl *, unsigned) { return 0; }
    virtual unsigned ReplaceChildClockingDirection(VeriClockingDirection *, VeriClockingDirection *, unsigned) { return 0; }
    virtual unsigned ReplaceChildProduction(VeriProduction *, VeriProduction *, unsigned) { return 0; }
    virtual unsigned ReplaceChildProductionItem(VeriProductionItem *, VeriProductionItem *, unsigned) { return 0; }
    virtual unsigned ReplaceChildCaseOperatorItem(VeriCaseOperatorItem *, VeriCaseOperatorItem *, unsigned) { return 0; }
    virtual unsigned ReplaceChildAmsDisciplineItem(VeriAmsDisciplineItem *, VeriAmsDisciplineItem *, unsigned) { return 0; }
    virtual unsigned ReplaceChildAmsBranchId(VeriAmsBranchId *, VeriAmsBranchId *, unsigned) { return 0; }
    virtual unsigned ReplaceChildAmsRangeConstraint(VeriAmsRangeConstraint *, VeriAmsRangeConstraint *, unsigned) { return 0; }
    virtual unsigned ReplaceChildTreeNode(VeriTreeNode *, VeriTreeNode *, unsigned) { return 0; }
    virtual unsigned ReplaceChildUseClause(VeriUseClause *, VeriUseClause *, unsigned) { return 0; }
    virtual unsigned ReplaceChildConfigRule(VeriConfigRule *, VeriConfigRule *, unsigned) { return 0; }
    // ---- Binary save (VeriBinarySaveRestore.cpp) ----
    virtual void Save(SaveRestore &stream) const;
    // References to parse-tree nodes in the records of other files. A node numbered in the
    // stream is written as its number; a value that elaboration made (a constant, a name, an
    // operator, a concatenation or pattern, a plain data type) as its whole record, numbered
    // once read, owned by the place that reads it; any other node fails the stream. Restore answers null for 0 and
    // after a failure; the caller checks the kind it expects.
    static void SaveNodeReference(SaveRestore &stream, const VeriTreeNode *node);
    static VeriTreeNode *RestoreNodeReference(SaveRestore &stream);
    // A null Array is one byte 0; else 1, the count and the references.
    static void SaveNodeArray(SaveRestore &stream, const Array *nodes);
    static Array *RestoreNodeArray(SaveRestore &stream);
    // Stream statuses (SaveRestore::GetPointerStatus) of numbered objects: a node of an
    // analysed unit (no status of its own), a scope, a node read from its own record.
    enum : unsigned { kNumberedNode = 0, kNumberedScope = 2, kInlineNode = 3 };
    // Numbers a node of an analysed unit (nothing for a numbered one).
    static void NumberNode(SaveRestore &stream, const VeriTreeNode *node);
    // ---- Downcast ----
    // The node as a statement (this for every statement class), else null: the parser asks
    // it of every statement it wraps, cheaper than a dynamic_cast.
    virtual VeriStatement *AsStatement() { return nullptr; }

    // ---- Messages raised at this node's location ----
    // Each returns the type the printer gave the message (MESSAGE_IGNORE when dropped).
    MessageType Error(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Warning(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Info(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Comment(const char *format, ...) const __attribute__((format(printf, 2, 3)));

    // ---- Attributes ----
    // Attaches name = value (null value: the literal 1).
    void AddAttribute(const char *name, VeriExpression *value, int into_existing_instance = 0,
                      int overwrite = 0);
    // Attaches the instances (the array is consumed).
    void AddAttributeInstances(Array *instances, int replace);
    // Value of the newest spec of that name, or null.
    VeriExpression *GetAttribute(const char *name) const;
    Array *GetAttributes() const;
    // Number of instances that lost at least one spec of that name.
    unsigned RemoveAttribute(const char *name);
    // Removes the node's attribute entry; the caller owns the returned array.
    Array *TakeAttributes();
    // Resolves the values of the node's attributes in the scope. Runs for nearly every node
    // a resolve walk meets, nearly all of them without attributes: the node's flag tells.
    void ResolveAttributes(VeriScope *scope)
    {
        if (scope && MayHaveAttributes()) ResolveAttributeValues(scope);
    }
    static unsigned AttributesContain(const char *name, const Array *instances);
    static Map *GetAttributeMap();
    static void SetAttributeMap(Map *map);
    static void ClearAttributeMap();

    // ---- Comments ----
    void AddComments(Array *comments, int at_front);   // the array is consumed
    Array *GetComments() const;
    Array *TakeComments();
    static Map *GetCommentMap();
    static void SetCommentMap(Map *map);
    static void ClearCommentMap();

    // ---- Comment placement (VeriModuleItem.cpp) ----
    // Takes the comments of the Array that lie in this node's file on or before its line,
    // unless they lie at or after the next node's line in its file; their slots are
    // nulled. Answers the Array.
    Array *TakeTrailingComments(Array *comments, const VeriTreeNode *next);
    // Takes the comments that stand between the previous node (or the start) and this
    // node; answers the Array.
    Array *AttachComments(Array *comments, const VeriTreeNode *previous);
    // Attaches the comment to the last non-null node of the Array; 1 when attached.
    static unsigned AttachCommentToLastItem(Array *nodes, VeriCommentNode *comment);

    // Error "syntax error near '%s'" with the text at the node (at no location without one).
    static void ReportSyntaxError(const VeriTreeNode *node, const char *text);

    // Error VERI-1276 at the node for an interface port whose type does not match the
    // connected one; a type name stands in for a missing type identifier. Types of one
    // name from two libraries are shown with their libraries (VeriTreeNode_Checks.cpp).
    void ReportPortTypeMismatch(const VeriIdDef *formal, const VeriIdDef *formal_type, const char *formal_type_name,
                                const VeriIdDef *actual_type, const char *actual_type_name) const;

    // ---- Small helpers ----
    void SetLinefile(LineFileWord linefile) { _linefile = linefile; }
    static unsigned GetLineNumber(const VeriTreeNode *node);
    // New kernel string with the node printed as source text at level 0.
    char *PrettyPrintToString() const;

    // ---- One-bit gates of RTL elaboration with constant folding (VeriTreeNode_Elab.cpp) ----
    // Each answers the result net; a new cell of the present netlist takes this node's
    // location. x and z inputs follow veri_preserve_x.
    Net *AndNets(Net *a, Net *b) const;
    Net *OrNets(Net *a, Net *b) const;
    Net *XorNets(Net *a, Net *b) const;
    Net *XnorNets(Net *a, Net *b) const;
    Net *InvertNet(Net *a) const;
    // A new buffer's output (no folding).
    Net *BufNet(Net *a) const;
    // select ? d1 : d0; settled: both inputs are already passed under select (settled, see
    // PassedUnderSelect), which is then not asked again.
    Net *MuxNets(Net *d0, Net *d1, Net *select, unsigned settled = 0) const;

private:
    Net *FoldAndOr(Net *a, Net *b, unsigned is_and) const;
    Net *FoldXorXnor(Net *a, Net *b, unsigned is_xor) const;

public:

    // ---- Printer services (VeriPrettyPrint.cpp) ----
    // The attribute group "(* ... *) " and the pragma comment " /* dravik ... */ ".
    static void PrettyPrintAttributes(const VeriTreeNode *node, std::ostream &f, unsigned level);
    static void PrettyPrintPragmaAttributes(const VeriTreeNode *node, std::ostream &f, unsigned level);
    // In Verilog 95 (no group), the pragma specs of a system task enable as a comment after
    // its name ("/* dravik ... */ "), which the reader gives back to it.
    static void PrettyPrintInnerPragmaComment(const VeriTreeNode *node, std::ostream &f, unsigned level);
    // Nodes separated by the separator (null: ", "); expressions separated by ",".
    static void PrettyPrintList(const Array *nodes, std::ostream &f, unsigned level, const char *separator);
    static void PrettyPrintExprList(const Array *exprs, std::ostream &f, unsigned level);
    // The cached veri_print_max_comma_list_count (0 counts as 1).
    static unsigned PrintListLimit();
    // Forgets the cached list limit and the directive state the text printed so far leaves in
    // force (a new text starts from none).
    static void ResetPrinterState();
    // Printer state: while set, no comment (resp. attribute group) is printed; the list
    // limit cache (0: not read).
    static unsigned _print_comments_off;
    static unsigned _print_attributes_off;
    static unsigned _print_list_limit;

    // ---- Side tables of attributes and comments (VeriTreeNode.cpp) ----
    // Node -> Array of its VeriAttributeInstance nodes; only VeriTreeNode.cpp changes it. A
    // node's own flag tells whether it may have an entry, so that the many nodes without
    // attributes skip the look-up however many nodes have one. A map installed from outside
    // may hold entries of nodes whose flag is clear: while one is in place
    // (_attribute_flags_complete 0) every node is looked up.
    static Map *_attribute_map;
    static unsigned _attribute_flags_complete;
    // Node -> Array of its VeriCommentNode nodes (null while no node has comments): a copy
    // of a tree read without comments asks no node for them.
    static Map *_comment_map;
    unsigned MayHaveAttributes() const { return _attribute_map && (_may_have_attributes || !_attribute_flags_complete); }

private:
    // ResolveAttributes of a node that may have attributes.
    void ResolveAttributeValues(VeriScope *scope);

protected:
    // The location, and the attribute flag in the bit the location never uses: set when the
    // node is given an entry in the attribute map, cleared when the entry is taken (one left
    // set after the map went costs only a look-up).
    LineFileWord _linefile : 63;
    LineFileWord _may_have_attributes : 1 = 0;
};

inline Map *VeriTreeNode::_attribute_map = nullptr;
inline unsigned VeriTreeNode::_attribute_flags_complete = 1;
inline Map *VeriTreeNode::_comment_map = nullptr;

// A source comment with its delimiters.
class VeriCommentNode final : public VeriTreeNode {
public:
    VeriCommentNode(const VeriCommentNode &node, VeriMapForCopy &id_map);
    explicit VeriCommentNode(LineFileWord linefile = 0);
    ~VeriCommentNode() override;
    unsigned GetClassId() const override { return ID_VeriCommentNode; }
    void Accept(VeriVisitor &visitor) override;
    void Save(SaveRestore &stream) const override;

    const char *GetCommentString() const { return _comment_string; }
    // Appends a piece of text; a null piece is ignored.
    void AppendCommentString(const char *text);
    unsigned IsBlockComment() const;
    unsigned IsComplete() const;

    // Where the reader saw the comment: the column of its first character (0 when not known)
    // and its place in the order it read the comments in (0 for one it did not read).
    unsigned GetColumn() const { return _column; }
    unsigned GetSequence() const { return _sequence; }
    void SetReadPosition(unsigned column, unsigned sequence)
    {
        _column = column;
        _sequence = sequence;
    }
    // Where the comment stood against the text of the node it is attached to, when the reader
    // knows: the printer writes it there rather than by its line.
    // After the text it stands on the line the text ends on, or below it; a declared
    // identifier has a second place after its text: between its name and its unpacked
    // dimensions.
    enum Placement : unsigned {
        PLACED_BY_LINE = 0,
        PLACED_BEFORE = 1,
        PLACED_AFTER = 2,
        PLACED_AFTER_NAME = 3,
        PLACED_BELOW = 4
    };
    unsigned GetPlacement() const { return _placement; }
    unsigned IsPlacedAfter() const { return _placement == PLACED_AFTER || _placement == PLACED_BELOW; }
    void SetPlacement(unsigned placement) { _placement = placement; }

protected:
    char *_comment_string;
    unsigned _column = 0;
    unsigned _sequence = 0;
    unsigned _placement = PLACED_BY_LINE;
};

// One compiler directive with a value, as kept per compilation unit ("default_nettype"
// and the like). The name is held without the back-tick.
class VeriCompilerDirective : public VeriTreeNode {
public:
    // Copies the name (never null).
    explicit VeriCompilerDirective(const char *name, LineFileWord linefile = 0);
    ~VeriCompilerDirective() override;
    unsigned GetClassId() const override { return ID_VeriCompilerDirective; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;

    const char *GetName() const { return _name; }
    // The directives kept when the reader clears its table without clearing everything:
    // default_decay_time, default_trireg_strength and the four delay modes.
    unsigned IsOptionalDirective() const { return IsOptionalDirective(_name); }
    static unsigned IsOptionalDirective(const char *name);

    // ---- Virtual operations of the directives, in their fixed order ----
    // A new directive of the same kind, name and value; null when the value cannot be
    // copied.
    virtual VeriCompilerDirective *Copy(VeriMapForCopy &id_map) const;
    virtual const char *GetStringValue() const { return nullptr; }
    virtual unsigned GetUnsignedValue() const { return 0; }
    virtual double GetDoubleValue() const { return 0; }
    virtual VeriExpression *GetExprValue() const { return nullptr; }
    // Takes the expression over; kinds without an expression value delete it.
    virtual void SetExprValue(VeriExpression *value);
    virtual void SetDoubleValue(double) {}
    virtual void SetUnsignedValue(unsigned) {}
    // Replaces the string value by a copy and answers it; null in other kinds.
    virtual const char *SetStringValue(const char *) { return nullptr; }

protected:
    char *_name;
};

class VeriCompilerDirectiveUnsigned final : public VeriCompilerDirective {
public:
    // is_token set: the value is a token code (printed as its keyword).
    VeriCompilerDirectiveUnsigned(const char *name, unsigned value, unsigned is_token, LineFileWord linefile = 0);
    unsigned GetClassId() const override { return ID_VeriCompilerDirectiveUnsigned; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriCompilerDirective *Copy(VeriMapForCopy &id_map) const override;
    unsigned GetUnsignedValue() const override { return _value; }
    void SetUnsignedValue(unsigned value) override { _value = value; }
    unsigned IsToken() const { return _is_token; }

protected:
    unsigned _value;
    unsigned _is_token : 1;
};

class VeriCompilerDirectiveDouble final : public VeriCompilerDirective {
public:
    VeriCompilerDirectiveDouble(const char *name, double value, LineFileWord linefile = 0);
    unsigned GetClassId() const override { return ID_VeriCompilerDirectiveDouble; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriCompilerDirective *Copy(VeriMapForCopy &id_map) const override;
    double GetDoubleValue() const override { return _value; }
    void SetDoubleValue(double value) override { _value = value; }

protected:
    double _value;
};

class VeriCompilerDirectiveString final : public VeriCompilerDirective {
public:
    // Copies the value (never null).
    VeriCompilerDirectiveString(const char *name, const char *value, LineFileWord linefile = 0);
    ~VeriCompilerDirectiveString() override;
    unsigned GetClassId() const override { return ID_VeriCompilerDirectiveString; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriCompilerDirective *Copy(VeriMapForCopy &id_map) const override;
    const char *GetStringValue() const override { return _value; }
    const char *SetStringValue(const char *value) override;

protected:
    char *_value;
};

class VeriCompilerDirectiveExpr final : public VeriCompilerDirective {
public:
    // Takes the expression over (never null).
    VeriCompilerDirectiveExpr(const char *name, VeriExpression *value, LineFileWord linefile = 0);
    ~VeriCompilerDirectiveExpr() override;
    unsigned GetClassId() const override { return ID_VeriCompilerDirectiveExpr; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned ReplaceChildTreeNode(VeriTreeNode *old_node, VeriTreeNode *new_node, unsigned delete_old) override;
    VeriCompilerDirective *Copy(VeriMapForCopy &id_map) const override;
    VeriExpression *GetExprValue() const override { return _value; }
    void SetExprValue(VeriExpression *value) override;

protected:
    VeriExpression *_value;
};

// The node's SizeSign computed in static-elaboration mode (VeriExpression_ElabSize.cpp).
int64_t StaticSizeSign(const VeriTreeNode *node, VeriConstEvalFrame *frame, const VeriConstraint *context);

#endif

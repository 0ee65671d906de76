// Helpers shared by the RTL elaboration of expressions, identifiers and units (not for
// other users).
#ifndef DRAVIK_VERI_ELAB_UTIL_H
#define DRAVIK_VERI_ELAB_UTIL_H

#include "LineFile.h"

class VeriBaseValue;
class VeriConstraint;
class VeriDataType;
class VeriExpression;
class VeriIdDef;
class VeriValue;
class VeriDataFlow;
class VeriNonConstVal;
class Net;
class VeriTreeNode;
class VeriUseClause;
class VeriModuleItem;
class VeriModule;
class VeriScope;
class Netlist;
class Array;
class Map;
class VeriModule;
class VeriTable;
class VeriStrength;
class VeriNetAlias;
class DesignObj;
class VeriDataFlow;

namespace elab_util {

// A new RTL value of a constant (a real, or the bit string of any other kind), unsized or
// unbased-unsized as asked; null for null.
VeriValue *FromConstant(const VeriBaseValue *constant, unsigned unsized, unsigned unbased = 0);
// Brings the value to the context word: a nonzero unsigned context clears the signed flag,
// a nonzero context resizes.
VeriValue *Fit(VeriValue *value, int context);
// The widest vector elaboration builds: 2^min(veri_max_array_size, 31) bits, and b.
unsigned long long WidthLimit(unsigned *b = nullptr);
// Checks a width against the limit: the error "expression size is larger than 2**%d bits"
// at the node and 0 when it passes it.
unsigned WidthFits(const VeriExpression *at, unsigned long long width);
// The error (VERI-9009) refusing a construct that builds no logic, named by construct, at the node.
void RefuseNonSynthesizable(const VeriTreeNode *at, const char *construct);
// The one-bit condition net of a value (consumed): its reduction with '|'; null for none.
Net *ConditionNet(VeriValue *value, const VeriTreeNode *from);
// The value as nets (consumed); null for null.
VeriNonConstVal *Nets(VeriValue *value);
// The declared constraint of a net or variable and its packed range: left and right bound,
// the width. 0 (with no constraint kept) when the identifier is not a packed bit vector.
struct IdShape {
    int left = 0;
    int right = 0;
    unsigned width = 0;
    unsigned has_range = 0;  // declared with one packed dimension (a bus)
    unsigned is_signed = 0;
    // The range is the flattening of a structure or of an array of multi-bit elements.
    unsigned flat = 0;
    // A memory (one unpacked dimension over packed words): left and right bound the word
    // indices, word is the bits of one word, width the bits of all words.
    unsigned is_memory = 0;
    unsigned word = 1;
    // The unpacked dimensions of a memory and their bounds, the first (outermost) first. A
    // memory of several has its words in one flat range [0:n-1], the word of the left bounds
    // of all dimensions first.
    static constexpr unsigned kMaxDims = 8;
    unsigned dims = 1;
    int dim_left[kMaxDims] = {};
    int dim_right[kMaxDims] = {};
};
unsigned ShapeOf(const VeriIdDef *id, IdShape *shape);
// ShapeOf for a declaration, with *dynamic set (and 0 answered, no shape) when its type has a
// dynamic, queue or associative dimension: the type is built once for both questions.
unsigned DeclShapeOf(const VeriIdDef *id, IdShape *shape, unsigned *dynamic);
// While one lives (the outermost counts), ShapeOf and IsRealScalar keep their answers per
// identifier: the statements of a process and the functions it calls ask for the same
// identifiers many times, and each answer builds the identifier's type afresh. A change of
// parameter or identifier values drops what was kept; an answer whose computation asked for
// a message is not kept.
class ShapeMemoScope {
public:
    ShapeMemoScope();
    ~ShapeMemoScope();
    ShapeMemoScope(const ShapeMemoScope &) = delete;
    ShapeMemoScope &operator=(const ShapeMemoScope &) = delete;
};
// Counts the changes of identifier values (AssignValue and the tables' exchange).
unsigned long IdValueGeneration();
// The same for the size and sign of a variable with no frame and no context: a kept one is
// found (1) or, computed after the marks were taken, kept.
struct KeepMarks {
    KeepMarks();
    unsigned long attempts, params, values;
    unsigned tree;
};
unsigned ShapeMemoActive();
unsigned FindKeptSizeSign(const VeriIdDef *id, int64_t *size);
void KeepSizeSign(const VeriIdDef *id, int64_t size, const KeepMarks &marks);
// When the identifier is a used dynamic, queue or associative array of the unit being
// elaborated that is not refused yet: refuses it (at its declaration) and answers 1.
unsigned RefuseDynamicArray(const VeriIdDef *id);
// The type of a name of a net or variable alone (no frame, no flow) while a memo scope lives,
// its shape kept as ShapeOf keeps it. *bits_only 1: the type is of bits (ShapeOf answers 1;
// null returned, the type is not built again when kept); 2: another type, returned (owned by
// the caller, possibly null); 0: not asked here (no memo scope, a parameter), null returned.
VeriConstraint *TypeOfNamed(const VeriIdDef *id, unsigned *bits_only);
// Whether the identifier declares one real, realtime or shortreal value (no array of them).
unsigned IsRealScalar(const VeriIdDef *id);
// Whether a name of the identifier alone (the name given) has a queue type, as the type
// evaluation of the name without a frame answers it; kept as ShapeOf keeps its answers.
unsigned IsQueueName(const VeriExpression *name, const VeriIdDef *id);
// When the target names such a variable (one without nets): its value in the flow becomes
// the value (consumed) as a real constant, or the value is refused when it is not constant;
// answers 1 then, 0 (nothing done) for any other target.
unsigned AssignReal(const VeriExpression *target, VeriValue *value, VeriDataFlow *flow);
// Whether T::x names a value parameter of the class that the type parameter T stands for in
// the unit being elaborated (its value is a constant of the class).
unsigned IsClassConstant(const VeriExpression *name);
// As ShapeOf, and a memory of unpacked dimensions over packed words too (is_memory set;
// no width limit checked: width may exceed 32 bits, then 0 is returned for it).
unsigned MemoryShapeOf(const VeriIdDef *id, IdShape *shape);
// The nets of a memory of that shape, every word and bit a net of its own ("name[i][b]",
// "name[i]" for one-bit words), most significant first (the word of the left bound first),
// as the value of the identifier; 0 after the error of a memory beyond the array size limit.
unsigned ElaborateMemoryDecl(class Netlist *netlist, VeriIdDef *id, const IdShape &shape);
// What the declaration initial value of a variable gives: 2 its value, for a variable read
// and never assigned (with the warning that it is used); 1 nothing, for one neither read
// nor assigned; 0 not built (a variable assigned elsewhere, a memory).
unsigned InitialValueUse(const VeriIdDef *id);
// The declared initial value of a variable evaluated for its width when it is constant (a
// new value), else null.
VeriValue *ConstantDeclaredValue(VeriIdDef *id);
// Whether a packed union that is not tagged has members of different sizes, in the type
// (through its type names) or in the structures and unions nested in its members. Type names
// declared in the unit (when given) are not followed: their typedefs, items of the unit, are
// checked themselves, each once.
unsigned HoldsUnevenPackedUnion(const VeriDataType *type, unsigned depth, const VeriIdDef *unit);
// The offset from the least significant bit of index in the range, or -1 outside it.
long long OffsetOf(const IdShape &shape, long long index);

// A constant integer of an expression, reported nothing; 0 when it is not constant or has
// x or z bits.
unsigned ConstantInteger(const VeriExpression *expr, long long *out);
// A constant integer as ConstantInteger gives it, only when its value lies in the signed
// 64-bit range (as its own sign reads it).
unsigned ConstantInt64(const VeriExpression *expr, long long *out);
// A constant index (a bit's or word's, the base of a +:/-: part) as ConstantInteger gives
// it, read as a 32-bit integer when its value is wider.
unsigned ConstantIndex(const VeriExpression *expr, long long *out);
// An index value wider than 32 bits cut to its low 32 bits, signed when the value is: an
// index is read as a 32-bit integer ({1'b1, 32'd0, i} addresses i).
void CutIndexToInteger(VeriNonConstVal *index);
// "path[index]" (allocated) for an index that fits an int; null otherwise and for a null path.
char *PathWithIndex(const char *path, long long index);
// The items of a concatenation appended (the first the most significant, each item
// self-determined, zero replications dropped), unsigned; null after an error, and with the
// error "illegal to use all zero replications in concat" at `at` when nothing is left.
VeriNonConstVal *EvaluateConcatItems(const VeriExpression *at, const class Array *items, class VeriDataFlow *flow);
// The width of an assignment pattern without a type as a target: the sum of its items'
// widths; 0 for any other target, and after an error (a keyed item is refused).
unsigned PatternTargetSize(const VeriExpression *target, class VeriDataFlow *flow);
// Whether a continuous assignment's right side takes its target's type: an assignment
// pattern, or a '?:' chain with one among its values.
unsigned NeedsTargetType(const VeriExpression *source);
// Whether a parameter's value takes the parameter's declared type: a pattern (as above), or a
// concatenation given to a parameter of fixed unpacked dimensions, whose items are its
// elements.
unsigned NeedsParameterType(const VeriExpression *value, const class VeriIdDef *param);
// The type an assignment's right side takes from its target (a new constraint, or null): the
// target's for a pattern, and for a concatenation into an unpacked array (whose items are
// elements or arrays of elements, not bits), also as a value of a '?:' chain.
class VeriConstraint *SourceTypeOf(const VeriExpression *target, const VeriExpression *source, class VeriDataFlow *flow);
// A concatenation of elements and arrays of elements into the unpacked array type: each
// element item at the element's width; null after an error.
VeriValue *EvaluateUnpackedConcat(const VeriExpression *concat, const class VeriConstraint *type, class VeriDataFlow *flow);
// The bits a source of source_size bits (0: as many as the value has) gives a streaming
// concatenation target of target_size bits: its leftmost ones (value consumed); an error and
// null when the source is narrower.
VeriValue *StreamTargetBits(const VeriExpression *target, VeriValue *value, unsigned source_size,
                            unsigned target_size);
// The bits of a stream (consumed) as the concatenation of the target's items they assign:
// a '<<' stream's slices put back in place; a '>>' stream's bits as they are.
VeriNonConstVal *UnstreamBits(const class VeriStreamingConcat *target, VeriNonConstVal *nets, class VeriDataFlow *flow);

// The truth value (a new value) of left (of that size and sign) lying in the range item
// [lo:hi] ($ an open bound); null when a bound gives nothing.
VeriValue *RangeTruth(const VeriExpression *range, const VeriValue *left, unsigned left_size, unsigned left_signed,
                      class VeriDataFlow *flow);

// The drivers of wand and wor nets: collected as the assignments come, joined by one
// reduction per net (and, or) when the unit's items are done (build 0: dropped).
void AddWiredDriver(Net *target, Net *source, unsigned net_type);
void ResolveWiredDrivers(unsigned build);
// The pending wired drivers and the identifier values of the unit being elaborated, taken
// away while an instantiated unit is elaborated and put back after it (null: none).
void *TakeWiredDrivers();
void PutBackWiredDrivers(void *saved);
void *TakeIdValues();
void PutBackIdValues(void *saved);
// The value an identifier of a unit around the present one holds there (its table taken
// away), the innermost first; null when none holds one.
const VeriValue *OuterIdValue(const VeriIdDef *id);

// One item of a unit's body (instances, assignments, processes, generate constructs), in
// item order; generate constructs elaborate the items they select through it.
void ElaborateUnitItem(const VeriModuleItem *item);
// A number of its own within the present unit's elaboration (for a RAM port outside any
// process), distinct from every item's number.
unsigned NewProcessNumber();
// New nets of a net or variable declared in a generated scope (named with the scope path);
// 0 after the refusal.
unsigned ElaborateDeclaration(Netlist *netlist, VeriIdDef *id);
// The nets and ports (of the direction) of a member of an interface port; 0 after the refusal.
unsigned ElaboratePortDeclaration(Netlist *netlist, VeriIdDef *id, unsigned direction);
// The netlist port direction of a direction token.
unsigned PortDirectionOf(unsigned token);
// Whether an instance's connections are by position (the first is neither named nor '.*').
unsigned ConnectsByPosition(const Array *connects);
// The identifier a name is made from (itself, or the base of its selects and members), null
// for another kind of name.
const VeriIdDef *BaseIdOfName(const VeriExpression *name);
// Whether the name (an identifier, or a select or member of one) names a net or variable of
// the unit whose declaration was refused (reported there): its uses report nothing more.
unsigned NamesRefusedDeclaration(const VeriExpression *name);
// Notes a parameter of the unit being elaborated whose value was refused with an error (a
// constant function past its depth): its uses then report nothing more.
void NoteRefusedParameter(const VeriIdDef *param);
// Whether the identifier is a net or variable of a built-in integral type without unpacked
// dimensions: it has neither members nor methods, so a name through it names nothing.
unsigned HasNoMembers(const VeriIdDef *id);
// A called subprogram name that names nothing (a simple name analysis left unresolved) is
// reported as an unresolved external reference: 1 when reported.
unsigned ReportUnresolvedCall(const VeriExpression *name);
// The port names of a port list that names an identifier again (`module m(a, a, y)`): for
// each position, null for a first naming, else the name of the port the unit has for that
// position: the identifier's name, "_" and the first count from 2 that is neither the name
// of a port identifier of the list nor that of an earlier repetition. Null when nothing repeats; the
// caller deletes the names and the Array (DeleteRepeatedPortNames).
Array *RepeatedPortNames(const Array *port_ids);
void DeleteRepeatedPortNames(Array *names);
// The netlist attribute under which a unit keeps the name of the port (or port bus) made for
// an unnamed port expression of its port list (`module m({a, b}, a[3:0])`): formal is that
// position's port identifier. The caller frees the key.
char *UnnamedPortKey(const VeriIdDef *formal);
// The name of the port of child that stands for formal: the one kept for an unnamed port
// expression, else the formal's name.
const char *FormalPortName(const Netlist *child, const VeriIdDef *formal);
// The element indices of an instance or gate array, left bound first, and their number (1,
// both bounds 0, for a single instance); 0 after the error for a range that is not one
// constant dimension or whose elements do not fit the unit's budget (CountAgainstBudget).
unsigned InstanceArrayRange(const VeriIdDef *inst, int *left, int *right, unsigned long long *count);
// The strength0 and strength1 attributes of a drive strength (in that order) on the object.
void AddStrengthAttributes(const VeriStrength *strength, DesignObj *object);
// The net through a buffer that carries the drive strength (the net itself without one), so
// that the written netlist drives as weakly as the source.
Net *DriveWithStrength(const VeriStrength *strength, Net *net, LineFileWord linefile);
// A net alias (VeriModuleItem_ElabAlias.cpp): the members' nets joined with the first's.
void ElaborateNetAlias(const VeriNetAlias *alias);
// The parameter values of an instance (parameter name -> constant expression, owned by the
// map), evaluated where the instantiation stands; null without values. Refused values are
// reported and left out. Freed by DeleteInstanceParameterValues.
Map *InstanceParameterValues(const VeriModuleItem *instantiation, const VeriModule *unit, const VeriIdDef *inst);
void DeleteInstanceParameterValues(Map *values);
// The literals of every enumeration a type value holds (itself, its elements, the members of
// its structures and unions), in order, evaluated where the value stands: the image of each
// literal's value appended to key (" " and the image, "?" for none); with values, each literal
// and then its value as made here, the caller's to delete (VeriModule_Elab.cpp).
void AppendEnumLiteralImages(const VeriExpression *value, char **key, Array *values);
// The same for a list of parameter values written elsewhere (a configuration's use clause),
// messages at the values or at `at`.
Map *ParameterValuesOf(const VeriTreeNode *at, const Array *entries, const VeriModule *unit, const char *inst_name);
// The values of a use clause (parameter name -> expression) joined to *values (made when
// null); an entry already there (a stronger rule's) stays.
void AddUseClauseValues(const VeriUseClause *use, const VeriModule *unit, const char *inst_name, Map **values);
// Registers the unit's parameter values under the overrides (as its elaboration does) in
// place of the present ones; answers the saved state for RestoreParameterValues.
void *InstallParameterValues(const VeriModule *unit, const Map *overrides);
void RestoreParameterValues(void *saved);
// The format of one index step of an instance- or gate-array element name:
// db_instance_array_naming_style when it holds one "%s" followed by one "%d" and no other
// conversion, else "%s[%d]" (a style not used is reported once, at the node when given).
const char *ArrayNamingStyle(const VeriTreeNode *at = nullptr);
// A gate instantiation (VeriId_ElabGates.cpp): one cell per instance and element.
void ElaborateGateInstantiation(const VeriModuleItem *item);
// A let call (VeriModuleItem_ElabLet.cpp): the let's body read in the caller's flow with each
// formal standing for its actual, fitted to the context; null after an error.
VeriValue *EvaluateLetCall(const VeriExpression *at, VeriIdDef *let, const Array *args, int context,
                           class VeriDataFlow *flow);
// Whether the identifier is a formal of a let, and a read of one in a let's body: its actual
// (its default without one) in the caller's flow; null after an error (refused at `at` when
// the formal has neither).
unsigned IsLetFormal(const VeriIdDef *id);
// Whether sizing a let call with arguments expands more calls than sizing walks
// (VeriExpression_ElabSize.cpp).
unsigned LetCallExpandsTooFar(const VeriExpression *call);
VeriValue *EvaluateLetFormal(const VeriExpression *at, VeriIdDef *formal, int context, class VeriDataFlow *flow);
// A member of an untyped let formal (`h.ihl`): that member of its actual name, read in the
// caller's binding; refused for other actuals.
VeriValue *EvaluateLetFormalMember(const VeriExpression *name, VeriIdDef *formal, int context,
                                   class VeriDataFlow *flow);
// A module item that synthesis refuses or drops (VeriRefusedConstructs.def): reported, 1;
// 0 for any other item, and for one that is elaborated after its report.
unsigned ReportRefusedConstruct(const VeriModuleItem *item);
// The path of the generated scopes being elaborated, each name followed by '.', empty at the
// unit level; prefixed to the names of the nets and instances made there.
const char *ScopePrefix();

// The select helpers of names, for the members and elements of packed values: a select
// through a variable index of the value, the bits described by shape (width bits per
// result); a write through one in a data flow, the shape describing the identifier's bits
// from base up; the driving of width bits of the identifier's nets from offset by a
// continuous assignment; the checks of a read in a process. The index is the select's own
// (name's dimension) unless given.
VeriValue *SelectByIndex(const VeriExpression *name, const IdShape &shape, const VeriValue *value, unsigned width,
                         class VeriDataFlow *flow, const VeriExpression *index = nullptr);
unsigned AssignByIndex(const VeriExpression *name, const VeriIdDef *id, const IdShape &shape, unsigned width,
                       unsigned base, VeriValue *value, class VeriDataFlow *flow, const VeriExpression *index = nullptr);
unsigned DriveBits(const VeriExpression *at, VeriIdDef *id, long long offset, unsigned width, VeriValue *value,
                   unsigned net_type);
void CheckIdRead(const VeriTreeNode *at, const VeriIdDef *id, const VeriValue *value, const class VeriDataFlow *flow);

// A name that selects part of a memory as an array: fewer indices than the memory has
// unpacked dimensions (a row, `m[i]` of `m[4][8]`), or a slice of an unpacked dimension
// (`m[0:2]`, `m[i][1:2]`). Its value is the row-major run of the words it covers; leading
// indices may be variable (read, or written in a process).
unsigned IsSubArraySelect(const VeriExpression *name);
VeriValue *ReadSubArray(const VeriExpression *name, class VeriDataFlow *flow);
unsigned WriteSubArray(const VeriExpression *name, VeriValue *value, class VeriDataFlow *flow, unsigned net_type);

} // namespace elab_util

// Names of the parts of packed values (VeriExpression_ElabMembers.cpp): members of structures
// and unions, elements of arrays of multi-bit elements, and selects of those.
namespace elab_members {

// Whether the name is a member, or a select whose prefix is not a whole bit vector.
unsigned IsPartName(const VeriExpression *name);
// Whether a prefix of the name is a net or variable of a generated scope named from outside it
// (g[1].m[2][3]).
unsigned IsScopePartName(const VeriExpression *name);
// The width of a select of a name out of the unit (`top.bus[3:0]`, as EvaluatePart reads it);
// 0 for any other name.
unsigned UpwardPartSize(const VeriExpression *name);
// The value the name reads; null after an error.
VeriValue *EvaluatePart(const VeriExpression *name, class VeriDataFlow *flow);
// Writes the value (consumed) into the bits the name covers: in the data flow, else drives
// the nets; 0 after an error.
unsigned AssignPart(const VeriExpression *name, class VeriDataFlow *flow, VeriValue *value, unsigned net_type);
// The selects indexes[first..] of name into a packed value of the type (a word of a memory, a
// packed variable) of the identifier: the value they read from whole (not consumed); the
// bits they cover from the value's least significant bit (offset < 0: outside it) and
// whether one has a variable index; the write of value (consumed) into those bits of the
// identifier's bits from base up, in the data flow, else driving the nets. Null or 0 after
// an error.
VeriValue *ReadSelects(const VeriExpression *name, VeriIdDef *id, const class VeriConstraint *type,
                       const VeriValue *whole, const class Array *indexes, unsigned first, class VeriDataFlow *flow);
unsigned SpanOfSelects(const VeriExpression *name, VeriIdDef *id, const class VeriConstraint *type,
                       const class Array *indexes, unsigned first, long long *offset, unsigned *width,
                       unsigned *variable, class VeriDataFlow *flow = nullptr);
unsigned AssignSelects(const VeriExpression *name, VeriIdDef *id, const class VeriConstraint *type, unsigned base,
                       const class Array *indexes, unsigned first, VeriValue *value, class VeriDataFlow *flow,
                       unsigned net_type);
// The members the selected names from base out to name pick from whole (consumed), a value of
// the packed type (not consumed); null after a refusal.
VeriValue *MembersOfValue(const VeriExpression *name, const VeriExpression *base, VeriValue *whole,
                          const class VeriConstraint *type, int context);

} // namespace elab_members

// Methods called on values (VeriExpression_ElabMethods.cpp).
namespace elab_methods {

// Whether the call is e.next(...), e.prev(...), e.first(), e.last(), e.num() or e.name() on a
// value of an enumeration type, or such a method named without parentheses (e.next).
unsigned IsEnumStep(const VeriExpression *call);
// Its value: the literal the steps reach from the current value, the first or last literal,
// the number of literals; null after an error.
VeriValue *EvaluateEnumStep(const VeriExpression *call, int context, class VeriDataFlow *flow);
// Whether the name is a.sum, a.product, a.and, a.or or a.xor (called or not).
unsigned IsArrayReduction(const VeriExpression *name);
// Its value for an unpacked array of bit vectors without arguments: the elements folded at
// their width; null after the refusal of any other.
VeriValue *EvaluateArrayReduction(const VeriExpression *name, const Array *args, int context, class VeriDataFlow *flow);
// Whether the expression is such a reduction called with a with clause (`a.sum() with (e)`).
unsigned IsArrayReductionWith(const VeriExpression *with);
// Its value: e evaluated with the iterator standing for each element, the results folded at
// the width and sign of e; null after a refusal.
VeriValue *EvaluateArrayReductionWith(const VeriExpression *with, int context, class VeriDataFlow *flow);
// Whether the name is `it.index` of the iterator of the with clause being evaluated, and its
// value there: the element's index (an int).
unsigned IsIteratorIndex(const VeriExpression *name);
VeriValue *EvaluateIteratorIndex(const VeriExpression *name, int context);

} // namespace elab_methods

// Generate constructs in RTL elaboration (VeriModuleItem_ElabGenerate.cpp): loops unrolled and
// branches chosen while the unit's netlist is built.
class VeriGenerateCase;
class VeriConstEvalFrame;

namespace elab_generate {

unsigned IsGenerateItem(const VeriModuleItem *item);
void Elaborate(const VeriModuleItem *item);
// Counts n generate iterations or array elements against the unit's budget of 100 times
// veri_loop_limit (5,000 when it is 0); 0, counting nothing, when they do not fit.
unsigned CountAgainstBudget(unsigned long long n);
// The scope path and the iteration budget of one unit's elaboration: started with the unit
// (the enclosing unit's state returned) and handed back after its items.
void *StartUnit();
void EndUnit(void *outer);
// Extends the scope path by a name and a separator (an interface instance or port), and
// takes the extension back.
void EnterScope(const char *name, const char *separator);
void LeaveScope();
// The width of a generate case: the widest of the selector and every item value, negative
// (signed) when all are signed; 32 when none has a width.
int CaseSize(const VeriGenerateCase *construct, VeriConstEvalFrame *frame);
// The index parameters (or genvars) of the generate loops being elaborated, outermost first;
// each holds its iteration's value in the parameter value table.
const Array &LoopIndices();

} // namespace elab_generate

// Interface ports and instances (VeriModuleItem_ElabInterface.cpp). Each port or instance of
// the unit being elaborated (each element of an array of them) has a copy of its interface
// of its own, whose members carry its nets, named by its path ("b.data[7]", "u[1].data[7]").
namespace elab_interface {

// Whether the identifier is a port of an interface type.
unsigned IsInterfacePort(const VeriIdDef *id);
// Whether any port of the unit is (IsInterfacePort). The answer for the last unit asked is
// kept while the libraries are unchanged (the instances of one unit mostly follow each other).
unsigned HasInterfaceFormals(const VeriModule *unit);
// The interface unit a port is declared with and its modport (null for none); null for a
// generic port or an interface of an unknown name.
VeriModule *DeclaredInterface(const VeriIdDef *port, VeriIdDef **modport);
// The interface name of a port typed intf.mp when no unit of that name is known; null for
// any other port.
const char *UnknownInterface(const VeriIdDef *port);
// Whether the name reaches through an interface port the unit reported (of an interface no
// unit of the library is, or with packed dimensions): names through it add nothing.
unsigned IsThroughReportedPort(const VeriExpression *name);
// The ports of an interface port, one per member (of its modport when it names one); 0
// after an error.
unsigned ElaboratePort(Netlist *netlist, VeriIdDef *port);
// An instance (or an array of instances) of an interface with the parameter values (name ->
// constant expression; null for none): its members' nets, its ports driven by their
// actuals, its items elaborated under the instance name.
void ElaborateInstance(const VeriModuleItem *item, const VeriIdDef *inst, const VeriModule *unit, const Map *values);
// The member identifier that prefix.suffix names when the prefix is an interface port or
// instance of the unit; null otherwise.
VeriIdDef *MemberOf(const VeriExpression *name);
// The same, an element of an array of them also picked by an index that holds a constant in
// the data flow (a loop variable), or, with any_element, by any element (for its type).
VeriIdDef *MemberOf(const VeriExpression *name, VeriDataFlow *flow, unsigned any_element);
// While one lives, the look-ups below (members, functions, tasks of such ports and instances)
// also take an element picked by an index that holds a constant in the flow, or any element.
class LoopIndices {
public:
    LoopIndices(VeriDataFlow *flow, unsigned any_element);
    ~LoopIndices();
    LoopIndices(const LoopIndices &) = delete;
    LoopIndices &operator=(const LoopIndices &) = delete;

private:
    VeriDataFlow *_flow;
    unsigned _any_element;
};
// The typedef or type parameter that prefix.suffix names in such a port's or instance's own
// copy of its interface (its types take that copy's parameter values); null otherwise.
VeriIdDef *TypeOf(const VeriExpression *name);
// The value parameter that prefix.suffix names in such a port's or instance's own copy of
// its interface (it holds the instance's parameter values); null otherwise.
VeriIdDef *ParameterOf(const VeriExpression *name);
// The function that prefix.suffix calls in such a port's or instance's own copy of its
// interface (its body reads that copy's members); null otherwise.
VeriIdDef *FunctionOf(const VeriExpression *name);
// The task (or void function) that prefix.suffix enables in such a port's or instance's own
// copy of its interface; null otherwise.
VeriIdDef *TaskOf(const VeriExpression *name);
// Whether a prefix of the name is such a member (b.s.x).
unsigned IsInMember(const VeriExpression *name);
// The values of the nets and variables a named generated scope declares, kept under their
// paths ("g[1].x") when the scope's items are done, for names into the scope from outside.
void KeepScopeValues(const VeriScope *scope);
// The kept value (not handed over) and identifier of a name into a generated scope
// (g[1].x, b.x; from the unit or from the present scope path); for a name at the unit level
// into a scope elaborated later, fresh nets joined with the scope's when it is; null when
// there is none. The type, when asked for, is the identifier's in that scope (not handed over;
// null when it has none); forward, when asked for, tells the fresh nets of a later scope.
const VeriValue *FindScopeValue(const VeriExpression *name, VeriIdDef **id, const VeriConstraint **type = nullptr,
                                unsigned *forward = nullptr);
// The fresh nets of a scope elaborated later (as FindScopeValue gave them) are read: a scope
// never elaborated is then reported at the name.
void NoteForwardRead(const VeriValue *value);
// The generated scopes' values of the unit being elaborated (not handed over; null when it
// kept none), and the value of the net or variable kept under a path in such a table
// ("g[1].x"; null for none, and for a parameter) with its identifier (*id, when asked for):
// how a unit below reads and drives a name into a generated scope of a unit around it.
const void *PresentScopeValues();
const VeriValue *KeptNetValue(const void *scope_values, const char *path, const VeriIdDef **id = nullptr,
                              const VeriConstraint **type = nullptr);
// A name into generated scopes (g[1].x, blk.h[0].y) one of whose scopes does not declare the
// next name: reported at the name ("'x' is not declared under prefix 'g'"), 1; else 0.
unsigned ReportUndeclaredInScope(const VeriExpression *name);
// The identifier a name through the unit's blocks and generated scopes reaches (g[1].b.x,
// ub.blk.x with ub a block of an if generate), looked up block by block from the unit's
// scope; null for none.
VeriIdDef *DeclaredThroughScopes(const VeriExpression *name, const VeriModule *unit);
// The type (owned) a name into loop iterations not elaborated yet gives the net or variable it
// reaches (its declaration under the loop indices the name gives: g[1].w of `wire [i+1:i] w`),
// looked up from the present scope; null when the name passes no loop index.
VeriConstraint *LaterScopeType(const VeriExpression *name, const VeriIdDef *target);
// The path text of a name of names and constant indices (g[1].u.x), as the netlist names
// what it declares; null for any other name.
char *PathText(const VeriExpression *name);
// The dotted text of a bind target, `$root.` left off (marked in *rooted); null for none.
char *BindTargetText(const VeriExpression *name, unsigned *rooted);
// The type of a name into a generated scope found as FindScopeValue finds it (not handed
// over); null for any other name.
const VeriConstraint *ScopeTypeOf(const VeriExpression *name);
// The members of the interface of an interface port (formal) that the child netlist has ports
// for: calls connect with the port name and a reference to the member (the actual's member
// in this unit) for each.
// For the element `element` of an instance array of `count` elements (count 1: a single
// instance, or every element alike), the members of the actual's own part.
void ForEachMemberPort(const VeriIdDef *formal, const VeriExpression *actual, Netlist *child,
                       void (*connect)(const char *name, const VeriExpression *ref, void *data), void *data,
                       unsigned long long element = 0, unsigned long long count = 1);
// Whether each of the count elements of an instance array takes its own part of the actual
// (an array of interfaces not as long as the formal): ForEachMemberPort is called per element.
unsigned SplitsOverElements(const VeriIdDef *formal, const VeriExpression *actual, const Netlist *child,
                            unsigned long long count);
// An actual naming an interface instance, a modport of one or an interface port given to
// the ordinary port formal: reported at `at` (1); 0 for any other actual.
unsigned RefuseInterfaceActual(const VeriIdDef *formal, const VeriExpression *actual, const VeriTreeNode *at);
// The interfaces of the actuals of an instance's generic interface ports and of its ports of
// interfaces with parameter values, for the elaboration of the instantiated unit that
// follows: null when there are none; handed back after that elaboration.
void *BindPorts(const VeriModule *unit, const VeriIdDef *inst);
void UnbindPorts(void *bound);
// Appends those interfaces to the key of the unit's netlist when the unit is the one bound,
// which then takes them for its interface ports.
void ExtendCellKey(const VeriModule *unit, char **key);
// Drives the formal from the actual (dir VERI_INPUT) or the actual from the formal
// (VERI_OUTPUT), as a continuous assignment would; any other direction is refused.
void ConnectAcross(const VeriIdDef *formal, const VeriExpression *actual, unsigned dir);
// Keeps a copy of a unit elaborated in place until the unit being elaborated is done.
void KeepUnitCopy(VeriModule *copy);
// The owners of the unit being elaborated: started with the unit (the enclosing unit's
// returned) and handed back after it.
void *StartUnit();
void EndUnit(void *outer);

} // namespace elab_interface
// Checker instances (VeriModule_ElabChecker.cpp): each elaborated in place, into the present
// netlist under its instance name, after the error that checkers are not synthesizable.
namespace elab_checker {

void ElaborateInstances(const VeriModuleItem *item, const VeriModule *checker);

} // namespace elab_checker
// The tables of user-defined primitives (VeriModuleItem_ElabUdp.cpp). Rows are owned strings,
// one character per entry ("01:1", "r0:?:0"), edge codes as the parser stores them.
namespace elab_udp {

Array *CopyRows(const Array *rows);
void DeleteRows(Array *rows);
// Drops the rows with x or z (also in an edge), writes edges as r, f or *, and b as ?.
void CleanRows(Array *rows);
// Drops the rows whose output is '-' or their current state.
void RemoveUnchangedRows(Array *rows);
// Merges rows that differ in one entry, drops rows another covers (outputs compared unless
// ignore_outputs).
void MinimizeRows(Array *rows, unsigned ignore_outputs);
// Widens or drops the rows that a row of the cover matches but for one entry or entirely.
void ReduceByCover(Array *rows, const Array *cover);
// The one-row table of the clock edge (null for a level-sensitive table, whose edges become
// levels), the rows kept those under that edge; edges in two columns are refused at `at`.
Array *ExtractClockTable(Array *rows, const VeriTreeNode *at);
// The sum of products of the rows over the input nets (default_net for columns past them):
// of the 1-rows, or of the 0-rows inverted when they are more; every row with select_all.
Net *BuildTableLogic(const VeriTreeNode *at, const Array *rows, const Array *inputs, Net *default_net,
                     unsigned select_all);
// The logic of a primitive's table driven onto its output.
void ElaborateTable(const VeriTable *table);

} // namespace elab_udp

// Names into module instances of the unit being elaborated (VeriExpression_ElabHier.cpp): each
// is read through a port of the instance's netlist made for it.
namespace elab_hier {

// A unit's elaboration starts (taking the names it is asked to give ports for; around: the
// generated scopes' values of the unit around, as elab_interface::StartUnit handed them
// back) and ends.
void *StartUnit(const VeriModule *unit, const void *around = nullptr);
void EndUnit(void *started);
// The names asked for join the key of the unit's cell.
void ExtendCellKey(const VeriModule *unit, char **key);
// An instance made in the present netlist, of the unit elaborated with the parameter values.
void RecordInstance(class Instance *instance, VeriModule *unit, const VeriIdDef *inst, const Map *values);
// The ports the unit was asked for, at the end of its items: one output per name, driven by
// the name's value in the unit.
void MakeProbePorts(class Netlist *netlist, VeriModule *unit);
// The names the unit under elaboration is asked to give ports for (texts, '=' first for a
// name assigned from outside), null when none.
const Array *Probes();
// Whether the name reaches into an instance made so far; its value read through the instance
// (null after an error); its size, negative when signed; a continuous assignment to it
// (driving it through an input port of the instance), any other write refused.
unsigned IsThroughInstance(const VeriExpression *name);
VeriValue *Read(const VeriExpression *name);
int64_t SizeSign(const VeriExpression *name);
// A plain name of a unit declared inside another that names a net or variable of a unit around
// (`v` of top read in a module declared in top): read as `top.v` is; *handled is 0 for any
// other name.
VeriValue *ReadOuterName(const VeriExpression *ref, unsigned *handled);
unsigned RefuseTarget(const VeriExpression *name, VeriValue *value, const VeriDataFlow *flow);
// A call of a function of an instance made so far (`u.f(a)`, `g[1].u.f(a)`): the instance's
// unit computes it from input ports the arguments drive; each evaluation its own ports.
unsigned IsCallThroughInstance(const VeriExpression *call);
VeriValue *Call(const VeriExpression *call, int context, VeriDataFlow *flow);
// The size of the call's value, negative when signed; 0 after an error.
int64_t CallSizeSign(const VeriExpression *call);
// The constant a name through an instance reads (a parameter of the instance) for a constant
// expression, at the size given (0: its own); null for any other name, and after an error.
VeriBaseValue *StaticValue(const VeriExpression *name, int size);
// The size of a name through an instance made so far ($bits of it), found without reading
// it; 0 for any other name, and after an error.
unsigned SizeThroughInstance(const VeriExpression *name);
// For a name out of the unit that a select of it reads (`top.bus` of `top.bus[3:0]`, `top.g[1].w`
// of `top.g[1].w[0]`: a net or variable of a unit around, or of a generated scope that unit has
// elaborated): the nets of the input port that carries it whole, its identifier and its type
// there (neither handed over); null for any other name, and after an error.
const VeriValue *UpwardSelected(const VeriExpression *name, const VeriIdDef **id, const VeriConstraint **type);

} // namespace elab_hier

// Bind directives into chosen instances in RTL elaboration (VeriModule_ElabBinds.cpp).
class VeriBindDirective;
namespace elab_bind {

// The instance the next elaboration of a unit makes: its own name, its name in the present
// netlist (the generated scopes' path first) and whether it is an instance array. The texts
// are the caller's, kept until its next call (null, null after the elaboration).
void NextInstance(const char *inst_name, const char *name_in_parent, unsigned is_array);
// A unit's elaboration starts (at the instance path of the instance announced) and ends;
// the end of the top's reports the targets the design does not have.
void *StartUnit(const VeriModule *unit);
void EndUnit(void *started);
// A unit at a chosen path, or above one, gets a cell of its own.
void ExtendCellKey(const VeriModule *unit, char **key);
// Whether the bound instantiation of the directive goes into the unit under elaboration:
// 1 yes, 0 no, 2 not known here (below an instance array).
unsigned BindsHere(const VeriBindDirective *directive);

} // namespace elab_bind

// Defparams in RTL elaboration (VeriModuleItem_ElabDefparams.cpp): a table per unit and per
// named generated scope of the defparams that reach it, keyed by their path below it.
namespace elab_defparam {

// Starts the unit's table: the hierarchical overrides (keys with a blank) of the values the
// unit is elaborated with, then the defparams of its items; the enclosing state returned.
void *StartUnit(const VeriModule *unit, const Map *actual_params);
// Reports what nothing took when report is set and the unit has no errors ("defparam '%s'
// not applied"), and puts the enclosing state back.
void EndUnit(void *outer, unsigned report);
// A generated scope: a named one takes the entries under its name; the defparams written in
// its items are added. Leaving reports those written inside that nothing took ("defparam
// under generate scope cannot be applied") and gives the others back under the name.
void EnterScope(const char *name, const Array *items);
void LeaveScope(const char *name);
// The entries under an instance's name taken out into its parameter values (created when
// null): a parameter of the unit, replacing the instance's own value, or a deeper key.
// Entries under an element of an instance array ("name[2] ...") stay for the elements.
Map *TakeInstanceOverrides(const char *name, unsigned is_array, const VeriModule *unit, Map *values);
// Whether entries under an element of the instance array of this name wait in the table.
unsigned HasElementOverrides(const char *name);
// The parameter values of element index of the instance array: a copy of the array's
// values with the entries under "name[index]" taken out into it (null when both are empty).
Map *TakeElementOverrides(const char *name, int index, const VeriModule *unit, const Map *values);

} // namespace elab_defparam

#endif

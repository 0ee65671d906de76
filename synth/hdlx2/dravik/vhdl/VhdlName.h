// Names and literals of the VHDL parse tree: designators (simple names, character and string
// literals, all, others, unaffected), abstract and physical literals, selected, indexed,
// signatured, attribute and external names, the entity aspect and the instantiated unit,
// open, box and default, and the array and record resolution indications. Calls, indexing,
// slices and conversions are all indexed names until resolution decides.
#ifndef DRAVIK_VHDL_NAME_H
#define DRAVIK_VHDL_NAME_H

#include <new>

#include "VhdlExpression.h"

class VhdlScope;
class VhdlSignature;
class VhdlIterScheme;
class VhdlIndexedName;
class Map;

class VhdlName : public VhdlSubtypeIndication {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlName(LineFileWord location = 0) : VhdlSubtypeIndication(location) {}

    VhdlName *TypeMark() const override { return const_cast<VhdlName *>(this); }
    VhdlName *AsName() override { return this; }
    // The identifier the name denotes; null when none is found (the name reports why).
    virtual VhdlIdDef *ResolveId() { return nullptr; }
    // The prefix and suffix of a selected name, the prefix of an indexed, attribute or
    // signatured name; null for others.
    virtual VhdlName *GetPrefix() const { return nullptr; }
    virtual VhdlName *GetSuffix() const { return nullptr; }
    // The identifier an alias of this name stands for, found in the present scope: what a
    // simple or expanded name denotes alone, the object whose element, slice or attribute the
    // name is; null when the name denotes nothing known or several (overloads, external names).
    VhdlIdDef *GetAliasTargetId() const;
    // A unit name: FindByName in the present scope.
    VhdlIdDef *ResolveUnitName() override;
    // The identifier the name denotes in a scope, found by its text alone: a simple name
    // through the scope, a selected name through its prefix (a library, a package, a unit);
    // null when nothing known is named. With levels, each prefix on the way (and the name) is
    // entered with what it denotes, so that each of them is then answered without a walk.
    VhdlIdDef *FindByName(const VhdlScope *scope, Map *levels = nullptr) const;
    // The architecture, block or generate label that a block configuration's specification
    // names, or null.
    VhdlIdDef *ResolveBlockSpecification();
    // Whether the name is an operation the language declares implicitly that a package STANDARD
    // given as text (or an edition's subset of implicit operations) may not hold.
    static unsigned IsImplicitOperationName(const char *name);
    // Whether the name is a predefined attribute that takes a parameter.
    static unsigned IsParameterAttributeName(const char *name);
    // The subprogram a call names, when its name is a simple name that denotes one declaration
    // alone (visible in the present scope; an alias stands for its target), or a selected name
    // whose suffix does so in the scope CalleeScopeOf gives, a subprogram whose calls can be told
    // from other readings of the name; null otherwise (overloads and the rest are left to
    // resolution).
    // With overloaded given, it is set to whether a simple name denotes several subprograms.
    static VhdlIdDef *SoleCallee(const VhdlName *name, unsigned *overloaded = nullptr);
    // A function named alone (called without actuals) whose one visible declaration has a
    // parameter without a default: reported at the name; 1 when reported.
    static unsigned ReportCallWithoutActuals(const VhdlName *name);
    // The scope whose declarations the suffix of a selected name may call: a package's or a
    // package instance's (not an uninstantiated generic package's), or the protected type's of
    // a variable; null otherwise.
    static const VhdlScope *CalleeScopeOf(const VhdlName *name, const VhdlScope *scope);
    // The part of a subtype indication written as an indexed name that holds its index
    // constraint (of T(index)(element), T(index)); null for other indications.
    static const VhdlIndexedName *IndexConstraintOf(const VhdlTreeNode *indication);
    // The simple names that stand for values in an expression, a waveform or a list of them
    // (not formals, choices, selector suffixes, attribute designators or units) are declared in
    // the present scope: "is not declared" at each one that is not, where every visible name is
    // known. Walked with a stack of its own, so deep expressions do not recurse. With reads,
    // the names are values read, and before VHDL-2008 an object of mode out cannot be read
    // (targets, maps and procedure calls are checked with reads 0). With value, the node is a
    // value as a whole (the source of an assignment): a simple name of it denotes an object, a
    // literal or a call. The identifiers of declaring (those of the declaration the node is the
    // initial value of) are not visible yet: a name of one denotes what it names further out.
    static void CheckNamesDeclared(const VhdlTreeNode *node, unsigned reads = 1, unsigned value = 0,
                                   const Array *declaring = nullptr);
    // A simple name not declared where it is used that a later label may declare: judged when
    // the unit of its scope ends (CheckUnboundNames, with the unit's top scope), "is not
    // declared" where nothing of that name is visible from its scope then. A scope that is
    // deleted first takes its names with it (ForgetUnboundNames).
    static void DeferUnboundName(const VhdlName *name, const VhdlScope *scope);
    static void CheckUnboundNames(const VhdlScope *top);
    static void ForgetUnboundNames(const VhdlScope *scope);
    // Whether a name is that of an attribute the language predefines (any edition).
    static unsigned IsPredefinedAttributeName(const char *name);
    // Reports a simple name whose declaration (found where it is used) is no value: a type, a
    // package, a component, a library, a design unit or a label. Whether it was one.
    static unsigned ReportNonValue(const VhdlTreeNode *operand, const VhdlIdDef *id);
    // Reports a predefined attribute of values, types or signals taken of a label.
    static void ReportLabelPrefix(const VhdlTreeNode *designator, const char *name);
    // The type a type or subtype stands for, through its chain of subtypes; null when unknown,
    // generic, incomplete or standing for another (an alias, an element of a package instance).
    static const VhdlIdDef *KnownType(const VhdlIdDef *type);
    // KnownType of a type that may be one of a package instance: such a type (or a subtype of
    // it) stands for the type of the instance's copy of the uninstantiated package, as the
    // objects and subprograms of the instance are of.
    static const VhdlIdDef *InstanceKnownType(const VhdlIdDef *type);
    // Whether it is that of a predefined attribute of signals ('event, 'stable, ...).
    static unsigned IsSignalAttributeName(const char *name);
    // Whether an expression reads a signal, a variable or a loop parameter (is not globally static).
    static unsigned ReadsObjectValue(const VhdlTreeNode *expression, const VhdlScope *scope);
    // Whether it is that of a predefined attribute an object prefix has when it is an array
    // ('length, 'range, 'high, ...).
    static unsigned IsArrayObjectAttributeName(const char *name);
    // Whether it is that of a predefined attribute whose value is scalar ('high, 'pos, 'event...).
    static unsigned IsScalarAttributeName(const char *name);
    // Whether it is that of a predefined attribute of named entities ('path_name, ...).
    static unsigned IsNamedEntityAttributeName(const char *name);
    static void CheckNamesDeclared(const Array *nodes, unsigned reads = 1, unsigned value = 0);
    static void CheckNamesOf(const VhdlTreeNode *node, unsigned reads, unsigned value = 0, const Array *declaring = nullptr);
    // An expanded name P.X or L.P.X whose prefix denotes a package (or a package instance) of
    // another unit, with declarations all known, names in X one of them: "is not declared in" at
    // X when it is not (a package that does not see every name it could is not judged); 1 when
    // reported. owners, when given, keeps what the prefixes of a name denote between calls on
    // the prefixes of one long name (see FindByName).
    static unsigned CheckExpandedName(const VhdlName *name, Map *owners = nullptr);
    // The unit U of a use clause's name W.U, W.U.X or W.U.all, W the work library, is in it (or a
    // Verilog module of that name is): "is not compiled in library" at U when not; 1 when
    // reported. Units of other libraries may come from outside the files given: not judged.
    static unsigned CheckUsedWorkUnit(const VhdlName *name);
    // A name that only use clauses make visible, found as found: when another use clause makes
    // a second declaration of it potentially visible and neither overloads, neither is visible
    // ("multiple conflicting declarations" at at); 1 when reported.
    static unsigned CheckUseClauseConflict(const VhdlTreeNode *at, const char *name, const VhdlIdDef *found);
    // The names an iteration or generate scheme's range or condition gives.
    static void CheckSchemeNames(const VhdlIterScheme *scheme);
    // A literal given as the whole value of an object or result of a known type is of a kind
    // that type can hold ("type error near" at it; a character literal, or a character of a
    // string literal, of an enumeration only where that literal of it is visible), and a string
    // literal given to an object whose subtype indication constrains it with literal bounds has
    // as many elements as it (the indication may be null); the rows and elements of an
    // aggregate of two or more dimensions are judged alike. A type of a package instance is
    // that of the instance's copy. Silent where the type is unknown, generic or forwarded.
    static void CheckLiteralOfType(const VhdlExpression *value, const VhdlIdDef *type,
                                   const VhdlTreeNode *indication);
    // The same for a value of a type of package STANDARD named (silent without it).
    static void CheckValueOfStandardType(const VhdlExpression *value, const char *type_name);
    // The same for the value of each waveform element of an assignment to a target written as
    // a name of a signal or variable, or of an element or a slice of one.
    static void CheckValuesOfTarget(const VhdlExpression *target, const Array *values);
    // The elements of a record that an aggregate's others chooses (those not covered before it)
    // are of one type ("type mismatch between 'others' choices" at others), and its value is a
    // literal each of them takes, as CheckLiteralOfType judges it.
    static void CheckOthersOfRecord(const VhdlExpression *value, const VhdlTreeNode *others, const VhdlIdDef *record,
                                    const Set &covered);
    // The operators, calls and type conversions of an expression (or of the list or
    // association it is) take what their operands give, as far as the visible declarations
    // tell ("definitions of operator", "type error near", "cannot convert type"), reported
    // with report_inner; with an expected type, the whole is also of that type.
    static void CheckExpressionTypes(const VhdlTreeNode *node, const VhdlIdDef *expected, unsigned report_inner);
    // The formals that a binding indication's generic (313) or port (342) map names by a simple
    // name are the bound entity's (a configuration's: its entity's).
    static void CheckBindingFormals(const VhdlIdDef *unit, const Array *map, unsigned kind);
    // Whether some reading of an expression gives a value of an integer type (1 where not known).
    static unsigned MayBeOfIntegerType(const VhdlTreeNode *node);
    // Each element of an aggregate given to a one-dimensional array type is of its element
    // type (from VHDL-2008, one not chosen by others may also be of the array type), at any
    // depth of nested aggregates.
    static void CheckAggregateElements(const VhdlExpression *aggregate, const VhdlIdDef *array_type);
    // Whether an aggregate has an element association choosing others.
    static unsigned ChoosesOthers(const VhdlExpression *aggregate);
    // An array aggregate's elements are all named or all positional ('others' aside).
    static void CheckMixedAssociations(const VhdlExpression *aggregate);
    // A condition is boolean, or from VHDL-2008 of a type the condition operator takes.
    static void CheckCondition(const VhdlExpression *condition);
    // A procedure call statement does not name functions alone.
    static void CheckProcedureCall(const VhdlName *call);
    // The type or subtype of the values of a discrete range (a range of bounds, a type mark or
    // a 'range attribute), as far as its text tells it for certain; null otherwise.
    static VhdlIdDef *DiscreteRangeType(const VhdlDiscreteRange *range);
    // The base type of an object named by an indexed or selected name (an element or a slice),
    // as far as its text tells it for certain; null otherwise.
    static const VhdlIdDef *NamedObjectType(const VhdlName *name);
    // The bounds of a range, one of them a literal, are of one type ("types for range bounds
    // are not compatible" where the types they may be of have none in common).
    static void CheckRangeBounds(const VhdlTreeNode *range);
    // The element constraints of a record constraint (a subtype indication of the record type
    // given): each constrains one element of the record, once.
    static void CheckRecordConstraint(const VhdlTreeNode *indication, const VhdlIdDef *record);
    // Whether an expression names an object whose value is never locally static: a signal, a
    // variable, or an interface constant (a generic or a parameter). The prefix of an attribute
    // is not read for its value, nor the suffix of a selected name looked up. With globally
    // set, only what is not globally static either counts: a signal or a variable.
    static unsigned NamesNonStaticObject(const VhdlTreeNode *node, unsigned globally = 0);
    // The same as a level: 2 where the expression names a signal or a variable, else 1 where it
    // names an interface constant, a deferred constant or a constant of a value not locally
    // static, else 0; the walk ends once the level reaches enough.
    static unsigned NonStaticLevel(const VhdlTreeNode *expression, unsigned enough);
    // The level of a name of the identifier (aliases and package-instance elements 0).
    static unsigned ObjectStaticLevel(const VhdlIdDef *id);
    // The predefined attribute name of a type mark or an object prefix is one its kind has
    // (messages at the designator; argument: the attribute's parameter, null without one).
    static void CheckScalarTypeAttribute(const VhdlTreeNode *designator, const char *name, const VhdlIdDef *prefix,
                                         const VhdlExpression *argument);
    // The number of elements of a one-dimensional index constraint with literal bounds in a
    // subtype indication (or the declaration of the type it names); -1 when there is none.
    static long long IndicationLength(const VhdlTreeNode *indication, const VhdlIdDef *type);
    // The number of elements of a string or bit-string literal as written; -1 for other values.
    static long long LiteralLength(const VhdlExpression *value);
    // The value of a locally static integer expression written in the present scope: integer
    // literals, constants that recorded a value, and the predefined integer operators on them
    // (parenthesized or not); 0 for any other expression.
    static unsigned StaticIntegerValue(const VhdlTreeNode *expression, long long &value);
    // Whether a subtype indication written in the present scope names a locally static integer
    // subtype: an integer type, a subtype of package STANDARD, or one with a range of locally
    // static bounds, of such a subtype.
    static unsigned IsStaticIntegerSubtype(const VhdlTreeNode *indication);
    // The element subtype indication written in the declaration of an array type; null when it
    // has none.
    static const VhdlTreeNode *ElementIndication(const VhdlIdDef *array);
    // The type and subtype indication of an object named by a simple name, or of an element of
    // an element ... of a record object so named; 0 for other names.
    static unsigned NamedObjectSubtype(const VhdlName *name, const VhdlIdDef *&type, const VhdlTreeNode *&indication);
    // The number of elements of a one-dimensional array object, or element of a record object,
    // named by a simple or selected name (its own subtype indication of literal bounds) or
    // sliced by a range of literal bounds; -1 otherwise.
    static long long NamedObjectLength(const VhdlName *name);
};

// A name made of one word. The text is kept by the subclass: simple names hold it in their
// own block, the other words as a text of their own.
class VhdlDesignator : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlDesignator(LineFileWord location = 0) : VhdlName(location) {}
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned LocalSignature() const override;
};

// A designator that owns its text as a separate copy.
class VhdlTextDesignator : public VhdlDesignator {
public:
    explicit VhdlTextDesignator(char *name, LineFileWord location = 0) : VhdlDesignator(location), _name(name) {}
    ~VhdlTextDesignator() override;
    const char *Name() const override { return _name; }

protected:
    char *_name;
};

// A simple name, or a reference to an identifier. The parser makes one for each simple name
// it reads (over a million in a large design): its text follows the node in the same block,
// and what it denotes is looked up where it is used.
class VhdlIdRef : public VhdlDesignator {
public:
    void Accept(VhdlVisitor &visitor) override;
    // A simple name of the text, which it takes (and frees): kept lower-cased (VHDL names
    // ignore case) unless it is an extended identifier.
    static VhdlIdRef *Make(char *name, LineFileWord location = 0);
    // A name made for an identifier, which denotes it (GetId) without a look-up.
    static VhdlIdRef *Denoting(VhdlIdDef *id);
    const char *Name() const override { return TextBytes(); }
    VHDL_CLASS_TAG(0xc0000080u)
    unsigned NeedsSaveRegistration() const override { return 0; }

    // Made by Make alone: the block's size follows from the text's length.
    static void *operator new(size_t) = delete;
    static void operator delete(VhdlIdRef *ref, std::destroying_delete_t);

protected:
    explicit VhdlIdRef(LineFileWord location) : VhdlDesignator(location) { TextBytes()[0] = 0; }

private:
    static constexpr size_t kTextOffset = sizeof(VhdlDesignator);
    // The block of a simple name whose text has length characters.
    static size_t BlockBytes(size_t length) { return kTextOffset + ((length + 8) & ~size_t(7)); }
    char *TextBytes() const { return reinterpret_cast<char *>(const_cast<VhdlIdRef *>(this)) + kTextOffset; }
    char _text[8];  // the first bytes of the text, which runs on to the end of the block
};

// The simple name VhdlIdRef::Denoting makes (and the one of a null text): its text is a copy
// of its own.
class VhdlBoundIdRef final : public VhdlIdRef {
public:
    VhdlBoundIdRef(char *name, VhdlIdDef *id, LineFileWord location = 0);
    ~VhdlBoundIdRef() override;
    const char *Name() const override { return _name; }
    VhdlIdDef *GetId() const override { return _id; }
    [[gnu::always_inline]] static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *node, size_t bytes) { BlockPool::Free(node, bytes); }

private:
    char *_name;
    VhdlIdDef *_id;
};

class VhdlAll : public VhdlTextDesignator {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlAll();
    VHDL_CLASS_TAG(0xc0000015u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

class VhdlOthers : public VhdlTextDesignator {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlOthers();
    VHDL_CLASS_TAG(0xc00000a4u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

class VhdlUnaffected : public VhdlTextDesignator {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlUnaffected();
    VHDL_CLASS_TAG(0xc000009au)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

// 'c', with its quotes.
class VhdlCharacterLiteral : public VhdlTextDesignator {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlCharacterLiteral(char *text) : VhdlTextDesignator(text) {}
    VHDL_CLASS_TAG(0xc0000038u)
};

// "text", with its quotes; also an operator symbol.
class VhdlStringLiteral : public VhdlTextDesignator {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlStringLiteral(char *text) : VhdlTextDesignator(text) {}
    VHDL_CLASS_TAG(0xc000009cu)
    // The text between the quotes, each doubled quote taken once.
    char *StringImage() const override;
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned NeedsSaveRegistration() const override { return 0; }
};

class VhdlBitStringLiteral : public VhdlStringLiteral {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlBitStringLiteral(char *text) : VhdlStringLiteral(text) {}
    VHDL_CLASS_TAG(0xc000008eu)
    char *StringImage() const override { return nullptr; }
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

class VhdlLiteral : public VhdlExpression {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlLiteral(LineFileWord location = 0) : VhdlExpression(location) {}
    unsigned NeedsSaveRegistration() const override { return 0; }
};

class VhdlInteger : public VhdlLiteral {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlInteger(int64_t value) : _value(value) {}
    VHDL_CLASS_TAG(0xc000007du)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned LocalSignature() const override;
    int64_t GetValue() const { return _value; }

private:
    int64_t _value;
};

class VhdlReal : public VhdlLiteral {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlReal(double value) : _value(value) {}
    VHDL_CLASS_TAG(0xc0000078u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned LocalSignature() const override;
    double GetValue() const { return _value; }

private:
    double _value;
};

class VhdlNull : public VhdlLiteral {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlNull() {}
    VHDL_CLASS_TAG(0xc0000032u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

// [abstract literal] unit
class VhdlPhysicalLiteral : public VhdlLiteral {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlPhysicalLiteral(VhdlExpression *value, VhdlName *unit);
    ~VhdlPhysicalLiteral() override;
    VHDL_CLASS_TAG(0xc000002du)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlExpression *GetValue() const { return _value; }
    VhdlName *GetUnit() const { return _unit; }

private:
    VhdlExpression *_value;
    VhdlName *_unit;
};

// prefix.suffix
class VhdlSelectedName : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSelectedName(VhdlName *prefix, VhdlName *suffix);
    ~VhdlSelectedName() override;
    VHDL_CLASS_TAG(0xc000002eu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned NeedsSaveRegistration() const override { return 0; }
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetPrefix() const override { return _prefix; }
    VhdlName *GetSuffix() const override { return _suffix; }
    const char *Name() const override;

private:
    VhdlName *_prefix;
    VhdlName *_suffix;
};

// prefix(associations)
class VhdlIndexedName : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlIndexedName(VhdlName *prefix, Array *assoc_list);
    ~VhdlIndexedName() override;
    VHDL_CLASS_TAG(0xc0000009u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned NeedsSaveRegistration() const override { return 0; }
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetPrefix() const override { return _prefix; }
    Array *GetAssocList() const { return _assoc_list; }
    const char *Name() const override;
    // The index constraint at that position.
    VhdlDiscreteRange *GetIndexRange(unsigned dimension) const override;

private:
    VhdlName *_prefix;
    Array *_assoc_list;
};

// name[signature]
class VhdlSignaturedName : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSignaturedName(VhdlName *name, VhdlSignature *signature);
    ~VhdlSignaturedName() override;
    VHDL_CLASS_TAG(0xc000000cu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetPrefix() const override { return _name; }
    VhdlSignature *GetSignature() const { return _signature; }
    const char *Name() const override;

private:
    VhdlName *_name;
    VhdlSignature *_signature;
};

// prefix'designator[(parameter)]
class VhdlAttributeName : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlAttributeName(VhdlName *prefix, VhdlName *designator, VhdlExpression *expression);
    ~VhdlAttributeName() override;
    VHDL_CLASS_TAG(0xc00000a5u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetPrefix() const override { return _prefix; }
    VhdlName *GetDesignator() const { return _designator; }
    VhdlExpression *GetExpression() const { return _expression; }

private:
    VhdlName *_prefix;
    VhdlName *_designator;
    VhdlExpression *_expression;
};

// << class path : subtype >>
class VhdlExternalName : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlExternalName(unsigned object_class, unsigned path_kind, unsigned hat_count, VhdlName *path,
                     VhdlSubtypeIndication *subtype);
    ~VhdlExternalName() override;
    VHDL_CLASS_TAG(0xc00000c7u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned NeedsSaveRegistration() const override { return 0; }
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned GetObjectClass() const { return _object_class; }
    unsigned GetPathKind() const { return _path_kind; }
    unsigned GetHatCount() const { return _hat_count; }
    VhdlName *GetPathName() const { return _path; }
    VhdlSubtypeIndication *GetSubtypeIndication() const { return _subtype; }

private:
    unsigned _object_class;
    unsigned _path_kind;
    unsigned _hat_count;
    VhdlName *_path;
    VhdlSubtypeIndication *_subtype;
};

// entity name / configuration name of a binding indication.
class VhdlEntityAspect : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlEntityAspect(unsigned entity_class, VhdlName *name);
    ~VhdlEntityAspect() override;
    VHDL_CLASS_TAG(0xc0000017u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned GetEntityClass() const { return _entity_class; }
    VhdlName *GetName() const { return _name; }
    VhdlIdDef *ResolveUnitName() override;

private:
    unsigned _entity_class;
    VhdlName *_name;
};

// component name / entity name / configuration name of an instantiation.
class VhdlInstantiatedUnit : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlInstantiatedUnit(unsigned entity_class, VhdlName *name);
    ~VhdlInstantiatedUnit() override;
    VHDL_CLASS_TAG(0xc0000089u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned GetEntityClass() const { return _entity_class; }
    VhdlName *GetName() const { return _name; }
    VhdlIdDef *ResolveUnitName() override;

private:
    unsigned _entity_class;
    VhdlName *_name;
};

class VhdlOpen : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlOpen() {}
    VHDL_CLASS_TAG(0xc0000023u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned IsOpen() const override { return 1; }
};

// <>
class VhdlBox : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlBox() {}
    VHDL_CLASS_TAG(0xc00000a8u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned IsBox() const override { return 1; }
};

// "default" of an interface package's generic map (VHDL-2019).
class VhdlDefault : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlDefault() {}
    VHDL_CLASS_TAG(0xc00000c0u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned IsDefault() const override { return 1; }
};

// (resolution) of an array element resolution (VHDL-2008).
class VhdlArrayResFunction : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlArrayResFunction(VhdlName *resolution_function);
    ~VhdlArrayResFunction() override;
    VHDL_CLASS_TAG(0xc00000c4u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetResolutionFunction() const { return _resolution_function; }

private:
    VhdlName *_resolution_function;
};

// (element resolution, ...) of a record resolution (VHDL-2008).
class VhdlRecordResFunction : public VhdlName {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlRecordResFunction(Array *element_resolutions);
    ~VhdlRecordResFunction() override;
    VHDL_CLASS_TAG(0xc00000c5u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetElementResolutions() const { return _element_resolutions; }

private:
    Array *_element_resolutions;
};

// The object (signal, variable, constant, file or enumeration literal) that a name, an indexed
// name or an element selection denotes as far as the names found by their text tell; null for
// anything else (an expression, an unknown or ambiguous name, a method of a protected object).
class VhdlScope;
VhdlIdDef *VhdlObjectOfName(const VhdlDiscreteRange *name, const VhdlScope *scope);
// Whether what a simple name found is such an object: VhdlObjectOfName's answer for it.
unsigned VhdlIsObject(const VhdlIdDef *id);
// The simple name a generic map's actual for a formal is (the formal named, or at position
// when the association is positional; a constrained name by its prefix); null when the actual
// is none, no simple name or an extended identifier.
class Array;
const VhdlName *VhdlGenericMapActualName(const Array *generic_map, unsigned position, const char *formal_name);
// The type a package instance gives an element whose type is a generic type of the
// uninstantiated package: the type its generic map names for it; null where not known. Given
// a type, the same for that type (a generic type of the package, or a subtype of one) as seen
// through the instance that declares the element.
const VhdlIdDef *VhdlInstanceElementType(const VhdlIdDef *element, const VhdlIdDef *type = nullptr);

#endif

// Constant values of static elaboration and the frames that hold them during one
// evaluation.
//
// A VeriBaseValue is the value of a parameter, a genvar, a constant function's variable, a
// literal or any constant result: an integer, a real, a four-state number of any width, a
// string, an enumeration literal, an array or structure, or a min:typ:max triple; an alias
// stands for another value. Values are heap objects owned by whoever holds the pointer and
// deleted through the virtual destructor.
//
// Readers leave a value unchanged; getters of parts answer the held object, which the caller
// must not delete; operations that answer a new text, value or parse-tree node hand it to
// the caller (texts are freed with Strings::free). Consuming operations (ToAsciiString,
// ToIntegerValue, AddInteger, Adjust, ToBasedNumber, ConvertToDataType) answer the value to
// use instead of the one they were called on, which may have been deleted: callers write
// v = v->AddInteger(1). Setters that receive a value take it over.
//
// Widths made from a computed size are bounded by BitStrings::WidthLimit(): an operation
// that would make a wider value answers null.
#ifndef DRAVIK_VERI_BASE_VALUE_H
#define DRAVIK_VERI_BASE_VALUE_H

#include <cstdint>

#include "BlockPool.h"

class Array;
class Map;
class Set;
class VeriIdDef;
class VeriDataType;
class VeriExpression;
class VeriTreeNode;
class VeriConstraint;

class VeriBaseValue {
public:
    // Kind codes answered by Type(); an alias answers the kind of the value it stands for,
    // and NO_KIND when it stands for none.
    enum { INTEGER = 0, REAL = 1, BASED_NUMBER = 2, STRING = 3, ENUM = 4, ARRAY = 5, MIN_TYP_MAX = 6, NO_KIND = 7 };

    VeriBaseValue() {}
    VeriBaseValue(const VeriBaseValue &) = delete;
    VeriBaseValue &operator=(const VeriBaseValue &) = delete;

    // Evaluation makes and drops values by the thousand: they come from the block pool.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *value, size_t bytes) { BlockPool::Free(value, bytes); }

    // ---- Readers (VeriBaseValue_Stat.cpp and the files of each kind) ----
    virtual int Integer() const = 0;
    virtual uint64_t UnsignedLong() const = 0;
    virtual int64_t Long() const = 0;
    // New bit string, most significant bit first; *is_signed (when given) receives the
    // signedness (an array writes it only when it is signed: preset it to 0).
    virtual char *GetBinaryString(unsigned *is_signed = nullptr) const = 0;
    virtual double Real() const = 0;
    virtual unsigned IsSigned() const = 0;
    // New text of the value for messages and names.
    virtual char *Image() const = 0;
    virtual const char *GetBitString() const { return nullptr; }
    virtual VeriBaseValue *GetMin() const { return nullptr; }
    virtual VeriBaseValue *GetTyp() const { return nullptr; }
    virtual VeriBaseValue *GetMax() const { return nullptr; }
    virtual Array *GetElements() const { return nullptr; }
    virtual VeriIdDef *GetEnumId() const { return nullptr; }
    virtual VeriBaseValue *GetEnumValue() const { return nullptr; }
    virtual unsigned NumOfElements() const { return 0; }
    // The width in bits, negated when signed; 0 when unknown.
    virtual int64_t SizeSign() const { return 0; }
    virtual unsigned NumOfBits() const;
    virtual unsigned IsInfOrNan() const { return 0; }
    virtual unsigned Type() const = 0;
    virtual VeriBaseValue *Copy() const = 0;

    // ---- Texts, literals and expressions (VeriBaseValue_StatTexts.cpp) ----
    // New nodes take the location of the node given (none: the parser's current one).
    virtual VeriExpression *CreateExpression(const VeriTreeNode *node) const = 0;
    virtual char *CreatePrintImage() const = 0;
    // Source text fitted to the type; as_pattern writes '{a,b} rather than {a b}.
    virtual char *CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const = 0;
    virtual VeriExpression *CreateConstLiteral(const VeriTreeNode *node) const = 0;
    virtual VeriExpression *CreateConcatLiteral(const VeriTreeNode *node) const { return CreateConstLiteral(node); }

    // ---- Conversions and parts ----
    virtual VeriBaseValue *ToAsciiString();
    virtual VeriBaseValue *ToIntegerValue() { return this; }
    virtual VeriBaseValue *AddInteger(int amount) = 0;
    virtual void SetEnumType(VeriDataType * /*type*/) {}
    virtual VeriDataType *GetEnumType() const { return nullptr; }
    virtual void SetArrayFlag3() {}
    virtual unsigned GetArrayFlag3() const { return 0; }
    // Strict (loose 0): values of one kind; loose: across kinds where a kind allows it.
    virtual unsigned IsEqual(const VeriBaseValue *other, unsigned loose) const = 0;
    virtual unsigned HasXZ() const = 0;
    // The value at the width and signedness; extension repeats the value's own sign bit
    // when extend_by_own_sign is set, else the new sign; two_state turns x and z into 0.
    virtual VeriBaseValue *Adjust(unsigned size, unsigned is_signed, unsigned extend_by_own_sign, unsigned two_state);
    virtual VeriBaseValue *GetElement(unsigned /*index*/) const { return nullptr; }
    virtual VeriBaseValue *TakeElement(unsigned /*index*/) { return nullptr; }
    virtual Array *TakeElements() { return nullptr; }
    virtual void SetElement(VeriBaseValue *value, unsigned index);
    virtual unsigned HasNoElementValue() const { return 0; }
    virtual unsigned HasMissingElement() const { return 0; }
    virtual unsigned IsArray() const { return 0; }
    // A packed array of count slices of the bits brought to width (element 0 the most
    // significant).
    virtual VeriBaseValue *ToArrayValue(unsigned count, unsigned width) const;
    virtual VeriBaseValue *ToBasedNumber(unsigned elementwise);
    // Writes the value (taken over in every case) into bits [offset + width - 1 : offset];
    // width and offset 0 write the whole value. 1 when done or nothing was to be written.
    virtual unsigned AssignBits(VeriBaseValue *value, unsigned width, unsigned offset);
    // New value of bits [offset + width - 1 : offset], with high_fill and low_fill fill bits
    // ('0' with fill_zero, else 'x') above and below; a range above the value is all fill.
    virtual VeriBaseValue *SelectBits(unsigned width, unsigned offset, unsigned low_fill, unsigned high_fill,
                                      unsigned fill_zero) const;
    virtual void SetSignedness(unsigned /*is_signed*/, unsigned /*two_state*/) {}
    virtual void SetArrayFlag1() {}
    virtual unsigned GetArrayFlag1() const { return 0; }
    virtual unsigned NumOfChars() const { return 0; }
    virtual unsigned IsPacked() const { return 0; }
    virtual void SetSigned() {}
    virtual void SetArrayFlag4() {}
    virtual unsigned GetArrayFlag4() const { return 0; }
    virtual VeriBaseValue *GetAliasedValue() const { return nullptr; }
    virtual unsigned IsAlias() const { return 0; }
    // Arrays take the value over; other kinds leave it with the caller.
    virtual void SetDefaultElement(VeriBaseValue * /*value*/) {}
    virtual VeriBaseValue *TakeDefaultElement() { return nullptr; }
    virtual VeriBaseValue *GetDefaultElement() const { return nullptr; }
    virtual void PruneDefaultElement() {}
    // Enumeration literal identifiers replaced through two maps (old -> new), either null.
    virtual void RemapEnumLiterals(const Map * /*first*/, const Map * /*second*/) {}
    virtual void SetInteger(int /*value*/) {}
    // The combination of two values (both stay the caller's) under a binary operator token
    // at the context size (negative: signed); warnings go to the node (may be null). New
    // value or null (VeriExprEval_StatOperators.cpp).
    static VeriBaseValue *BinaryOperate(const VeriBaseValue *left, const VeriBaseValue *right, int size,
                                        unsigned operator_token, const VeriTreeNode *node);
    virtual ~VeriBaseValue() {}
    // The value fitted to a declared type; the target identifier (may be null) and the node
    // where a width warning goes.
    virtual VeriBaseValue *ConvertToDataType(const VeriConstraint *type, const VeriIdDef *target,
                                             const VeriTreeNode *node);

protected:
    // The 64-bit readers of kinds whose number is their bit string (GetBinaryString, with
    // the signedness it reports).
    uint64_t UnsignedLongOfBits() const;
    int64_t LongOfBits() const;
};

// ---- Scalars (VeriBaseValue_Stat.cpp) ----

class VeriInteger final : public VeriBaseValue {
public:
    explicit VeriInteger(int value) : _value(value) {}
    int Integer() const override { return _value; }
    uint64_t UnsignedLong() const override { return (uint64_t)(int64_t)_value; }
    int64_t Long() const override { return _value; }
    char *GetBinaryString(unsigned *is_signed = nullptr) const override;
    double Real() const override { return _value; }
    unsigned IsSigned() const override { return 1; }
    char *Image() const override;
    int64_t SizeSign() const override { return -32; }
    unsigned NumOfBits() const override;
    unsigned Type() const override { return INTEGER; }
    VeriBaseValue *Copy() const override { return new VeriInteger(_value); }
    VeriExpression *CreateExpression(const VeriTreeNode *node) const override;
    char *CreatePrintImage() const override;
    char *CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const override;
    VeriExpression *CreateConstLiteral(const VeriTreeNode *node) const override;
    VeriBaseValue *ToAsciiString() override;
    VeriBaseValue *AddInteger(int amount) override;
    unsigned IsEqual(const VeriBaseValue *other, unsigned loose) const override;
    unsigned HasXZ() const override { return 0; }
    void SetInteger(int value) override { _value = value; }

private:
    int _value;
};

// Not-a-number and infinite reals have no integer: their bits are all x and the integer
// readers answer 0. A finite real converts to its rounded integer (half away from zero),
// of which the integer readers keep the low 32 or 64 bits.
class VeriReal : public VeriBaseValue {
public:
    explicit VeriReal(double value) : _value(value) {}
    int Integer() const override;
    uint64_t UnsignedLong() const override;
    int64_t Long() const override;
    // The two's complement bits of the rounded integer: 64, or as many as it needs.
    char *GetBinaryString(unsigned *is_signed = nullptr) const override;
    double Real() const override { return _value; }
    unsigned IsSigned() const override { return 1; }
    char *Image() const override;
    int64_t SizeSign() const override { return -64; }
    unsigned NumOfBits() const override { return 64; }
    unsigned IsInfOrNan() const override;
    unsigned Type() const override { return REAL; }
    VeriBaseValue *Copy() const override { return new VeriReal(_value); }
    VeriExpression *CreateExpression(const VeriTreeNode *node) const override;
    char *CreatePrintImage() const override;
    char *CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const override;
    VeriExpression *CreateConstLiteral(const VeriTreeNode *node) const override;
    VeriBaseValue *ToAsciiString() override;
    VeriBaseValue *ToIntegerValue() override;
    VeriBaseValue *AddInteger(int amount) override;
    unsigned IsEqual(const VeriBaseValue *other, unsigned loose) const override;
    unsigned HasXZ() const override { return IsInfOrNan(); }
    VeriBaseValue *Adjust(unsigned, unsigned, unsigned, unsigned) override { return this; }
    VeriBaseValue *ToBasedNumber(unsigned elementwise) override;
    VeriBaseValue *SelectBits(unsigned width, unsigned offset, unsigned low_fill, unsigned high_fill,
                              unsigned fill_zero) const override;

protected:
    double _value;
};

class VeriShortReal final : public VeriReal {
public:
    explicit VeriShortReal(double value) : VeriReal(value) {}
    int64_t SizeSign() const override { return -32; }
    VeriBaseValue *Copy() const override { return new VeriShortReal(_value); }
};

// ---- Numbers and strings (VeriBaseValue_StatNumbers.cpp) ----

// A four-state number: its literal text (size, 'b or 'sb, bits, for every number the kernel
// builds), its bits and its signedness.
class VeriBasedNumber final : public VeriBaseValue {
public:
    // Takes both strings over.
    VeriBasedNumber(char *literal_text, char *bits, unsigned is_signed);
    // Bits and signedness read from the literal (BitStrings::LiteralToBin, no width hint).
    explicit VeriBasedNumber(const char *literal_text);
    // 64 bits, unsigned.
    explicit VeriBasedNumber(uint64_t value);
    // A number of the bits (taken over) with the literal text of their width; null for null.
    static VeriBasedNumber *FromBits(char *bits, unsigned is_signed);
    ~VeriBasedNumber() override;

    int Integer() const override;
    uint64_t UnsignedLong() const override;
    int64_t Long() const override;
    char *GetBinaryString(unsigned *is_signed = nullptr) const override;
    double Real() const override;
    unsigned IsSigned() const override { return _is_signed; }
    char *Image() const override;
    const char *GetBitString() const override { return _bits; }
    int64_t SizeSign() const override;
    unsigned NumOfBits() const override;
    unsigned Type() const override { return BASED_NUMBER; }
    VeriBaseValue *Copy() const override;
    VeriExpression *CreateExpression(const VeriTreeNode *node) const override;
    char *CreatePrintImage() const override;
    char *CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const override;
    VeriExpression *CreateConstLiteral(const VeriTreeNode *node) const override;
    VeriBaseValue *ToAsciiString() override;
    VeriBaseValue *ToIntegerValue() override;
    VeriBaseValue *AddInteger(int amount) override;
    unsigned IsEqual(const VeriBaseValue *other, unsigned loose) const override;
    unsigned HasXZ() const override;
    VeriBaseValue *ToBasedNumber(unsigned) override { return this; }
    unsigned AssignBits(VeriBaseValue *value, unsigned width, unsigned offset) override;
    void SetSignedness(unsigned is_signed, unsigned two_state) override;

private:
    // The literal text rebuilt from the bits and the signedness.
    void RebuildLiteral();

    char *_literal;
    char *_bits;
    unsigned _is_signed;
};

// Characters and their count; the empty string is one NUL character.
class VeriAsciiString final : public VeriBaseValue {
public:
    explicit VeriAsciiString(const char *text);
    // Exactly count characters, NUL characters included.
    VeriAsciiString(const char *chars, unsigned count);
    ~VeriAsciiString() override;
    // A string of the characters of every value (strings only count), brought to the width;
    // null for no values.
    static VeriBaseValue *ConcatStrings(const Array *values, unsigned width);

    int Integer() const override;
    uint64_t UnsignedLong() const override { return UnsignedLongOfBits(); }
    int64_t Long() const override { return LongOfBits(); }
    char *GetBinaryString(unsigned *is_signed = nullptr) const override;
    double Real() const override;
    unsigned IsSigned() const override { return 0; }
    char *Image() const override;
    int64_t SizeSign() const override { return 8 * (int64_t)_count; }
    unsigned NumOfBits() const override { return _count; }
    unsigned Type() const override { return STRING; }
    VeriBaseValue *Copy() const override { return new VeriAsciiString(_chars, _count); }
    VeriExpression *CreateExpression(const VeriTreeNode *node) const override;
    char *CreatePrintImage() const override;
    char *CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const override;
    VeriExpression *CreateConstLiteral(const VeriTreeNode *node) const override;
    VeriBaseValue *ToAsciiString() override { return this; }
    VeriBaseValue *AddInteger(int amount) override;
    unsigned IsEqual(const VeriBaseValue *other, unsigned loose) const override;
    unsigned HasXZ() const override { return 0; }
    VeriBaseValue *Adjust(unsigned size, unsigned is_signed, unsigned extend_by_own_sign, unsigned two_state) override;
    unsigned AssignBits(VeriBaseValue *value, unsigned width, unsigned offset) override;
    unsigned NumOfChars() const override { return _count; }
    // Drops the NUL characters, as a value of a string variable holds none ("" is empty).
    void DropNulCharacters();

private:
    char *_chars;
    unsigned _count;
};

// ---- Composite values (VeriBaseValue_StatComposite.cpp) ----

// An enumeration literal (not owned) with its value and enumeration type (both owned).
class VeriEnumVal final : public VeriBaseValue {
public:
    // Takes the value over.
    VeriEnumVal(VeriIdDef *literal, VeriBaseValue *value) : _id(literal), _value(value), _type(nullptr) {}
    // The literal with the value its declaration gives it (EvaluateLiteralValue).
    explicit VeriEnumVal(VeriIdDef *literal);
    // Computes and stores the value of the literal from its declaration: literals written
    // without a value take the previous one's plus one (VeriBaseValue_StatConstraints.cpp).
    void EvaluateLiteralValue();
    ~VeriEnumVal() override;

    int Integer() const override { return _value ? _value->Integer() : 0; }
    uint64_t UnsignedLong() const override { return UnsignedLongOfBits(); }
    int64_t Long() const override { return LongOfBits(); }
    char *GetBinaryString(unsigned *is_signed = nullptr) const override;
    double Real() const override { return _value ? _value->Real() : 0.0; }
    unsigned IsSigned() const override;
    char *Image() const override;
    VeriIdDef *GetEnumId() const override { return _id; }
    VeriBaseValue *GetEnumValue() const override { return _value; }
    int64_t SizeSign() const override;
    unsigned Type() const override { return ENUM; }
    VeriBaseValue *Copy() const override;
    VeriExpression *CreateExpression(const VeriTreeNode *node) const override;
    char *CreatePrintImage() const override;
    char *CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const override;
    VeriExpression *CreateConstLiteral(const VeriTreeNode *node) const override;
    VeriBaseValue *ToIntegerValue() override;
    VeriBaseValue *AddInteger(int amount) override;
    void SetEnumType(VeriDataType *type) override;
    VeriDataType *GetEnumType() const override { return _type; }
    unsigned IsEqual(const VeriBaseValue *other, unsigned loose) const override;
    unsigned HasXZ() const override { return _value ? _value->HasXZ() : 0; }
    void RemapEnumLiterals(const Map *first, const Map *second) override;

private:
    VeriIdDef *_id;
    VeriBaseValue *_value;
    VeriDataType *_type;
};

// Element values (owned, one per position, null for none) and a default element that
// stands for every position without one.
class VeriArrayValue final : public VeriBaseValue {
public:
    enum { PACKED = 1, RECORD = 2, SIGNED = 4, EMPTY_LITERAL = 8, UNION_DEFAULT = 16 };
    // Takes the Array (may be null) and its elements over.
    VeriArrayValue(Array *elements, unsigned is_packed);
    ~VeriArrayValue() override;

    int Integer() const override;
    uint64_t UnsignedLong() const override { return UnsignedLongOfBits(); }
    int64_t Long() const override { return LongOfBits(); }
    // The bits of every position, position 0 first; null when a position has no value.
    char *GetBinaryString(unsigned *is_signed = nullptr) const override;
    double Real() const override { return 0.0; }
    unsigned IsSigned() const override { return (_flags & SIGNED) ? 1 : 0; }
    char *Image() const override { return nullptr; }
    Array *GetElements() const override { return _elements; }
    unsigned NumOfElements() const override;
    int64_t SizeSign() const override;
    unsigned NumOfBits() const override;
    unsigned Type() const override { return ARRAY; }
    VeriBaseValue *Copy() const override;
    VeriExpression *CreateExpression(const VeriTreeNode *node) const override;
    char *CreatePrintImage() const override;
    char *CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const override;
    VeriExpression *CreateConstLiteral(const VeriTreeNode *) const override { return nullptr; }
    VeriExpression *CreateConcatLiteral(const VeriTreeNode *node) const override;
    VeriBaseValue *AddInteger(int) override { return this; }
    void SetArrayFlag3() override { _flags |= EMPTY_LITERAL; }
    unsigned GetArrayFlag3() const override { return (_flags & EMPTY_LITERAL) ? 1 : 0; }
    unsigned IsEqual(const VeriBaseValue *other, unsigned loose) const override;
    unsigned HasXZ() const override;
    VeriBaseValue *GetElement(unsigned index) const override;
    VeriBaseValue *TakeElement(unsigned index) override;
    Array *TakeElements() override;
    void SetElement(VeriBaseValue *value, unsigned index) override;
    unsigned HasNoElementValue() const override;
    // 1 when some position, at any depth, has neither an element nor a default.
    unsigned HasMissingElement() const override;
    unsigned IsArray() const override { return 1; }
    VeriBaseValue *ToArrayValue(unsigned count, unsigned width) const override;
    VeriBaseValue *ToBasedNumber(unsigned elementwise) override;
    void SetSignedness(unsigned is_signed, unsigned two_state) override;
    void SetArrayFlag1() override { _flags |= RECORD; }
    unsigned GetArrayFlag1() const override { return (_flags & RECORD) ? 1 : 0; }
    unsigned IsPacked() const override { return (_flags & PACKED) ? 1 : 0; }
    void SetSigned() override { _flags |= SIGNED; }
    void SetArrayFlag4() override { _flags |= UNION_DEFAULT; }
    unsigned GetArrayFlag4() const override { return (_flags & UNION_DEFAULT) ? 1 : 0; }
    void SetDefaultElement(VeriBaseValue *value) override;
    VeriBaseValue *TakeDefaultElement() override;
    VeriBaseValue *GetDefaultElement() const override { return _default; }
    void PruneDefaultElement() override;
    void RemapEnumLiterals(const Map *first, const Map *second) override;
    VeriBaseValue *ConvertToDataType(const VeriConstraint *type, const VeriIdDef *target,
                                     const VeriTreeNode *node) override;

private:
    // The element at the position, else the default element; null for none.
    VeriBaseValue *PositionValue(unsigned index) const;
    unsigned Count() const;

    Array *_elements;
    unsigned _flags;
    VeriBaseValue *_default;
};

// Stands for another value, owned or borrowed. A borrowing alias copies the value the first
// time an operation would change or consume it, so that the borrowed value stays untouched.
class VeriAliasValue final : public VeriBaseValue {
public:
    VeriAliasValue(VeriBaseValue *value, unsigned owns) : _value(value), _owns(owns ? 1 : 0) {}
    ~VeriAliasValue() override;

    int Integer() const override;
    uint64_t UnsignedLong() const override;
    int64_t Long() const override;
    char *GetBinaryString(unsigned *is_signed = nullptr) const override;
    double Real() const override;
    unsigned IsSigned() const override;
    char *Image() const override;
    const char *GetBitString() const override;
    VeriBaseValue *GetMin() const override;
    VeriBaseValue *GetTyp() const override;
    VeriBaseValue *GetMax() const override;
    Array *GetElements() const override;
    VeriIdDef *GetEnumId() const override;
    VeriBaseValue *GetEnumValue() const override;
    int64_t SizeSign() const override;
    unsigned NumOfBits() const override;
    unsigned Type() const override;
    VeriBaseValue *Copy() const override;
    VeriExpression *CreateExpression(const VeriTreeNode *node) const override;
    char *CreatePrintImage() const override;
    char *CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const override;
    VeriExpression *CreateConstLiteral(const VeriTreeNode *node) const override;
    VeriExpression *CreateConcatLiteral(const VeriTreeNode *node) const override;
    VeriBaseValue *ToAsciiString() override;
    VeriBaseValue *ToIntegerValue() override;
    VeriBaseValue *AddInteger(int amount) override;
    void SetEnumType(VeriDataType *type) override;
    VeriDataType *GetEnumType() const override;
    void SetArrayFlag3() override;
    unsigned GetArrayFlag3() const override;
    unsigned IsEqual(const VeriBaseValue *other, unsigned loose) const override;
    unsigned HasXZ() const override;
    VeriBaseValue *Adjust(unsigned size, unsigned is_signed, unsigned extend_by_own_sign, unsigned two_state) override;
    VeriBaseValue *GetElement(unsigned index) const override;
    VeriBaseValue *TakeElement(unsigned index) override;
    Array *TakeElements() override;
    void SetElement(VeriBaseValue *value, unsigned index) override;
    unsigned HasNoElementValue() const override;
    unsigned HasMissingElement() const override;
    unsigned IsArray() const override;
    VeriBaseValue *ToArrayValue(unsigned count, unsigned width) const override;
    VeriBaseValue *ToBasedNumber(unsigned elementwise) override;
    unsigned AssignBits(VeriBaseValue *value, unsigned width, unsigned offset) override;
    VeriBaseValue *SelectBits(unsigned width, unsigned offset, unsigned low_fill, unsigned high_fill,
                              unsigned fill_zero) const override;
    void SetSignedness(unsigned is_signed, unsigned two_state) override;
    void SetArrayFlag1() override;
    unsigned GetArrayFlag1() const override;
    unsigned NumOfChars() const override;
    unsigned IsPacked() const override;
    void SetSigned() override;
    void SetArrayFlag4() override;
    unsigned GetArrayFlag4() const override;
    VeriBaseValue *GetAliasedValue() const override { return _value; }
    unsigned IsAlias() const override { return 1; }
    void SetDefaultElement(VeriBaseValue *value) override;
    VeriBaseValue *TakeDefaultElement() override;
    VeriBaseValue *GetDefaultElement() const override;
    void PruneDefaultElement() override;
    void RemapEnumLiterals(const Map *first, const Map *second) override;
    void SetInteger(int value) override;
    VeriBaseValue *ConvertToDataType(const VeriConstraint *type, const VeriIdDef *target,
                                     const VeriTreeNode *node) override;

private:
    // The value to change: a borrowed one is first replaced by an owned copy.
    VeriBaseValue *Writable();
    // The value to consume, taken out of the alias, which is deleted; null without one.
    VeriBaseValue *Release();

    VeriBaseValue *_value;
    unsigned _owns;
};

// Three values (owned, each possibly null); the readers answer the typ value's answers.
class VeriMinTypMaxValue final : public VeriBaseValue {
public:
    // Copies of the values given, which stay with the caller.
    VeriMinTypMaxValue(const VeriBaseValue *min, const VeriBaseValue *typ, const VeriBaseValue *max);
    explicit VeriMinTypMaxValue(const VeriBaseValue *value) : VeriMinTypMaxValue(value, value, value) {}
    ~VeriMinTypMaxValue() override;

    int Integer() const override { return _typ ? _typ->Integer() : 0; }
    uint64_t UnsignedLong() const override { return _typ ? _typ->UnsignedLong() : 0; }
    int64_t Long() const override { return _typ ? _typ->Long() : 0; }
    char *GetBinaryString(unsigned *is_signed = nullptr) const override;
    double Real() const override { return _typ ? _typ->Real() : 0.0; }
    unsigned IsSigned() const override { return _typ ? _typ->IsSigned() : 0; }
    char *Image() const override { return nullptr; }
    VeriBaseValue *GetMin() const override { return _min; }
    VeriBaseValue *GetTyp() const override { return _typ; }
    VeriBaseValue *GetMax() const override { return _max; }
    int64_t SizeSign() const override { return _typ ? _typ->SizeSign() : 0; }
    unsigned NumOfBits() const override { return _typ ? _typ->NumOfBits() : 0; }
    unsigned Type() const override { return MIN_TYP_MAX; }
    VeriBaseValue *Copy() const override { return new VeriMinTypMaxValue(_min, _typ, _max); }
    VeriExpression *CreateExpression(const VeriTreeNode *node) const override;
    char *CreatePrintImage() const override;
    char *CreateSourceImage(const VeriConstraint *type, unsigned as_pattern) const override;
    VeriExpression *CreateConstLiteral(const VeriTreeNode *) const override { return nullptr; }
    VeriBaseValue *AddInteger(int amount) override;
    unsigned IsEqual(const VeriBaseValue *other, unsigned loose) const override;
    unsigned HasXZ() const override;
    void SetSignedness(unsigned is_signed, unsigned two_state) override;
    void RemapEnumLiterals(const Map *first, const Map *second) override;

private:
    VeriBaseValue *_min;
    VeriBaseValue *_typ;
    VeriBaseValue *_max;
};

// ---- Parameter value tables (VeriExprEval_Stat.cpp) ----

// The parameter values that static elaboration decides, visible to every constant
// evaluation: a local pair of tables (value and constraint by parameter identifier) for one
// bracket of elaboration work, and a persistent pair. Lookups try the local table first. The
// tables own nothing they hold.
class VeriParamValueTable {
public:
    VeriParamValueTable() = delete;
    // Enters the value and the constraint (either may be null) of the identifier into the
    // local or the persistent pair, replacing an entry of the identifier; both maps of the
    // pair are made when missing.
    static void Register(const VeriIdDef *id, VeriBaseValue *value, VeriConstraint *constraint, unsigned persistent);
    static VeriBaseValue *GetValue(const VeriIdDef *id);
    static VeriConstraint *GetConstraint(const VeriIdDef *id);
    // The local maps themselves, for a bracket to save.
    static Map *GetLocalValues();
    static Map *GetLocalConstraints();
    // Forgets the local maps (their saver keeps them); with free_persistent, deletes the
    // persistent maps too.
    static void Clear(unsigned free_persistent);
    // Deletes the local maps and installs the saved ones (either may be null).
    static void Restore(Map *values, Map *constraints);
    // After a copy of a design unit: every entry whose identifier has a copy (old -> new) is
    // entered under the copy too (VeriExprEval_StatReplace.cpp).
    static void RemapIds(const Map *copy_map, unsigned persistent);
    // Counts the calls that change the tables (Register, Clear, Restore, RemapIds).
    static unsigned long Generation();
};

// The value of a unary operator (the value stays the caller's) at the size (negative:
// signed): + - ! ~ and the reductions (VeriExprEval_StatOperators.cpp).
VeriBaseValue *StaticUnaryOperate(const VeriBaseValue *value, int size, unsigned operator_token);

// ---- Evaluation frames (VeriBaseValue_StatFrame.cpp) ----

// The scope of one constant evaluation: the values and declared types of the identifiers
// it writes, the control state of a constant function's statements and three caches.
// Frames chain to the enclosing one, where lookups continue. The maker deletes a frame,
// children before their parent.
class VeriConstEvalFrame {
public:
    // Mode bits: the value cache, the counter of inside-operator lists (eight bits), the
    // size cache.
    enum : unsigned { VALUE_CACHE = 1u, INSIDE_SHIFT = 1u, INSIDE_MASK = 0xffu << 1, SIZE_CACHE = 1u << 9 };

    // The cache modes are taken from the parent; the inside counter starts at 1 when the
    // parent's is not 0.
    explicit VeriConstEvalFrame(VeriConstEvalFrame *parent);
    ~VeriConstEvalFrame();
    VeriConstEvalFrame(const VeriConstEvalFrame &) = delete;
    VeriConstEvalFrame &operator=(const VeriConstEvalFrame &) = delete;

    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *frame, size_t bytes) { BlockPool::Free(frame, bytes); }

    VeriConstEvalFrame *GetParent() const { return _parent; }

    // ---- Lookups through the chain (this frame first) ----
    // The value of the nearest frame with an entry for the identifier (which may hold
    // null); it stays with the frame.
    VeriBaseValue *GetValue(const VeriIdDef *id) const;
    VeriConstraint *GetConstraint(const VeriIdDef *id) const;
    // A new copy of the value cached for the node, or null.
    VeriBaseValue *GetCachedValue(const void *node) const;
    // The size cached in the nearest frame in size-cache mode outside inside lists; 0 when
    // none. The real-operand flag likewise; -1 when none.
    int64_t GetCachedSizeSign(const void *node) const;
    int GetCachedRealOperand(const void *node) const;

    // ---- This frame ----
    VeriBaseValue *GetLocalValue(const VeriIdDef *id) const;
    // Stores the value (taken over; null: the default value of the declared type, or an
    // entry without a value when the type has none) fitted to the identifier's declared width
    // and signedness unless keep_as_is; the constraint is taken over too. 1 when done, 0 for
    // a null identifier or an identifier without a declared type.
    unsigned SetValue(VeriIdDef *id, VeriBaseValue *value, VeriConstraint *constraint, unsigned keep_as_is);
    // Removes the entry and deletes its value; 1 when there was one.
    unsigned RemoveValue(const VeriIdDef *id);
    // Removes the entry and hands its value over.
    VeriBaseValue *TakeValue(const VeriIdDef *id);

    // ---- Statement control ----
    void AddActiveBlock(const VeriIdDef *block);
    void RemoveActiveBlock(const VeriIdDef *block);
    // A disable of a block being executed in the frame or a parent becomes pending in the
    // frame; anything else is ignored.
    static void Disable(VeriConstEvalFrame *frame, const VeriIdDef *id);
    const VeriIdDef *GetDisabledBlock() const { return _disabled_block; }
    // The token of a pending break (461), continue (466) or return (473); 0 for none.
    unsigned GetJump() const { return _jump; }
    void SetJump(unsigned token) { _jump = token; }
    unsigned IsJumpPending() const { return _jump || _disabled_block ? 1 : 0; }

    // ---- Caches ----
    unsigned IsValueCacheMode() const { return (_flags & VALUE_CACHE) ? 1 : 0; }
    void SetValueCacheMode(unsigned on) { _flags = on ? (_flags | VALUE_CACHE) : (_flags & ~VALUE_CACHE); }
    unsigned IsSizeCacheMode() const { return (_flags & SIZE_CACHE) ? 1 : 0; }
    void SetSizeCacheMode() { _flags |= SIZE_CACHE; }
    unsigned WithinInsideCondition() const { return (_flags & INSIDE_MASK) >> INSIDE_SHIFT; }
    void EnterInsideCondition();
    void LeaveInsideCondition();
    // In value-cache mode, remembers a copy of the first value computed for the node.
    void CacheValue(const void *node, const VeriBaseValue *value);
    void ClearValueCache();
    // In size-cache mode outside inside lists: the first entry of a node stays.
    void CacheSizeSign(const void *node, int64_t size);
    void CacheRealOperand(const void *node, unsigned is_real);

    // Writes the value bits, from the last one backwards, into the indices left to right of
    // the target (its first character is index msb, its last index lsb), in place; a new
    // number of the target's bits. Null, the target unchanged, when an index of the range
    // lies outside the target. The frame is not used.
    static VeriBasedNumber *InsertBits(VeriConstEvalFrame *frame, char *target, const char *bits, int left, int right,
                                       int msb, int lsb, unsigned is_signed);

private:
    VeriConstEvalFrame *_parent;
    Map *_values;                       // identifier -> owned value
    Set *_active_blocks;                // named blocks being executed
    const VeriIdDef *_disabled_block;   // the block of a pending disable
    unsigned _jump;
    Map *_value_cache;                  // node -> owned copy of its value
    unsigned _flags;
    Map *_constraints;                  // identifier -> owned constraint
    Map *_size_signs;                   // node -> size and sign
    Map *_real_operands;                // node -> real-operand flag
};

#endif

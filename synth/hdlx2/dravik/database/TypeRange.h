// Type ranges: the declared HDL type of a port or net (array dimensions, enumerations,
// scalars, structures, unions, records, interfaces, modports, blocks), kept so that the
// writers and converters can rebuild it. A type range owns its element and member types
// and its strings.
#ifndef DRAVIK_TYPE_RANGE_H
#define DRAVIK_TYPE_RANGE_H

#include <cstdint>

class Map;
class SaveRestore;

// Structure kinds of TypeRangeStruct.
enum TypeRangeStructKind {
    TYPE_RANGE_STRUCT = 0,
    TYPE_RANGE_UNION = 1,
    TYPE_RANGE_INTERFACE = 2,
    TYPE_RANGE_MODPORT = 3,
    TYPE_RANGE_RECORD = 4,
    TYPE_RANGE_BLOCK = 5
};

// The unset value bound of a scalar.
constexpr int64_t TYPE_RANGE_UNSET_VALUE = INT64_MIN;

class TypeRange {
public:
    // direction: 0 inout, 1 input, 2 output, 3 none.
    TypeRange(unsigned direction, const char *type_name);
    TypeRange(const TypeRange &) = delete;
    TypeRange &operator=(const TypeRange &) = delete;

    // ---- Virtual operations, in slot order ----
    virtual ~TypeRange();
    // Binary dump of the record of any class (Database_Bdmp.cpp); the class code
    // (ClassId) is written before it by the owner.
    virtual void Save(SaveRestore &save_restore) const;
    virtual TypeRange *Copy() const = 0;
    virtual unsigned ClassId() const = 0;
    virtual unsigned IsArray() const { return 0; }
    virtual unsigned IsScalar() const { return 0; }
    virtual unsigned IsStructured() const { return 0; }
    virtual unsigned IsEnum() const { return 0; }
    virtual unsigned IsStruct() const { return 0; }
    virtual unsigned IsUnion() const { return 0; }
    virtual unsigned IsInterface() const { return 0; }
    virtual unsigned IsModport() const { return 0; }
    virtual unsigned IsBlock() const { return 0; }
    virtual unsigned IsRecord() const { return 0; }
    // A new type: this type's dimensions with 'type' (taken over) as innermost element.
    virtual TypeRange *WithElementType(TypeRange *type);
    virtual int LeftBound() const { return 0; }
    virtual int RightBound() const { return 0; }
    virtual int64_t ValueLeft() const { return 0; }
    virtual int64_t ValueRight() const { return 0; }
    virtual TypeRange *ElementType() const { return nullptr; }
    virtual TypeRange *GetMemberType(const char * /*path*/) const { return nullptr; }
    virtual Map *Members() const { return nullptr; }
    virtual Map *EnumValues() const { return nullptr; }
    virtual unsigned Depth() const { return 0; }
    virtual const char *TypeName() const { return _type_name; }
    virtual const char *InterfaceName() const { return nullptr; }
    virtual unsigned IsPacked() const { return 0; }
    virtual void SetPacked(unsigned packed);
    virtual unsigned IsSigned() const { return 0; }
    virtual void SetSigned(unsigned is_signed);
    virtual void SetAscending(unsigned /*ascending*/) {}
    virtual unsigned IsAscending() const { return 0; }
    virtual unsigned HasExplicitRange() const { return 0; }
    virtual unsigned IndexWidth() const { return 0; }
    virtual unsigned AddressWidth() const { return 0; }
    virtual uint64_t NumBits() const { return 0; }
    // A new string (caller frees).
    virtual char *Image() const = 0;
    // Equality dispatches twice: this type calls the operation of its own class on other.
    virtual unsigned IsEqual(const TypeRange *other) const = 0;
    virtual unsigned IsEqualArray(const TypeRange * /*other*/) const { return 0; }
    virtual unsigned IsEqualScalar(const TypeRange * /*other*/) const { return 0; }
    virtual unsigned IsEqualStruct(const TypeRange * /*other*/) const { return 0; }
    virtual unsigned IsEqualEnum(const TypeRange * /*other*/) const { return 0; }
    virtual unsigned ScalarType() const { return 0; }
    virtual void SetScalarType(unsigned /*scalar_type*/) {}

    unsigned HasDirection() const { return _direction != 3; }
    unsigned IsInput() const { return _direction == 1; }
    unsigned IsInout() const { return _direction == 0; }
    unsigned IsOutput() const { return _direction == 2; }
    unsigned Direction() const { return _direction; }

protected:
    unsigned _direction;
    char *_type_name;  // a modport's text holds its name, a zero, the interface's name, a zero
};

// One array dimension (or the bit range of a scalar or enumeration).
class TypeRangeArray : public TypeRange {
public:
    // Takes over the element type.
    TypeRangeArray(unsigned direction, int left, int right, const char *type_name, TypeRange *element_type);
    ~TypeRangeArray() override;

    TypeRange *Copy() const override;
    unsigned ClassId() const override { return 1; }
    unsigned IsArray() const override { return 1; }
    TypeRange *WithElementType(TypeRange *type) override;
    int LeftBound() const override { return _left; }
    int RightBound() const override { return _right; }
    TypeRange *ElementType() const override { return _element_type; }
    unsigned Depth() const override;
    unsigned IsPacked() const override { return _flags & 1; }
    void SetPacked(unsigned packed) override;
    unsigned IsSigned() const override { return (_flags >> 1) & 1; }
    void SetSigned(unsigned is_signed) override;
    void SetAscending(unsigned ascending) override;
    unsigned IsAscending() const override { return (_flags >> 2) & 1; }
    unsigned IndexWidth() const override;
    unsigned AddressWidth() const override;
    uint64_t NumBits() const override;
    char *Image() const override;
    unsigned IsEqual(const TypeRange *other) const override;
    unsigned IsEqualArray(const TypeRange *other) const override;

protected:
    // "[left:right]" with the element image and " signed"; the array image without name.
    char *DimensionImage() const;
    void CopyFlagsTo(TypeRange *copy) const;

    int _left;
    int _right;
    unsigned _flags;  // bit 0 packed, bit 1 signed, bit 2 ascending
    TypeRange *_element_type;
};

class TypeRangeEnum : public TypeRangeArray {
public:
    // Takes over the literal map (literal -> encoding, both owned) and the element type.
    TypeRangeEnum(unsigned direction, int left, int right, unsigned explicit_range, const char *type_name,
                  Map *enum_ids, TypeRange *element_type);
    ~TypeRangeEnum() override;

    TypeRange *Copy() const override;
    unsigned ClassId() const override { return 4; }
    unsigned IsEnum() const override { return 1; }
    Map *EnumValues() const override { return _enum_ids; }
    unsigned HasExplicitRange() const override { return _explicit_range; }
    char *Image() const override;
    unsigned IsEqual(const TypeRange *other) const override;
    unsigned IsEqualEnum(const TypeRange *other) const override;

private:
    Map *_enum_ids;
    unsigned _explicit_range;
};

class TypeRangeScalar : public TypeRangeArray {
public:
    TypeRangeScalar(unsigned direction, int left, int right, const char *type_name);
    TypeRangeScalar(unsigned direction, int left, int right, const char *type_name, int64_t value_left,
                    int64_t value_right);

    TypeRange *Copy() const override;
    unsigned ClassId() const override { return 2; }
    unsigned IsArray() const override { return 0; }
    unsigned IsScalar() const override { return 1; }
    int64_t ValueLeft() const override { return _value_left; }
    int64_t ValueRight() const override { return _value_right; }
    unsigned IsPacked() const override { return 1; }
    char *Image() const override;
    unsigned IsEqual(const TypeRange *other) const override;
    // Scalars compare by the array rule.
    unsigned IsEqualScalar(const TypeRange *other) const override { return IsEqualArray(other); }
    unsigned ScalarType() const override { return _scalar_type; }
    void SetScalarType(unsigned scalar_type) override { _scalar_type = scalar_type; }

private:
    unsigned _scalar_type;
    int64_t _value_left;
    int64_t _value_right;
};

class TypeRangeStruct : public TypeRange {
public:
    // Takes over the member map (member name -> type, both owned). For a modport the name
    // text holds two strings one after the other: the modport's name and the interface's.
    TypeRangeStruct(Map *members, unsigned kind, unsigned direction, const char *type_name);
    ~TypeRangeStruct() override;

    TypeRange *Copy() const override;
    unsigned ClassId() const override { return 3; }
    unsigned IsStructured() const override { return 1; }
    unsigned IsStruct() const override { return _kind == TYPE_RANGE_STRUCT; }
    unsigned IsUnion() const override { return _kind == TYPE_RANGE_UNION; }
    unsigned IsInterface() const override { return _kind == TYPE_RANGE_INTERFACE; }
    unsigned IsModport() const override { return _kind == TYPE_RANGE_MODPORT; }
    unsigned IsBlock() const override { return _kind == TYPE_RANGE_BLOCK; }
    unsigned IsRecord() const override { return _kind == TYPE_RANGE_RECORD; }
    unsigned Kind() const { return _kind; }
    TypeRange *WithElementType(TypeRange *type) override;
    TypeRange *GetMemberType(const char *path) const override;
    Map *Members() const override { return _element_type_ranges; }
    unsigned Depth() const override { return 1; }
    const char *InterfaceName() const override;
    unsigned IsPacked() const override { return _flags & 1; }
    void SetPacked(unsigned packed) override;
    unsigned IsSigned() const override { return (_flags >> 1) & 1; }
    void SetSigned(unsigned is_signed) override;
    unsigned IndexWidth() const override;
    unsigned AddressWidth() const override { return IndexWidth(); }
    uint64_t NumBits() const override;
    char *Image() const override;
    unsigned IsEqual(const TypeRange *other) const override;
    unsigned IsEqualStruct(const TypeRange *other) const override;

private:
    Map *_element_type_ranges;
    unsigned _kind;
    unsigned _flags;  // bit 0 packed, bit 1 signed
};

#endif

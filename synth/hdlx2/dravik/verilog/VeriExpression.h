// Expressions of the Verilog parse tree: the root VeriExpression with the operations the
// tree base relies on, and the few concrete classes the base builds or inspects (name
// references, integer literals, ranges, port connections, data types).
#ifndef DRAVIK_VERI_EXPRESSION_H
#define DRAVIK_VERI_EXPRESSION_H

#include "VeriTreeNode.h"

class VeriIdDef;
class VeriScope;

class VeriExpression : public VeriTreeNode {
public:
    explicit VeriExpression(LineFileWord linefile = 0) : VeriTreeNode(linefile) {}
    ~VeriExpression() override {}

    // ---- Core ----
    virtual void Resolve(VeriScope * /*scope*/, unsigned /*context*/) {}

    // ---- Kind tests (root answers false) ----
    virtual unsigned IsConst() const { return 0; }
    virtual unsigned IsStringLiteral() const { return 0; }
    virtual unsigned HasXZ() const { return 0; }
    virtual unsigned IsRange() const { return 0; }
    virtual unsigned IsIdRef() const { return 0; }
    virtual unsigned IsPortOpen() const { return 0; }
    virtual unsigned IsDotStar() const { return 0; }
    virtual unsigned IsDollar() const { return 0; }
    virtual unsigned IsIntVal() const { return 0; }

    // ---- Accessors (root answers null or 0) ----
    virtual const char *GetPortRefName() const { return nullptr; }
    virtual const char *GetNamedFormal() const { return GetPortRefName(); }
    // A port connection answers its actual; every other expression itself.
    virtual VeriExpression *GetConnection() const { return const_cast<VeriExpression *>(this); }
    virtual int Integer() const { return 0; }
    virtual unsigned GetType() const { return 0; }
    virtual Array *GetIds() const { return nullptr; }
    virtual Map *GetEnumLiterals() const { return nullptr; }
    virtual unsigned IsDataType() const { return 0; }
    virtual VeriIdDef *GetReferencedId() const { return nullptr; }
    virtual const char *GetName() const { return nullptr; }
    virtual VeriExpression *GetLeft() const { return nullptr; }
    virtual VeriExpression *GetRight() const { return nullptr; }

    // ---- Type queries ----
    virtual unsigned HasDollar() const { return 0; }
    // A deep copy (tree copy); null where the class has no copy yet.
    virtual VeriExpression *CopyExpr(VeriMapForCopy & /*id_map*/) const { return nullptr; }
};

// A reference to a declared name.
class VeriName : public VeriExpression {
public:
    explicit VeriName(LineFileWord linefile = 0) : VeriExpression(linefile) {}
    ~VeriName() override {}
};

class VeriIdRef : public VeriName {
public:
    // Takes the name string over; the reference is unresolved.
    explicit VeriIdRef(char *name);
    // A reference to a known identifier.
    explicit VeriIdRef(VeriIdDef *id);
    ~VeriIdRef() override;
    unsigned GetClassId() const override { return ID_VeriIdRef; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    VeriIdDef *GetId() const override { return _id; }
    unsigned IsIdRef() const override { return 1; }
    const char *GetName() const override;
    VeriIdDef *GetReferencedId() const override { return _id; }
    void SetId(VeriIdDef *id) { _id = id; }

protected:
    char *_name;
    VeriIdDef *_id;
};

// Literal constants.
class VeriConst : public VeriExpression {
public:
    explicit VeriConst(LineFileWord linefile = 0) : VeriExpression(linefile) {}
    ~VeriConst() override {}
    unsigned IsConst() const override { return 1; }
};

class VeriIntVal : public VeriConst {
public:
    explicit VeriIntVal(int value);
    ~VeriIntVal() override {}
    unsigned GetClassId() const override { return ID_VeriIntVal; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsIntVal() const override { return 1; }
    int Integer() const override { return _value; }

protected:
    int _value;
};

// '$' as a bound or a value.
class VeriDollar : public VeriExpression {
public:
    VeriDollar();
    unsigned GetClassId() const override { return ID_VeriDollar; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDollar() const override { return 1; }
    unsigned HasDollar() const override { return 1; }
};

// An empty position of a port connection list.
class VeriPortOpen : public VeriExpression {
public:
    VeriPortOpen();
    unsigned GetClassId() const override { return ID_VeriPortOpen; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsPortOpen() const override { return 1; }
};

// The '.*' connection.
class VeriDotStar : public VeriExpression {
public:
    VeriDotStar();
    unsigned GetClassId() const override { return ID_VeriDotStar; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDotStar() const override { return 1; }

protected:
    VeriScope *_scope;   // where '.*' was resolved; not owned
};

// A named connection '.name(actual)'.
class VeriPortConnect : public VeriExpression {
public:
    // Takes the formal name string and the actual (may be null) over.
    VeriPortConnect(char *port_ref_name, VeriExpression *connection);
    ~VeriPortConnect() override;
    unsigned GetClassId() const override { return ID_VeriPortConnect; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    const char *GetPortRefName() const override { return _port_ref_name; }
    VeriExpression *GetConnection() const override { return _connection; }

protected:
    char *_port_ref_name;
    VeriExpression *_connection;
};

// One dimension [left:right] of a dimension chain.
class VeriRange : public VeriExpression {
public:
    // Takes the bounds and the next dimension over. A null right bound is a dimension
    // given by its size; part_select_token is 0, '+:' (421), '-:' (422), '*' (264) for an
    // associative [*] or 'none' (340) for an empty [].
    VeriRange(VeriExpression *left, VeriExpression *right, unsigned part_select_token = 0,
              VeriRange *next = nullptr);
    ~VeriRange() override;
    unsigned GetClassId() const override { return ID_VeriRange; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsRange() const override { return 1; }
    VeriExpression *GetLeft() const override { return _left; }
    VeriExpression *GetRight() const override { return _right; }
    unsigned HasDollar() const override;

    VeriRange *GetNext() const { return _next; }
    unsigned GetPartSelectToken() const { return _part_select_token; }
    // Hangs a chain at the end of this range's chain.
    void Append(VeriRange *range);
    unsigned IsUnpackedDimension() const { return _is_unpacked; }
    void SetUnpackedDimension() { _is_unpacked = 1; }
    // Unsized dimension: a '$' bound, [], [*] or an index given by a type.
    unsigned IsDynamicRange() const;
    // [*], or a dimension whose only bound is a data type.
    unsigned IsAssociative() const;

protected:
    VeriExpression *_left;
    VeriExpression *_right;
    unsigned _part_select_token : 31;
    unsigned _is_unpacked : 1;
    VeriRange *_next;
};

// A data type given by its keyword token.
class VeriDataType : public VeriExpression {
public:
    explicit VeriDataType(unsigned type_token);
    ~VeriDataType() override {}
    unsigned GetClassId() const override { return ID_VeriDataType; }
    void PrettyPrint(std::ostream &f, unsigned level) const override;
    unsigned IsDataType() const override { return 1; }
    unsigned GetType() const override { return _type; }
    virtual unsigned IsEnum() const { return 0; }

protected:
    unsigned _type;
};

#endif

// The expression classes the tree base builds or inspects.
#include "VeriExpression.h"

#include <ostream>

#include "Strings.h"
#include "VeriId.h"
#include "VeriTokens.h"

// ---- VeriIdRef ----

VeriIdRef::VeriIdRef(char *name) : _name(name), _id(nullptr) {}

VeriIdRef::VeriIdRef(VeriIdDef *id) : _name(nullptr), _id(id) {}

VeriIdRef::~VeriIdRef() { Strings::free(_name); }

const char *VeriIdRef::GetName() const
{
    if (_name) return _name;
    return _id ? _id->Name() : nullptr;
}

void VeriIdRef::PrettyPrint(std::ostream &f, unsigned) const
{
    if (const char *name = GetName()) f << name;
}

// ---- Literals and simple expressions ----

VeriIntVal::VeriIntVal(int value) : _value(value) {}

void VeriIntVal::PrettyPrint(std::ostream &f, unsigned) const { f << _value; }

VeriDollar::VeriDollar() {}

void VeriDollar::PrettyPrint(std::ostream &f, unsigned) const { f << "$"; }

VeriPortOpen::VeriPortOpen() {}

void VeriPortOpen::PrettyPrint(std::ostream &, unsigned) const {}

VeriDotStar::VeriDotStar() : _scope(nullptr) {}

void VeriDotStar::PrettyPrint(std::ostream &f, unsigned) const { f << ".*"; }

// ---- VeriPortConnect ----

VeriPortConnect::VeriPortConnect(char *port_ref_name, VeriExpression *connection)
    : _port_ref_name(port_ref_name), _connection(connection)
{
}

VeriPortConnect::~VeriPortConnect()
{
    Strings::free(_port_ref_name);
    delete _connection;
}

void VeriPortConnect::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << "." << (_port_ref_name ? _port_ref_name : "") << "(";
    if (_connection) _connection->PrettyPrint(f, level);
    f << ")";
}

// ---- VeriRange ----

VeriRange::VeriRange(VeriExpression *left, VeriExpression *right, unsigned part_select_token,
                     VeriRange *next)
    : _left(left), _right(right), _part_select_token(part_select_token & 0x7fffffffu), _is_unpacked(0),
      _next(next)
{
}

VeriRange::~VeriRange()
{
    delete _left;
    delete _right;
    delete _next;
}

void VeriRange::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (_part_select_token == VERI_MUL) {
        f << "*";
        return;
    }
    if (_left) _left->PrettyPrint(f, level);
    if (_right) {
        if (_part_select_token == VERI_PARTSELECT_UP) f << "+:";
        else if (_part_select_token == VERI_PARTSELECT_DOWN) f << "-:";
        else f << ":";
        _right->PrettyPrint(f, level);
    }
}

unsigned VeriRange::HasDollar() const
{
    return (_left && _left->HasDollar()) || (_right && _right->HasDollar()) ? 1 : 0;
}

void VeriRange::Append(VeriRange *range)
{
    if (!range || range == this) return;
    VeriRange *last = this;
    while (last->_next) last = last->_next;
    last->_next = range;
}

unsigned VeriRange::IsAssociative() const
{
    if (_part_select_token == VERI_MUL) return 1;
    return _left && !_right && _left->IsDataType() ? 1 : 0;
}

unsigned VeriRange::IsDynamicRange() const
{
    if (HasDollar()) return 1;
    if (_part_select_token == VERI_NONE || (!_left && !_right)) return 1;
    return IsAssociative();
}

// ---- VeriDataType ----

VeriDataType::VeriDataType(unsigned type_token) : _type(type_token) {}

void VeriDataType::PrettyPrint(std::ostream &f, unsigned) const { f << PrintToken(_type); }

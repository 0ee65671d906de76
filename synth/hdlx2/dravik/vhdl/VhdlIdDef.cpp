#include "VhdlIdDef.h"

#include "Strings.h"

VhdlIdDef::VhdlIdDef(char *name) : _name(name), _orig_name(Strings::dup(name))
{
    if (_name && _name[0] != '\\' && _name[0] != '\'') Strings::to_lower(_name);
}

VhdlIdDef::~VhdlIdDef()
{
    Strings::free(_name);
    Strings::free(_orig_name);
}

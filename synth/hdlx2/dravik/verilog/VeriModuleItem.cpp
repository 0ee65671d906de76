// The root of the module items.
#include "VeriModuleItem.h"

#include "VeriId.h"
#include "VeriTokens.h"

namespace {

// The qualifier keywords an item can carry, one bit each in the qualifier word.
const unsigned qualifier_tokens[] = {
    VERI_EXTERN, VERI_INTERFACE, VERI_VIRTUAL, VERI_TICK_PROTECTED, VERI_STATIC, VERI_AUTOMATIC,
    VERI_LOCAL, VERI_PROTECTED, VERI_PURE, VERI_CONTEXT, VERI_RAND, VERI_RANDC, VERI_CONST,
};

int QualifierBit(unsigned token)
{
    for (unsigned i = 0; i < sizeof(qualifier_tokens) / sizeof(qualifier_tokens[0]); i++)
        if (qualifier_tokens[i] == token) return static_cast<int>(i);
    return -1;
}

} // namespace

unsigned VeriModuleItem::GetQualifier(unsigned token) const
{
    int bit = QualifierBit(token);
    return bit >= 0 && ((_qualifiers >> bit) & 1u) ? 1 : 0;
}

void VeriModuleItem::SetQualifier(unsigned token)
{
    int bit = QualifierBit(token);
    if (bit >= 0) _qualifiers |= 1u << bit;
}

// ---- VeriProduction ----

VeriProduction::VeriProduction(VeriIdDef *id) : _id(id)
{
    if (_id) _id->SetProduction(this);
}

VeriProduction::~VeriProduction()
{
    if (_id && _id->GetProduction() == this) _id->SetProduction(nullptr);
}

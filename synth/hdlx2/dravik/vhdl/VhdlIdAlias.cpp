// Aliases: the identifier an alias declaration declares records the aliased name and what it
// denotes, and answers almost every question by asking that target (VhdlAliasForwards.def).
// Chains of aliases forward link by link, bounded by kVhdlMaxForwardDepth.
#include "KernelAssert.h"
#include "Message.h"
#include "Set.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlTokens.h"

unsigned VhdlForwardLink::_depth = 0;
const VhdlIdDef *VhdlForwardLink::_asked = nullptr;

VhdlForwardLink::VhdlForwardLink(const VhdlIdDef *id)
{
    if (++_depth == 1) _asked = id;
    if (_depth <= kVhdlMaxForwardDepth) return;
    _blocked = 1;
    // Reported at the first link past the bound, naming the identifier asked; the links
    // below answer 0 on the way back.
    if (_depth == kVhdlMaxForwardDepth + 1)
        MessagePrinter::Emit(MESSAGE_PROGRAM_ERROR, nullptr, _asked ? _asked->Linefile() : 0,
                             "'%s' stands for an identifier more than %u links away",
                             (_asked && _asked->Name()) ? _asked->Name() : "", kVhdlMaxForwardDepth);
}

// ==== Resolution of the aliased name ====

VhdlIdDef *VhdlName::GetAliasTargetId() const
{
    const VhdlScope *scope = _present_scope;
    if (!scope) return nullptr;
    const VhdlName *name = this;
    for (unsigned depth = 0; name && depth < 10000; depth++) {
        switch (name->GetClassId()) {
        case 0xc0000080u:  // a simple name
        case 0xc0000038u:  // a character literal
        case 0xc000009cu: {  // an operator symbol
            return name->Name() ? scope->SoleVisible(name->Name()) : nullptr;
        }
        case 0xc000002eu: {  // an expanded name, or the selection of an element of an object
            const VhdlName *prefix = name->GetPrefix();
            const VhdlIdDef *owner = prefix ? prefix->GetAliasTargetId() : nullptr;
            if (!owner) return nullptr;
            if (!owner->IsLibrary() && !owner->IsPackage()) {
                name = prefix;
                continue;
            }
            VhdlIdDef *found = name->FindByName(scope);
            // An overloadable name needs its signature resolved.
            return (found && !found->IsSubprogram() && !found->IsEnumerationLiteral()) ? found : nullptr;
        }
        case 0xc000000cu: {  // a signatured name: an overloaded designator by its profile
            if (VhdlIdDef *found = name->GetPrefix() ? name->GetPrefix()->GetAliasTargetId() : nullptr) return found;
            return VhdlSignatureTarget(name);
        }
        case 0xc0000009u:  // an index, a slice
        case 0xc00000a5u:  // an attribute
            name = name->GetPrefix();
            continue;
        default:
            return nullptr;
        }
    }
    return nullptr;
}

// ==== The alias ====

// Questions pass along a chain of aliases link by link, at most kVhdlMaxForwardDepth links: an
// alias that ends a longer chain is refused at its declaration, once for the chain (aliases of
// a refused alias are refused silently), and stands for nothing.
void VhdlAliasId::RefuseOverlongChain()
{
    unsigned links = 1;
    for (const VhdlIdDef *id = _target; id && id->GetClassId() == 0xc000005du; links++) {
        const VhdlAliasId *alias = static_cast<const VhdlAliasId *>(id);
        if ((alias->_flags & kRefusedChain) || links >= kVhdlMaxForwardDepth) {
            if (!(alias->_flags & kRefusedChain))
                Error("stack overflow from recursion of '%s'; limit of %d was exceeded", Name() ? Name() : "",
                      static_cast<int>(kVhdlMaxForwardDepth));
            _target = nullptr;
            _flags |= kRefusedChain;
            return;
        }
        id = alias->_target;
    }
}

void VhdlAliasId::DeclareAlias(VhdlIdDef *type, VhdlName *target_name, unsigned locally_static,
                               unsigned globally_static, unsigned object_class)
{
    _type = type;
    _target_name = target_name;
    if (target_name) _target = target_name->GetAliasTargetId();
    RefuseOverlongChain();
    if (locally_static >= 2) locally_static = _target ? _target->IsLocallyStaticType() : 1;
    if (globally_static >= 2) globally_static = _target ? _target->IsGloballyStaticType() : 1;
    unsigned code = 0;
    switch (object_class) {
    case 0: break;
    case VHDL_CONSTANT: code = 1; break;
    case VHDL_SIGNAL: code = 2; break;
    case VHDL_VARIABLE: code = 3; break;
    case VHDL_FILE: code = 4; break;
    default: KernelAssertFailed("object class of an alias", __FILE__, __LINE__); break;
    }
    _flags = (_flags & ~0x1fu) | (locally_static ? 1u : 0) | ((locally_static || globally_static) ? 2u : 0) | (code << 2);
}

unsigned VhdlAliasId::IsVariable() const
{
    VhdlForwardLink link(this);
    if (link.Blocked()) return 0;
    return _target ? _target->IsVariable() : ((_flags >> 2) & 7u) == 3;
}

unsigned VhdlAliasId::IsSignal() const
{
    VhdlForwardLink link(this);
    if (link.Blocked()) return 0;
    return _target ? _target->IsSignal() : ((_flags >> 2) & 7u) == 2;
}

unsigned VhdlAliasId::IsConstant() const
{
    VhdlForwardLink link(this);
    if (link.Blocked()) return 0;
    return _target ? _target->IsConstant() : ((_flags >> 2) & 7u) == 1;
}

unsigned VhdlAliasId::GetObjectClass() const
{
    static const unsigned kTokens[] = {0, VHDL_CONSTANT, VHDL_SIGNAL, VHDL_VARIABLE, VHDL_FILE};
    const unsigned code = (_flags >> 2) & 7u;
    return code < 5 ? kTokens[code] : 0;
}

VhdlScope *VhdlAliasId::LocalScope() const
{
    VhdlForwardLink link(this);
    return (_target && !link.Blocked()) ? _target->LocalScope() : nullptr;
}

unsigned VhdlAliasId::IsLocallyStatic() const
{
    VhdlForwardLink link(this);
    if (link.Blocked()) return 0;
    return _target ? _target->IsLocallyStatic() : 1;
}

unsigned VhdlAliasId::IsGloballyStatic() const
{
    VhdlForwardLink link(this);
    if (link.Blocked()) return 0;
    return _target ? _target->IsGloballyStatic() : 1;
}

// The listed operations: one null test and one call of the same operation on the target.
#define VHDL_ID_DTOR()
#define VHDL_ID_NODE_OP(name)
#define VHDL_ID_OP(result, name, params, args, quals, kind) \
    VHDL_ID_IF_LISTED(VHDL_ALIAS_FORWARDS_##name, result VhdlAliasId::name params quals VHDL_ID_FORWARD_BODY(_target, result, name, args))
#include "VhdlIdOperations.def"
#undef VHDL_ID_OP
#undef VHDL_ID_NODE_OP
#undef VHDL_ID_DTOR

// Every listed operation is one of the table's.
#define VHDL_ID_DTOR()
#define VHDL_ID_NODE_OP(name)
#define VHDL_ID_OP(result, name, params, args, quals, kind) +VHDL_ID_IS_LISTED(VHDL_ALIAS_FORWARDS_##name)
static_assert(0
#include "VhdlIdOperations.def"
                  == 100,
              "VhdlAliasForwards.def names 100 operations of VhdlIdOperations.def");
#undef VHDL_ID_OP
#undef VHDL_ID_NODE_OP
#undef VHDL_ID_DTOR

// Loop generate bodies, generate block labels and implicit port connections for the
// parser's actions.
#include "veri_yacc.h"

#include "Array.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_yacc_values.h"

// ---- Loop generates ----

void *veri_yacc::BeginGenerateForBody(VeriModuleItem *init)
{
    // The body gets its own scope before anything in it is parsed, so the index parameter declared
    // next lands inside it. MakeGenerateFor closes this region through body_region, before the
    // region of the loop itself.
    void *region = OpenRegion(OpenScope(nullptr, 0, 0, 1), 0);
    DeclareLoopIndexParam(init);
    _in_generate_for = 1;
    return region;
}

void veri_yacc::DeclareLoopIndexParam(VeriModuleItem *init)
{
    // In the remaining dialects no parameter is added, and the body sees the genvar itself.
    if (!init || !(VeriNode::IsSystemVerilog() || VeriNode::IsAms())) return;
    VeriIdDef *index = init->GetId();
    if (!index) {
        // The index sits either directly on the initialisation or in its id list. A list is used
        // only if it holds exactly one id; with two there is no single loop index to mirror.
        const Array *ids = init->GetIds();
        if (!ids || ids->Size() != 1) return;
        index = static_cast<VeriIdDef *>(ids->At(0));
    }
    if (!index || !index->Name()) return;
    VeriIdDef *param = DeclareId(new VeriParamId(Strings::dup(index->Name())));
    if (!param) return;
    param->SetGenerateLoopIndexParam(1);
    param->SetKind(VERI_LOCALPARAM);
    // The reference is built from the genvar's id and not from its name, because the parameter
    // just declared has the same name and a lookup from the body would meet it first.
    VeriIdRef *value = new VeriIdRef(index);
    value->SetLinefile(param->GetLinefile());
    static_cast<VeriParamId *>(param)->SetInitialValueField(value);
}

VeriModuleItem *veri_yacc::MakeGenvarInit(char *name, VeriExpression *value)
{
    VeriScope *present = GetPresentScope();
    VeriIdDef *id = present && name ? present->Find(name) : nullptr;
    if (!id && name) {
        if (value) value->Error("generate loop index '%s' is not defined as a genvar", name);
        else VeriTreeNode(GetPresentLinefile()).Error("generate loop index '%s' is not defined as a genvar", name);
        // After the error a genvar is declared one scope up, so the assignment still gets an id.
        // Without an upper scope, or if Declare refuses, the id stays null and the assignment is
        // built from the name.
        if (VeriScope *upper = present ? present->Upper() : nullptr) {
            VeriGenVarId *genvar = new VeriGenVarId(Strings::dup(name));
            if (upper->Declare(genvar)) id = genvar;
            else delete genvar;
        }
    }
    if (!id) return new VeriGenVarAssign(name, value, VERI_EQUAL_ASSIGN);
    Strings::free(name);
    return new VeriGenVarAssign(id, value, VERI_EQUAL_ASSIGN);
}

VeriModuleItem *veri_yacc::MakeGenvarDeclInit(VeriIdDef *id, VeriExpression *value)
{
    if (!id) {   // refused (reported): the loop has no initialisation
        delete value;
        return nullptr;
    }
    // The start value moves to the genvar, since the declaration built below carries only the id.
    if (id->IsGenVar()) static_cast<VeriGenVarId *>(id)->SetInitialValueField(value);
    else delete value;
    return new VeriDataDecl(VERI_GENVAR, nullptr, id);
}

// ---- Generate block labels ----

void veri_yacc::GenerateBlockLabel(VeriParseValue &value, VeriIdDef *label)
{
    value = VeriParseValue();
    // Both flags are read and cleared at once, so they apply to this block alone and not to blocks
    // nested in it.
    unsigned in_loop_body = _in_generate_for, in_branch = _in_generate_if;
    _in_generate_for = 0;
    _in_generate_if = 0;
    VeriScope *present = GetPresentScope();
    if (in_loop_body && present) {
        // The loop body's scope, opened by the loop, becomes the block's; the label names it
        // in the scope around the loop.
        if (label) {
            VeriScope *upper = present->Upper();
            VeriIdDef *existing = nullptr;
            // A refused label is deleted, and the block goes on unnamed in the same loop scope.
            if (upper && !upper->DeclareBlockId(label, 0, &existing)) {
                label->Error("'%s' is already declared", label->Name());
                if (existing) existing->Info("previous declaration of '%s' is from here", existing->Name());
                delete label;
                label = nullptr;
            }
        }
        if (label) {
            present->SetOwner(label);
            label->SetScopeOfDeclaredItem(present);
        }
        value.word.node = label;
        // value.second stays null here, which tells MakeGenerateBlock that it has no region to
        // close.
        return;
    }
    if (!label && !in_branch && !TopLabel() &&
        RuntimeVariables::GetInt("veri_create_alternative_name_for_unnamed_gen_block"))
        return;   // the block's items go into the enclosing scope
    if (label) label = DeclareLabelId(label);
    value.word.node = label;
    // A label that was refused is null by now, so the block still gets a scope, opened as an
    // unnamed one.
    value.second = OpenBlock(label);
}

// ---- Port connections ----

VeriExpression *veri_yacc::MakeImplicitPortConnect(char *name)
{
    VeriPortConnect *connect = new VeriPortConnect(name, nullptr);
    if (!VeriNode::IsSystemVerilog())
        connect->Error("'%s' is not allowed in this dialect; use SystemVerilog mode instead", ".name implicit port connection");
    return connect;
}

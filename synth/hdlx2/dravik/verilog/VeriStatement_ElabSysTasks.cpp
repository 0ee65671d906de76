// RTL elaboration of system task enables in procedural code: the display and severity tasks
// of initial code print their formatted text as messages, other tasks are ignored with a
// warning, $readmemb/$readmemh fill memories (VeriValue_ElabReadmem.cpp).
#include <sstream>
#include <string>

#include "Array.h"
#include "DesignStack.h"
#include "Instance.h"
#include "Netlist.h"
#include "Net.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriDataFlow.h"
#include "VeriElab_SysTasks.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriStatement_Elab.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

unsigned IsDisplayTask(unsigned token)
{
    return (token >= VERI_SYS_CALL_DISPLAY && token <= VERI_SYS_CALL_DISPLAYO) ||
           (token >= VERI_SYS_CALL_WRITE && token <= VERI_SYS_CALL_WRITEO);
}

unsigned IsSeverityTask(unsigned token)
{
    return token == VERI_SYS_CALL_ERROR || token == VERI_SYS_CALL_FATAL || token == VERI_SYS_CALL_INFO ||
           token == VERI_SYS_CALL_WARNING;
}

const char *DefaultRadix(unsigned token)
{
    switch (token) {
    case VERI_SYS_CALL_DISPLAYB:
    case VERI_SYS_CALL_WRITEB: return "b";
    case VERI_SYS_CALL_DISPLAYH:
    case VERI_SYS_CALL_WRITEH: return "h";
    case VERI_SYS_CALL_DISPLAYO:
    case VERI_SYS_CALL_WRITEO: return "o";
    default: return "d";
    }
}

// The unit whose items are being elaborated.
const VeriModule *PresentUnit()
{
    const VeriIdDef *unit = VeriTreeNode::_present_scope ? VeriTreeNode::_present_scope->GetContainingModule() : nullptr;
    const VeriModuleItem *item = unit ? unit->GetModuleItem() : nullptr;
    return item && item->IsModule() ? static_cast<const VeriModule *>(item) : nullptr;
}

// The hierarchical name of the elaboration point: the design stack's path, else the unit's
// name (a top unit elaborated alone), with the path of the generated scopes; null for none.
char *HierarchicalName()
{
    char *path = DesignStack::GetHierarchicalName(".");
    if (!path || !*path) {
        Strings::free(path);
        const VeriModule *unit = PresentUnit();
        if (!unit || !unit->Name()) return nullptr;
        path = Strings::dup(unit->Name());
    }
    const char *scopes = elab_util::ScopePrefix();
    if (scopes && *scopes) {
        // The prefix ends with '.'.
        char *joined = Strings::concat(path, ".", scopes);
        joined[Strings::len(joined) - 1] = 0;
        Strings::free(path);
        path = joined;
    }
    return path;
}

// Appends the image of the value (consumed) in the format; 0 when it cannot be made.
unsigned AppendImage(std::string &text, VeriValue *value, const char *width, const char *format)
{
    char *image = value->FormatImage(width, format);
    delete value;
    if (!image) return 0;
    text += image;
    Strings::free(image);
    return 1;
}

// An argument's self-determined value. A variable's value in a flow keeps the sign of what
// was assigned to it (a signed source into an unsigned variable); it is printed with the
// variable's own sign.
VeriValue *ArgumentValue(const VeriExpression *arg, VeriDataFlow *flow)
{
    VeriValue *value = arg->Evaluate(0, flow, nullptr, nullptr);
    if (value && arg->GetClassId() == ID_VeriIdRef && !value->IsReal() && !value->IsString()) {
        if (arg->IsSignedExpr()) value->SetSigned();
        else value->ClearSigned();
    }
    return value;
}

// Whether the name is a parameter or an enumeration literal.
unsigned NamesConstant(const VeriExpression *name)
{
    const VeriIdDef *id = name && name->GetClassId() == ID_VeriIdRef ? name->GetReferencedId() : nullptr;
    return id && ((id->IsParam() && !id->IsTypeParam()) || id->IsEnumLiteral());
}

// The text of a constant argument whose value is a string (the name() of an enumeration
// literal or parameter, a string parameter): its value on nets is bits without the mark of a
// string. Null for any other argument (others are not evaluated as constants here: a name
// into an instance would be refused).
char *ConstantText(const VeriExpression *arg)
{
    const VeriExpression *called = arg->GetClassId() == ID_VeriFunctionCall ? arg->GetPrefix() : nullptr;
    const VeriExpression *object = called && called->GetClassId() == ID_VeriSelectedName ? called->GetPrefix() : nullptr;
    if (!NamesConstant(arg) && !NamesConstant(object)) return nullptr;
    VeriBaseValue *constant = arg->StaticEvaluate(0, nullptr, nullptr, 1);
    char *text = constant && constant->Type() == VeriBaseValue::STRING ? constant->Image() : nullptr;
    delete constant;
    return text;
}

char EscapedChar(char c)
{
    switch (c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c) {
    case 'a': return 7;
    case 'f': return 12;
    case 'n': return 10;
    case 't': return 9;
    case 'v': return 11;
    default: return c;
    }
}

} // namespace

char *elab_display::FormatDisplayText(const Array *args, unsigned token, VeriDataFlow *flow, const VeriTreeNode *node)
{
    if (!args || !args->Size()) return nullptr;
    std::string text;
    const char *radix = DefaultRadix(token);
    unsigned i = 0;
    auto argument = [args](unsigned k) {
        return static_cast<const VeriExpression *>(args->At(k));
    };
    if (token == VERI_SYS_CALL_FATAL && argument(0)) {
        // The finish number: 0, 1 or 2 is skipped; anything else is reported and, unless it
        // is a constant number, formatted.
        const VeriExpression *first = argument(0);
        VeriValue *value = first->IsStringLiteral() ? nullptr : first->Evaluate(0, flow, nullptr, nullptr);
        const unsigned number = value && value->IsConstant() && !value->IsString() && !value->HasXZ();
        if (!number || value->Integer() < 0 || value->Integer() > 2)
            if (node) node->Error("first argument of $%s is invalid; expected 0, 1 or 2", "fatal");
        delete value;
        if (number) i = 1;
    }
    for (; i < args->Size(); i++) {
        const VeriExpression *arg = argument(i);
        if (!arg) continue;
        char *format = nullptr;
        if (arg->IsStringLiteral()) {
            format = arg->ToString();
        } else {
            VeriValue *value = ArgumentValue(arg, flow);
            if (!value) continue;
            if (!value->IsString()) format = ConstantText(arg);
            if (!value->IsString() && !format) {
                AppendImage(text, value, nullptr, radix);
                continue;
            }
            if (!format) format = value->Image();
            delete value;
        }
        const char *f = format ? format : "";
        const size_t n = Strings::len(f);
        if (!n || f[0] != '"') {
            text += f;
            Strings::free(format);
            continue;
        }
        const size_t end = n >= 2 && f[n - 1] == '"' ? n - 1 : n;
        for (size_t k = 1; k < end; k++) {
            const char c = f[k];
            if (c == '\\' && k + 1 < end) {
                text += EscapedChar(f[++k]);
                continue;
            }
            if (c != '%' || k + 1 >= end) {
                text += c;
                continue;
            }
            if (f[k + 1] == '%') {
                text += '%';
                k++;
                continue;
            }
            // The modifier (digits and periods) and the conversion letter.
            size_t m = k + 1;
            while (m < end && ((f[m] >= '0' && f[m] <= '9') || f[m] == '.')) m++;
            if (m >= end) {
                text.append(f + k, end - k);
                break;
            }
            const std::string modifier(f + k + 1, m - k - 1);
            const char letter = f[m];
            const char lower = letter >= 'A' && letter <= 'Z' ? (char)(letter - 'A' + 'a') : letter;
            k = m;
            if (lower == 'm' || lower == 'l') {
                char *name = nullptr;
                if (lower == 'm') {
                    name = HierarchicalName();
                } else if (const VeriModule *unit = PresentUnit()) {
                    const VeriLibrary *library = unit->GetLibrary();
                    name = Strings::concat(library && library->GetName() ? library->GetName() : "work", ".",
                                           unit->Name());
                }
                if (name) text += name;
                else if (node) node->Warning("formatting with %%%c is ignored", letter);
                Strings::free(name);
                continue;
            }
            const VeriExpression *next = nullptr;
            while (!next && ++i < args->Size()) next = argument(i);
            if (!next) {
                if (node) node->Error("missing argument for format specifier %%%c", letter);
                continue;
            }
            VeriValue *value = ArgumentValue(next, flow);
            if (!value) continue;
            const char conversion[2] = {letter, 0};
            if (!AppendImage(text, value, modifier.empty() ? nullptr : modifier.c_str(), conversion) && node)
                node->Warning("formatting with %%%c is ignored", letter);
        }
        Strings::free(format);
    }
    return Strings::dup(text.c_str());
}

void elab_stmt::ElaborateSystemTask(const VeriStatement *stmt, VeriDataFlow *flow)
{
    if (Stopped(flow)) return;
    const VeriSystemTaskEnable *task = static_cast<const VeriSystemTaskEnable *>(stmt);
    const unsigned token = task->GetFunctionType();
    char *name = Strings::concat("$", task->GetName() ? task->GetName() : "");
    const unsigned initial = !flow || flow->IsInitial();
    const unsigned ignore_elaboration = RuntimeVariables::GetInt("veri_ignore_elaboration_system_task");
    if ((IsDisplayTask(token) || IsSeverityTask(token)) && initial && !ignore_elaboration) {
        char *text = elab_display::FormatDisplayText(task->GetArguments(), token, flow, stmt);
        const char *shown = text ? text : "";
        switch (token) {
        case VERI_SYS_CALL_FATAL: stmt->Error("$fatal : %s", shown); break;
        case VERI_SYS_CALL_ERROR: stmt->Warning("$error : %s", shown); break;
        case VERI_SYS_CALL_WARNING: stmt->Warning("$warning : %s", shown); break;
        case VERI_SYS_CALL_INFO: stmt->Info("$info : %s", shown); break;
        default: stmt->Info("%s", shown); break;
        }
        if (IsSeverityTask(token)) {
            char *path = HierarchicalName();
            stmt->Info("instance path is %s", path ? path : "");
            Strings::free(path);
        }
        Strings::free(text);
    } else if (IsSeverityTask(token)) {
        stmt->Warning("%s system task '%s' is ignored for synthesis", initial ? "elaboration" : "severity", name);
    } else if (token == VERI_SYS_CALL_FINISH) {
        if (!flow || !flow->Parent()) stmt->Error("$finish is not synthesizable");
        else stmt->Warning("system task '%s' is ignored for synthesis", name);
    } else if (token == VERI_SYS_CALL_READMEMB || token == VERI_SYS_CALL_READMEMH) {
        if (flow && flow->IsInitial()) elab_readmem::ReadMemory(task, token == VERI_SYS_CALL_READMEMH, flow);
        else stmt->Warning("system task '%s' is ignored for synthesis", name);
    } else if (token == VERI_SYS_CALL_CAST) {
        if (task->GetArguments() && task->GetArguments()->Size() >= 2)
            elab_cast::CastInto(task->GetArguments(), flow, stmt, 1);
    } else if (token) {
        stmt->Warning("system task '%s' is ignored for synthesis", name);
    } else {
        stmt->Warning("unknown system task '%s' ignored for synthesis", name);
    }
    Strings::free(name);
}

#include "vhdl_file.h"

#include "Map.h"
#include "Strings.h"
#include "VhdlTreeNode.h"

namespace {

// The VHDL edition in force: 0 VHDL-1993, 1 VHDL-1987, 2 VHDL-2000, 3 VHDL-2008, 4 VHDL-2019.
int s_analysis_dialect = 0;

// Predefined identifiers (constant names) -> owned value or null, in this order.
Map *s_cond_analysis_predefs = nullptr;
// User identifiers: owned name -> owned value (may be null).
Map *s_cond_analysis_user_ids = nullptr;

const char *const kPredefinedIds[] = {"VHDL_VERSION", "TOOL_TYPE", "TOOL_VENDOR", "TOOL_NAME", "TOOL_EDITION",
                                      "TOOL_VERSION"};

const char kEmptyStringLiteral[] = "\"\"";

} // namespace

void vhdl_file::CreateCondAnalysisPredefs()
{
    if (s_cond_analysis_predefs) return;
    s_cond_analysis_predefs = new Map(STRING_NOCASE_HASH, 2);
    for (const char *name : kPredefinedIds) s_cond_analysis_predefs->Insert(name, nullptr);
}

unsigned vhdl_file::IsCondAnalysisPredef(const char *name)
{
    if (!name) return 0;
    CreateCondAnalysisPredefs();
    return s_cond_analysis_predefs->GetItem(name) ? 1 : 0;
}

unsigned vhdl_file::IsCondAnalysisUserId(const char *name)
{
    return (name && s_cond_analysis_user_ids && s_cond_analysis_user_ids->GetItem(name)) ? 1 : 0;
}

unsigned vhdl_file::SetCondAnalysisPredef(const char *name, const char *value)
{
    if (!name) return 0;
    CreateCondAnalysisPredefs();
    MapItem *item = s_cond_analysis_predefs->GetItem(name);
    if (!item) return 0;
    Strings::free((const char *)item->Value());
    s_cond_analysis_predefs->Insert(item->Key(), Strings::dup(value), 1);
    return 1;
}

void vhdl_file::SetVhdlVersionPredef()
{
    const char *value = nullptr;
    switch (s_analysis_dialect) {
    case 0: value = "\"1993\""; break;
    case 1: value = "\"1987\""; break;
    case 2: value = "\"2000\""; break;
    case 3: value = "\"2008\""; break;
    case 4: value = "\"2019\""; break;
    default: break;
    }
    SetCondAnalysisPredef("VHDL_VERSION", value);
}

unsigned vhdl_file::DefineCondAnalysisId(const char *name, const char *value)
{
    if (!name) return 0;
    if (IsCondAnalysisPredef(name)) {
        VhdlTreeNode(0).Warning("ignoring re-definition of predefined conditional analysis id '%s'", name);
        return 0;
    }
    if (!s_cond_analysis_user_ids) s_cond_analysis_user_ids = new Map(STRING_NOCASE_HASH, 2);
    if (MapItem *item = s_cond_analysis_user_ids->GetItem(name)) {
        char *old_name = (char *)item->Key();
        char *old_value = (char *)item->Value();
        s_cond_analysis_user_ids->RemoveItem(item);
        Strings::free(old_name);
        Strings::free(old_value);
    }
    s_cond_analysis_user_ids->Insert(Strings::dup(name), Strings::dup(value));
    return 1;
}

const char *vhdl_file::GetCondAnalysisValue(const char *name)
{
    if (!name) return kEmptyStringLiteral;
    CreateCondAnalysisPredefs();
    if (MapItem *item = s_cond_analysis_predefs->GetItem(name))
        return item->Value() ? (const char *)item->Value() : (const char *)item->Key();
    if (MapItem *item = s_cond_analysis_user_ids ? s_cond_analysis_user_ids->GetItem(name) : nullptr) {
        if (item->Value()) return (const char *)item->Value();
    }
    return kEmptyStringLiteral;
}

const Map *vhdl_file::GetCondAnalysisPredefs() { return s_cond_analysis_predefs; }

const Map *vhdl_file::GetCondAnalysisUserIds() { return s_cond_analysis_user_ids; }

VhdlPrimaryUnit *vhdl_file::GetEntityOrConfigurationInAnyLibrary(const char *, unsigned, unsigned)
{
    // No VHDL unit is analysed yet, so there is none to find.
    return nullptr;
}

void vhdl_file::Reset()
{
    if (s_cond_analysis_predefs) {
        MapIterator iter;
        for (iter.First(s_cond_analysis_predefs); MapItem *item = iter.Item(); iter.Next())
            Strings::free((const char *)item->Value());
        delete s_cond_analysis_predefs;
        s_cond_analysis_predefs = nullptr;
    }
    if (s_cond_analysis_user_ids) {
        MapIterator iter;
        for (iter.First(s_cond_analysis_user_ids); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free((const char *)item->Key());
            Strings::free((const char *)item->Value());
        }
        delete s_cond_analysis_user_ids;
        s_cond_analysis_user_ids = nullptr;
    }
}

// The exported analyser: every piece of work is the driver's (hdlx2_analyzer_impl.h).
#include "hdlx2_analyzer.h"

#include <sstream>

#include "Strings.h"
#include "VeriExpression.h"
#include "VhdlExpression.h"
#include "hdlx2_analyzer_impl.h"
#include "hdlx2_utility.h"
#include "hdlx2_vhdl_units.h"
#include "main_env.h"
#include "msg.h"
#include "veri_file.h"
#include "vhdl_file.h"

// Thin front end over HDLX2_ANALYZER_IMPL, which each object creates and owns through m_impl. Both
// analysis entry points end in the driver's analyze_files; the re-analysis wraps its one file in a
// list and passes null for the analysis info and the top unit. The static conversions use no
// object: they parse a value with the kernel's expression reader, print the tree back over the
// string and delete the tree.
static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace new_dravik {

namespace {

constexpr const char *kSourceFile = "synth/hdlx2/hdlx2_analyzer";

// Answers false in every case, so a converter can return its result directly; the value is left as
// it was.
bool ConversionFailed(const std::string &value, std::string &error, const char *language)
{
    error = "failed to translate parameter '" + value + "' to " + language;
    return false;
}

}  // namespace

HDLX2_ANALYZER::HDLX2_ANALYZER(bool quick_elaboration) : m_impl(nullptr)
{
    hdlx2_debug_line(MSG_D_LEVEL_2, "Using new dravik analyzer");
    m_impl = new HDLX2_ANALYZER_IMPL(quick_elaboration);
}

// Only the quick_elaboration choice is taken over: the copy gets a driver of its own, and the
// dialect recorded by the source's calls stays behind.
HDLX2_ANALYZER::HDLX2_ANALYZER(const HDLX2_ANALYZER &other)
    : BASEX_ANALYZER(other), m_impl(new HDLX2_ANALYZER_IMPL(other.m_impl->quick_elaboration))
{
}

HDLX2_ANALYZER &HDLX2_ANALYZER::operator=(const HDLX2_ANALYZER &other)
{
    if (this != &other) {
        // The new driver is built before the old one is deleted, so if the allocation throws, this
        // object keeps a valid m_impl.
        HDLX2_ANALYZER_IMPL *fresh = new HDLX2_ANALYZER_IMPL(other.m_impl->quick_elaboration);
        delete m_impl;
        m_impl = fresh;
    }
    return *this;
}

HDLX2_ANALYZER::~HDLX2_ANALYZER() { delete m_impl; }

bool HDLX2_ANALYZER::analyze(BASEX_ANALYZE_INFO * /*info*/)
{
    hdlx2_internal_error("Calling HDLX2_ANALYZER::analyze is not supported in the new Dravik, you must call "
                         "auto_discover_and_analyze_files",
                         138, kSourceFile);
}

BASEX_ANALYZER *HDLX2_ANALYZER::clone(MEM_SEGMENT * /*segment*/) const
{
    return new HDLX2_ANALYZER(m_impl->quick_elaboration);
}

bool HDLX2_ANALYZER::auto_discover_and_analyze_files(BASEX_ANALYZE_INFO *info, HDB_NAMESPACE *ns,
                                                     std::vector<BASEX_SRC_FILE *> *files, const char *top)
{
    return m_impl->analyze_files(info, ns, files, top);
}

bool HDLX2_ANALYZER::re_analyze_source_file(BASEX_SRC_FILE *file, HDB_NAMESPACE *ns)
{
    GEN_PROFILER profile("HDLX2", "re_analyze_dravik_files", 0);
    std::vector<BASEX_SRC_FILE *> files{file};
    return m_impl->analyze_files(nullptr, ns, &files, nullptr);
}

void HDLX2_ANALYZER::delete_all_hdlx_static_data() { release_static_data(); }

bool HDLX2_ANALYZER::convert_kvn_parameter_to_verilog(std::string &value, std::string &error)
{
    VeriExpression *expression = veri_file::AnalyzeExpr(value.c_str(), veri_file::GetAnalysisMode(), 0);
    if (!expression) return ConversionFailed(value, error, "verilog");
    // A data type (the value of a type parameter) keeps its text: its bounds may name the
    // unit's parameters, which only the unit's elaboration knows.
    char *text = expression->IsDataType() ? nullptr : expression->ToString();
    // With no text, as for a data type, the value stays and the conversion still counts as done.
    if (text) value = text;
    Strings::free(text);
    delete expression;
    // Nothing here clears error, so the caller must pass it in empty to get true.
    return error.empty();
}

bool HDLX2_ANALYZER::convert_kvn_parameter_to_vhdl(std::string &value, std::string &error)
{
    VhdlExpression *expression = vhdl_file::AnalyzeExpr(value.c_str(), 0, 0);
    if (!expression) return ConversionFailed(value, error, "vhdl");
    if (std::optional<std::string> text = hdlx2_vhdl_expression_text(expression)) value = *text;
    delete expression;
    return error.empty();
}

bool HDLX2_ANALYZER::may_use_vhdl_cond_analysis() const
{
    // The recorded number only rises from call to call, so a later call with a lower dialect does
    // not turn a true answer back.
    return m_impl->highest_vhdl_dialect == 4 || m_impl->highest_vhdl_dialect == 5;
}

}  // namespace new_dravik

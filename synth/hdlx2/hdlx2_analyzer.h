// The library's exported analyser: the host creates one and hands it its project's files
// (auto_discover_and_analyze_files), or one file to analyse again (re_analyze_source_file);
// the units found go into the kernel's libraries and are registered with the host. Also the
// conversions of top-level parameter values into Verilog and VHDL text, the release of all
// static data, and the VHDL-2019 conditional-analysis identifiers of the project.
#ifndef HDLX2_ANALYZER_H
#define HDLX2_ANALYZER_H

#include <array>
#include <map>
#include <string>
#include <vector>

#include "basex.h"

class HDB_NAMESPACE;
class MEM_SEGMENT;

namespace new_dravik {

class HDLX2_ANALYZER_IMPL;

class HDLX2_ANALYZER : public BASEX_ANALYZER {
public:
    explicit HDLX2_ANALYZER(bool quick_elaboration = false);
    HDLX2_ANALYZER(const HDLX2_ANALYZER &other);
    HDLX2_ANALYZER &operator=(const HDLX2_ANALYZER &other);
    ~HDLX2_ANALYZER() override;

    // Refused with an internal error: the host calls auto_discover_and_analyze_files.
    bool analyze(BASEX_ANALYZE_INFO *info) override;
    BASEX_ANALYZER *clone(MEM_SEGMENT *segment) const override;

    bool auto_discover_and_analyze_files(BASEX_ANALYZE_INFO *info, HDB_NAMESPACE *ns,
                                         std::vector<BASEX_SRC_FILE *> *files, const char *top);
    // Analyses the file again; registers no unit.
    bool re_analyze_source_file(BASEX_SRC_FILE *file, HDB_NAMESPACE *ns);

    // Frees every analysed unit and all the library's static data and resets the kernel.
    static void delete_all_hdlx_static_data();

    // The value parsed as one expression and printed again; on failure the value stays and
    // error says why. True when error is empty afterwards.
    static bool convert_kvn_parameter_to_verilog(std::string &value, std::string &error);
    static bool convert_kvn_parameter_to_vhdl(std::string &value, std::string &error);

    // Whether a call of this analyser chose VHDL-2019.
    bool may_use_vhdl_cond_analysis() const;

    HDLX2_ANALYZER_IMPL *get_impl() const { return m_impl; }

private:
    HDLX2_ANALYZER_IMPL *m_impl;
};

}  // namespace new_dravik

// Gives the tool identifiers of VHDL-2019 conditional analysis their values and defines the
// project's identifiers from its define file.
void hdlx2_set_vhdl_cond_analysis_variables(HDB_NAMESPACE *ns);
// [0]: the predefined identifiers but VHDL_VERSION, [1]: the user-defined ones (name -> value).
std::array<std::map<std::string, std::string>, 2> hdlx2_get_vhdl_cond_analysis_variables();

#endif

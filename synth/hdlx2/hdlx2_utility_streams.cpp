// Host file streams: the input stream of the kernel's readers, the output file stream, the C
// file opener and the module list of the VHDL primitive-component callback.
#include <cstring>

#include <sstream>

#include "hdlx2_utility.h"

#include "main_env.h"
#include "msg.h"
#include "osi.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

std::unique_ptr<std::set<std::string>> hdlx2_lpm_verilog_names;

namespace {

constexpr int kCantOpenFile = 13225;

}  // namespace

HDLX2_ISTREAM::~HDLX2_ISTREAM() { delete m_file; }

bool HDLX2_ISTREAM::read(char *buffer, int32_t count)
{
    if (!buffer || bad()) return false;
    buffer[0] = 0;
    m_file->read(buffer, count > 0 ? count : 0);
    m_gcount = static_cast<int64_t>(m_file->gcount());
    return !m_file->bad();
}

bool HDLX2_ISTREAM::eof() { return m_file ? m_file->eof() : true; }
bool HDLX2_ISTREAM::fail() { return m_file ? m_file->fail() : true; }
bool HDLX2_ISTREAM::bad() { return m_file ? m_file->bad() : true; }

dravik_stream *hdlx2_istream_new(const char *path)
{
    HDLX2_ISTREAM *stream = new HDLX2_ISTREAM;
    if (dravik_is_named_pipe(path)) {
        // Read whole when opened: opening a pipe for reading would wait for its writer.
        stream->m_file = dravik_read_named_pipe(path);
        if (!stream->m_file) {
            stream->m_file = new std::istringstream;
            stream->m_file->setstate(std::ios::failbit);
            return stream;
        }
    } else {
        auto *file = new std::ifstream;
        stream->m_file = file;
        // A directory opens as a file here and would fail at its first read: it fails to open,
        // as a missing file does.
        OSI_STATUS status{};
        const bool directory = path && osi_status(path, &status) == 0 && (status.mode & OSI_S_IFMT) == OSI_S_IFDIR;
        if (path && *path && !directory) file->open(path, std::ios::in);
        if (!file->is_open()) {
            file->setstate(std::ios::failbit);
            return stream;
        }
    }
    // A UTF-8 byte-order mark is no source text. Only a text that may begin with one is read
    // ahead, so that a text that cannot be read again from its start (a device) loses nothing.
    if (stream->m_file->rdbuf()->sgetc() != 0xEF) return stream;
    char mark[3] = {0, 0, 0};
    stream->m_file->read(mark, 3);
    if (stream->m_file->gcount() == 3 && std::memcmp(mark, "\xEF\xBB\xBF", 3) == 0) return stream;
    stream->m_file->clear();
    stream->m_file->seekg(0, std::ios::beg);
    return stream;
}

void std::mervel_ofstream::open(const char *path, ios_base::openmode mode, int /*protection*/)
{
    if (is_open()) return;
    const std::string full = fio_get_unc_full_path(path);
    if (!full.empty() && rdbuf()->open(full, mode | ios_base::out))
        clear();
    else
        setstate(ios_base::failbit);
}

std::mervel_ifstream::mervel_ifstream(const char *path, int /*protection*/)
{
    const std::string full = fio_get_unc_full_path(path);
    if (!full.empty() && rdbuf()->open(full, ios_base::in))
        clear();
    else
        setstate(ios_base::failbit);
}

std::FILE *hdlx2_fopen(const char *path, const char *mode)
{
    if (path && *path) {
        if (std::FILE *file = std::fopen(path, mode)) return file;
    }
    MSG_E *message = new MSG_E(nullptr);
    message->fill_args("Can't open VHDL or Verilog HDL file \"%1!s!\"/EHDLX2_CANT_OPEN_FILE", path && *path ? path : "");
    message->set_id(kCantOpenFile);
    hdlx2_post_without_report(message);
    return nullptr;
}

bool hdlx2_load_lpm_verilog_list(const FIO_PATH &path)
{
    std::ifstream file(path.fullpath());
    // A list that cannot be opened is a failure too: the caller reports it.
    if (!file.is_open()) return false;
    std::vector<std::string> names;
    std::string line;
    while (std::getline(file, line))
        if (line.empty() || line[0] != '#') names.push_back(line);
    if (file.bad()) return false;
    if (!hdlx2_lpm_verilog_names) hdlx2_lpm_verilog_names = std::make_unique<std::set<std::string>>();
    hdlx2_lpm_verilog_names->insert(names.begin(), names.end());
    return true;
}

int hdlx2_is_primitive_component(const char *library_name, const char *component_name, Netlist * /*netlist*/,
                                 int has_lpm_type, const char * /*lpm_type_text*/)
{
    if (hdlx2_lpm_verilog_names && component_name && hdlx2_lpm_verilog_names->count(component_name)) return 0;
    if (library_name && std::strncmp(library_name, "wysiwyg", 7) == 0) return 1;
    return has_lpm_type ? 1 : 0;
}

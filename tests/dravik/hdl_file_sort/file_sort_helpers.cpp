/*
 * Feeds the source-file ordering from texts held in memory and turns its results into short
 * strings a test can compare. ServeFile and ServeFailingFile fill one shared table from path to
 * text; the fixture's SetUp installs OpenServed as the ordering's stream callback, which looks a
 * path up there and hands out a new stream. The summaries then read back units, dependencies,
 * order and messages. Table and callback are global, so the helpers work between SetUp and
 * TearDown of FileSortTest. FileSortDiskTest adds real files in a temporary directory.
 */
#include "file_sort_helpers.h"

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <sstream>

#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "dravik/util/message_recorder.h"
#include "file_sort_veri_lex.h"
#include "test_tmpdir.h"
#include "vhdl_file.h"

namespace {

class MemoryStream : public dravik_stream {
public:
    MemoryStream(std::string text, unsigned good_reads) : _text(std::move(text)), _good_reads(good_reads) {}
    bool read(char *buffer, int32_t count) override
    {
        if (_bad) return false;
        // The count is compared before it goes up: with 2 good reads, calls 1 and 2 see 0 and 1
        // and succeed, call 3 sees 2 and fails. The failure lasts, as _bad is tested first.
        if (_reads++ >= _good_reads) {
            _bad = true;
            _last = 0;
            return false;
        }
        size_t n = std::min<size_t>((size_t)count, _text.size() - _pos);
        _text.copy(buffer, n, _pos);
        _pos += n;
        _last = (int64_t)n;
        // End of file is set together with the last bytes, not by the read after them. An empty
        // text still needs one read, which succeeds with a count of 0.
        if (_pos == _text.size()) _eof = true;
        return true;
    }
    int64_t gcount() override { return _last; }
    bool eof() override { return _eof; }
    bool fail() override { return _bad; }
    bool bad() override { return _bad; }

private:
    std::string _text;
    size_t _pos = 0;
    int64_t _last = 0;
    bool _eof = false;
    bool _bad = false;
    unsigned _reads = 0;
    unsigned _good_reads;
};

struct Served {
    std::string text;
    unsigned good_reads;
};

std::map<std::string, Served> &ServedFiles()
{
    static std::map<std::string, Served> files;
    return files;
}

dravik_stream *OpenServed(const char *path)
{
    auto found = ServedFiles().find(path);
    if (found == ServedFiles().end()) return nullptr;
    return new MemoryStream(found->second.text, found->second.good_reads);
}

std::string UnitOf(const char *name) { return name ? name : ""; }

} // namespace

// The largest unsigned as the number of good reads keeps the stream from turning bad in practice.
void ServeFile(const std::string &path, const std::string &text) { ServedFiles()[path] = {text, ~0u}; }

dravik_stream *NewFailingStream(const std::string &text, unsigned read_count) { return new MemoryStream(text, read_count); }

void ServeFailingFile(const std::string &path, const std::string &text, unsigned good_reads)
{
    ServedFiles()[path] = {text, good_reads};
}

std::string Declares(const HdlFile *file)
{
    std::string out;
    const Map *units = file ? file->GetDeclaredUnits() : nullptr;
    if (!units) return "-";
    // Indexed by the kind number stored as the map's value, so the names must stay in the order of
    // those numbers. The bound 14 below is the length of this list and must change with it.
    static const char *const kinds[] = {"?", "module", "macromodule", "interface", "program", "primitive", "checker",
                                        "extern_module", "class", "package", "configuration", "entity", "secondary",
                                        "context"};
    MapIterator iter;
    for (iter.First(units); MapItem *item = iter.Item(); iter.Next()) {
        unsigned kind = (unsigned)(uintptr_t)item->Value();
        out += (out.empty() ? "" : " ") + std::string(kind < 14 ? kinds[kind] : "?") + ":" + (const char *)item->Key();
    }
    return out;
}

std::string Uses(const HdlFile *file)
{
    std::string out;
    const Array *dependencies = file ? file->GetDependencies() : nullptr;
    if (!dependencies) return "-";
    for (unsigned i = 0; i < dependencies->Size(); i++) {
        const FileDependency *d = (const FileDependency *)dependencies->At(i);
        std::string use = UnitOf(d->GetLibrary());
        if (d->GetPrimaryUnit()) use += "." + UnitOf(d->GetPrimaryUnit());
        if (d->GetFlags() & DEP_COMPONENT) use += "+component";
        if (d->GetFlags() & DEP_INSTANCE) use += "+instance";
        if (d->GetFlags() & DEP_PACKAGE) use += "+package";
        if (d->GetFlags() & DEP_CLASS) use += "+class";
        if (d->GetFlags() & DEP_MACRO) use += "+macro";
        out += (out.empty() ? "" : " ") + use;
    }
    return out.empty() ? "-" : out;
}

std::string Order()
{
    std::string out;
    HdlFile *file = nullptr;
    for (unsigned i = 0; hdl_file_sort::GetSortedFile(i, &file); i++) {
        if (!out.empty()) out += ' ';
        out += file->GetPath();
    }
    return out;
}

HdlFile *LastFile()
{
    HdlFile *file = nullptr;
    // The count is tested first because n - 1 would wrap around for an empty list. The position is
    // one in the current order, so ask before a sort moves the files.
    unsigned n = hdl_file_sort::NumberOfFiles();
    if (!n || !hdl_file_sort::GetSortedFile(n - 1, &file)) return nullptr;
    return file;
}

HdlFile *ScanText(const std::string &text, unsigned mode, const std::string &name, const char *library)
{
    ServeFile(name, text);
    if (!hdl_file_sort::AddFile(name.c_str(), library, mode, 2)) return nullptr;
    return LastFile();
}

std::string Messages()
{
    std::string out;
    for (const RecordedMessage &m : RecordedMessages()) out += m.id + " " + m.text + "\n";
    return out;
}

unsigned CountMessages(const std::string &id)
{
    unsigned n = 0;
    for (const RecordedMessage &m : RecordedMessages())
        if (m.id == id) n++;
    return n;
}

void FileSortTest::SetUp()
{
    hdl_file_sort::ResetAll();
    hdl_file_sort::SetIgnoreTranslateOff(1);
    file_sort_veri_lex::SetProtectHandlers(nullptr, nullptr);
    RuntimeVariables::Reset();
    vhdl_file::Reset();
    LineFile::ResetAll();
    ResetMessagePrinterForTest();
    ServedFiles().clear();
    hdl_file_sort::SetStreamCallback(OpenServed);
}

void FileSortTest::TearDown()
{
    hdl_file_sort::ResetAll();
    hdl_file_sort::SetStreamCallback(nullptr);
    ServedFiles().clear();
    RecordedMessages().clear();
    MessagePrinter::SetMessageCallback(nullptr);
}

void FileSortDiskTest::SetUp()
{
    FileSortTest::SetUp();
    _dir = hdlx2_test::MakeTempDir("file_sort");
    ASSERT_FALSE(_dir.empty());
}

void FileSortDiskTest::TearDown()
{
    FileSortTest::TearDown();
    hdlx2_test::RemoveTempDir(_dir);
}

std::string FileSortDiskTest::Write(const std::string &name, const std::string &text)
{
    std::string path = _dir + "/" + name;
    // The search starts at the first character of name, so only directories below _dir are made.
    // For "a/b/c.v" these are a, then a/b; mkdir's result is not used, so one that exists already
    // does no harm.
    for (std::string::size_type slash = path.find('/', _dir.size() + 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
    // The temporary stream is closed at the end of this statement, before a caller can open the
    // path.
    std::ofstream(path) << text;
    return path;
}

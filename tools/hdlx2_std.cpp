// The built-in package std of SystemVerilog: the classes semaphore, mailbox and process and
// the function randomize, which every SystemVerilog unit imports implicitly. A synthesis host
// supplies the package to the reader; this program does so from the text below, analysed into
// library "std" before the user's files.
#include "hdlx2_std.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "FileSystem.h"
#include "Message.h"
#include "Strings.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "dravik_stream.h"
#include "veri_file.h"

namespace {

constexpr const char *kStdPath = "std.sv";

// The class prototypes are the language's; the bodies only make the package analyse on its own.
// The mailbox's message type has no default, so an unparameterised mailbox stays typeless.
constexpr std::string_view kStdText = R"(package std;
  class semaphore;
    local int keys;
    function new(int keyCount = 0); keys = keyCount; endfunction
    function void put(int keyCount = 1); keys += keyCount; endfunction
    task get(int keyCount = 1); wait (keys >= keyCount); keys -= keyCount; endtask
    function int try_get(int keyCount = 1);
      if (keys < keyCount) return 0;
      keys -= keyCount;
      return 1;
    endfunction
  endclass

  class mailbox #(type T);
    function new(int bound = 0); endfunction
    function int num(); return 0; endfunction
    task put(T message); endtask
    function int try_put(T message); return 0; endfunction
    task get(ref T message); endtask
    function int try_get(ref T message); return 0; endfunction
    task peek(ref T message); endtask
    function int try_peek(ref T message); return 0; endfunction
  endclass

  class process;
    typedef enum { FINISHED, RUNNING, WAITING, SUSPENDED, KILLED } state;
    static function process self(); return null; endfunction
    function state status(); return FINISHED; endfunction
    function void kill(); endfunction
    task await(); endtask
    function void suspend(); endfunction
    function void resume(); endfunction
    function void srandom(int seed); endfunction
    function string get_randstate(); return ""; endfunction
    function void set_randstate(string state); endfunction
  endclass

  function int randomize(); return 0; endfunction
endpackage
)";

// Serves a package text to the reader.
class TextStream : public dravik_stream {
public:
    explicit TextStream(std::string text) : _text(std::move(text)) {}
    bool read(char *buffer, int32_t count) override
    {
        size_t n = std::min(static_cast<size_t>(count < 0 ? 0 : count), _text.size() - _pos);
        std::memcpy(buffer, _text.data() + _pos, n);
        _pos += n;
        _gcount = static_cast<int64_t>(n);
        return true;
    }
    int64_t gcount() override { return _gcount; }
    bool eof() override { return _pos == _text.size(); }
    bool fail() override { return false; }
    bool bad() override { return false; }

private:
    std::string _text;
    size_t _pos = 0;
    int64_t _gcount = 0;
};

dravik_stream *ServeStdPackage(const char *path)
{
    return path && std::strcmp(path, kStdPath) == 0 ? NewTextStream(std::string(kStdText)) : nullptr;
}

}  // namespace

const char *const kStdLibrary = "std";

dravik_stream *NewTextStream(std::string text) { return new TextStream(std::move(text)); }

bool IsBuiltInStdPath(const std::string &path)
{
    char *absolute = FileSystem::AbsolutePath(kStdPath, 1);
    const bool same = absolute && path == absolute;
    Strings::free(absolute);
    return same;
}

bool IsBuiltInStdLibrary(const VeriLibrary *library)
{
    return library && library->GetName() && std::strcmp(library->GetName(), kStdLibrary) == 0;
}

void LoadStdPackage()
{
    VeriLibrary *library = veri_file::GetLibrary(kStdLibrary, 0, 1);
    if (library && library->GetModule("std", 1, 0)) return;
    // The package is the host's, not the user's: its analysis prints nothing.
    static const char *const quiet_ids[] = {"VERI-1482", "VERI-1818"};
    MessageType saved[2];
    for (unsigned i = 0; i < 2; i++) {
        saved[i] = MessagePrinter::GetTypeOfId(quiet_ids[i]);
        MessagePrinter::SetTypeOfId(quiet_ids[i], MESSAGE_IGNORE);
    }
    veri_file::RegisterStreamCallback(ServeStdPackage);
    veri_file::Analyze(kStdPath, SYSTEM_VERILOG, kStdLibrary, 1);
    veri_file::EndCompilationUnit();
    veri_file::RegisterStreamCallback(nullptr);
    for (unsigned i = 0; i < 2; i++) {
        if (saved[i]) MessagePrinter::SetTypeOfId(quiet_ids[i], saved[i]);
        else MessagePrinter::ClearTypeOfId(quiet_ids[i]);
    }
}

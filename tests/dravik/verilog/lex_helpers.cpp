// Test helpers of the Verilog scanner and reader.
#include "lex_helpers.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>

#include <pthread.h>
#include <unistd.h>

#include "test_tmpdir.h"

#include "LineFile.h"
#include "Map.h"
#include "Message.h"
#include "Strings.h"
#include "VeriTokens.h"
#include "veri_file.h"
#include "veri_lex.h"

namespace {

// Runs Verilog text through the scanner and turns the outcome into plain vectors and strings that
// a test can compare. A MessageCollector makes Collect the message callback, and Collect appends
// to the vector that g_messages points to. LexFile and LexFragment hold such a collector while
// they open an input, let Drain pull tokens until the scanner answers zero or less, end the scan
// and move the messages into the result. The scanner's token value and location are globals, so
// they are copied out after each token, and a scan has to be ended before the next one begins.
std::vector<std::string> *g_messages = nullptr;

// Formats in two passes: the first measures the text, the second writes it into a string of that
// size. With no collector alive the message is dropped.
void Collect(MessageType type, const char *id, LineFileWord, const char *format, va_list args)
{
    if (!g_messages) return;
    va_list copy;
    // vsnprintf uses up the argument list it is given, so each pass works on a copy of its own.
    va_copy(copy, args);
    int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? (size_t)length : 0, '\0');
    va_copy(copy, args);
    // The extra byte is for the terminating NUL, which lands on the string's own terminator.
    vsnprintf(text.data(), text.size() + 1, format, copy);
    va_end(copy);
    const char *kind = type == MESSAGE_ERROR ? "E" : type == MESSAGE_WARNING ? "W" : type == MESSAGE_INFO ? "I"
                                                                                : type == MESSAGE_COMMENT ? "C" : "?";
    g_messages->push_back(std::string(kind) + " " + (id ? id : "-") + " " + text);
}

// Reads the global verilval, so it must run before the next verilex call and before the token's
// string is freed.
std::string ValueText(int code)
{
    char buffer[64];
    switch (code) {
    case VERI_NUM:
        snprintf(buffer, sizeof(buffer), "%d", verilval.ival);
        return buffer;
    case VERI_REAL_NUM:
        snprintf(buffer, sizeof(buffer), "%g", verilval.dval);
        return buffer;
    case VERI_UDP_VALUE:
    case VERI_UDP_EDGE:
    case VERI_UDP_WILD_EDGE:
        return std::string(1, verilval.cval);
    default:
        if (veri_lex::TokenHasString(code)) return verilval.str ? verilval.str : "(null)";
        return "";
    }
}

LexResult Drain()
{
    LexResult result;
    // The bound ends the loop after a million tokens, so a scanner that stops advancing gives a
    // wrong result instead of a hang.
    for (int guard = 0; guard < 1000000; guard++) {
        int code = verilex();
        if (code <= 0) break;
        LexToken token;
        token.code = code;
        const char *name = VeriTerminalName(code);
        // The any-other-character terminal is named by a blank; show it legibly.
        token.name = !name ? "?" : code == VERI_BLANK ? "<other>" : name;
        // Names that end in a blank (the parser's) lose it in the dump.
        while (!token.name.empty() && token.name.back() == ' ') token.name.pop_back();
        token.value = ValueText(code);
        // The string belongs to the caller of verilex. ValueText has copied it by now, so it can
        // go.
        if (veri_lex::TokenHasString(code)) Strings::free(verilval.str);
        token.first_line = verilloc.first_line;
        token.first_column = verilloc.first_column;
        token.last_line = verilloc.last_line;
        token.last_column = verilloc.last_column;
        result.tokens.push_back(token);
    }
    return result;
}

}  // namespace

std::string LexResult::Summary() const
{
    std::string out;
    for (const LexToken &token : tokens) {
        if (!out.empty()) out += " ";
        out += token.name;
        // An empty value prints the name alone, so an empty string literal looks like a token
        // without a value.
        if (!token.value.empty()) out += "=" + token.value;
    }
    return out;
}

std::string LexResult::Messages() const
{
    std::string out;
    for (const std::string &message : messages) out += message + "\n";
    return out;
}

bool LexResult::HasMessage(const std::string &text) const
{
    for (const std::string &message : messages)
        if (message.find(text) != std::string::npos) return true;
    return false;
}

// Collectors nest: an inner one collects until it ends, then the outer one again.
static std::vector<std::vector<std::string> *> g_outer_collectors;

MessageCollector::MessageCollector()
{
    // The outer pointer is saved even when it is null; that null later tells the destructor that
    // the outermost collector is ending.
    g_outer_collectors.push_back(g_messages);
    g_messages = new std::vector<std::string>;
    MessagePrinter::SetConsoleOutput(0);
    MessagePrinter::SetMessageCallback(Collect);
}

MessageCollector::~MessageCollector()
{
    delete g_messages;
    g_messages = g_outer_collectors.back();
    g_outer_collectors.pop_back();
    if (!g_messages) MessagePrinter::SetMessageCallback(nullptr);
}

// Answers the list of the innermost live collector, whichever object is asked. The reference dies
// with that collector.
const std::vector<std::string> &MessageCollector::Messages() const { return *g_messages; }

std::vector<std::string> MessageCollector::Take()
{
    std::vector<std::string> taken;
    // The swap leaves an empty list behind, so a later Take holds only newer messages.
    taken.swap(*g_messages);
    return taken;
}

// The thread gets a bare pointer to the work, which stays valid because the join comes before the
// return. A failed ASSERT returns early and the work is not run, for example when the size is
// below the system's minimum stack.
void OnStackOf(size_t bytes, const std::function<void()> &work)
{
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
    pthread_t thread;
    auto run = [](void *arg) -> void * {
        (*static_cast<const std::function<void()> *>(arg))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()> *>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

void ResetReader()
{
    veri_file::Reset();
    veri_file::RegisterStreamCallback(nullptr);
    MessagePrinter::ResetErrorCount();
    // The printer drops a message repeated at one location, so without this a test could miss a
    // message that an earlier one caused.
    MessagePrinter::ClearDuplicateTable();
}

std::string WriteTempFile(const std::string &name, const std::string &text)
{
    // Test programs run side by side: each process writes files of its own, under their names.
    std::string path = hdlx2_test::ProcessTempDir() + "/" + name;
    // Binary mode keeps carriage returns and NUL bytes as given. The stream closes on return, so
    // the text is on disk before the caller opens the path.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return path;
}

LexResult LexFile(const std::string &path, unsigned mode)
{
    // The collector comes before the open, so that messages about opening the file, or failing to,
    // are in the result.
    MessageCollector collector;
    veri_file::SetAnalysisMode(mode);
    LexResult result;
    if (veri_lex::OpenFile(path.c_str())) result = Drain();
    veri_file::EndScan();
    // Taken after EndScan, so a message given while the input closes is included. A failed open
    // leaves the tokens empty and the messages filled.
    result.messages = collector.Take();
    return result;
}

LexResult LexText(const std::string &text, unsigned mode)
{
    // Each call overwrites the same file, so one text at a time exists and locations in messages
    // name the same path.
    return LexFile(WriteTempFile("lex_text.v", text), mode);
}

LexResult LexFragment(const std::string &text, unsigned mode, unsigned kind, unsigned long long location)
{
    MessageCollector collector;
    veri_file::SetAnalysisMode(mode);
    LexResult result;
    if (veri_lex::OpenText(text.c_str(), location, kind)) result = Drain();
    veri_file::EndScan();
    result.messages = collector.Take();
    return result;
}

std::string TakePragmas()
{
    // The map and its strings now belong to this function: every key and value is copied into the
    // result, then freed, and the map goes last. No map gives an empty string.
    Map *map = veri_lex::TakePragmaAttributes();
    std::string out;
    if (!map) return out;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) {
        if (!out.empty()) out += " ";
        out += std::string((const char *)item->Key()) + "=" + (const char *)item->Value();
        Strings::free((const char *)item->Key());
        Strings::free((const char *)item->Value());
    }
    delete map;
    return out;
}

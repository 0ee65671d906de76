// Test helpers of the preprocessor.
#include "preproc_helpers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "test_tmpdir.h"

#include "LineFile.h"
#include "VeriTokens.h"

// Reduces lexer results and macro events to plain strings that tests can compare or search, and
// creates the input files they read. CompactTokens and MessagesWith work on a finished LexResult,
// while a MacroRecorder must be alive during the scan: it registers itself on construction and its
// callbacks append to events in call order.
std::string CompactTokens(const LexResult &result)
{
    std::string out;
    for (const LexToken &token : result.tokens) {
        if (!out.empty()) out += " ";
        if (token.code == VERI_IDENTIFIER || token.code == VERI_NUM) out += token.value;
        else if (token.code == VERI_STRING_LITERAL) out += "\"" + token.value + "\"";
        else out += token.name;
    }
    return out;
}

std::vector<std::string> MessagesWith(const LexResult &result, const std::string &text)
{
    std::vector<std::string> found;
    // Order and duplicates are kept, so size() on the result tells how often a message was given.
    for (const std::string &m : result.messages)
        if (m.find(text) != std::string::npos) found.push_back(m);
    return found;
}

MacroRecorder::MacroRecorder() { veri_file::RegisterMacroCallBackHandler(this); }
// This registers nullptr, not a handler set earlier, so the lifetimes of two recorders should not
// overlap.
MacroRecorder::~MacroRecorder() { veri_file::RegisterMacroCallBackHandler(nullptr); }

static std::string Line(LineFileWord location) { return std::to_string(LineFile::LineNumber(location)); }

void MacroRecorder::MacroDefined(const char *name, const char *value, const char *formals, LineFileWord location)
{
    // Null becomes "-", so a macro without body or formal list reads "value=- formals=-".
    events.push_back(std::string("def ") + name + " value=" + (value ? value : "-") + " formals=" +
                     (formals ? formals : "-") + " line=" + Line(location));
}

void MacroRecorder::MacroUndefined(const char *name, LineFileWord location)
{
    events.push_back(std::string("undef ") + name + " line=" + Line(location));
}

void MacroRecorder::MacroReferenced(const char *name, const char *arguments, unsigned in_conditional,
                                    unsigned evaluated, LineFileWord location)
{
    events.push_back(std::string("ref ") + name + " args=" + (arguments ? arguments : "-") +
                     " cond=" + std::to_string(in_conditional) + " eval=" + std::to_string(evaluated) +
                     " line=" + Line(location));
}

void MacroRecorder::DirectiveSeen(const char *name, unsigned active, LineFileWord location)
{
    events.push_back(std::string("dir ") + name + " active=" + std::to_string(active) + " line=" + Line(location));
}

std::string FreshTempDir(const std::string &name)
{
    std::string path = hdlx2_test::MakeTempDir(name);
    // ADD_FAILURE marks the test failed without ending it, and the caller still gets the empty
    // path.
    if (path.empty()) ADD_FAILURE() << "cannot make a temporary directory for " << name;
    return path;
}

void WriteFileAt(const std::string &path, const std::string &text)
{
    // Binary mode keeps "\r\n" and "\n" exactly as given. The parent directory must already exist.
    std::ofstream out(path, std::ios::binary);
    out << text;
}
